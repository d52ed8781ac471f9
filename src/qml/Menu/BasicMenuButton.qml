import QtQuick 2.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The base of section and entry buttons: colours by state, the press ripple and the label.
Rectangle {
    id: root
    property string text: ""
    // Where the label starts, and the room it leaves on its right.
    property real labelLeft: 0
    property real labelRightRoom: 0
    readonly property real wholeLabelWidth: measure.implicitWidth
    property bool isCurrent: false
    property bool isMinimal: false
    property color primaryColor: GuiConfig.style.menuButtonSelectedColor
    property color pressedColor: GuiConfig.style.menuButtonUnderMouseColor
    property color hoveredColor: GuiConfig.style.menuButtonUnderMouseColor
    // Held by the rail while buttons slide under a resting pointer: the one now under it is not
    // the one the user points at, and shows no hover until the pointer moves.
    property bool hoverHeld: false
    readonly property bool hovered: mouse.containsMouse && !hoverHeld
    // The pointer's last place over the button, in the window.
    property point pointer: Qt.point(-1, -1)
    signal pointerMoved(point at)
    // The label's and icons' colour: the menu's text colour, or the dark text where the band
    // under them (the current entry's) is too bright for it.
    readonly property color labelColor: ThemeLogic.readableOn(color,
                                                              [GuiConfig.style.textColorOfMenuButton, GuiConfig.style.textColorStatus])
    signal clicked()

    height: GuiConfig.style.menuButtonHeight
    clip: true
    color: mouse.pressed ? pressedColor : hovered ? hoveredColor
         : isCurrent ? primaryColor : restColor
    // Idle, the rail's own colour where the theme leaves the button clear: a clipped button that
    // turned clear after a band was drawn left its pixels blank, not the rail's.
    readonly property color restColor: GuiConfig.style.menuButtonDefaultColor.a > 0 ? GuiConfig.style.menuButtonDefaultColor
                                                                                 : GuiConfig.style.menuBackgroundColor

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
        onMouseXChanged: root.notePointer()
        onMouseYChanged: root.notePointer()
        onClicked: {
            rippleAnimation.stop()
            root.clicked()
        }
    }
    function notePointer() {
        pointer = mouse.mapToItem(null, mouse.mouseX, mouse.mouseY)
        pointerMoved(pointer)
    }
    ThemedText {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: root.labelLeft
        anchors.right: parent.right
        anchors.rightMargin: root.labelRightRoom
        anchors.verticalCenter: parent.verticalCenter
        text: root.isMinimal ? "" : qsTranslate("ShellLogic", root.text)
        elide: Text.ElideRight
        font.pixelSize: TextRoles.menu
        color: root.labelColor
    }
    Text { id: measure; visible: false; text: qsTranslate("ShellLogic", root.text); font: label.font }
    // The menu's width is fixed: a label cut short shows itself whole on hover.
    CustomToolTip {
        visible: root.hovered && label.truncated
        x: root.width - GuiConfig.style.itemSpacing
        y: (root.height - height) / 2
        text: measure.text
    }
}
