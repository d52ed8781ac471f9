import QtQuick 2.15
import "TimeLogic.js" as TimeLogic

// A labelled date (or time) field with a mark that opens its picker.
LabelledField {
    id: root
    property alias text: field.text
    // Hides the picker mark: the value can't be changed.
    property bool isReadOnly: false
    property alias placeholdertext: field.placeholderText
    readonly property alias textField: field
    property alias textInputMode: field.echoMode
    property alias textInputValidator: field.validator
    // The text is set through the picker only.
    property bool textFieldReadOnly: true
    // A time of day ("hh:mm") that is typed as well as picked: the page gives it in `time` and
    // hears each whole time typed through timeTyped; a field left with part of a time shows
    // `time` again.
    property bool timeOfDay: false
    property string time: ""
    // A field that holds a time of day only: its picker's mark is a clock, not a calendar.
    property bool timeOnly: timeOfDay
    readonly property alias pickerMark: pickerMark
    // The text changed.
    signal changed()
    // The picker mark was pressed: the page opens its picker.
    signal buttonClicked()
    signal timeTyped(int hours, int minutes)
    // Sets the text as the picker chose it.
    function setText(str) { field.setText(str); changed() }
    // Shows `time` again, following it.
    function showTime() { field.text = Qt.binding(function () { return root.time }) }

    CustomTextField {
        id: field
        x: root.shownLabelWidth
        width: root.width - root.shownLabelWidth
        anchors.verticalCenter: parent.verticalCenter
        readOnly: root.textFieldReadOnly && !root.timeOfDay
        needClearAll: false
        rightPadding: GuiConfig.style.itemHeight
        onChanged: {
            root.changed()
            var t = root.timeOfDay ? TimeLogic.typedTime(text) : null
            if (t !== null)
                root.timeTyped(t.hours, t.minutes)
        }
        // Not editingFinished: a field holding part of a time has no acceptable input to finish.
        onActiveFocusChanged: if (!activeFocus && root.timeOfDay && TimeLogic.typedTime(text) === null) root.showTime()
        RegularExpressionValidator {
            id: timeValidator
            regularExpression: TimeLogic.TIME_FIELD_PATTERN
        }
        ClickableImage {
            id: pickerMark
            visible: !root.isReadOnly
            anchors.right: parent.right
            anchors.rightMargin: GuiConfig.style.itemHeight / 3
            anchors.verticalCenter: parent.verticalCenter
            height: 0.63 * GuiConfig.style.itemHeight
            width: height
            source: root.timeOnly ? imageSource.clockSource : imageSource.calendarSource
            // Disabled, the mark fades its colour as every disabled mark does.
            restColor: GuiConfig.style.textColorOfEnabledItem2
            onClicked: root.buttonClicked()
        }
    }
    Component.onCompleted: {
        if (!timeOfDay)
            return
        field.validator = timeValidator
        if (field.placeholderText === "")
            field.placeholderText = qsTranslate("CustomCalendarDialog", "hh:mm")
        showTime()
    }
}
