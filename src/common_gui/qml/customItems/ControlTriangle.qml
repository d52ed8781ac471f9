import QtQuick 2.15

// A small filled triangle: a scroll bar's step arrow, a tab bar's scroll arrow.
Rectangle {
    id: root
    // Points left or right rather than up or down.
    property bool isHorizontal: false
    // Points right (or down) rather than left (or up).
    property bool directedRightOrDown: false
    property color triangleColor: GuiConfig.style.backgroundColorOfScrollbarArrow
    color: "transparent"
    width: GuiConfig.style.itemHeight
    height: width
    // Vertices on a square of side s.
    readonly property var points: {
        var s = width
        if (isHorizontal)
            return directedRightOrDown ? [[s / 4, s / 4], [s / 4, 3 * s / 4], [3 * s / 4, s / 2]]
                                       : [[3 * s / 4, s / 4], [3 * s / 4, 3 * s / 4], [s / 4, s / 2]]
        return directedRightOrDown ? [[s / 4, s / 4], [3 * s / 4, s / 4], [s / 2, 3 * s / 4]]
                                   : [[s / 4, 3 * s / 4], [3 * s / 4, 3 * s / 4], [s / 2, s / 4]]
    }
    onPointsChanged: canvas.requestPaint()
    onTriangleColorChanged: canvas.requestPaint()
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            var p = root.points
            ctx.reset()
            ctx.fillStyle = root.triangleColor
            ctx.beginPath()
            ctx.moveTo(p[0][0], p[0][1])
            ctx.lineTo(p[1][0], p[1][1])
            ctx.lineTo(p[2][0], p[2][1])
            ctx.closePath()
            ctx.fill()
        }
    }
}
