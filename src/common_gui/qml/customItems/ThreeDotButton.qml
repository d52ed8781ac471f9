import QtQuick 2.15

Item {
    id: root
    signal clicked()
    height: 0.7 * GuiConfig.itemHeight()
    width: GuiConfig.itemRadius()
    Column {
        anchors.centerIn: parent
        spacing: GuiConfig.itemSpacing() / 1.5
        Repeater {
            model: 3
            Rectangle {
                width: root.width
                height: width
                radius: width / 2
                color: mouse.pressed ? GuiConfig.backgroundColorOfClickedItem()
                     : mouse.containsMouse ? GuiConfig.backgroundColorOfHoverItem() : GuiConfig.tableViewRowBorderColor()
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -GuiConfig.itemSpacing()
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
