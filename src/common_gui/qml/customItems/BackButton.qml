import QtQuick 2.15

// The arrow that returns to the previous page of a stack.
CustomIconedButton {
    id: root
    icon: imageSource.backButtonSource
    iconColor: GuiConfig.style.textColorOfEnabledItem1
    iconImage.width: 0.4 * height
    iconImage.height: 0.4 * height
    color: containsPress ? GuiConfig.style.backgroundColorOfClickedItem
         : containsMouse ? GuiConfig.style.backgroundColorOfHoverItem : "transparent"
}
