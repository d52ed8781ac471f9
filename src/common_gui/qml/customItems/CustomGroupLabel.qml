import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

Text {
    text: "no text"
    font.family: GuiConfig.itemTextFont()
    font.pixelSize: GuiConfig.itemTextSize()
    color: enabled ? GuiConfig.textColorOfEnabledItem2() : ThemeLogic.disabledText(GuiConfig.textColorOfEnabledItem2())
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
