import QtQuick 2.15

// A column of server states.
DashboardBlock {
    id: root
    property var itemsModel: []

    Column {
        width: parent.width
        spacing: GuiConfig.style.itemSpacing
        Repeater {
            model: root.itemsModel
            StatusInfoItem {
                width: parent.width
                name: modelData.name
                statusName: modelData.statusName
                status: modelData.status
            }
        }
    }
}
