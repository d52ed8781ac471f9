import QtQuick 2.15

Rectangle {
    property bool checked: false
    color: checked ? GuiConfig.style.backgroundColorOfDefaultItem : "transparent"
    radius: GuiConfig.style.itemRadius
    border.width: 0
}
