import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."
import "../modelsView"
import "../RulesPage/RuleLogic.js" as RuleLogic
import "GroupRuleLogic.js" as GroupRuleLogic
import "../CatalogueNames.js" as CatalogueNames

// The list of group rules, one row per group rule (its first member): add, edit, switch on and
// off, run and delete them, and move on to their backups and tasks.
RuleListPage {
    id: root
    pageName: "Group rules"
    title: qsTr("Group rules")

    addCommand: KSDb.AddRule
    updateCommand: KSDb.UpdateRule
    removePermission: KSDb.RemoveRule
    actions: GroupRuleLogic.listActions(allowed, mayRun, table.selectionCount, runSwitch.checked)
    cloneShown: false
    switchLast: true
    // A group rule is its name: the switch sets every member of it.
    statusTable: "global_schedule"
    capacitySwitch: "global_schedule_capacity_limits"
    statusKey: "name"
    statusKeyColumn: 1
    archivesKind: 0
    removeCommand: KSDb.DeleteGroupRule
    removeQuestion: qsTr("Delete selected group rules?")
    removeWithArchivesQuestion: qsTr("Delete selected group rules and related archives?")
    executeCommand: KSDb.ExecuteGroupRule
    executeQuestion: qsTr("Execute selected group rules?")
    executeDoneText: qsTr("The selected group rules are sent for execution")
    transitions: [
        [qsTr("Repository"), root.toRepository, root.actions.single],
        [qsTr("Task queue"), root.toTasks, root.actions.single]
    ]

    repositoryTitle: qsTr("Repository list for group rule: %1")
    tasksTitle: qsTr("Tasks list for group rule: %1")

    function titleName() { return GroupRuleLogic.displayName(selectedName()) }
    // A group rule is its name on the pages it leads to.
    function ownerFilters() { return [["group rule", selectedName()]] }

    function add() {
        root.seted(pageSources.groupRuleProperties, qsTr("Add group rule"), ["add"])
    }
    function edit() {
        root.seted(pageSources.groupRuleProperties, qsTr("Group rule properties"),
                   ["edit", selectedId(), table.getCurrent(3)])
    }

    PageSources { id: pageSources }

    function group(column) {
        return "(select groupname from user_groups where user_groups.id = global_schedule." + column + ")"
    }

    Component.onCompleted: table.setSQLFilter([])

    // One member per group rule name, from the first 1000 members in id order.
    query: "select DISTINCT ON (global_schedule_name) * from (SELECT "
        + ["global_schedule.id", "global_schedule.name as global_schedule_name", "status_of_rule.status_of_rule",
           "clients.group_id", "(SELECT name FROM client_groups WHERE id = clients.group_id)",
           "pool_list.pool_name", "global_schedule.storage_capacity", "global_schedule.min",
           "global_schedule.hour", "global_schedule.dom", "global_schedule.mon", "global_schedule.dow",
           "global_schedule.validity_start_period", "global_schedule.validity_end_period",
           "global_schedule.storage_duration", "global_schedule.verify_flag", "global_schedule.verify_interval",
           "resource_types.resource_type", "global_schedule.resource", "backup_types.backup_type",
           "crypto.algorithm", "global_schedule.created", "global_schedule.auto_delete_obsoleted_copy_flag",
           group("inform_when_obsoleted_copy"), "global_schedule.move_copy_flag",
           "global_schedule.move_copy_pool", "global_schedule.move_copy_while", group("notify_normal"),
           "global_schedule.notify_normal_cc", "global_schedule.notify_normal_script", group("notify_exception"),
           "global_schedule.notify_exception_cc", "global_schedule.notify_exception_script",
           group("notify_verify"), "global_schedule.notify_verify_cc", group("notify_rule_validity"),
           "global_schedule.notify_rule_validity_cc", group("notify_end_storage_capacity"),
           "global_schedule.notify_end_storage_capacity_cc", "global_schedule.last_end_validity_notification",
           "global_schedule.last_rule_storage_capacity_notification", "global_schedule.client_delete_flag",
           "global_schedule.priority", "global_schedule.periodic_launch", "global_schedule.last_run"].join(", ")
        + " FROM global_schedule, clients, pool_list, resource_types, backup_types, crypto, status_of_rule WHERE "
        + ["global_schedule.name LIKE '%[Group Rule][%'", "global_schedule.client_id = clients.client_id",
           "global_schedule.pool_id = pool_list.id", "global_schedule.resource_type = resource_types.id",
           "global_schedule.backup_type = backup_types.id", "global_schedule.crypto = crypto.id",
           "global_schedule.status = status_of_rule.id"].join(" and ")
        + " %1 order by global_schedule.id limit 1000) p"

    table {
        emptyText: qsTr("No group rules yet")
        name: "GroupRulesTableView"
        // A group rule is its name; the member shown for it may change.
        keyColumns: [1]
        statusMap: ({ 2: CatalogueNames.statusChoices(["run", "wait"]) })
        filterPresence: true
        columns: [qsTr("ID"), qsTr("Group rule name"), qsTr("Status"), qsTr("Group ID"), qsTr("Group name"),
            qsTr("Pool name"), qsTr("Storage capacity, GB"), qsTr("min"), qsTr("hour"), qsTr("dom"), qsTr("mon"),
            qsTr("dow"), qsTr("Validity start period"), qsTr("Validity end period"), qsTr("Storage duration"),
            qsTr("Verify"), qsTr("Verify interval"), qsTr("Resource type"), qsTr("Resource"), qsTr("Backup type"),
            qsTr("Crypto"), qsTr("Created"), qsTr("Auto delete obsoleted archives"),
            qsTr("Inform when archives obsoleted"), qsTr("Archives will move"), qsTr("Move archives to pool"),
            qsTr("Move archives while"), qsTr("Notify normal"), qsTr("Notify normal CC"), qsTr("Notify normal script"),
            qsTr("Notify exception"), qsTr("Notify exception CC"), qsTr("Notify exception script"),
            qsTr("Notify verify"), qsTr("Notify verify CC"), qsTr("Notify rule validity"),
            qsTr("Notify rule validity CC"), qsTr("Notify end storage capacity"),
            qsTr("Notify end storage capacity CC"), qsTr("Last end validity notification"),
            qsTr("Last storage capacity notification"), qsTr("Client can delete"), qsTr("Priority"),
            qsTr("Periodic launch"), qsTr("Last run")]
        itemDelegate: ModelItemDelegate {
            convertedText: role === 6 ? root.capacityText(styleData.value) : GroupRuleLogic.cellText(styleData.value, role)
            paintedValues: root.statusPills
        }
    }
}
