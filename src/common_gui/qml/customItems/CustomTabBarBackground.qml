import QtQuick 2.15

// The framed background of a tab bar.
Rectangle {
    color: GuiConfig.style.backgroundColorOfPageBlock
    radius: GuiConfig.style.itemRadius
    border.width: GuiConfig.style.itemBorderWidth
    border.color: GuiConfig.style.backgroundColorOfDisabledItem
}
