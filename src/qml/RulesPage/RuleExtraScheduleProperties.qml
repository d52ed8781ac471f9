import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import ".."

// One extra launch time of a rule, in cron format.
PropertyPage {
    id: root
    formWidth: GuiConfig.style.widthOfPageGridColumn
    applyEnabled: KSDb.checkUsersPermissions(root.editorState === "edit" ? KSDb.UpdateRuleExtraSchedule
                                                                     : KSDb.AddRuleExtraSchedule)
    onApplyClicked: root.save()
    pageName: "Extra schedule properties"
    title: qsTr("Extra schedule properties")

    property string editorState: ""
    property var ownerId: 0
    property var scheduleId: 0
    readonly property alias cron: cron

    function set(args) {
        if (!args || args.length < 2 || (args[0] !== "add" && args[0] !== "edit")) {
            console.warn("[Warn] RuleExtraScheduleProperties: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        editorState = args[0]
        if (editorState === "add") {
            ownerId = args[1]
            return
        }
        scheduleId = args[1]
        var r = commands.run(KSDb.GetRuleExtraSchedule, [scheduleId])
        if (!r.ok || !r.value || r.value.length < 6)
            return
        var v = r.value
        ownerId = v[0]
        cron.setMinutes(v[1]); cron.setHours(v[2]); cron.setDayOfMonth(v[3]); cron.setMonth(v[4]); cron.setDayOfWeek(v[5])
    }
    function values() {
        return [ownerId, cron.getMinutesForDb(), cron.getHoursForDb(), cron.getDayOfMonthForDb(), cron.getMonthForDb(),
                cron.getDayOfWeekForDb()]
    }
    function save() {
        var r = editorState === "add" ? commands.run(KSDb.AddRuleExtraSchedule, values())
                                      : commands.run(KSDb.UpdateRuleExtraSchedule, [scheduleId, values()])
        if (!r.ok)
            return false
        root.closed()
        return true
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
