import QtQuick 2.15
import QtQuick.Layouts 1.15
import "ThemeLogic.js" as ThemeLogic

// A button among a form's fields: as wide as its caption needs, at the right end of the fields,
// and a block's spacing below the field above, so it reads as the form's action, not one more
// field pressed against the last.
DefButton {
    id: root
    // Why the button is greyed (what to do first), in quiet text beside it while it is.
    property string reason: ""
    Layout.alignment: Qt.AlignRight
    Layout.topMargin: Math.max(0, GuiConfig.style.spacingOfPageBlock - (parent && parent.spacing !== undefined ? parent.spacing : 0))
    ThemedText {
        objectName: "fieldReason"
        visible: !root.enabled && text !== ""
        // In the room the form's row leaves left of the button.
        width: Math.max(0, root.x - GuiConfig.style.itemSpacing)
        x: -width - GuiConfig.style.itemSpacing
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WordWrap
        text: root.reason
        font.pixelSize: TextRoles.small
        color: ThemeLogic.fadedOn(GuiConfig.style.textColorOfEnabledItem2, GuiConfig.style.backgroundColorOfPageBlock, 4.5)
    }
}
