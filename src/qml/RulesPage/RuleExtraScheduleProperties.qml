import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import ".."

// One extra launch time of a rule, in cron format.
ExtraScheduleProperties {
    id: root
    pageName: "Extra schedule properties"
    title: qsTr("Extra schedule properties")
    getCommand: KSDb.GetRuleExtraSchedule
    addCommand: KSDb.AddRuleExtraSchedule
    updateCommand: KSDb.UpdateRuleExtraSchedule
    storedLength: 6

    readonly property alias cron: cron

    function show(v) {
        cron.setMinutes(v[1]); cron.setHours(v[2]); cron.setDayOfMonth(v[3]); cron.setMonth(v[4]); cron.setDayOfWeek(v[5])
    }
    function values() {
        return [cron.getMinutesForDb(), cron.getHoursForDb(), cron.getDayOfMonthForDb(), cron.getMonthForDb(),
                cron.getDayOfWeekForDb()]
    }

    CustomGroup {
        id: group
        Layout.fillWidth: true
        CronView {
            id: cron
            onlyCronFormat: true
        }
    }
}
