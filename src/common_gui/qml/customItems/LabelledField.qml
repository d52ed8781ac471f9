import QtQuick 2.15
import "LayoutLogic.js" as LayoutLogic

// The base of the fields with their label in a column of their own: the label, the column's width
// (a form sets its common column through setLabelWidth) and the room it leaves the field.
CustomItemBackground {
    id: root
    // The label's text.
    property string label: ""
    // The label column's width; the form sets it for all its fields.
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    // A field without a label (beside the switch that enables it) keeps no label column.
    readonly property real shownLabelWidth: label === "" ? 0 : LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    // The help text behind the label's info button.
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    property alias itemLabel: itemLabel

    // The room its label needs, and the column width the form gives it.
    function getLabelLength() { return itemLabel.textExtent }
    function setLabelWidth(width) { labelWidth = width }

    rowHeight: itemLabel.rowHeight
    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        promt: root.promt
        elided: true
    }
}
