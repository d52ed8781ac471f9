import QtQuick 2.15

// A labelled one-line text field in a form's column, optionally marked as required.
LabelledField {
    id: root
    property alias text: field.text
    property alias isReadOnly: field.readOnly
    // Puts a red asterisk after the label.
    property bool isRequiredField: false
    property alias placeholdertext: field.placeholderText
    property alias textInputMode: field.echoMode
    property alias textInputValidator: field.validator
    readonly property bool textInputAcceptable: field.acceptableInput
    property alias toolTipJSON: field.tfToolTipJSON
    property alias isPassword: field.isPassword
    property alias quotesAccepted: field.quotesAccepted
    // The mark of a required field.
    property string asterisk: "*"
    property alias textField: field
    // A "⋮" inside the field, at its right end, for a field whose value is also picked (a path
    // from a list): the field keeps the width of the other fields of its form.
    property bool hasMenu: false
    property alias menuEnabled: menu.enabled
    readonly property alias menuButton: menu
    // The user edited the text.
    signal changed()
    // The "⋮" was pressed.
    signal menuClicked()

    // Shows a stored text as it is.
    function setText(str) { field.setText(str) }
    function setPlaceholderText(str) { field.placeholderText = str }
    // Measured with room for the asterisk whether or not it shows.
    function getLabelLength() { return itemLabel.textExtent + GuiConfig.style.itemTextSize }

    // While the field says why it refused a character, its row makes room for that tip under the
    // field, so the tip covers no field or label below it.
    readonly property real refusalRoom: field.refusalTip && field.refusalTip.visible ? field.refusalTip.height : 0
    rowHeight: itemLabel.rowHeight + refusalRoom + reasonRoom
    roomAboveReason: refusalRoom
    itemLabel.height: itemLabel.rowHeight

    // A no-break space keeps the asterisk on the line of the label's last word, after its colon.
    itemLabel.mark: root.isRequiredField ? "&nbsp;<font color=\"" + GuiConfig.style.menuWarningColor + "\">" + root.asterisk + "</font>" : ""
    CustomTextField {
        id: field
        x: root.shownLabelWidth
        width: root.width - root.shownLabelWidth
        y: (itemLabel.rowHeight - height) / 2
        // The picker's mark stands where the clear mark would: a field with one has none.
        needClearAll: !root.hasMenu
        rightPadding: root.hasMenu || clearAllImage.visible || passwordMark.visible ? GuiConfig.style.itemHeight : GuiConfig.style.itemSpacing
        onChanged: root.changed()
        ThreeDotButton {
            id: menu
            visible: root.hasMenu
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.style.itemHeight / 3
            anchors.verticalCenter: parent.verticalCenter
            width: GuiConfig.style.itemHeight / 3
            height: 0.7 * parent.height
            onClicked: root.menuClicked()
        }
    }
}
