import QtQuick 2.15

// The background of an input field, framed in the warning colour while its text is not acceptable.
Rectangle {
    // The text is not acceptable.
    property bool warning: false
    color: GuiConfig.style.backgroundColorOfItemInput
    radius: GuiConfig.style.itemRadius
    border.width: GuiConfig.style.itemBorderWidth
    border.color: warning ? GuiConfig.style.menuWarningColor
                : (parent && parent.activeFocus) ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.frameColorOfItem
}
