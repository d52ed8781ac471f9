import QtQuick 2.15

// The plain row: theme height and colours, a one-pixel line in the page colour below.
Rectangle {
    height: GuiConfig.style.tableViewRowHeight
    color: styleData.selected ? GuiConfig.style.tableViewSelectedRowColor : GuiConfig.style.tableViewRowColor
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: GuiConfig.style.backgroundColorOfPage
    }
}
