import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A labelled path field with its "..." button, aligned with the other labelled fields.
RowLayout {
    id: pathRow
    property alias label: pathField.label
    property alias text: pathField.text
    property alias placeholder: pathField.placeholdertext
    property alias field: pathField
    property bool buttonEnabled: true
    signal pick()
    spacing: GuiConfig.style.itemSpacing
    Layout.fillWidth: true
    function getLabelLength() { return pathField.getLabelLength() }
    function setLabelWidth(width) { pathField.setLabelWidth(width) }
    function labelRoom(width) { return width - pathField.parent.width + pathField.width }
    // Inside a row the field takes what the button leaves, not its parent's width.
    CustomTextFieldWithLabel {
        id: pathField
        Layout.fillWidth: true
        Layout.preferredWidth: GuiConfig.style.itemHeight
    }
    ThreeDotButton {
        enabled: pathRow.buttonEnabled && pathRow.enabled
        Layout.preferredWidth: GuiConfig.style.itemHeight / 2
        onClicked: pathRow.pick()
    }
}
