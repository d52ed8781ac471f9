import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A switch whose label sits in the form's label column and whose knob starts the field column,
// followed by the value it turns on, on one row: the value needs no label of its own.
RowLayout {
    id: row
    property alias label: sw.label
    property alias promt: sw.promt
    property alias checked: sw.checked
    readonly property alias switchItem: sw
    default property alias content: holder.data
    property real labelWidth: 8 * GuiConfig.style.itemHeight
    function getLabelLength() { return sw.getLabelLength() }
    function setLabelWidth(width) { labelWidth = width }
    Layout.fillWidth: true
    spacing: GuiConfig.style.itemSpacing
    CustomSwitchWithLabel {
        id: sw
        Layout.fillWidth: false
        Layout.preferredWidth: row.labelWidth + indicator.width
    }
    RowLayout { id: holder; Layout.fillWidth: true; enabled: sw.checked }
}
