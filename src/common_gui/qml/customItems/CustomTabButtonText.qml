import QtQuick 2.15
import "ThemeLogic.js" as ThemeLogic

// A tab's name, in the current tab's colour while checked.
ThemedText {
    // The tab is current; the parent tab's state by default.
    property bool checked: parent && parent.checked !== undefined ? parent.checked : false
    // The current tab's name reads on its fill in either theme.
    color: checked ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem)
                   : GuiConfig.style.textColorOfBlockHeader
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
