import QtQuick 2.15
import customItems 1.0

// The line at a column header's right edge: a title on the right of its column beside one on the
// left of the next read as one title ("Created Version").
Rectangle {
    // The header's text colour, which the line takes faintly.
    property color lineColor: "black"
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    width: 1
    height: parent.height - 2 * GuiConfig.style.itemSpacing
    color: Qt.rgba(lineColor.r, lineColor.g, lineColor.b, 0.35)
}
