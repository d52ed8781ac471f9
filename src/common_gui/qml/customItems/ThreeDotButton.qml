import QtQuick 2.15

// The "⋮" inside a box or field that opens settings for its value.
Item {
    id: root
    // Pressed by the user.
    signal clicked()
    height: 0.7 * GuiConfig.style.itemHeight
    width: GuiConfig.style.itemRadius
    // In a row layout the button keeps a room of its own: with no implicit size the layout gave
    // it none, and its dots stood over the arrow of the combo box beside it.
    implicitWidth: GuiConfig.style.itemHeight / 3
    implicitHeight: height
    // The dots keep their size in a wider or taller button, so they never spill over the rows
    // beside it; the extra room only widens the click area.
    readonly property real dotSize: Math.min(GuiConfig.style.itemRadius, height / 5)
    Column {
        anchors.centerIn: parent
        spacing: Math.min(GuiConfig.style.itemSpacing / 1.5, root.dotSize)
        Repeater {
            model: 3
            Rectangle {
                width: root.dotSize
                height: width
                radius: width / 2
                color: mouse.pressed ? GuiConfig.style.backgroundColorOfClickedItem
                     : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : GuiConfig.style.tableViewRowBorderColor
                // Greyed with its field, it fades as the field's text does: at full strength on a
                // locked field it still invited a click.
                opacity: root.enabled ? 1 : 0.35
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -GuiConfig.style.itemSpacing
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
