import QtQuick 2.15

// The header of a dashboard block: item text four points larger, elided with the whole text on hover.
Text {
    font.family: GuiConfig.style.itemTextFont
    font.pixelSize: GuiConfig.style.itemTextSize + 4
    font.bold: true
    color: GuiConfig.style.textColorOfEnabledItem2
    elide: Text.ElideRight
}
