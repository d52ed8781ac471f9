import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0

// One bandwidth window of an owner (a rule or a client): backup and restore bandwidths between two
// times of day. "add" takes the owner's id, "clone" a row and its owner, "edit" a row.
EditorPage {
    id: root
    property bool cloneAllowed: false
    // The owner's name by its id (%1), and the form's heading that names it: the title says only
    // what is edited, and a window is always one owner's.
    property string ownerQuery: ""
    property string ownerHeading: "%1"
    readonly property string ownerName: ownerText(ownerId)

    property var ownerId: 0
    property var windowId: 0
    property string startText: "00:00:00.000"
    property string endText: "00:00:00.000"
    readonly property alias backupField: backupField
    readonly property alias restoreField: restoreField
    readonly property alias startCalendar: startField.calendar
    readonly property alias endCalendar: endField.calendar

    function known(args) {
        if (!args || args.length < 2)
            return false
        if (args[0] === "add" || args[0] === "edit")
            return true
        return cloneAllowed && args[0] === "clone" && args.length === 3
    }
    function set(args) {
        if (openAs(known(args) ? args[0] : "", args) === "")
            return
        if (editorState === "add") {
            ownerId = args[1]
            return
        }
        if (editorState === "clone")
            ownerId = args[2]
        load(args[1])
    }
    function load(id) {
        windowId = id
        var v = commands.run(getCommand, [id]).value
        if (!v || v.length < 5)
            return
        ownerId = v[0]
        backupField.setValue(v[1])
        restoreField.setValue(v[2])
        startCalendar.setTime(timeText(v[3]))
        endCalendar.setTime(timeText(v[4]))
        startText = startCalendar.getTime()
        endText = endCalendar.getTime()
    }
    function ownerText(id) {
        if (ownerQuery === "" || !(Number(id) > 0))
            return ""
        var name = commands.lookUpValue(ownerQuery.arg(Number(id)), "name")
        return name === undefined || name === null || name === "Error" ? "" : String(name)
    }
    function timeText(t) { return t instanceof Date ? Qt.formatTime(t, "hh:mm:ss") : String(t) }
    function values() {
        return [ownerId, backupField.getValue(), restoreField.getValue(), startText, endText]
    }
    function save() {
        return send(windowId, values())
    }

    CustomGroup {
        id: group
        Layout.fillWidth: true
        CustomColumnLayout {
            objectName: "bandwidthForm"
            headerText: root.ownerName === "" ? "" : root.ownerHeading.arg(root.ownerName)
            CustomSpinBoxWithLabel {
                id: backupField
                label: qsTr("Backup bandwidth")
                mark: qsTr("MB/sec")
                min: 0
                max: 100000
                value: 0
                Layout.fillWidth: true
            }
            CustomSpinBoxWithLabel {
                id: restoreField
                label: qsTr("Restore bandwidth")
                mark: qsTr("MB/sec")
                min: 0
                max: 100000
                value: 0
                Layout.fillWidth: true
            }
            // A time typed into a field is sent as its picker's, and its picker opens on it.
            CalendarField {
                id: startField
                label: qsTr("Window start")
                timeOfDay: true
                value: root.startText
                onChosen: root.startText = picked
            }
            CalendarField {
                id: endField
                label: qsTr("Window end")
                timeOfDay: true
                value: root.endText
                onChosen: root.endText = picked
            }
        }
    }
}
