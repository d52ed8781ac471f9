import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// A switch whose label sits in the form's label column and whose knob starts the field column,
// followed on its row by the value it turns on: the value needs no label of its own. Only where the
// row is too narrow for a number with its buttons and unit (`leastValueWidth`) beside the knob
// does the number take a line of its own under the knob.
GridLayout {
    id: row
    property alias label: sw.label
    property alias promt: sw.promt
    property alias checked: sw.checked
    readonly property alias switchItem: sw
    default property alias content: holder.data
    property real labelWidth: 8 * GuiConfig.style.itemHeight
    // The room beside the knob.
    readonly property real besideKnob: width - labelWidth - sw.indicator.width - columnSpacing
    // The value stands under the knob: a number with a unit that has no room beside it.
    readonly property bool stacked: {
        for (var i = 0; i < holder.children.length; ++i)
            if (holder.children[i].visible && holder.children[i].leastValueWidth !== undefined
                    && holder.children[i].leastValueWidth > besideKnob)
                return true
        return false
    }
    // The number with a unit standing on a line of its own under the knob takes part in its form's
    // number rule as a row of its own would (LayoutLogic.alignNumbers).
    readonly property Item formNumber: {
        if (!stacked)
            return null
        for (var i = 0; i < holder.children.length; ++i)
            if (holder.children[i].leastValueWidth !== undefined)
                return holder.children[i]
        return null
    }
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
