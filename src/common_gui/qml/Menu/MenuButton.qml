import QtQuick 2.15
import customItems 1.0

// A button of the menus: marker strip, icon and label; a tooltip shows the label while collapsed.
Rectangle {
    id: root
    property string buttonText: "no text"
    property string icon: ""
    property color textColor: GuiConfig.textColorOfMenuButton()
    property int textSize: GuiConfig.menuButtonTextSize()
    property bool isCurrent: false
    property bool isMinimal: false
    property bool showIndicator: true
    property color primaryColor: GuiConfig.menuButtonSelectedColor()
    property color pressedColor: GuiConfig.menuButtonUnderMouseColor()
    property color hoveredColor: GuiConfig.menuButtonUnderMouseColor()
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    function getWidth() {
        return marker.width + iconBox.width + label.implicitWidth + 4 * GuiConfig.itemSpacing()
    }

    height: GuiConfig.menuButtonHeight()
    color: mouse.pressed ? pressedColor : mouse.containsMouse ? hoveredColor
         : isCurrent ? primaryColor : GuiConfig.menuButtonDefaultColor()

    Rectangle {
        id: marker
        width: GuiConfig.menuButtonMarkerWidth()
        height: parent.height
        color: !root.showIndicator ? "transparent"
             : root.isCurrent ? GuiConfig.menuButtonSelectedMarkerColor() : GuiConfig.menuButtonDefaultMarkerColor()
    }
    Item {
        id: iconBox
        visible: root.icon !== ""
        anchors.left: marker.right
        width: root.icon !== "" ? 4 * GuiConfig.itemSpacing() + GuiConfig.itemSpacing() : 0
        height: parent.height
        CustomImage {
            anchors.centerIn: parent
            width: 0.5 * root.height
            height: width
            source: root.icon
            color: GuiConfig.iconColorOfMenuButton()
        }
    }
    Text {
        id: label
        anchors.left: iconBox.right
        anchors.leftMargin: GuiConfig.itemSpacing()
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.isMinimal ? "" : root.buttonText
        elide: Text.ElideRight
        font.family: GuiConfig.itemTextFont()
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
        x: 1.1 * GuiConfig.menuButtonHeight()
        y: (root.height - height) / 2
        text: root.buttonText
    }
}
