import QtQuick 2.15
import QtQuick.Layouts 1.15

// The base of the labelled fields. Its natural width is its own, never the parent's: a row that
// takes its width from its children would otherwise grow at every pass. Forms stretch the fields
// with Layout.fillWidth.
Rectangle {
    // A labelled field gives the row the height its label needs (two lines when it wraps).
    property real rowHeight: GuiConfig.style.itemHeight
    Layout.preferredHeight: rowHeight
    implicitWidth: 12 * GuiConfig.style.itemHeight
    implicitHeight: rowHeight
    color: GuiConfig.style.backgroundColorOfItemLabel
    radius: GuiConfig.style.itemRadius
}
