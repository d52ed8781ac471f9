import QtQuick 2.15
import customItems 1.0

// A line of the status panel: an icon and a label box; clickable.
Item {
    id: root
    property string text: ""
    property string icon: ""
    property color background: "transparent"
    property color borderColor: "transparent"
    property int additionalMargin: 0
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    function getWidth() {
        return iconItem.width + labelBox.width + 2 * row.spacing + 12
    }

    implicitHeight: GuiConfig.itemHeight()
    height: implicitHeight

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: root.additionalMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: GuiConfig.itemSpacing()
        Item {
            id: iconItem
            width: 0.8 * GuiConfig.itemHeight()
            height: GuiConfig.itemHeight()
            CustomImage {
                anchors.centerIn: parent
                width: 0.7 * GuiConfig.itemHeight()
                height: width
                source: root.icon
                color: GuiConfig.iconColorOfMenuButton()
            }
        }
        Rectangle {
            id: labelBox
            visible: root.text !== ""
            width: visible ? label.implicitWidth + 2 * GuiConfig.itemSpacing() : 0
            height: 0.8 * GuiConfig.itemHeight()
            anchors.verticalCenter: parent.verticalCenter
            radius: GuiConfig.itemRadius()
            color: root.background
            border.color: root.borderColor
            Text {
                id: label
                anchors.centerIn: parent
                text: root.text
                font.family: GuiConfig.itemTextFont()
                font.pixelSize: 0.9 * GuiConfig.itemTextSize()
                color: GuiConfig.textColorOfMenuButton()
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
