import QtQuick 2.15
import KSDb 1.0

// The export rules: which backups go to which remote system. Switching rules on asks the server
// to start each of them; a rule the server refuses goes back to "wait".
RunStatusTablePage {
    id: page
    pageName: "Export rules"
    title: qsTranslate("ShellLogic", "Export rules")
    emptyText: qsTr("No export rules yet")
    statusTable: "export_rules"
    runColumn: 4
    keyColumns: [2, 5, 8]
    intervalColumns: [11]
    editor: pageSources.exportRuleProperties
    addTitle: qsTr("Add export rule")
    cloneTitle: qsTr("Clone export rule")
    editTitle: qsTr("Edit export rule: %1")
    removeQuestion: qsTr("Delete selected rules?")
    addCommand: KSDb.AddExportRule
    updateCommand: KSDb.UpdateExportRule
    removeCommand: KSDb.RemoveExportRule
    cloneable: true
    // The keys the server refused at the last switch-on.
    property var refusedKeys: []

    function start(id) { return starter.start(id) }
    onSwitched: {
        if (!on)
            return
        var refused = []
        for (var i = 0; i < ids.length; ++i)
            if (!start(ids[i]))
                refused.push(ids[i])
        writeStatus(refused, false)
        refusedKeys = refused
        runSwitch.checked = refused.map(String).indexOf(String(table.getCurrent(0))) === -1
    }

    ExportRuleStarter { id: starter }
    table.name: "ExportRulesTableView"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("System id"), qsTr("Destination FQDN"), qsTr("Status"),
        qsTr("Global rule ID"), qsTr("Global rule name"), qsTr("Global rule resource"), qsTr("Strategy rule ID"),
        qsTr("Strategy name"), qsTr("Strategy rule resource"), qsTr("Delay"), qsTr("Description")]
    query: "SELECT DISTINCT export_rules.id, export_rules.name, export_rules.destination_system, export_import_system_list.fqdn, status_of_rule.status_of_rule, export_rules.global_schedule_rule, (CASE WHEN export_rules.global_schedule_rule IS NOT NULL THEN global_schedule.name ELSE NULL END), (CASE WHEN export_rules.global_schedule_rule IS NOT NULL THEN global_schedule.resource ELSE NULL END), export_rules.strategy_rule, (CASE WHEN export_rules.strategy_rule IS NOT NULL THEN backup_strategies.name ELSE NULL END), (CASE WHEN export_rules.strategy_rule IS NOT NULL THEN strategy_rules.resource ELSE NULL END), export_rules.delay, export_rules.description FROM export_rules LEFT JOIN global_schedule ON global_schedule.id = export_rules.global_schedule_rule LEFT JOIN strategy_rules ON strategy_rules.id = export_rules.strategy_rule LEFT JOIN backup_strategies ON backup_strategies.strategy_id = strategy_rules.strategy_id, status_of_rule, export_import_system_list WHERE status_of_rule.id = export_rules.status AND export_import_system_list.id = export_rules.destination_system %1"
}
