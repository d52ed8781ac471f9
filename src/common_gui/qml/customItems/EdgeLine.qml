import QtQuick 2.15

// The faint line at an item's right edge that parts it from the next: a column title on the
// right beside one on the left of the next read as one title ("Created Version"), and tab names
// a few pixels apart as one line.
Rectangle {
    // The text colour of what it parts, which the line takes faintly.
    property color lineColor: "black"
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    width: 1
    height: parent.height - 2 * GuiConfig.style.itemSpacing
    color: Qt.rgba(lineColor.r, lineColor.g, lineColor.b, 0.35)
}
