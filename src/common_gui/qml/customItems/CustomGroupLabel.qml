import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// A plain text line among a group's fields.
Text {
    text: "no text"
    font.family: GuiConfig.style.itemTextFont
    font.pixelSize: GuiConfig.style.itemTextSize
    color: enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
