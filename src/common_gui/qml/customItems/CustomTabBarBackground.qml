import QtQuick 2.15

Rectangle {
    color: GuiConfig.backgroundColorOfPageBlock()
    radius: GuiConfig.itemRadius()
    border.width: GuiConfig.itemBorderWidth()
    border.color: GuiConfig.backgroundColorOfDisabledItem()
}
