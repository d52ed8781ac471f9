import QtQuick 2.15
import customItems 1.0

// A row of the settings and user menus: icon and label.
Rectangle {
    id: root
    default property string buttonText: "no text"
    property string iconSource: ""
    signal clicked()
    function getLabelLength() { return label.implicitWidth }
    function setLabelWidth(width) {}

    implicitHeight: 1.5 * icon.height
    implicitWidth: Math.max(row.implicitWidth + GuiConfig.itemSpacing(), label.implicitWidth + GuiConfig.itemHeight())
    radius: GuiConfig.itemRadius()
    color: !enabled ? GuiConfig.backgroundColorOfDisabledItem() : mouse.pressed ? GuiConfig.backgroundColorOfClickedItem()
         : mouse.containsMouse ? GuiConfig.backgroundColorOfHoverItem() : "transparent"

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: GuiConfig.itemSpacing()
        spacing: GuiConfig.spacingOfPageBlock()
        CustomImage {
            id: icon
            height: 0.7 * GuiConfig.itemHeight()
            width: height
            source: root.iconSource
            color: mouse.containsMouse ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.textColorOfBlockHeader()
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonText
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.itemTextSize()
            color: mouse.containsMouse ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.textColorOfEnabledItem2()
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
