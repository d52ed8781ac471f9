import QtQuick 2.15
import "LayoutLogic.js" as LayoutLogic

CustomItemBackground {
    id: root
    rowHeight: itemLabel.rowHeight
    property string label: ""
    property alias text: field.text
    property bool isReadOnly: false
    property alias placeholdertext: field.placeholderText
    readonly property alias textField: field
    property real labelWidth: 3.5 * GuiConfig.style.itemHeight
    readonly property real shownLabelWidth: LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    property alias textInputMode: field.echoMode
    property alias textInputValidator: field.validator
    property bool textFieldReadOnly: true
    property string promt: ""
    property alias infoButtonVisible: itemLabel.infoButtonVisible
    signal changed()
    signal buttonClicked()
    function setText(str) { field.setText(str); changed() }
    function getLabelLength() { return itemLabel.textWidth }
    function setLabelWidth(width) { labelWidth = width }

    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        promt: root.promt
        elided: true
    }
    CustomTextField {
        id: field
        x: root.shownLabelWidth
        width: root.width - root.shownLabelWidth
        anchors.verticalCenter: parent.verticalCenter
        readOnly: root.textFieldReadOnly
        needClearAll: false
        rightPadding: GuiConfig.style.itemHeight
        onChanged: root.changed()
        CustomImage {
            visible: !root.isReadOnly
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.style.itemHeight / 3
            anchors.verticalCenter: parent.verticalCenter
            height: 0.63 * GuiConfig.style.itemHeight
            width: height
            source: imageSource.calendarSource
            color: !root.enabled ? GuiConfig.style.textColorOfDisabledItem2
                 : calendarArea.containsMouse ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.textColorOfEnabledItem2
            MouseArea {
                id: calendarArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.buttonClicked()
            }
        }
    }
}
