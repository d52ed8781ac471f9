import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import ".."

// A table page of the administration: the button row, the table over the shared model, the
// empty-table line and the cell texts (a directory user's display form, online/offline badges).
CustomPageInStackView {
    id: page
    property alias table: view
    // The text-mode query with the filter slot %1.
    property string query: ""
    property alias buttonRow: bar
    default property alias buttons: bar.data
    // The column whose names are shown in a directory user's display form (-1: none).
    property int userNameColumn: -1
    // The column of the online status texts (-1: none).
    property int onlineColumn: -1
    // Columns painted as statuses, and their two texts (by default the online column's).
    property var statusColumns: onlineColumn >= 0 ? [onlineColumn] : []
    property string statusOnText: onlineText
    property string statusOffText: offlineText
    // What the catalogue gives those columns for on and off: the texts themselves where the query
    // words them, or the true and false of a comparison the query makes.
    property var statusValues: [statusOnText, statusOffText]
    property string emptyText: qsTr("No rows yet")
    // One line over the table saying what to do there (what to choose before Apply) or what its
    // figures count beside the rows of the lists they count, shown while `hintShown`.
    property string hint: ""
    property bool hintShown: hint !== ""
    readonly property alias hintNotice: hintNotice
    // What the role may not change here, over a table with rows.
    readonly property alias refusalNotice: refusalNotice
    // Columns with a text of their own: column number -> function (stored value) -> shown text.
    // Sorting and filters keep the stored values.
    property var cellTexts: ({})
    // Columns whose own texts are figures (a capacity with its unit): they stand on the right as
    // figures do, and a word there ("Unlimited") on the left as words do.
    property var figureColumns: []
    // One row, or any rows, of the table are selected.
    readonly property bool one: view.selectionCount === 1 && view.rowCount > 0
    readonly property bool any: view.selectionCount > 0 && view.rowCount > 0
    readonly property string onlineText: qsTr("Online")
    readonly property string offlineText: qsTr("Offline")

    function allowed(command) { return KSDb.checkUsersPermissions(command) }
    // Why the role may not run the command, for the tooltip of a button it disables; empty when it may.
    function refusal(command) { return command === undefined || command < 0 ? "" : KSDb.refusal(command) }
    function selectedRows() {
        var rows = []
        view.selection.forEach(function (row) { rows.push(row) })
        return rows
    }
    function onlineStatusSql() {
        return "(CASE WHEN (now()-last_online)<'" + Authorizer.clientTimeout() + " sec' THEN "
                + Authorizer.sqlQuoted(onlineText) + " ELSE " + Authorizer.sqlQuoted(offlineText) + " END)"
    }
    // Filters given on opening; an empty list loads the whole table.
    function set(args) {
        if (args !== undefined && args !== null)
            view.setSQLFilter(args)
    }

    CustomContextMenuRowLayout {
        id: bar
        table: view
    }
    // A notice not shown takes no room, so the anchors below need not ask which notices show: a
    // binding that asked read a sibling already gone while the page was torn down. The room
    // follows what calls for a notice, not `visible`, which flips during the teardown.
    PickHint {
        id: hintNotice
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        shown: page.hintShown
        notice: page.hint
    }
    RefusalNotice {
        id: refusalNotice
        anchors.top: hintNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // Edge to edge with the table under it, as the hint.
        anchors.topMargin: shown ? GuiConfig.style.itemSpacing : 0
        height: shown ? implicitHeight : 0
        table: view
    }
    CustomTableView {
        id: view
        property string query: page.query
        emptyText: page.emptyText
        anchors.top: refusalNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The page's frame is the stack's: the table meets its edges.
        anchors.topMargin: GuiConfig.style.itemSpacing
        modelApi: typeof Model !== "undefined" ? Model : null
        statusColumnNumber: page.onlineColumn
        // The pick filters choose by the stored values and name them as the cells do.
        statusMap: {
            var m = {}
            for (var i = 0; i < page.statusColumns.length; ++i)
                m[page.statusColumns[i]] = [{ status: String(page.statusValues[0]), statusAlias: page.statusOnText },
                                            { status: String(page.statusValues[1]), statusAlias: page.statusOffText }]
            return m
        }
        itemDelegate: ModelItemDelegate {
            readonly property string statusText: page.statusColumns.indexOf(role) >= 0 ? page.statusTextOf(styleData.value) : ""
            readonly property bool isStatus: statusText !== ""
            readonly property var ownText: isStatus ? page.statusTextOf : page.cellTexts[role]
            rightAligned: (ownText === undefined || page.figureColumns.indexOf(role) >= 0)
                          && alignsRight()
            convertedText: ownText !== undefined ? ownText(styleData.value)
                           : role === page.userNameColumn && typeof styleData.value === "string"
                             && Authorizer.checkDomainUsers(styleData.value)
                             ? Authorizer.makeDomainUserName(styleData.value) : defaultText()
            conditionFunction: isStatus ? page.statusColours : null
            textAlias.color: isStatus ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
    }
    // The on or off text of a status value; "" for a value that is neither.
    function statusTextOf(value) {
        return value === statusValues[0] ? statusOnText : value === statusValues[1] ? statusOffText : ""
    }
    function statusColours(kind, role, value) {
        var online = value === statusValues[0]
        if (kind === 0)
            return online ? GuiConfig.style.borderColorOfSuccessStatus : GuiConfig.style.borderColorOfErrorStatus
        return online ? GuiConfig.style.colorOfSuccessStatus : GuiConfig.style.colorOfErrorStatus
    }
}
