import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: root
    property string buttonText: qsTr("Add rule to template")
    signal clicked()
    height: 2 * GuiConfig.itemHeight()
    Layout.preferredHeight: height
    Layout.preferredWidth: icon.width + label.implicitWidth + 3 * GuiConfig.itemSpacing()
    implicitWidth: Layout.preferredWidth
    radius: GuiConfig.itemRadius()
    border.color: GuiConfig.backgroundColorOfDefaultItem()
    border.width: GuiConfig.itemBorderWidth()
    color: mouse.pressed ? GuiConfig.backgroundColorOfClickedTableButton()
         : mouse.containsMouse ? GuiConfig.backgroundColorOfHoverTableButton() : "transparent"
    Row {
        anchors.centerIn: parent
        spacing: GuiConfig.itemSpacing()
        CustomImage {
            id: icon
            width: 0.6 * GuiConfig.itemHeight()
            height: width
            anchors.verticalCenter: parent.verticalCenter
            source: imageSource.addResourceSource
            color: GuiConfig.backgroundColorOfDefaultItem()
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonText
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.itemTextSize()
            color: GuiConfig.backgroundColorOfDefaultItem()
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
