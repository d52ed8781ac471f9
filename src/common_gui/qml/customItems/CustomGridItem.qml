import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// A large tile with an icon and a name under it, clicked as a whole.
Rectangle {
    id: root
    // The caption under the icon.
    property string name: "no name"
    // The icon's source.
    property string image: ""
    // Pressed by the user.
    signal clicked()
    readonly property bool active: mouse.containsMouse || mouse.pressed
    width: 5 * GuiConfig.style.itemHeight
    height: 3.5 * GuiConfig.style.itemHeight
    color: mouse.pressed ? GuiConfig.style.menuButtonPressColor
         : mouse.containsMouse ? GuiConfig.style.menuButtonUnderMouseColor : GuiConfig.style.menuButtonDefaultColor
    border.width: GuiConfig.style.itemBorderWidth
    border.color: GuiConfig.style.backgroundColorOfDefaultItem

    Column {
        anchors.centerIn: parent
        spacing: GuiConfig.style.itemSpacing
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: root.image
            width: root.width - 2 * GuiConfig.style.spacingOfPageBlock
            height: root.height / 2
            color: root.active ? ThemeLogic.textOn(GuiConfig.style, root.color) : GuiConfig.style.backgroundColorOfDefaultItem
        }
        ThemedText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.name
            color: root.active ? ThemeLogic.textOn(GuiConfig.style, root.color) : GuiConfig.style.backgroundColorOfDefaultItem
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
