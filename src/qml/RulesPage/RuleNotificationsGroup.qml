import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// Whom a rule's outcomes are sent to: a user group and copies per outcome, the same group on
// every rule editor.
CustomGroup {
    id: root
    property alias headerText: column.headerText
    // The script fields of the page that a stored rule fills along with these.
    property Item normalScript: null
    property Item exceptionScript: null
    readonly property alias boxes: column.boxes
    readonly property alias ccs: column.ccs
    function group(i) { return boxes[i].currentText }
    function cc(i) { return ccs[i].text }
    function setGroups(names) { column.setGroups(names) }
    // Positions 24 to 35 of a stored rule, in column order: the normal and the exception outcome
    // each carry their script after their copies.
    function load(v) {
        column.load(v.slice(0, 2).concat(v.slice(3, 5), v.slice(6, 12)))
        normalScript.text = v[2] || ""
        exceptionScript.text = v[5] || ""
    }

    NotificationColumn {
        id: column
        headerText: qsTr("Notifications")
        outcomes: [qsTr("Normal execution"), qsTr("Execution with exceptions"), qsTr("Verify copy"),
            qsTr("Finish rule validity"), qsTr("Finish pool capacity")]
    }
}
