import QtQuick 2.15
import QtQuick.Layouts 1.15

// A centred heading for a grid, in the colour of the blocks' headings.
ThemedText {
    color: GuiConfig.style.textColorOfBlockHeader
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Layout.minimumHeight: 1.5 * GuiConfig.style.itemHeight
    height: Math.max(implicitHeight, 1.5 * GuiConfig.style.itemHeight)
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}
}
