import QtQuick 2.15

// A grid of figures; an item with `valueOk` draws its value in the success or the warning colour.
DashboardBlock {
    id: root
    property int columns: 2
    property int rows: 2
    property var itemsModel: []

    Grid {
        width: parent.width
        columns: root.columns
        rowSpacing: GuiConfig.style.itemSpacing
        Repeater {
            model: root.itemsModel
            TextInfoItem {
                width: (root.width - 2 * GuiConfig.style.marginsSizeOfPageBlock) / root.columns
                name: modelData.name
                value: modelData.value
                hint: modelData.hint !== undefined ? modelData.hint : ""
                textColor: modelData.textColor !== undefined ? modelData.textColor : GuiConfig.style.textColorOfEnabledItem2
                valueColor: modelData.colored ? (modelData.valueOk ? GuiConfig.style.textColorOfSuccessFigure
                                                                   : GuiConfig.style.textColorOfWarningFigure)
                                              : (modelData.valueColor !== undefined ? modelData.valueColor : textColor)
                visibleSeparator: (index % root.columns) < root.columns - 1 && index < root.itemsModel.length - 1
            }
        }
    }
}
