import QtQuick 2.15

// A text field with its label set in its top border and an optional help line under it.
Rectangle {
    id: root
    property string label: ""
    property alias text: field.text
    // A help line under the field; none when empty.
    property string promt: ""
    property alias isReadOnly: field.readOnly
    property alias needClearAll: field.needClearAll
    property alias placeholdertext: field.placeholderText
    // The field's own height, without the label and help line.
    property real textFieldHeight: GuiConfig.style.itemHeight
    property alias textInputMode: field.echoMode
    property alias textInputValidator: field.validator
    property alias textField: field
    // The user edited the text.
    signal changed()
    // Sent with changed, for callers that listen for it by that name.
    signal textEditedOnItself()
    // Shows a stored text as it is.
    function setText(str) { field.setText(str) }
    function getLabelLength() { return 0 }
    function setLabelWidth(width) {}

    color: GuiConfig.style.backgroundColorOfPageBlock
    implicitHeight: labelText.height / 2 + textFieldHeight + (promtText.visible ? promtText.height + 2 * GuiConfig.style.itemSpacing : 0)
    height: implicitHeight

    CustomTextField {
        id: field
        y: labelText.height / 2
        width: root.width
        height: root.textFieldHeight
        background: CustomItemInputBackground { border.color: GuiConfig.style.backgroundColorOfDefaultItem }
        onChanged: { root.changed(); root.textEditedOnItself() }
    }
    Rectangle {
        x: 2 * GuiConfig.style.itemSpacing
        width: labelText.width + GuiConfig.style.itemSpacing
        height: labelText.height
        color: root.color
        ThemedText {
            id: labelText
            anchors.centerIn: parent
            text: root.label
            font.pixelSize: TextRoles.small
            color: GuiConfig.style.backgroundColorOfDefaultItem
        }
    }
    ThemedText {
        id: promtText
        visible: root.promt !== ""
        anchors.top: field.bottom
        anchors.topMargin: 2 * GuiConfig.style.itemSpacing
        x: 2 * GuiConfig.style.itemSpacing
        text: root.promt
        font.pixelSize: TextRoles.small
        color: GuiConfig.style.textColorOfDisabledItem2
    }
}
