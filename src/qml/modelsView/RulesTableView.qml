import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "../RulesPage/RuleLogic.js" as RuleLogic
import "../CatalogueNames.js" as CatalogueNames

// The list of schedule rules: add, clone, edit, switch on and off, execute and delete rules, and
// move on to a rule's backups, tasks, replication pools, bandwidth windows and extra schedules.
RuleListPage {
    id: root
    pageName: "Rules"
    title: qsTr("Rules")

    addCommand: KSDb.AddRule
    updateCommand: KSDb.UpdateRule
    readonly property bool bandwidthShown: KSDb.checkUsersPermissions(KSDb.Count, "rule_bandwidth")
    copyToPoolShown: KSDb.checkUsersPermissions(KSDb.Count, "global_schedule_replication")
    extraScheduleShown: GuiConfig.experimentalLogic()
                        && KSDb.checkUsersPermissions(KSDb.Count, "global_schedule_multiple_extensions")
    statusTable: "global_schedule"
    capacitySwitch: "global_schedule_capacity_limits"
    archivesKind: 0
    removeCommand: KSDb.RemoveRule
    removeQuestion: qsTr("Delete selected global schedule?")
    removeWithArchivesQuestion: qsTr("Delete selected global schedule and related archives?")
    executeCommand: KSServ.MSG_EXEC_GLOBAL_SCHEDULE
    executeQuestion: qsTr("Execute selected global schedule?")
    executeDoneText: qsTr("The selected rules are sent for execution")
    ownerFilter: "rule"
    repositoryTitle: qsTr("Repository list for group rule: %1")
    tasksTitle: qsTr("Tasks list for group rule: %1")
    copyToPoolTitle: qsTr("Pools list for replication of rule: %1")
    extraScheduleTitle: qsTr("Extra schedule of rule: %1")
    extraSchedulePage: pageSources.ruleExtraScheduleTableView
    extraScheduleFilter: "rule_id"

    function add() {
        root.seted(pageSources.ruleProperties, qsTr("Add global schedule"), ["add", table.appliedFilters])
    }
    function clone() {
        root.seted(pageSources.ruleProperties, qsTr("Clone global schedule"), ["clone", selectedId()])
    }
    function edit() {
        root.seted(pageSources.ruleProperties, qsTr("Global schedule properties"),
                   ["edit", selectedId(), table.getCurrent(3)])
    }
    function bandwidth() {
        root.seted(pageSources.ruleBandwidthTableView, qsTr("Bandwidth of rule: %1").arg(selectedName()),
                   [["rule", selectedId()]])
    }
    function group(column) {
        return "(select groupname from user_groups where user_groups.id = global_schedule." + column + ")"
    }

    transitions: [
        [qsTr("Repository"), root.toRepository, actions.single],
        [qsTr("Task queue"), root.toTasks, actions.single]
    ].concat(copyToPoolShown ? [[qsTr("Copy to pool"), root.copyToPool, actions.single]] : [])
     .concat(bandwidthShown ? [[qsTr("Bandwidth"), root.bandwidth, actions.single]] : [])
     .concat(extraScheduleShown ? [[qsTr("Extra schedule"), root.extraSchedule, actions.single]] : [])

    PageSources { id: pageSources }

    tools: [
        CustomSeparatorOfTableButtons {},
        CustomIconedButtonWithLabel {
            state: "BandwidthButton"
            visible: root.bandwidthShown
            enabled: root.actions.single
            onClicked: root.bandwidth()
        }
    ]

    table {
        name: "RulesTableView"
        alwaysLoaded: [0, 1, 2, 3]
        orderBy: "global_schedule.id"
        order: CustomTableView.Order.Desc
        filterPresence: true
        columns: [qsTr("ID"), qsTr("Global schedule name"), qsTr("Status"), qsTr("Client ID"), qsTr("Client name"),
            qsTr("HWID"), qsTr("Pool name"), qsTr("Storage capacity, GB"), qsTr("min"), qsTr("hour"), qsTr("dom"),
            qsTr("mon"), qsTr("dow"), qsTr("Validity start period"), qsTr("Validity end period"),
            qsTr("Storage duration"), qsTr("Verify"), qsTr("Verify interval"), qsTr("Resource type"), qsTr("Resource"),
            qsTr("Backup type"), qsTr("Crypto"), qsTr("Created"), qsTr("Auto delete obsoleted archives"),
            qsTr("Inform when archives obsoleted"), qsTr("Archives will move"), qsTr("Move archives to pool"),
            qsTr("Move archives while"), qsTr("Notify normal"), qsTr("Notify normal CC"), qsTr("Notify normal script"),
            qsTr("Notify exception"), qsTr("Notify exception CC"), qsTr("Notify exception script"),
            qsTr("Restore script"), qsTr("Notify verify"), qsTr("Notify verify CC"), qsTr("Notify rule validity"),
            qsTr("Notify rule validity CC"), qsTr("Notify end storage capacity"),
            qsTr("Notify end storage capacity CC"), qsTr("Last end validity notification"),
            qsTr("Last storage capacity notification"), qsTr("Client can delete"), qsTr("Priority"),
            qsTr("Periodic launch"), qsTr("Last run")]
        fields: ["global_schedule.id", "global_schedule.name", "status_of_rule.status_of_rule",
            "global_schedule.client_id", "clients.hostname", "clients.hwid", "pool_list.pool_name",
            "global_schedule.storage_capacity", "global_schedule.min", "global_schedule.hour", "global_schedule.dom",
            "global_schedule.mon", "global_schedule.dow", table.convertSQLTimeField("global_schedule.validity_start_period"),
            table.convertSQLTimeField("global_schedule.validity_end_period"), "global_schedule.storage_duration",
            "global_schedule.verify_flag", "global_schedule.verify_interval", "resource_types.resource_type",
            "global_schedule.resource", "backup_types.backup_type", "crypto.algorithm",
            table.convertSQLTimeField("global_schedule.created"), "global_schedule.auto_delete_obsoleted_copy_flag",
            group("inform_when_obsoleted_copy"), "global_schedule.move_copy_flag", "global_schedule.move_copy_pool",
            "global_schedule.move_copy_while", group("notify_normal"), "global_schedule.notify_normal_cc",
            "global_schedule.notify_normal_script", group("notify_exception"), "global_schedule.notify_exception_cc",
            "global_schedule.notify_exception_script", "global_schedule.restore_script", group("notify_verify"),
            "global_schedule.notify_verify_cc", group("notify_rule_validity"), "global_schedule.notify_rule_validity_cc",
            group("notify_end_storage_capacity"), "global_schedule.notify_end_storage_capacity_cc",
            "global_schedule.last_end_validity_notification", "global_schedule.last_rule_storage_capacity_notification",
            "global_schedule.client_delete_flag", "global_schedule.priority", "global_schedule.periodic_launch",
            "global_schedule.last_run"]
        sqlTables: ["global_schedule", "clients", "pool_list", "resource_types", "backup_types", "crypto",
            "status_of_rule"]
        whereConditions: ["global_schedule.name NOT LIKE '%[Group Rule][%'",
            "global_schedule.client_id = clients.client_id", "global_schedule.pool_id = pool_list.id",
            "global_schedule.resource_type = resource_types.id", "global_schedule.backup_type = backup_types.id",
            "global_schedule.crypto = crypto.id", "global_schedule.status = status_of_rule.id"]
        commonClauses: ["%1"]
        tableFilterColumns: ({
            "id": [0, ["global_schedule.id"]],
            "client": [0, ["global_schedule.client_id"]],
            "resource_type": [1, ["global_schedule.resource_type", "resource_types.id", "resource_types",
                                  "resource_types.resource_type"]],
            "group": [1, ["global_schedule.client_id", "clients.client_id", "clients", "clients.group_id"]],
            "obsoleted": [2, ["global_schedule.validity_end_period < now()"]]
        })
        itemDelegate: ModelItemDelegate {
            readonly property string kind: [2, 18, 20, 21].indexOf(role) !== -1 ? "name"
                                           : role === 19 ? "resource" : CatalogueNames.scheduleField(role, [8])
            readonly property bool interval: role === 15 || role === 17 || role === 27
            convertedText: role === 7 ? root.capacityText(styleData.value)
                           : interval && GuiConfig.lang() !== "En" && styleData.value
                           ? Utils.translateInterval(String(styleData.value)).split("\n")[0]
                           : CatalogueNames.cellText(kind, styleData.value, defaultText())
            paintedValues: root.statusPills
        }
    }
}
