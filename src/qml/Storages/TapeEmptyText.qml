import QtQuick 2.15

// The one line an empty table shows instead of a blank grid.
Text {
    property var table: null
    anchors.centerIn: parent
    visible: table !== null && table.modelIsLoaded && table.rowCount === 0
    font.family: GuiConfig.itemTextFont()
    font.pixelSize: GuiConfig.itemTextSize()
    color: GuiConfig.textColorOfDisabledItem2()
}
