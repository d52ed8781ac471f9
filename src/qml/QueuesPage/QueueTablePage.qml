import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import ".."
import "../CatalogueNames.js" as CatalogueNames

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
    // Status name -> "success", "error" or "warning".
    property var statusKinds: ({})
    // The statement that lists the status names of the pick filter.
    property string pickQuery: ""
    property string pickColumn: "status"
    property var statusNames: []
    // Columns of catalogue names (status, type), shown translated.
    property var namedColumns: [statusColumn]

    // A filter list given to the page is applied.
    function set(args) {
        view.rmAllSQLFilters()
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function colours(kind, role, value) {
        switch (page.statusKinds[String(value)]) {
        case "success": return kind === 0 ? GuiConfig.style.borderColorOfSuccessStatus : GuiConfig.style.colorOfSuccessStatus
        case "error": return kind === 0 ? GuiConfig.style.borderColorOfErrorStatus : GuiConfig.style.colorOfErrorStatus
        case "warning": return kind === 0 ? GuiConfig.style.borderColorOfWarningStatus : GuiConfig.style.colorOfWarningStatus
        }
        return "transparent"
    }

    CustomContextMenuRowLayout {
        id: bar
        table: view
    }
    CustomTableView {
        id: view
        property string query: ""
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemSpacing
        modelApi: typeof Model !== "undefined" ? Model : null
        orderBy: ""
        limit: -1
        filterPresence: false
        commonClauses: ["%1"]
        statusMap: { var m = {}; m[page.statusColumn] = page.statusNames; return m }
        itemDelegate: ModelItemDelegate {
            readonly property bool isStatus: role === page.statusColumn && page.statusKinds[String(styleData.value)] !== undefined
            convertedText: page.namedColumns.indexOf(role) !== -1 ? CatalogueNames.shownName(styleData.value)
                                                                  : TableViewLogic.cellText(styleData.value)
            conditionFunction: isStatus ? page.colours : null
            textAlias.color: isStatus ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
    }
    Text {
        anchors.centerIn: view
        visible: view.modelIsLoaded && view.rowCount === 0
        text: qsTr("The queue is empty")
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
        color: GuiConfig.style.textColorOfEnabledItem2
    }
    Component.onCompleted: {
        if (pickQuery === "" || typeof ResourceContainer === "undefined")
            return
        var res = ResourceContainer.createSqlQueryResource(pickQuery)
        if (!res)
            return
        var names = res.get([page.pickColumn])
        ResourceContainer.remove(res.id())
        statusNames = names.length === 1 && names[0] === "Error" ? [] : names
    }
}
