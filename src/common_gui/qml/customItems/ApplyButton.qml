import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// The iconed Apply button in a page's title bar.
CustomIconedButtonWithLabel {
    id: root
    state: "Apply"
    anchors.bottom: parent ? parent.top : undefined
    // The page starts this far below the stack's title bar: sit inside the bar, not on its edge.
    anchors.bottomMargin: GuiConfig.style.spacingOfPageBlock
    // The page is as wide as the bar: the button ends at the bar's end, as the back button
    // starts at its start.
    anchors.right: parent ? parent.right : undefined
    height: GuiConfig.style.itemHeightWithSpacings
    iconSide: 0.5 * height
    // Readable on the title bar in either theme.
    iconColor: ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
    labelColor: iconColor
    opacity: enabled ? 1 : 0.4
    isSmall: parent ? parent.width < GuiConfig.style.widthOfPageGridColumn / 2 : false
    color: containsPress ? GuiConfig.style.backgroundColorOfClickedItem
         : containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"
}
