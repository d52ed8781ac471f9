import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A labelled path field whose "⋮" inside it picks the path, aligned with the other labelled fields.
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
    CustomTextFieldWithLabel {
        id: pathField
        Layout.fillWidth: true
        hasMenu: true
        menuEnabled: pathRow.buttonEnabled && pathRow.enabled
        onMenuClicked: pathRow.pick()
    }
}
