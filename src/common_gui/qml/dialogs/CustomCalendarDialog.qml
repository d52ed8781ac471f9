import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "../customItems/TimeLogic.js" as TimeLogic

// The date and time picker: a calendar, hour and minute wheels and a typed time, with an optional earliest moment.
CustomBigDialog {
    id: root
    // Picks a time of day only, without the calendar.
    property bool isOnlyTime: false
    // The year box lists past years.
    property bool forPast: false
    // Now, taken again each time the dialog opens or closes.
    property date currentDate: new Date()
    // The earliest moment that can be picked; the epoch for none.
    property date minimumDate: new Date(0)
    // True while the user types the time, so the wheels do not write it back.
    property bool typingTime: false
    property alias calendar: calendar
    property alias timeSetter: timeSetter
    property alias dateField: dateField
    property alias timeField: timeField

    height: 12 * GuiConfig.style.itemHeight
    width: isOnlyTime ? 8.5 * GuiConfig.style.itemHeight : 12 * GuiConfig.style.itemHeight
    headerText: isOnlyTime ? qsTr("Time") : qsTr("Date & time")
    needReject: true

    function format(d, f) { return Qt.formatDateTime(d, f) }
    // Now as "dd.MM.yyyy hh:mm".
    function getCurrentDateTime() { return format(new Date(), "dd.MM.yyyy hh:mm") }
    // A year from now, picked and given as "dd.MM.yyyy hh:mm".
    function getCurrentDateTimeWithIncYear() {
        var d = new Date()
        d.setFullYear(d.getFullYear() + 1)
        calendar.selectedDate = d
        return format(d, "dd.MM.yyyy hh:mm")
    }
    // The picked moment.
    function getDateTime() {
        var s = calendar.selectedDate
        return new Date(s.getFullYear(), s.getMonth(), s.getDate(), timeSetter.hours, timeSetter.minutes)
    }
    // The picked moment as "dd.MM.yyyy hh:mm".
    function getLocaleString() { return format(getDateTime(), "dd.MM.yyyy hh:mm") }
    // The picked time of day as "hh:mm:ss.zzz".
    function getTime() {
        var n = new Date()
        return format(new Date(n.getFullYear(), n.getMonth(), n.getDate(), timeSetter.hours, timeSetter.minutes, 0),
                      "hh:mm:ss.zzz")
    }
    // The picked time of day as "hh:mm:ss".
    function getTimeWithOutZ() {
        var n = new Date()
        return format(new Date(n.getFullYear(), n.getMonth(), n.getDate(), timeSetter.hours, timeSetter.minutes, 0),
                      "hh:mm:ss")
    }
    // Picks a moment.
    function setDateTime(d) {
        timeSetter.setHours(d.getHours())
        timeSetter.setMinutes(d.getMinutes())
        calendar.selectedDate = d
    }
    // Picks a moment given as text; an unreadable text changes nothing.
    function setDateTimeFromString(text) {
        var d = TimeLogic.parseDateTime(text)
        if (d !== null)
            setDateTime(d)
    }
    // Picks a time of day given as "hh:mm".
    function setTime(text) {
        var t = TimeLogic.parseTime(text)
        if (t === null) {
            console.warn("unknown period:", text)
            return
        }
        timeSetter.setHours(t.hours)
        timeSetter.setMinutes(t.minutes)
    }
    // Whether an earliest moment is set.
    function hasMinimum() { return minimumDate.getTime() !== new Date(0).getTime() }
    // Keeps the wheels from a time before the minimum on its own day.
    function updateMinimumTime() {
        var s = calendar.selectedDate
        var m = minimumDate
        var same = hasMinimum() && s.getFullYear() === m.getFullYear() && s.getMonth() === m.getMonth()
                   && s.getDate() === m.getDate()
        timeSetter.setMinimumHours(same ? m.getHours() : 0)
        timeSetter.setMinimumMinutes(same ? m.getMinutes() : 0)
    }
    onMinimumDateChanged: updateMinimumTime()
    onAboutToShow: currentDate = new Date()
    onAboutToHide: currentDate = new Date()
    Component.onCompleted: {
        calendar.selectedDate = currentDate
        updateMinimumTime()
    }

    contentItem: Item {
        GridLayout {
            anchors.centerIn: parent
            flow: GridLayout.TopToBottom
            rows: 2
            rowSpacing: 2 * GuiConfig.style.itemSpacing
            columnSpacing: 4 * GuiConfig.style.itemSpacing
            CustomTextFieldWithLabelAbove {
                id: dateField
                visible: !root.isOnlyTime
                label: qsTr("Date")
                promt: qsTr("DD.MM.YY")
                needClearAll: false
                Layout.preferredWidth: 7 * GuiConfig.style.itemHeight
                text: Qt.formatDate(calendar.selectedDate, "dd.MM.yy")
                onTextEditedOnItself: {
                    var d = TimeLogic.parseShortDate(text)
                    if (d !== null)
                        calendar.selectedDate = d
                }
            }
            CustomCalendar {
                id: calendar
                visible: !root.isOnlyTime
                forPast: root.forPast
                Layout.preferredWidth: 7 * GuiConfig.style.itemHeight
                Layout.preferredHeight: 6 * GuiConfig.style.itemHeight
                minimumDate: root.hasMinimum() ? root.minimumDate : new Date(1970, 0, 1)
                onSelectedDateChanged: {
                    dateField.setText(Qt.formatDate(selectedDate, "dd.MM.yy"))
                    root.updateMinimumTime()
                }
            }
            CustomTextFieldWithLabelAbove {
                id: timeField
                label: qsTr("Time")
                promt: qsTr("hh:mm")
                needClearAll: false
                Layout.preferredWidth: 2.5 * GuiConfig.style.itemHeight
                textInputValidator: RegularExpressionValidator { regularExpression: TimeLogic.TIME_FIELD_PATTERN }
                onTextEditedOnItself: {
                    var t = TimeLogic.parseTimeField(text)
                    if (t === null)
                        return
                    root.typingTime = true
                    timeSetter.setHours(t.hours)
                    timeSetter.setMinutes(t.minutes)
                    root.typingTime = false
                }
            }
            TimeSetter {
                id: timeSetter
                Layout.preferredWidth: 2.5 * GuiConfig.style.itemHeight
                Layout.preferredHeight: 6 * GuiConfig.style.itemHeight
                onHoursChanged: if (!root.typingTime) timeField.setText(TimeLogic.pad2(hours) + ":" + TimeLogic.pad2(minutes))
                onMinutesChanged: if (!root.typingTime) timeField.setText(TimeLogic.pad2(hours) + ":" + TimeLogic.pad2(minutes))
            }
        }
    }
}
