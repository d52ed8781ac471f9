import QtQuick 2.15

Rectangle {
    id: root
    property string name: "no name"
    property string image: ""
    signal clicked()
    readonly property bool active: mouse.containsMouse || mouse.pressed
    width: 5 * GuiConfig.itemHeight()
    height: 3.5 * GuiConfig.itemHeight()
    color: mouse.pressed ? GuiConfig.menuButtonPressColor()
         : mouse.containsMouse ? GuiConfig.menuButtonUnderMouseColor() : GuiConfig.menuButtonDefaultColor()
    border.width: GuiConfig.itemBorderWidth()
    border.color: GuiConfig.backgroundColorOfDefaultItem()

    Column {
        anchors.centerIn: parent
        spacing: GuiConfig.itemSpacing()
        CustomImage {
            anchors.horizontalCenter: parent.horizontalCenter
            source: root.image
            width: root.width - 2 * GuiConfig.spacingOfPageBlock()
            height: root.height / 2
            color: root.active ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.backgroundColorOfDefaultItem()
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.name
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.itemTextSize()
            color: root.active ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.backgroundColorOfDefaultItem()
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
