import QtQuick 2.15

// A tab's background, filled while the tab is current.
Rectangle {
    property bool checked: false
    color: checked ? GuiConfig.style.backgroundColorOfDefaultItem : "transparent"
    radius: GuiConfig.style.itemRadius
    border.width: 0
}
