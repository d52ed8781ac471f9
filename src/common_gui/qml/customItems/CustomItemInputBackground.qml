import QtQuick 2.15

// The background of an input field, framed in the warning colour while its text is not acceptable.
// A field the user may not change fades: a frame as bright as an editable one's invites a click.
Rectangle {
    // The text is not acceptable.
    property bool warning: false
    // A theme whose fields are white greys a disabled one: white on a white group read as editable.
    color: parent && !parent.enabled && GuiConfig.style.backgroundColorOfItemInput.a > 0
           ? GuiConfig.style.backgroundColorOfDisabledItem : GuiConfig.style.backgroundColorOfItemInput
    radius: GuiConfig.style.itemRadius
    border.width: GuiConfig.style.itemBorderWidth
    // A theme whose fields have no fill shows a field by its frame alone: that frame fades further.
    opacity: parent && !parent.enabled ? (color.a > 0 ? 0.5 : 0.35) : 1
    border.color: warning ? GuiConfig.style.menuWarningColor
                : (parent && parent.activeFocus) ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.frameColorOfItem
}
