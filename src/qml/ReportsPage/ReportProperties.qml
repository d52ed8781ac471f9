import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import "../AdminingPage"
import ".."
import "../Storages"
import "ReportLogic.js" as Logic

// Adds or changes a scheduled report: its owner, schedule, validity period, the group and
// addresses it goes to, and the clients it covers. The clients change in the catalogue only when
// the report is saved.
AdminPropertyPage {
    id: page
    pageName: "Report properties"
    title: qsTr("Report properties")
    headerText: qsTr("Report")
    addCommand: KSDb.AddReport
    updateCommand: KSDb.UpdateReport
    switchedFields: periods.count === 2 ? [periods.itemAt(0), periods.itemAt(1)] : []
    getCommand: KSDb.GetReport
    refusalContext: "ReportLogic"
    property var users: []
    property var groups: []
    property var objects: []
    property var start: new Date()
    property var end: new Date(new Date().setFullYear(new Date().getFullYear() + 1))
    readonly property alias nameField: nameField
    readonly property alias ownerBox: ownerBox
    readonly property alias cron: cron
    readonly property alias perpetualSwitch: perpetualSwitch
    readonly property alias notifyBox: notifyBox
    readonly property alias ccField: ccField
    readonly property alias descriptionField: descriptionField
    readonly property alias objectsTable: objectsTable
    readonly property alias objectsDialog: objectsDialog

    function set(args) {
        var s = Logic.stateOf(args)
        if (!openAs(s, args))
            return
        if (cron.monthBox.model.length <= 1 || cron.dayOfWeekBox.model.length <= 1) {
            closed()
            return
        }
        users = commands.lookUp("SELECT username FROM users WHERE id <> 1", "username")
        if (users.length === 0) {
            Notifier.showWarning(qsTr("There are no users to get a report!"), "", [])
            closed()
            return
        }
        ownerBox.setModel(Authorizer.makeDomainUserNames(users), users)
        groups = commands.lookUp("SELECT groupname FROM user_groups ORDER BY groupname ASC", "groupname")
        notifyBox.setNames(groups)
        if (s === "edit") {
            load(args[1])
        } else {
            cron.setMinutes(Utils.getAlways())
            cron.setHours(Utils.getAlways())
            cron.setDayOfMonth(Utils.getAlways())
        }
    }
    function show(v) {
        nameField.setText(v[0])
        ownerBox.setCurrentText(String(v[1]))
        cron.setMinutes(Number(v[2]))
        cron.setHours(Number(v[3]))
        cron.setDayOfMonth(Number(v[4]))
        cron.setMonth(Number(v[5]))
        cron.setDayOfWeek(Number(v[6]))
        perpetualSwitch.checked = v[7] === true || String(v[7]) === "true"
        start = new Date(v[8])
        end = new Date(v[9])
        notifyBox.setCurrentText(String(v[11]))
        ccField.setText(textOf(v[12]))
        descriptionField.setText(textOf(v[13]))
        var q = "SELECT (SELECT client_id FROM clients WHERE clients.hostname = v.hostname AND clients.hwid = v.hwid) AS id, hostname, hwid, group_name, description FROM report_objects_view v WHERE report = "
                + Number(key) + " ORDER BY report, hostname, hwid"
        setObjects(Logic.rowsOfLists([commands.lookUp(q, "id"), commands.lookUp(q, "hostname"), commands.lookUp(q, "hwid"),
                                      commands.lookUp(q, "group_name"), commands.lookUp(q, "description")]))
    }
    function setObjects(rows) {
        objects = rows
        objectsTable.setRows(rows)
    }
    function addObjects(lists) { setObjects(Logic.merged(objects, Logic.rowsOfLists(lists))) }
    function pickObjects() {
        seted(pageSources.reportObjectsTableView, qsTr("Add object for report: %1").arg(nameField.text),
              [page.addObjects])
    }
    function removeObjects(indexes) { setObjects(Logic.without(objects, indexes)) }
    function removeSelectedObjects() {
        var indexes = []
        objectsTable.selection.forEach(function (row) { indexes.push(row) })
        removeObjects(indexes)
    }
    function typed() {
        return { name: nameField.text.trim(), owner: ownerBox.currentText,
                 cron: { min: cron.getMinutesForDb(), hour: cron.getHoursForDb(), dom: cron.getDayOfMonthForDb(),
                         mon: cron.getMonthForDb(), dow: cron.getDayOfWeekForDb() },
                 perpetually: perpetualSwitch.checked, start: start, end: end, notify: notifyBox.currentText,
                 cc: ccField.text.trim(), description: descriptionField.text, objects: objects }
    }
    function save() {
        var f = typed()
        return !refused(Logic.refusal(f)) && send(key, Logic.values(f))
    }

    PageSources { id: pageSources }
    CustomDialog {
        id: objectsDialog
        onAccepted: page.removeSelectedObjects()
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("Report name: ")
        isRequiredField: true
        isReadOnly: page.editing
    }
    CustomComboBoxWithLabel {
        id: ownerBox
        Layout.fillWidth: true
        label: qsTr("Owner: ")
        enabled: !page.editing
    }
    DescriptionArea { id: descriptionField }
    CronView {
        id: cron
        Layout.fillWidth: true
        onlyCronFormat: true
    }
    CustomSwitchWithLabel {
        id: perpetualSwitch
        label: qsTr("Perpetually: ")
        checked: false
    }
    Repeater {
        id: periods
        model: [{ date: "start", label: qsTr("Start period: ") }, { date: "end", label: qsTr("End period: ") }]
        CalendarField {
            label: modelData.label
            enabled: !perpetualSwitch.checked
            value: page[modelData.date]
            onChosen: page[modelData.date] = picked
        }
    }
    CustomComboBoxWithLabel {
        id: notifyBox
        Layout.fillWidth: true
        label: qsTr("Notify: ")
    }
    CustomTextFieldWithLabel {
        id: ccField
        Layout.fillWidth: true
        label: qsTr("E-mail CC: ")
    }
    // A heading of its own, as the schedule above has.
    CustomColumnLayout {
        Layout.fillWidth: true
        headerText: qsTr("Objects")
        RowLayout {
            Layout.fillWidth: true
            CustomIconedButtonWithLabel {
                state: "AddButton"
                enabled: page.allowed(KSDb.AddReport) && nameField.text.trim() !== ""
                refusal: KSDb.refusal(KSDb.AddReport)
                reason: qsTr("Fill in “%1” first.").arg(nameField.label.replace(/[:\s]+$/, ""))
                onClicked: page.pickObjects()
            }
            CustomIconedButtonWithLabel {
                state: "DeleteButton"
                enabled: page.allowed(KSDb.DeleteReport) && objectsTable.selectedCount > 0
                refusal: KSDb.refusal(KSDb.DeleteReport)
                onClicked: objectsDialog.showDialog(qsTr("Delete selected objects?"))
            }
            Item { Layout.fillWidth: true }
        }
        TapeDeviceTable {
            id: objectsTable
            Layout.fillWidth: true
            Layout.preferredHeight: 6 * GuiConfig.style.tableViewRowHeight
            name: "ReportObjectsTableView"
            keys: ["id", "host", "hwid", "group", "description"]
            titles: [qsTr("Client ID"), qsTr("Host name"), qsTr("HWID"), qsTr("Group name"), qsTr("Description")]
        }
    }
}
