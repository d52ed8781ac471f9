import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: root
    property string buttonText: "no text"
    property alias mouseArea: mouse
    property color labelColor: enabled ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.textColorOfDisabledItem1()
    signal clicked()
    signal doubleClicked()

    width: label.implicitWidth + GuiConfig.itemHeight()
    height: GuiConfig.itemHeight()
    implicitWidth: GuiConfig.itemTextSize() * buttonText.length
    implicitHeight: GuiConfig.itemHeight()
    radius: GuiConfig.itemRadius()
    color: !enabled ? GuiConfig.backgroundColorOfDisabledItem()
         : mouse.pressed ? GuiConfig.backgroundColorOfClickedItem()
         : mouse.containsMouse ? GuiConfig.backgroundColorOfHoverItem() : GuiConfig.backgroundColorOfDefaultItem()

    Text {
        id: label
        anchors.centerIn: parent
        text: root.buttonText
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: root.labelColor
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }

    function getLabelLength() { return label.implicitWidth }
    function setLabelWidth(width) {}
    function getOptimalWidth(optimal) {
        return label.implicitWidth < optimal ? optimal : label.implicitWidth + GuiConfig.itemHeight()
    }
}
