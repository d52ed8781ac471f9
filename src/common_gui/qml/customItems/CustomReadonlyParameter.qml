import QtQuick 2.15
import QtQuick.Controls 2.15
import "InputLogic.js" as InputLogic
import "LayoutLogic.js" as LayoutLogic

// A read-only label and value row; a long press copies the value.
Item {
    id: root
    property string label: ""
    property string text: ""
    // The label column of the editable fields, so a value starts where their fields do.
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    readonly property real shownLabelWidth: LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    // The line under the row; off for the last row of a list.
    property bool underlineVisible: true
    property alias textFieldElement: valueField
    // The value was copied, so the list can drop other rows' selections.
    signal textSelected(QtObject obj)
    function getLabelLength() { return itemLabel.textExtent }
    function setLabelWidth(width) { labelWidth = width }

    // A label wrapped to two lines gives the row its second line.
    height: 1.2 * GuiConfig.style.itemHeight + itemLabel.rowHeight - GuiConfig.style.itemHeight
    implicitHeight: height

    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        text: root.label
        promt: root.promt
        elided: true
    }
    TextMetrics {
        id: metrics
        font: valueField.font
        text: root.text
        elide: Text.ElideRight
        elideWidth: root.fieldWidth - GuiConfig.style.itemHeight / 2
    }
    readonly property real fieldWidth: width - shownLabelWidth
    readonly property bool elided: metrics.width > fieldWidth - GuiConfig.style.itemHeight / 2
    TextField {
        id: valueField
        x: root.shownLabelWidth
        width: root.fieldWidth
        height: root.height
        readOnly: true
        selectByMouse: true
        horizontalAlignment: TextInput.AlignLeft
        // A value the object does not have reads as a dash, as on the record details, not as
        // a blank that looks like a value still loading.
        text: root.text === "" ? "\u2014" : root.elided ? metrics.elidedText : root.text
        font.family: TextRoles.family
        font.pixelSize: TextRoles.body
        // Read-only, not disabled: as readable as an editable field's text.
        color: GuiConfig.style.textColorOfEnabledItem2
        background: Item {}
        onPressAndHold: {
            clipboard.copyText(root.text)
            copied.showTooltip()
            root.textSelected(root)
        }
    }
    Clipboard { id: clipboard }
    CustomToolTip {
        id: copied
        text: qsTr("Copied")
        visible: false
    }
    CustomToolTip {
        visible: root.elided && valueField.hovered
        toolTipOpacityTimer: false
        text: Utils.isJSON(root.text) ? InputLogic.jsonLines(root.text).replace(/\n$/, "") : root.text
        y: root.height
    }
    Rectangle {
        visible: root.underlineVisible
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: GuiConfig.style.backgroundColorOfScrollbarTrack
    }
}
