import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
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

    function set(args) {
        if (!args || args.length === 0) {
            console.warn("[Warn] GranularRestoreVMResources: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        resources = args.map(String)
    }
    function next() {
        if (table.selection.count !== 1)
            return
        var r = resources[table.currentRow]
        seted(pageSources.granularRestoreVMFiles, qsTr("Granular restoration files list for resource: %1").arg(r), [r])
    }
    PageSources { id: pageSources }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: GuiConfig.spacingOfPageBlock()
        spacing: GuiConfig.itemSpacing()
        RowLayout {
            Item { Layout.fillWidth: true }
            DefButton { buttonText: qsTr("Next"); enabled: table.selectionCount === 1; onClicked: page.next() }
        }
        C1.TableView {
            id: table
            readonly property int selectionCount: selection.count
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.resources
            C1.TableViewColumn { title: qsTr("Resource"); width: table.width - 2 }
        }
    }
}
