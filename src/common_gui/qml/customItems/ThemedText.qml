import QtQuick 2.15

// A text in the theme's font and size.
Text {
    font.family: GuiConfig.style.itemTextFont
    font.pixelSize: GuiConfig.style.itemTextSize
}
