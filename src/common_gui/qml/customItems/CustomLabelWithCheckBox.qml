import QtQuick 2.15
import QtQuick.Controls 2.15
import "LayoutLogic.js" as LayoutLogic

CustomItemBackground {
    id: root
    rowHeight: itemLabel.rowHeight
    property string label: ""
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    readonly property real shownLabelWidth: LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    property alias checkBoxChecked: box.checked
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    function getLabelLength() { return itemLabel.textWidth }
    function setLabelWidth(width) { labelWidth = width }

    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        elided: true
        promt: root.promt
    }
    CheckBox {
        id: box
        x: root.shownLabelWidth
        anchors.verticalCenter: parent.verticalCenter
        indicator: Rectangle {
            implicitWidth: 0.6 * GuiConfig.style.itemHeight
            implicitHeight: implicitWidth
            y: (box.height - height) / 2
            radius: GuiConfig.style.itemRadius / 2
            color: box.checked ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.backgroundColorOfItemInput
            border.color: GuiConfig.style.frameColorOfItem
            CustomImage {
                anchors.fill: parent
                anchors.margins: 2
                visible: box.checked
                source: imageSource.applyButtonSource
                color: GuiConfig.style.textColorOfEnabledItem1
            }
        }
    }
}
