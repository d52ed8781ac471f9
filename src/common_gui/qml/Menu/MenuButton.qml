import QtQuick 2.15
import customItems 1.0
import "../customItems/ThemeLogic.js" as ThemeLogic

// A button of the menus: marker strip, icon and label; a tooltip shows the label while collapsed.
Rectangle {
    id: root
    // The label; also the tooltip while collapsed.
    property string buttonText: "no text"
    property string icon: ""
    // The menu's text colour, or the dark text where the band under it is too bright for it.
    property color textColor: ThemeLogic.readableOn(color,
                                                    [GuiConfig.style.textColorOfMenuButton, GuiConfig.style.textColorStatus])
    property int textSize: TextRoles.menu
    // The entry of the shown page; set on click.
    property bool isCurrent: false
    // The menu is collapsed: icon only.
    property bool isMinimal: false
    // Colours the marker strip; off, the strip is blank room.
    property bool showIndicator: true
    // The fill of the current entry, and of a pressed and a hovered one.
    property color primaryColor: GuiConfig.style.menuButtonSelectedColor
    property color pressedColor: GuiConfig.style.menuButtonUnderMouseColor
    property color hoveredColor: GuiConfig.style.menuButtonUnderMouseColor
    // The idle fill: what lies behind the button, never clear (a button that turned clear after
    // a band was drawn left its pixels blank).
    property color restColor: GuiConfig.style.menuButtonDefaultColor.a > 0 ? GuiConfig.style.menuButtonDefaultColor
                                                                        : GuiConfig.style.menuBackgroundColor
    readonly property bool hovered: mouse.containsMouse
    // Pressed by the user.
    signal clicked()

    // The width the button needs with its label shown.
    function getWidth() {
        return marks.width + label.implicitWidth + 4 * GuiConfig.style.itemSpacing
    }

    height: GuiConfig.style.menuButtonHeight
    color: mouse.pressed ? pressedColor : mouse.containsMouse ? hoveredColor
         : isCurrent ? primaryColor : restColor

    MenuButtonMarks {
        id: marks
        isCurrent: root.isCurrent
        showIndicator: root.showIndicator
        icon: root.icon
        iconColor: root.textColor
        restColor: root.color
        keepsIconRoom: false
    }
    ThemedText {
        id: label
        anchors.left: marks.right
        anchors.leftMargin: GuiConfig.style.itemSpacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.isMinimal ? "" : root.buttonText
        elide: Text.ElideRight
        font.pixelSize: root.textSize
        color: root.textColor
    }
    Text { id: measure; visible: false; text: root.buttonText; font: label.font }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            root.isCurrent = true
            root.clicked()
        }
    }
    CustomToolTip {
        visible: root.isMinimal && mouse.containsMouse
        x: 1.1 * GuiConfig.style.menuButtonHeight
        y: (root.height - height) / 2
        text: root.buttonText
    }
}
