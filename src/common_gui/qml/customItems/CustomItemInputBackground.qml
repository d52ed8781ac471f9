import QtQuick 2.15

Rectangle {
    property bool warning: false
    color: GuiConfig.style.backgroundColorOfItemInput
    radius: GuiConfig.style.itemRadius
    border.width: GuiConfig.style.itemBorderWidth
    border.color: warning ? GuiConfig.style.menuWarningColor
                : (parent && parent.activeFocus) ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.frameColorOfItem
}
