import QtQuick 2.15
import QtQuick.Layouts 1.15

// A labelled field with controls beside it, whose label lines up with the column's other labels:
// `field` is the labelled one and takes the room the controls leave.
RowLayout {
    id: row
    property Item field: null
    spacing: GuiConfig.style.itemSpacing
    Layout.fillWidth: true
    function getLabelLength() { return field.getLabelLength() }
    function setLabelWidth(width) { field.setLabelWidth(width) }
}
