import QtQuick 2.15

// The base of section and entry buttons: colours by state and the press ripple.
Rectangle {
    id: root
    property bool isCurrent: false
    property bool isMinimal: false
    property color primaryColor: GuiConfig.style.menuButtonSelectedColor
    property color pressedColor: GuiConfig.style.menuButtonUnderMouseColor
    property color hoveredColor: GuiConfig.style.menuButtonUnderMouseColor
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    height: GuiConfig.style.menuButtonHeight
    clip: true
    color: mouse.pressed ? pressedColor : mouse.containsMouse ? hoveredColor
         : isCurrent ? primaryColor : GuiConfig.style.menuButtonDefaultColor

    Rectangle {
        id: ripple
        visible: rippleAnimation.running
        color: GuiConfig.style.menuButtonPressColor
        x: cx - width / 2
        y: cy - height / 2
        radius: width / 2
        property real cx: 0
        property real cy: 0
    }
    ParallelAnimation {
        id: rippleAnimation
        NumberAnimation { target: ripple; property: "width"; from: 0; to: 3 * root.width; duration: 500 }
        NumberAnimation { target: ripple; property: "height"; from: 0; to: 3 * root.width; duration: 500 }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            ripple.cx = mouse.x
            ripple.cy = mouse.y
            rippleAnimation.restart()
        }
        onReleased: rippleAnimation.stop()
        onPositionChanged: if (pressed) rippleAnimation.stop()
        onClicked: {
            rippleAnimation.stop()
            root.clicked()
        }
    }
}
