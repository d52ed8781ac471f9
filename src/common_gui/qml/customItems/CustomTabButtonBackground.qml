import QtQuick 2.15

Rectangle {
    property bool checked: false
    color: checked ? GuiConfig.backgroundColorOfDefaultItem() : "transparent"
    radius: GuiConfig.itemRadius()
    border.width: 0
}
