import QtQuick 2.15

Rectangle {
    property bool warning: false
    color: GuiConfig.backgroundColorOfItemInput()
    radius: GuiConfig.itemRadius()
    border.width: GuiConfig.itemBorderWidth()
    border.color: warning ? GuiConfig.menuWarningColor()
                : (parent && parent.activeFocus) ? GuiConfig.backgroundColorOfDefaultItem() : GuiConfig.frameColorOfItem()
}
