import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import customItems 1.0
import dialogs 1.0
import modelsView 1.0
import KSDb 1.0
import "../.."
import "../PolicyLogic.js" as PolicyLogic
import "../../CatalogueNames.js" as CatalogueNames

// Step 2 of 2 of a manual selection: the modules of the chosen clients whose resources the
// clients are asked for. Browsable modules have no resource list and are left out.
CustomPageInStackView {
    id: root
    pageName: "Modules for prepared resources"
    title: qsTr("Modules for prepared resources")
    stepNumber: 2
    maxSteps: 2

    readonly property alias table: view
    readonly property alias rows: rowsModel
    readonly property alias busy: busy
    readonly property alias confirm: confirm
    readonly property alias createButton: createButton

    // Every way out hands the table its rows, none included: an empty page is a loaded one.
    function set(args) {
        rowsModel.clear()
        var rows = args && args.length === 3 ? moduleRowsOf(args) : []
        rowsModel.setData(rows.map(function (r) {
            return { col0: r.client_id, col1: r.client_name, col2: r.hwid, col3: r.resource_type }
        }))
        fitColumns()
    }
    // The rows' cells exist only once the window has laid the new rows out, after the page opens.
    function fitColumns() {
        var window = root.Window.window
        if (!window) {
            view.resizeColumnsLater()
            return
        }
        var once = function () {
            window.afterAnimating.disconnect(once)
            pendingFit = null
            view.resizeColumnsToContents()
        }
        pendingFit = { window: window, fit: once }
        window.afterAnimating.connect(once)
        window.requestUpdate()
    }
    // A page that closes before the window's next frame leaves no fit behind on the window.
    property var pendingFit: null
    Component.onDestruction: if (pendingFit) pendingFit.window.afterAnimating.disconnect(pendingFit.fit)
    function moduleRowsOf(args) {
        var map = commands.run(KSDb.GetAvailableModulesMap, [])
        if (!map.ok)
            return []
        return PolicyLogic.moduleRows(args[0], args[1], args[2], map.value || {}, function (module) {
            var browsable = commands.run(KSDb.GetIsBrowsable, [module])
            return browsable.ok ? !!browsable.value : null
        })
    }
    function next() {
        confirm.showDialog(qsTr("Do you want to start a creation of a new prepared resources? It may take a long time!"))
    }
    function create() {
        busy.start()
        var ok = commands.run(KSDb.FillPreparedResourcesTable, [view.getSelected(0), view.getSelected(1), view.getSelected(2),
                                                                view.getSelected(3)]).ok
                 && commands.run(KSDb.UpdatePreparedTableColumn, []).ok
        busy.stop()
        if (!ok)
            return false
        // Back to the prepared-resources list: this page and the client page go.
        PolicyLogic.closeWithPageBelow(root, root.StackView.view, root.StackView.index, StackView.DontLoad)
        return true
    }

    CustomModelAdapter { id: rowsModel }
    CustomDialog {
        id: confirm
        onAccepted: root.create()
    }
    CustomContextMenuRowLayout {
        id: buttons
        table: view
        // The last step creates what was chosen: its button says so instead of "Next", and keeps
        // the wizard's labelled look.
        CustomIconedButtonWithLabel {
            id: createButton
            state: "Next"
            label: qsTranslate("ButtonPresets", "Create prepared resources")
            enabled: view.selectionCount > 0
            onClicked: root.next()
        }
    }
    // The button stays greyed until modules are chosen: the line over the list says which.
    readonly property bool hintShown: !!view && view.rowCount > 0 && view.selectionCount === 0
    PickHint {
        id: hintNotice
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        shown: root.hintShown
        notice: qsTr("Select the modules whose resources to prepare (Ctrl or Shift adds more rows), then press Create prepared resources.")
    }
    CustomTableView {
        id: view
        emptyText: qsTr("The chosen clients have no modules with resources to prepare")
        anchors.top: hintNotice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The page's frame is the stack's: the table meets its edges.
        anchors.topMargin: GuiConfig.style.itemSpacing
        modelApi: rowsModel
        name: "ModulesForPreparedResources"
        // A client has a row per module.
        keyColumns: [0, 3]
        updateTable: false
        columns: [qsTr("Client ID"), qsTr("Client name"), qsTr("HWID"), qsTr("Resource type")]
        itemDelegate: ModelItemDelegate {
            figureRoles: [0]
            convertedText: CatalogueNames.cellText(role === 3 ? "name" : "", styleData.value, defaultText())
        }
    }
    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        percentOn: true
    }
}
