import QtQuick 2.15
import QtQuick.Layouts 1.15

Text {
    font.family: GuiConfig.itemTextFont()
    font.pixelSize: GuiConfig.itemTextSize()
    color: GuiConfig.textColorOfBlockHeader()
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Layout.minimumHeight: 1.5 * GuiConfig.itemHeight()
    height: Math.max(implicitHeight, 1.5 * GuiConfig.itemHeight())
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
