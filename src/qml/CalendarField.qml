import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import "qrc:/common_gui/qml/customItems/TimeLogic.js" as TimeLogic

// The pages' one date picker: a field showing a date and time (a Date), or with timeOnly a time
// of day (a text "hh:mm:ss", with ".zzz" unless timeFormat drops it), picked on the calendar its
// mark opens; with timeOfDay the time is typed as well. The field never stores a pick itself:
// `chosen` hands it to whoever holds the value (the field's own `value`, or a page's state that
// `value` is bound to, which a store here would unbind).
CustomDateTextField {
    id: root
    property var value: timeOnly ? "" : new Date()
    // How the value shows: a date through this format, a time of day as its first characters
    // ("hh:mm" five, "hh:mm:ss" eight).
    property string format: timeOnly ? "hh:mm" : "dd.MM.yyyy hh:mm"
    // The form of a picked time of day: "hh:mm:ss.zzz" or "hh:mm:ss".
    property string timeFormat: "hh:mm:ss.zzz"
    property alias forPast: calendar.forPast
    readonly property alias calendar: calendar
    readonly property string shownText: timeOnly ? timeText(value).substring(0, format.length) : dateText(value)
    signal chosen(var picked)

    function isDate(v) { return v !== null && v !== undefined && typeof v.getTime === "function" && !isNaN(v.getTime()) }
    function dateText(v) { return isDate(v) ? Qt.formatDateTime(v, format) : "" }
    function timeText(v) { return v === null || v === undefined ? "" : String(v) }
    function pickedTime() { return timeFormat === "hh:mm:ss" ? calendar.getTimeWithOutZ() : calendar.getTime() }

    text: shownText
    time: shownText
    Layout.fillWidth: true
    // The calendar opens on the value; an unset value leaves it where it was.
    onButtonClicked: {
        if (timeOnly && TimeLogic.parseTime(timeText(value)) !== null)
            calendar.setTime(timeText(value))
        else if (!timeOnly && isDate(value))
            calendar.setDateTime(value)
        calendar.open()
    }
    onTimeTyped: {
        calendar.timeSetter.setHours(hours)
        calendar.timeSetter.setMinutes(minutes)
        chosen(pickedTime())
    }

    CustomCalendarDialog {
        id: calendar
        // Centred in the window, not on the field.
        parent: Overlay.overlay
        isOnlyTime: root.timeOnly
        onAccepted: root.chosen(root.timeOnly ? root.pickedTime() : getDateTime())
    }
}
