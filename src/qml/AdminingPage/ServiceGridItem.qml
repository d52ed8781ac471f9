import QtQuick 2.15
import customItems 1.0

// A tile of the administration hub: icon and name.
Rectangle {
    id: root
    property string name: "no name"
    property string image: ""
    property int itemIndex: 0
    signal clicked()

    // Its icon and its name on one line, with their margins.
    implicitWidth: 4 * GuiConfig.style.itemSpacing + icon.width + Math.ceil(nameWidth.advanceWidth) + GuiConfig.style.itemSpacing
    width: 9.3 * GuiConfig.style.itemHeight
    // As tall as its icon or its name, whichever is taller, with the theme's spacing around.
    height: Math.max(icon.height, caption.implicitHeight) + 2 * GuiConfig.style.itemSpacing
    color: "transparent"
    radius: GuiConfig.style.itemRadius
    border.color: GuiConfig.style.menuButtonUnderMouseColor
    border.width: mouse.pressed ? 2 : mouse.containsMouse ? 1 : 0

    CustomImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        height: 1.2 * GuiConfig.style.itemHeight
        width: height
        source: root.image
        color: GuiConfig.style.backgroundColorOfDefaultItem
    }
    ThemedText {
        id: caption
        anchors.left: icon.right
        anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
        anchors.right: parent.right
        anchors.rightMargin: GuiConfig.style.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        wrapMode: Text.WordWrap
        font.pixelSize: TextRoles.heading
        color: mouse.containsMouse || mouse.pressed ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.textColorOfEnabledItem2
    }
    // The name's width on one line, whatever width the tile is given.
    TextMetrics {
        id: nameWidth
        font: caption.font
        text: root.name
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
