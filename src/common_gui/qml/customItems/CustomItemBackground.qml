import QtQuick 2.15
import QtQuick.Layouts 1.15

// The base of the labelled fields. Its natural width is its own, never the parent's: a row that
// takes its width from its children would otherwise grow at every pass. Forms stretch the fields
// with Layout.fillWidth.
Rectangle {
    Layout.preferredHeight: GuiConfig.style.itemHeight
    implicitWidth: 12 * GuiConfig.style.itemHeight
    implicitHeight: GuiConfig.style.itemHeight
    color: GuiConfig.style.backgroundColorOfItemLabel
    radius: GuiConfig.style.itemRadius
}
