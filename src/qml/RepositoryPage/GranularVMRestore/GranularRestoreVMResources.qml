import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import TableModels 1.0
import "../RepositoryLogic.js" as Logic
import "../.."

// Step 1 of the virtual-machine file restore: the backed-up machine to search in.
CustomPageInStackView {
    id: page
    pageName: "Virtual machine resources"
    title: qsTr("Virtual machine resources")
    stepNumber: 1
    maxSteps: 3
    property var resources: []
    readonly property alias table: table
    readonly property alias nextButton: nextButton

    function set(args) {
        if (!args || args.length === 0) {
            console.warn("[Warn] GranularRestoreVMResources: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        resources = args.map(String)
        rowsApi.setRows(resources, 1)
    }
    function next() {
        if (table.selectionCount !== 1)
            return
        var r = String(table.getCurrent(0))
        seted(pageSources.granularRestoreVMFiles, qsTr("Granular restoration files list for resource: %1").arg(r), [r])
    }
    // The wizard's next step sits in the stack's title bar, as on the later steps; Enter goes on too.
    property Item nextItem: ApplyButton {
        id: nextButton
        parent: page.contentItem
        state: "Next"
        enabled: table.selectionCount === 1
        onClicked: page.next()
    }
    function nextByKey() {
        if (nextButton.visible && nextButton.enabled)
            nextButton.clicked()
    }
    Keys.onReturnPressed: nextByKey()
    Keys.onEnterPressed: nextByKey()
    focus: true
    // The table keeps Return for itself, so there Enter comes by a shortcut while it has the keys.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: table.activeFocus
        onActivated: page.nextByKey()
    }
    PageSources { id: pageSources }
    TableModel { id: rowsApi }
    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        RowLayout {
            Layout.fillWidth: true
            // A layout in a layout fills the height by default: the row would share the table's room.
            Layout.fillHeight: false
            Item { Layout.fillWidth: true }
            CustomControlsAboveTable { table: table; hasSelectionButtons: false }
        }
        // Next stays greyed until a machine is chosen: the line says what to choose.
        PageNotice {
            visible: table.rowCount > 0 && table.selectionCount === 0
            notice: qsTr("Select the virtual machine to restore files from, then press Next.")
        }
        CustomTableView {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            modelApi: rowsApi
            name: "VirtualSystemRestorationView"
            updateTable: false
            function initialFiltration() { Logic.serverOrder(modelApi) }
            multiSelectionAllowed: false
            columns: [qsTr("Resource")]
        }
    }
}
