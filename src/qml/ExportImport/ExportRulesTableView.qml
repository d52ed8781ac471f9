import QtQuick 2.15
import KSDb 1.0
import KSServ 1.0
import customItems 1.0
import ".."
import "ExportImportLogic.js" as Logic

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
    runSwitch: runSwitchItem
    // The keys the server refused at the last switch-on.
    property var refusedKeys: []

    function add() { seted(pageSources.exportRuleProperties, qsTr("Add export rule"), ["add"]) }
    function clone() { seted(pageSources.exportRuleProperties, qsTr("Clone export rule"), ["clone", table.getCurrent(0)]) }
    function edit() {
        seted(pageSources.exportRuleProperties, qsTr("Edit export rule: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(0)])
    }
    function remove() { table.multiAction(qsTr("Delete selected rules?"), 0, KSDb.RemoveExportRule, ["%1", false]) }
    // Starts one rule on the server; a refusal was shown by the command layer.
    function start(id) {
        var reply
        try {
            reply = KSServ.exec(KSServ.MSG_RUN_EXPORT_RULE, [id])
        } catch (e) {
            reply = null
        }
        if (Logic.started(reply))
            return true
        console.log("Error happend while starting export rule", id)
        return false
    }
    onSwitched: {
        if (!on)
            return
        var refused = []
        for (var i = 0; i < ids.length; ++i)
            if (!start(ids[i]))
                refused.push(ids[i])
        writeStatus(refused, false)
        refusedKeys = refused
        runSwitchItem.checked = refused.map(String).indexOf(String(table.getCurrent(0))) === -1
    }

    PageSources { id: pageSources }
    table.name: "ExportRulesTableView"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("System id"), qsTr("Destination FQDN"), qsTr("Status"),
        qsTr("Global rule ID"), qsTr("Global rule name"), qsTr("Global rule resource"), qsTr("Strategy rule ID"),
        qsTr("Strategy name"), qsTr("Strategy rule resource"), qsTr("Delay"), qsTr("Description")]
    query: "SELECT DISTINCT export_rules.id, export_rules.name, export_rules.destination_system, export_import_system_list.fqdn, status_of_rule.status_of_rule, export_rules.global_schedule_rule, (CASE WHEN export_rules.global_schedule_rule IS NOT NULL THEN global_schedule.name ELSE NULL END), (CASE WHEN export_rules.global_schedule_rule IS NOT NULL THEN global_schedule.resource ELSE NULL END), export_rules.strategy_rule, (CASE WHEN export_rules.strategy_rule IS NOT NULL THEN backup_strategies.name ELSE NULL END), (CASE WHEN export_rules.strategy_rule IS NOT NULL THEN strategy_rules.resource ELSE NULL END), export_rules.delay, export_rules.description FROM export_rules LEFT JOIN global_schedule ON global_schedule.id = export_rules.global_schedule_rule LEFT JOIN strategy_rules ON strategy_rules.id = export_rules.strategy_rule LEFT JOIN backup_strategies ON backup_strategies.strategy_id = strategy_rules.strategy_id, status_of_rule, export_import_system_list WHERE status_of_rule.id = export_rules.status AND export_import_system_list.id = export_rules.destination_system %1"
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddExportRule)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        state: "CloneButton"
        enabled: page.allowed(KSDb.AddExportRule) && page.one
        onClicked: page.clone()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateExportRule) && page.one
        onClicked: page.edit()
    }
    CustomSeparatorOfTableButtons {}
    CustomSwitchWithLabel {
        id: runSwitchItem
        label: qsTr("Run")
        inTableHeader: true
        enabled: page.allowed(KSDb.UpdateExportRule) && page.selected > 0
        onClicked: page.switchStatus(checked)
    }
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.RemoveExportRule) && page.selected > 0
        onClicked: page.remove()
    }
}
