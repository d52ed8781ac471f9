import QtQuick 2.15

// A text of a page in the theme's font, size and colour.
Text {
    font.family: GuiConfig.style.itemTextFont
    font.pixelSize: GuiConfig.style.itemTextSize
    color: GuiConfig.style.textColorOfEnabledItem2
}
