import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import ".."
import "../CatalogueNames.js" as Names

// One extra launch time of a policy with the backup type to run then, in cron format.
PropertyPage {
    id: root
    formWidth: GuiConfig.style.widthOfPageGridColumn
    applyEnabled: KSDb.checkUsersPermissions(root.editorState === "edit" ? KSDb.UpdatePolicyExtraSchedule
                                                                     : KSDb.AddPolicyExtraSchedule)
    onApplyClicked: root.save()
    pageName: "Policy extra schedule properties"
    title: qsTr("Policy extra schedule properties")

    property string editorState: ""
    property var ownerId: 0
    property var scheduleId: 0
    readonly property alias cron: cron
    readonly property alias backupTypeBox: backupTypeBox

    function set(args) {
        if (!args || args.length < 2 || (args[0] !== "add" && args[0] !== "edit")) {
            console.warn("[Warn] PolicyExtraScheduleProperties: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        editorState = args[0]
        var shown = commands.run(KSDb.GetAllBackupTypes, [true]).value || []
        var sent = commands.run(KSDb.GetAllBackupTypes, []).value || []
        // Types the catalogue's copy leaves as stored read by their names; the stored ones are sent.
        backupTypeBox.setModel(Names.shownNames(shown), sent)
        if (editorState === "add") {
            ownerId = args[1]
            return
        }
        scheduleId = args[1]
        var r = commands.run(KSDb.GetPolicyExtraSchedule, [scheduleId])
        if (!r.ok || !r.value || r.value.length < 7)
            return
        var v = r.value
        ownerId = v[0]
        var type = commands.run(KSDb.GetBackupTypeById, [v[1]]).value
        if (type)
            backupTypeBox.setCurrentText(type)
        cron.setMinutes(v[2]); cron.setHours(v[3]); cron.setDayOfMonth(v[4]); cron.setMonth(v[5]); cron.setDayOfWeek(v[6])
    }
    function save() {
        if (backupTypeBox.model.length === 0) {
            Notifier.showWarning(qsTr("List of backup types is empty."))
            return false
        }
        var type = commands.run(KSDb.GetIdByBackupType, [backupTypeBox.currentText])
        if (!type.ok)
            return false
        var values = [ownerId, type.value, cron.getMinutesForDb(), cron.getHoursForDb(), cron.getDayOfMonthForDb(),
                      cron.getMonthForDb(), cron.getDayOfWeekForDb()]
        var r = editorState === "add" ? commands.run(KSDb.AddPolicyExtraSchedule, values)
                                      : commands.run(KSDb.UpdatePolicyExtraSchedule, [scheduleId, values])
        if (!r.ok)
            return false
        root.closed()
        return true
    }

    CustomGroup {
        id: group
        Layout.fillWidth: true
        // The type belongs to the schedule: both under one heading.
        CustomColumnLayout {
            headerText: qsTr("Schedule")
            CustomComboBoxWithLabel {
                id: backupTypeBox
                label: qsTr("Backup type")
                Layout.fillWidth: true
            }
            CronView {
                id: cron
                withHeader: false
                onlyCronFormat: true
                Layout.fillWidth: true
            }
        }
    }
}
