import QtQuick 2.15
import "LayoutLogic.js" as LayoutLogic

// The base of the fields with their label in a column of their own: the label, the column's width
// (a form sets its common column through setLabelWidth) and the room it leaves the field.
CustomItemBackground {
    id: root
    property string label: ""
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    readonly property real shownLabelWidth: LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    property alias itemLabel: itemLabel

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
