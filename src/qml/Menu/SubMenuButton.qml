import QtQuick 2.15

// An entry button of a submenu, indented by one item height.
BasicMenuButton {
    id: root
    labelLeft: GuiConfig.style.itemHeight
    function setCurrent(current) { isCurrent = current }
    function getCurrent() { return isCurrent }
    function getWidth() { return GuiConfig.style.itemHeight + wholeLabelWidth + 2 * GuiConfig.style.itemSpacing }
}
