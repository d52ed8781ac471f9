import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import modelsView 1.0

// Chooses the resources the RPO figures are restricted to; accepting with nothing selected
// lifts the restriction.
CustomBigDialog {
    id: root
    headerText: qsTr("Select resources")
    needReject: true
    width: Math.min(parent ? parent.width - 2 * GuiConfig.style.itemHeight : 700, 20 * GuiConfig.style.itemHeight)
    height: Math.min(parent ? parent.height - 2 * GuiConfig.style.itemHeight : 500, 14 * GuiConfig.style.itemHeight)
    signal resourcesChosen(var resources, var clients)

    onOpened: tableLoader.active = true
    onAccepted: {
        var table = tableLoader.item
        resourcesChosen(table ? table.getSelected(0) : [], table ? table.getSelected(2) : [])
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        RowLayout {
            DefButton {
                buttonText: qsTr("Update")
                width: getOptimalWidth(3 * GuiConfig.style.itemHeight)
                onClicked: if (tableLoader.item) tableLoader.item.updateModel()
            }
        }
        Loader {
            id: tableLoader
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: false
            sourceComponent: CustomTableView {
                property string query: "SELECT DISTINCT repository.resource, resource_types.resource_type, repository.client_hostname FROM repository JOIN resource_types ON repository.resource_type = resource_types.id %1"
                name: "DashboardResourceTableView"
                // Distinct rows without a key column: the whole row is one.
                keyColumns: [0, 1, 2]
                modelApi: typeof Model !== "undefined" ? Model : null
                updateTable: false
                columns: [qsTr("Resource"), qsTr("Resource type"), qsTr("Client")]
            }
        }
    }
}
