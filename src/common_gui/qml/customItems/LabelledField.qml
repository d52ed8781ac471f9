import QtQuick 2.15
import "LayoutLogic.js" as LayoutLogic
import "ThemeLogic.js" as ThemeLogic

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

    // Why the field is greyed, or what to do about its empty list, in quiet text under the field
    // (its page binds it to the state it explains); the row grows by it.
    property string reason: ""
    readonly property real reasonRoom: reasonText.visible ? reasonText.height + GuiConfig.style.itemSpacing / 2 : 0
    // What a field puts between itself and the reason (a refusal's tip).
    property real roomAboveReason: 0
    // A field that says it under its own input (a number's note) shows none here.
    property bool showsReason: true

    rowHeight: itemLabel.rowHeight + reasonRoom
    itemLabel.height: rowHeight - reasonRoom
    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        promt: root.promt
        elided: true
    }
    ThemedText {
        id: reasonText
        objectName: "fieldReason"
        visible: root.showsReason && text !== ""
        x: root.shownLabelWidth
        y: itemLabel.rowHeight + root.roomAboveReason + GuiConfig.style.itemSpacing / 2
        width: root.width - root.shownLabelWidth
        text: root.reason
        wrapMode: Text.WordWrap
        font.pixelSize: TextRoles.small
        // It stands under a greyed field: read at 4.5:1 all the same.
        color: ThemeLogic.fadedOn(GuiConfig.style.textColorOfEnabledItem2, GuiConfig.style.backgroundColorOfPageBlock, 4.5)
    }
}
