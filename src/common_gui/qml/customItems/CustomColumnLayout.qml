import QtQuick 2.15
import QtQuick.Layouts 1.15
import "LayoutLogic.js" as LayoutLogic
import "ThemeLogic.js" as ThemeLogic

ColumnLayout {
    id: root
    property string headerText: ""
    width: parent ? parent.width : implicitWidth
    spacing: GuiConfig.itemSpacing()

    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
    function alignLabels() {
        return LayoutLogic.alignColumn(root.children, GuiConfig.itemHeight(), GuiConfig.itemTextSize(), root.width)
    }

    Text {
        visible: root.headerText !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: GuiConfig.itemHeight()
        Layout.topMargin: -0.5 * GuiConfig.marginsSizeOfPageBlock()
        text: root.headerText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: GuiConfig.itemTextFont()
        font.pixelSize: GuiConfig.itemTextSize()
        color: root.enabled ? GuiConfig.textColorOfBlockHeader() : ThemeLogic.disabledText(GuiConfig.textColorOfBlockHeader())
    }

    Component.onCompleted: alignLabels()
}
