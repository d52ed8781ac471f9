import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A switch whose label sits in the form's label column and whose knob starts the field column,
// followed by the value it turns on: the value needs no label of its own. The value stands on the
// switch's row where it has the room it needs there (a number with its buttons and unit,
// `leastValueWidth`), else on a line of its own under the knob, never crushed beside it.
GridLayout {
    id: row
    property alias label: sw.label
    property alias promt: sw.promt
    property alias checked: sw.checked
    readonly property alias switchItem: sw
    default property alias content: holder.data
    property real labelWidth: 8 * GuiConfig.style.itemHeight
    // What the values need beside the knob.
    readonly property real valueNeeds: {
        var need = 0
        for (var i = 0; i < holder.children.length; ++i) {
            var c = holder.children[i]
            if (c.visible && c.leastValueWidth !== undefined)
                need += c.leastValueWidth
        }
        return need
    }
    // The value stands under the knob.
    readonly property bool stacked: valueNeeds > 0 && width - sw.Layout.preferredWidth - columnSpacing < valueNeeds
    function getLabelLength() { return sw.getLabelLength() }
    function setLabelWidth(width) { labelWidth = width }
    Layout.fillWidth: true
    columns: stacked ? 1 : 2
    columnSpacing: GuiConfig.style.itemSpacing
    rowSpacing: GuiConfig.style.itemSpacing
    CustomSwitchWithLabel {
        id: sw
        Layout.fillWidth: false
        Layout.preferredWidth: row.labelWidth + indicator.width
    }
    RowLayout {
        id: holder
        Layout.fillWidth: true
        Layout.leftMargin: row.stacked ? row.labelWidth : 0
        enabled: sw.checked
    }
}
