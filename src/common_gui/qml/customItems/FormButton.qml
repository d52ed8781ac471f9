import QtQuick 2.15
import QtQuick.Layouts 1.15

// A button among a form's fields: as wide as its caption needs, at the right end of the fields,
// and a block's spacing below the field above, so it reads as the form's action, not one more
// field pressed against the last.
DefButton {
    Layout.alignment: Qt.AlignRight
    Layout.topMargin: Math.max(0, GuiConfig.style.spacingOfPageBlock - (parent && parent.spacing !== undefined ? parent.spacing : 0))
}
