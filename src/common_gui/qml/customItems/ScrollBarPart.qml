import QtQuick 2.15

// One part of a scroll bar in the theme's colours, as the scroll views and the tables draw them:
// the track, the handle on the track's middle, a step button with its triangle, or the corner.
Item {
    id: root
    // Which part: "track", "handle", "step" (a step button) or "corner".
    property string part: "track"
    property bool horizontal: false
    // A step button that points right (or down) rather than left (or up).
    property bool forward: true
    // The bar's thickness.
    readonly property real track: GuiConfig.style.itemHeight / 2
    // The handle runs along the bar at least a row long; every part is as thick as the track.
    implicitWidth: part === "handle" && horizontal ? GuiConfig.style.itemHeight : track
    implicitHeight: part === "handle" && !horizontal ? GuiConfig.style.itemHeight : track

    Rectangle {
        anchors.fill: parent
        visible: root.part !== "handle"
        color: GuiConfig.style.backgroundColorOfScrollbarTrack
        border.width: root.part === "track" ? 1 : 0
        border.color: GuiConfig.style.frameColorOfScrollbar
    }
    Rectangle {
        visible: root.part === "handle"
        anchors.centerIn: parent
        width: root.horizontal ? parent.width : 0.7 * root.track
        height: root.horizontal ? 0.7 * root.track : parent.height
        color: GuiConfig.style.backgroundColorOfScrollbarHandle
    }
    ControlTriangle {
        visible: root.part === "step"
        anchors.fill: parent
        isHorizontal: root.horizontal
        directedRightOrDown: root.forward
    }
}
