import QtQuick 2.15
import QtQuick.Controls 2.15

// A line of a parameter dialog about its rows (none, or where they come from).
Label {
    font.family: GuiConfig.style.itemTextFont
    font.pixelSize: GuiConfig.style.itemTextSize
    color: GuiConfig.style.textColorOfEnabledItem2
}
