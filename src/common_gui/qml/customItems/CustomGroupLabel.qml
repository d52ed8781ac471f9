import QtQuick 2.15

Text {
    text: "no text"
    font.family: GuiConfig.itemTextFont()
    font.pixelSize: GuiConfig.itemTextSize()
    color: enabled ? GuiConfig.textColorOfEnabledItem2() : GuiConfig.textColorOfDisabledItem2()
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
