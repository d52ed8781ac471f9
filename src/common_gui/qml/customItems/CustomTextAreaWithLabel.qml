import QtQuick 2.15
import QtQuick.Layouts 1.15
import "LayoutLogic.js" as LayoutLogic

// A labelled multi-line text field in a form's column.
Item {
    id: root
    property string label: ""
    property alias text: area.text
    // The help text behind the label's info button.
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    readonly property real shownLabelWidth: LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    property alias customTextArea: area
    // The text changed.
    signal changed()
    // Shows a stored text as it is.
    function setText(str) { area.setText(str) }
    function getLabelLength() { return itemLabel.textExtent }
    function setLabelWidth(width) { labelWidth = width }

    Layout.fillWidth: true
    // The box fills the height a form gives it (Layout.preferredHeight), four rows unless told.
    implicitHeight: 4 * GuiConfig.style.itemHeight
    width: parent ? parent.width : implicitWidth

    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        elided: true
        height: GuiConfig.style.itemHeight
        text: root.label
        promt: root.promt
    }
    CustomTextArea {
        id: area
        x: root.shownLabelWidth
        width: root.width - root.shownLabelWidth
        height: root.height
        placeholder: qsTr("Enter description")
        onTextChanged: root.changed()
    }
}
