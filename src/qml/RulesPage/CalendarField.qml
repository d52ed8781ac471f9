import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0

// A date and time (a Date), or with timeOnly a time of day ("hh:mm:ss"), shown in a field and
// picked on the calendar its mark opens.
CustomDateTextField {
    id: root
    property var value: new Date()
    readonly property alias calendar: calendar
    text: timeOnly ? String(value).substring(0, 5) : Qt.formatDateTime(value, "dd.MM.yyyy hh:mm")
    Layout.fillWidth: true
    onButtonClicked: {
        if (timeOnly)
            calendar.setTime(value)
        else
            calendar.setDateTime(value)
        calendar.open()
    }

    CustomCalendarDialog {
        id: calendar
        // Centred in the window, not on the field.
        parent: Overlay.overlay
        isOnlyTime: root.timeOnly
        onAccepted: root.value = root.timeOnly ? getTime() : getDateTime()
    }
}
