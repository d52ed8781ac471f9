import QtQuick 2.15

CustomIconedButtonWithLabel {
    id: root
    state: "Apply"
    anchors.bottom: parent ? parent.top : undefined
    // The page starts this far below the stack's title bar: sit inside the bar, not on its edge.
    anchors.bottomMargin: GuiConfig.spacingOfPageBlock()
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 2 * GuiConfig.itemSpacing()
    height: GuiConfig.itemHeightWithSpacings()
    iconSide: 0.4 * height
    iconColor: GuiConfig.textColorOfEnabledItem1()
    labelColor: GuiConfig.textColorOfEnabledItem1()
    opacity: enabled ? 1 : 0.4
    isSmall: parent ? parent.width < GuiConfig.widthOfPageGridColumn() / 2 : false
    color: containsPress ? GuiConfig.backgroundColorOfClickedItem()
         : containsMouse ? GuiConfig.backgroundColorOfHoverItem() : "transparent"
}
