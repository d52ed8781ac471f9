import QtQuick 2.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// One row of the user menu: icon, name and value.
Row {
    id: root
    property string iconSource: ""
    property string name: ""
    property string value: ""
    readonly property alias valueText: valueLabel
    function getNameLength() { return nameMeasure.implicitWidth }
    function setNameWidth(width) { nameLabel.width = width }
    function getValueLength() { return valueMeasure.implicitWidth }
    function setValueWidth(width) { valueLabel.width = width }
    function getWidth() { return icon.width + valueLabel.width + GuiConfig.style.itemSpacing }

    spacing: GuiConfig.style.itemSpacing
    height: 2 * icon.height * Math.max(1, valueLabel.lineCount)

    CustomImage {
        id: icon
        anchors.top: parent.top
        height: 0.6 * GuiConfig.style.itemHeight
        width: height
        source: root.iconSource
        color: GuiConfig.style.textColorOfBlockHeader
    }
    Column {
        spacing: 0.8 * GuiConfig.style.itemSpacing
        ThemedText {
            id: nameLabel
            text: root.name
            // Quieter than the value and still readable: plain grey read at 4:1 on white, 2.6:1 on dark.
            color: ThemeLogic.quietText(GuiConfig.style.textColorOfEnabledItem2)
            font.pixelSize: TextRoles.label
        }
        ThemedText {
            id: valueLabel
            width: 0.4 * GuiConfig.style.widthOfPageGridColumn
            text: root.value
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
    Text { id: nameMeasure; visible: false; text: root.name; font: nameLabel.font }
    Text { id: valueMeasure; visible: false; text: root.value; font: valueLabel.font }
}
