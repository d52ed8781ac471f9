import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import ".."
import "../CatalogueNames.js" as Names

// One extra launch time of a policy with the backup type to run then, in cron format.
ExtraScheduleProperties {
    id: root
    pageName: "Policy extra schedule properties"
    title: qsTr("Policy extra schedule properties")
    getCommand: KSDb.GetPolicyExtraSchedule
    addCommand: KSDb.AddPolicyExtraSchedule
    updateCommand: KSDb.UpdatePolicyExtraSchedule
    storedLength: 7

    readonly property alias cron: cron
    readonly property alias backupTypeBox: backupTypeBox

    function prepare() {
        var shown = commands.run(KSDb.GetAllBackupTypes, [true]).value || []
        var sent = commands.run(KSDb.GetAllBackupTypes, []).value || []
        // Types the catalogue's copy leaves as stored read by their names; the stored ones are sent.
        backupTypeBox.setModel(Names.shownNames(shown), sent)
    }
    function show(v) {
        var type = commands.run(KSDb.GetBackupTypeById, [v[1]]).value
        if (type)
            backupTypeBox.setCurrentText(type)
        cron.setMinutes(v[2]); cron.setHours(v[3]); cron.setDayOfMonth(v[4]); cron.setMonth(v[5]); cron.setDayOfWeek(v[6])
    }
    function values() {
        if (backupTypeBox.model.length === 0) {
            Notifier.showWarning(qsTr("List of backup types is empty."))
            return null
        }
        var type = commands.run(KSDb.GetIdByBackupType, [backupTypeBox.currentText])
        if (!type.ok)
            return null
        return [type.value, cron.getMinutesForDb(), cron.getHoursForDb(), cron.getDayOfMonthForDb(), cron.getMonthForDb(),
                cron.getDayOfWeekForDb()]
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
