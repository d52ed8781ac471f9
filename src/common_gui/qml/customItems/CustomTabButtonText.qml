import QtQuick 2.15

Text {
    property bool checked: parent && parent.checked !== undefined ? parent.checked : false
    font.pixelSize: GuiConfig.itemTextSize()
    font.family: GuiConfig.itemTextFont()
    color: checked ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.textColorOfBlockHeader()
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
