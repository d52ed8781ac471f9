import QtQuick 2.15
import QtQuick.Layouts 1.15
import "LayoutLogic.js" as LayoutLogic
import "ThemeLogic.js" as ThemeLogic

ColumnLayout {
    id: root
    property string headerText: ""
    width: parent ? parent.width : implicitWidth
    spacing: GuiConfig.style.itemSpacing

    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
    function alignLabels() {
        return LayoutLogic.alignColumn(root.children, GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize, root.width)
    }

    Text {
        visible: root.headerText !== ""
        Layout.fillWidth: true
        Layout.preferredHeight: GuiConfig.style.itemHeight
        Layout.topMargin: -0.5 * GuiConfig.style.marginsSizeOfPageBlock
        text: root.headerText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
        color: root.enabled ? GuiConfig.style.textColorOfBlockHeader : ThemeLogic.disabledText(GuiConfig.style.textColorOfBlockHeader)
    }

    Component.onCompleted: alignLabels()
}
