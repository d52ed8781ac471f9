import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import "../.."
import "../../Storages"
import "../RepositoryLogic.js" as Logic
import "../../CatalogueNames.js" as CatalogueNames

// The module's own properties of its backups, one row per record and one column per property.
CustomPageInStackView {
    id: page
    pageName: "Backup details"
    title: qsTr("Backup details")
    property var columnTitles: []
    property var columnFields: []
    property string module: ""
    readonly property alias emptyState: empty
    readonly property alias missingFunctionsNote: missingFunctions
    // The titles stay the catalogue's names (the columns are found by them); the headers show
    // them in words, and a module's own params as it names them.
    readonly property var headers: columnTitles.map(CatalogueNames.paramName)
    // Columns whose values are catalogue names ("full", the functions' "None").
    readonly property var namedColumns: ["backup_type", "incremental_subtype", "TLI", "WAL", "WAL_MODE", "START_LSN", "STOP_LSN"]
    // Keys a person does not read: hidden until the column settings show them.
    readonly property var keyColumns: ["client_hwid"]
    // Columns computed by a function the catalogue lacks: empty in every row, so hidden as well.
    property var emptyColumnIndexes: []
    // Hidden by default, and loaded all the same, so the rows keep them while they are hidden.
    readonly property var keyColumnIndexes: columnTitles.map(function (t, i) {
        return keyColumns.indexOf(t) !== -1 || emptyColumnIndexes.indexOf(i) !== -1 ? i : -1
    }).filter(function (i) { return i !== -1 })

    // Extension rows keep booleans as t and f.
    function shownText(role, value) {
        if (value === "t" || value === "f")
            return CatalogueNames.cellText("", value === "t")
        return CatalogueNames.cellText(namedColumns.indexOf(columnTitles[role]) !== -1 ? "name" : "", value)
    }
    function hideKeyColumns(table) {
        var stored = GuiConfig.loadColumnsViewParameters(table.name)
        if (stored && stored.length > 0)
            return
        // Always loaded, so the query stays as it is and the rows load once.
        var params = table.viewParams.slice()
        keyColumnIndexes.forEach(function (i) {
            params[i] = false
            table.__columnOfRole(i).visible = false
            table.settingsModel.setProperty(i, "value", false)
        })
        table.viewParams = params
    }

    function set(args) {
        if (!args || args.length < 1)
            return
        module = String(args[0])
        if (!/^[a-z_][a-z0-9_]*$/.test(module)) {
            closed()
            return
        }
        var params = commands.run(KSDb.GetDetailsParams, [module]).value
        if (!params || typeof params === "string" || params.length === undefined) {
            closed()
            return
        }
        var present = page.presentFunctions()
        var titles = ["record"], fields = ["re.record"], empty = []
        for (var i = 0; i < params.length; ++i) {
            var d = params[i]
            if (!d || d.length !== 2) {
                QmlAsserts.withStackPop(false, "Wrong columnData length in params at %1".arg(i), new Error().stack)
                return
            }
            var param = String(d[1][0] || ""), expression = d[1].length > 1 && d[1][1] ? Logic.detailExpression(d[1][1], present) : "value"
            var where = param === "" ? "ILIKE '%%'"
                                     : " = " + Authorizer.withSqlValue("%1", param)
            if (expression === "NULL")
                empty.push(titles.length)
            titles.push(String(d[0]))
            fields.push("(SELECT (" + expression + ") FROM " + module + "_repository_extentions WHERE param " + where + " AND record = re.record LIMIT 1)")
        }
        emptyColumnIndexes = empty
        columnTitles = titles
        columnFields = fields
        loader.active = true
        if (loader.item)
            hideKeyColumns(loader.item)
        // Without a filter the plain query is set all the same: the model is shared, and would
        // otherwise keep the rows of the page below under this page's columns.
        if (loader.item)
            loader.item.setSQLFilter(args.length > 1 ? args[1] : [])
    }
    function presentFunctions() {
        var present = commands.lookUp("SELECT proname FROM pg_proc WHERE proname IN ('"
                                      + Logic.DETAIL_FUNCTIONS.join("', '") + "')", "proname").map(String)
        if (present.length < Logic.DETAIL_FUNCTIONS.length)
            console.warn("Backup details: the catalogue lacks some of", Logic.DETAIL_FUNCTIONS.join(", "),
                         "(a superuser login creates them); their columns stay empty")
        return present
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        // Export and the column settings, where the hidden columns are shown again.
        CustomControlsAboveTable {
            visible: loader.item !== null
            // A layout in a layout fills the height by default: the row would share the table's room.
            Layout.fillHeight: false
            table: loader.item
            hasSelectionButtons: false
        }
        // Columns hidden for want of a catalogue function, named with what brings them: otherwise
        // the user sees the module's columns missing and nothing says why or what to do.
        PageNotice {
            id: missingFunctions
            objectName: "missingFunctionsNote"
            visible: page.emptyColumnIndexes.length > 0
            notice: qsTr("Hidden columns: %1. They are filled in once the catalogue's superuser has logged in to the manager: ask them to log in, then open this page again.")
                    .arg(page.emptyColumnIndexes.map(function (i) { return page.headers[i] }).join(", "))
        }
        Loader {
            id: loader
            active: false
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: CustomTableView {
                modelApi: Model
                name: "RepositoryRecordDetails"
                columns: page.headers
                // Built from the fields by the view itself.
                property string query: ""
                fields: page.columnFields
                sqlTables: ["(SELECT * FROM " + page.module + "_repository_extentions)re"]
                alwaysLoaded: page.keyColumnIndexes
                distinctOn: "re.record"
                orderBy: "re.record"
                commonClauses: ["%1"]
                itemDelegate: ModelItemDelegate { convertedText: page.shownText(role, styleData.value) }
            }
        }
    }
    // Without a module there is no table to show; a module without records shows its empty one.
    EmptyStateText {
        id: empty
        anchors.centerIn: parent
        width: parent.width - 2 * GuiConfig.style.spacingOfPageBlock
        visible: !loader.active || (loader.item !== null && loader.item.modelIsLoaded && loader.item.rowCount === 0)
        text: loader.active ? qsTr("No backups of this module have extra details")
                            : qsTr("Choose a module of the repository to see its backups' extra details")
    }
}
