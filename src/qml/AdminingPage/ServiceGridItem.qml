import QtQuick 2.15
import customItems 1.0

// A tile of the administration hub: icon and name.
Rectangle {
    id: root
    property string name: "no name"
    property string image: ""
    property int itemIndex: 0
    signal clicked()

    width: 9.3 * GuiConfig.style.itemHeight
    height: 2.5 * GuiConfig.style.itemHeight
    color: "transparent"
    radius: GuiConfig.style.itemRadius
    border.color: GuiConfig.style.menuButtonUnderMouseColor
    border.width: mouse.pressed ? 2 : mouse.containsMouse ? 1 : 0

    CustomImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        height: 0.6 * parent.height
        width: height
        source: root.image
        color: GuiConfig.style.backgroundColorOfDefaultItem
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
        anchors.right: parent.right
        anchors.rightMargin: GuiConfig.style.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        wrapMode: Text.WordWrap
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize + 4
        color: mouse.containsMouse || mouse.pressed ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.textColorOfEnabledItem2
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
