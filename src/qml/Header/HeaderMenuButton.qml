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
    implicitWidth: Math.max(row.implicitWidth + GuiConfig.style.itemSpacing, label.implicitWidth + GuiConfig.style.itemHeight)
    radius: GuiConfig.style.itemRadius
    color: !enabled ? GuiConfig.style.backgroundColorOfDisabledItem : mouse.pressed ? GuiConfig.style.backgroundColorOfClickedItem
         : mouse.containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: GuiConfig.style.itemSpacing
        spacing: GuiConfig.style.spacingOfPageBlock
        CustomImage {
            id: icon
            height: 0.7 * GuiConfig.style.itemHeight
            width: height
            source: root.iconSource
            color: mouse.containsMouse ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.textColorOfBlockHeader
        }
        ThemedText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonText
            color: mouse.containsMouse ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.textColorOfEnabledItem2
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
