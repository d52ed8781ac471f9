import QtQuick 2.15
import customItems 1.0

// An entry button of a submenu, indented by one item height.
BasicMenuButton {
    id: root
    property string text: ""
    function setCurrent(current) { isCurrent = current }
    function getCurrent() { return isCurrent }
    function getWidth() { return GuiConfig.style.itemHeight + measure.implicitWidth + 2 * GuiConfig.style.itemSpacing }

    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: GuiConfig.style.itemHeight
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.isMinimal ? "" : qsTranslate("ShellLogic", root.text)
        elide: Text.ElideRight
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.menuButtonTextSize
        color: GuiConfig.style.textColorOfMenuButton
    }
    Text { id: measure; visible: false; text: qsTranslate("ShellLogic", root.text); font: label.font }
    // The menu's width is fixed: a label cut short shows itself whole on hover.
    CustomToolTip {
        visible: root.hovered && label.truncated
        x: root.width - GuiConfig.style.itemSpacing
        y: (root.height - height) / 2
        text: measure.text
    }
}
