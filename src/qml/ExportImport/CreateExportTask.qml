import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic

// Queues the export of one backup by a running export rule bound to no source.
AdminPropertyPage {
    id: page
    pageName: "New export task"
    title: qsTr("Backup export")
    headerText: qsTr("Backup export")
    property string record: ""
    property string pool: ""
    property var rules: ({ names: [], delays: [] })
    readonly property alias ruleBox: ruleBox
    readonly property alias delaySwitch: delay.switchItem
    readonly property alias delayPeriod: delay.period
    applyEnabled: allowed(KSDb.CreateExportTask)

    function set(args) {
        if (!args || args.length !== 2 || String(args[0]) === "" || Number(args[0]) === 0) {
            console.log("[Warn] CreateExportTask: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        record = String(args[0])
        pool = String(args[1])
        // A role that may not read the rules gets the same answer as when there are none.
        var r = allowed(KSDb.GetExportRulesForAnyBackup) ? commands.run(KSDb.GetExportRulesForAnyBackup, []) : { ok: false }
        rules = r.ok && r.value && r.value.names ? { names: r.value.names, delays: r.value.delays }
                                                 : { names: [], delays: [] }
        ruleBox.setModel(rules.names)
        ruleChosen()
        noRuleCheck.start()
    }
    // The delay follows the chosen rule's own, one day when it has none.
    function ruleChosen() {
        var i = ruleBox.getCurrentIndex()
        var delay = i >= 0 && i < rules.delays.length ? rules.delays[i] : null
        delaySwitch.checked = Logic.hasPeriod(delay)
        if (delaySwitch.checked)
            delayPeriod.setValue(String(delay))
        else
            delayPeriod.setValue("1 day")
    }
    function save() {
        if (rules.names.length === 0 || ruleBox.currentText === "") {
            Notifier.showWarning(qsTr("No export rules for arbitrary backup"), "", [])
            return false
        }
        var r = commands.run(KSDb.CreateExportTask,
                    Logic.exportTaskArgs(record, ruleBox.currentText, pool, delaySwitch.checked, delayPeriod.getValue()))
        if (r.ok)
            closed()
        return r.ok
    }

    EmptyChoiceCheck {
        id: noRuleCheck
        page: page
        empty: page.rules.names.length === 0
        warning: qsTr("No export rules for arbitrary backup")
    }

    CustomComboBoxWithLabel {
        id: ruleBox
        Layout.fillWidth: true
        label: qsTr("Export rule")
        enabled: page.rules.names.length > 0
        onSelected: page.ruleChosen()
    }
    PeriodSwitch {
        id: delay
        label: qsTr("Delay")
        commands: page.commands
    }
}
