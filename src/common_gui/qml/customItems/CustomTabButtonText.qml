import QtQuick 2.15

// A tab's name, in the current tab's colour while checked.
Text {
    // The tab is current; the parent tab's state by default.
    property bool checked: parent && parent.checked !== undefined ? parent.checked : false
    font.pixelSize: GuiConfig.style.itemTextSize
    font.family: GuiConfig.style.itemTextFont
    color: checked ? GuiConfig.style.textColorOfEnabledItem1 : GuiConfig.style.textColorOfBlockHeader
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
