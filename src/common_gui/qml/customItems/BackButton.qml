import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// The arrow that returns to the previous page of a stack, in the stack's title bar: drawn in the
// colour that reads on the bar, and large enough to read as a live button.
CustomIconedButton {
    id: root
    icon: imageSource.backButtonSource
    iconColor: ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
    iconImage.width: 0.7 * height
    iconImage.height: 0.7 * height
    color: containsPress ? GuiConfig.style.backgroundColorOfClickedItem
         : containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"
}
