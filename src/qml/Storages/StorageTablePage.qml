import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import "StorageLogic.js" as Logic
import ".."

// A table page of the storage section: the buttons above the table, the table of one statement
// with its filter from the opener, the line an empty table shows and the page's confirmations.
CustomPageInStackView {
    id: page

    property string query: ""
    property string tableName: ""
    property var columns: []
    property var rightAligned: []
    property string emptyText: ""
    property var menu: []
    property var restricted: []
    // The statement has its own WHERE before the filter's place.
    property bool ownWhere: false
    // A state of the rows worth a line above them ("" for none).
    property string notice: ""
    // Text of a cell by column and value; null falls back to the plain rules.
    property var cellText: null
    default property alias buttons: header.buttons
    readonly property alias table: table
    readonly property alias dialog: dialog
    // What the role may not change here, over a table with rows.
    readonly property alias refusalNotice: refusalNotice
    readonly property int selected: table.selectionCount
    readonly property bool one: table.selectionCount === 1
    // The commands that add, change and delete the rows; what the role may run decides what the
    // page offers.
    property var addCommand: undefined
    property var updateCommand: undefined
    property var deleteCommand: undefined
    property bool canAdd: allowed(addCommand)
    readonly property bool canEdit: allowed(updateCommand) && one
    property bool canDelete: allowed(deleteCommand) && selected > 0
    signal doubleClicked()

    function set(args) {
        table.setSQLFilter(args && args.length > 0 ? args : [])
    }
    function ids() { return table.getSelected(0).map(String) }
    function allowed(command) { return command !== undefined && KSDb.checkUsersPermissions(command) }
    // Why the role may not run the command, for the tooltip of a button it disables; empty when it may.
    function refusal(command) { return command === undefined ? "" : KSDb.refusal(command) }
    // Asks `question` about the chosen rows; on yes runs `action(ids)` and reloads the rows.
    function deleteChosen(question, action) {
        var list = ids()
        dialog.ask(qsTr("Delete"), question, function () {
            action(list)
            table.selection.clear()
            table.updateModel()
        })
    }
    // Deletes the chosen rows one by one with the delete command; the first refused one stops the rest.
    function deleteEach(question) {
        if (canDelete)
            deleteChosen(question, function (list) {
                list.every(function (id) { return page.commands.run(page.deleteCommand, [id, false]).ok })
            })
    }
    function shown(role, value) {
        var t = typeof cellText === "function" ? cellText(role, value) : null
        return t === null || t === undefined ? Logic.plainText(value) : t
    }
    PageSources { id: pageSources }
    TapeDialog { id: dialog }
    Component {
        id: cell
        ModelItemDelegate {
            convertedText: page.shown(role, styleData.value)
            figureRoles: page.rightAligned
        }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        PageNotice {
            severity: PageNotice.Warning
            visible: page.notice !== ""
            notice: page.notice
        }
        TapeTableHeader {
            id: header
            table: table
        }
        RefusalNotice {
            id: refusalNotice
            table: table
        }
        CustomTableView {
            id: table
            property string query: page.query
            Layout.fillWidth: true
            Layout.fillHeight: true
            modelApi: Model
            name: page.tableName
            itemDelegate: cell
            columns: page.columns
            removingRestrictedElements: page.restricted
            filterPresence: page.ownWhere
            contextMenuList: page.menu
            onDoubleSelected: page.doubleClicked()
            Component.onCompleted: setSQLFilter([])
            emptyText: page.emptyText
        }
    }
}
