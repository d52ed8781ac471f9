import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// A plain text line among a group's fields, starting where their labels' texts start.
ThemedText {
    text: "no text"
    leftPadding: (GuiConfig.style.itemHeight - GuiConfig.style.itemTextSize) / 2
    rightPadding: leftPadding
    color: enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
