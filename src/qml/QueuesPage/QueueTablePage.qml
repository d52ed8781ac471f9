import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import ".."
import "../CatalogueNames.js" as CatalogueNames
import "../StatusColours.js" as StatusColours

// A side queue of the server: one unpaged table over the shared model with a status pick filter
// and the status cells coloured by kind.
CustomPageInStackView {
    id: page
    readonly property alias table: view
    default property alias buttons: bar.data
    property alias tableName: view.name
    property alias columns: view.columns
    property alias fields: view.fields
    property alias sqlTables: view.sqlTables
    property alias statusColumn: view.statusColumnNumber
    // Status name -> "success", "error", "warning" or "progress"; any other status is an off pill.
    property var statusKinds: ({})
    // The statement that lists the status names of the pick filter.
    property string pickQuery: ""
    property string pickColumn: "status"
    property var statusNames: []
    // Columns of catalogue names (status, type), shown translated.
    property var namedColumns: [statusColumn]
    // Columns of the tape server's task arguments ("drive 0"), shown in the session's words.
    property var argumentColumns: []
    // The column of the backup server's task a row belongs to; the catalogue writes 0 for none,
    // which is shown as an empty cell rather than as a task number.
    property int taskColumn: -1

    // A filter list given to the page is applied.
    function set(args) {
        view.rmAllSQLFilters()
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function colours(kind, role, value) {
        return StatusColours.colour(GuiConfig.style, StatusColours.kindOf(page.statusKinds, value), kind)
    }
    function cellKind(role) {
        return namedColumns.indexOf(role) !== -1 ? "name" : argumentColumns.indexOf(role) !== -1 ? "tapeArgument"
             : role === taskColumn ? "key" : ""
    }

    CustomContextMenuRowLayout {
        id: bar
        table: view
    }
    CustomTableView {
        id: view
        property string query: ""
        emptyText: qsTr("The queue is empty")
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The page's frame is the stack's: the table meets its edges.
        anchors.topMargin: GuiConfig.style.itemSpacing
        modelApi: typeof Model !== "undefined" ? Model : null
        orderBy: ""
        limit: -1
        filterPresence: false
        commonClauses: ["%1"]
        statusMap: { var m = {}; m[page.statusColumn] = page.statusNames; return m }
        itemDelegate: ModelItemDelegate {
            readonly property bool isStatus: role === page.statusColumn && StatusColours.kindOf(page.statusKinds, styleData.value) !== ""
            convertedText: CatalogueNames.cellText(page.cellKind(role), styleData.value, defaultText())
            conditionFunction: isStatus ? page.colours : null
            textAlias.color: isStatus ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
    }
    Component.onCompleted: {
        if (pickQuery === "" || typeof ResourceContainer === "undefined")
            return
        statusNames = commands.lookUp(pickQuery, page.pickColumn)
    }
}
