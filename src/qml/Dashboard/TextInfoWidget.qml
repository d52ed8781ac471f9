import QtQuick 2.15

// A row of figures of equal width with a separator between them.
DashboardBlock {
    id: root
    property var itemsModel: []

    Row {
        width: parent.width
        Repeater {
            model: root.itemsModel
            TextInfoItem {
                width: root.itemsModel.length > 0 ? (root.width - 2 * GuiConfig.style.marginsSizeOfPageBlock) / root.itemsModel.length : 0
                name: modelData.name
                value: modelData.value
                textColor: modelData.color !== undefined ? modelData.color : GuiConfig.style.textColorOfEnabledItem2
                valueColor: textColor
                visibleSeparator: index < root.itemsModel.length - 1
            }
        }
    }
}
