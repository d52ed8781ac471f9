import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."

// When a schedule is valid: its start and its end, each picked on the calendar its field opens;
// a year from now unless the page sets them.
CustomColumnLayout {
    property alias startLabel: startField.label
    property alias endLabel: endField.label
    property alias start: startField.value
    property alias end: endField.value
    Layout.fillWidth: true
    CalendarField {
        id: startField
        onChosen: value = picked
    }
    CalendarField {
        id: endField
        value: new Date(new Date().setFullYear(new Date().getFullYear() + 1))
        onChosen: value = picked
    }
}
