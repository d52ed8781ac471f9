import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."
import "../RulesPage/RuleLogic.js" as RuleLogic
import "../StrategiesPage/PolicyLogic.js" as PolicyLogic
import "../CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The list of backup policies: add, clone, edit, switch on and off and delete policies, and move
// on to a policy's rules, administrators, extra schedules, replication pools, backups and tasks.
RuleListPage {
    id: root
    pageName: "Policies"
    title: qsTr("Policies")

    addCommand: KSDb.AddPolicy
    updateCommand: KSDb.UpdatePolicy
    actions: PolicyLogic.policyActions(
        { AddPolicy: allowed.AddRule, UpdatePolicy: allowed.UpdateRule, RemovePolicy: allowed.RemoveRule },
        mayRun, Authorizer.checkUserPermission(PolicyLogic.VIEW_MASK), table.selectionCount, runSwitch.checked)
    capacitySwitch: "backup_strategies_capacity_limits"
    copyToPoolShown: KSDb.checkUsersPermissions(KSDb.Count, "backup_strategies_replication")
    extraScheduleShown: GuiConfig.experimentalLogic()
                        && KSDb.checkUsersPermissions(KSDb.Count, "backup_strategies_multiple_schedule")
    executeShown: false
    statusTable: "backup_strategies"
    statusKey: "strategy_id"
    archivesKind: 1
    removeCommand: KSDb.RemovePolicy
    removeQuestion: qsTr("Delete selected strategies?")
    removeWithArchivesQuestion: qsTr("Delete selected strategies with related archives?")
    doubleAction: function () { if (root.actions.single) root.rules() }
    ownerFilter: "strategy"
    repositoryTitle: qsTr("Repository list for strategy: %1")
    tasksTitle: qsTr("Tasks list for strategy: %1")
    copyToPoolTitle: qsTr("Pools list for replication of strategy: %1")
    extraScheduleTitle: qsTr("Extra schedule of strategy: %1")
    extraSchedulePage: pageSources.policyExtraScheduleTableView
    extraScheduleFilter: "strategy_id"

    function add() { root.seted(pageSources.policyProperties, qsTr("Add strategy"), ["add"]) }
    function clone() { root.seted(pageSources.policyProperties, qsTr("Clone strategy"), ["clone", selectedId()]) }
    function edit() { root.seted(pageSources.policyProperties, qsTr("Edit strategy"), ["edit", selectedId()]) }
    function rules() {
        root.seted(pageSources.strategyRulesTableView,
                   qsTr("List of strategy rules. Strategy ID: %1, Name: %2").arg(selectedId()).arg(selectedName()),
                   [["strategy_id", selectedId()]])
    }
    function administrators() {
        root.seted(pageSources.policyAdministratorsView, qsTr("Strategy administrators view"),
                   [["strategy", selectedId()]])
    }

    transitions: [
        [qsTr("Repository"), root.toRepository, actions.single],
        [qsTr("Task queue"), root.toTasks, actions.single]
    ].concat(copyToPoolShown ? [[qsTr("Copy to pool"), root.copyToPool, actions.single]] : [])
     .concat([[qsTr("Administrators"), root.administrators, actions.administrators],
              [qsTr("Rules"), root.rules, actions.single]])
     .concat(extraScheduleShown ? [[qsTr("Extra schedule"), root.extraSchedule, actions.single]] : [])

    PageSources { id: pageSources }

    tools: [
        CustomSeparatorOfTableButtons {},
        CustomIconedButtonWithLabel { state: "RulesButton"; enabled: root.actions.single; onClicked: root.rules() },
        CustomIconedButtonWithLabel {
            state: "AdminButton"
            enabled: root.actions.administrators
            refusal: LayoutLogic.roleRefusal(PolicyLogic.VIEW_MASK, Authorizer.checkUserPermission(PolicyLogic.VIEW_MASK))
            onClicked: root.administrators()
        }
    ]

    query: "SELECT strategy_id, name, (SELECT status_of_rule FROM status_of_rule WHERE id=backup_strategies.status), "
        + "pool_id, storage_capacity, (SELECT algorithm FROM crypto WHERE crypto.id=backup_strategies.crypto), "
        + ["full", "inc", "diff"].map(function (k) {
            return [k + "_archive_enabled", k + "_storage_duration", k + "_min", k + "_hour", k + "_dom", k + "_mon",
                    k + "_dow", k + "_move_copy_flag", k + "_move_copy_pool", k + "_move_copy_while"].join(", ")
        }).join(", ")
        + ", validity_start_period, validity_end_period, verify_flag, verify_interval, auto_delete_obsoleted_copy_flag, "
        + "inform_when_obsoleted_copy, client_delete_flag, notify_normal, notify_normal_cc, notify_exception, "
        + "notify_exception_cc, notify_verify, notify_verify_cc, notify_strategy_validity, notify_strategy_validity_cc, "
        + "notify_end_storage_capacity, notify_end_storage_capacity_cc, last_end_validity_notification, "
        + "last_strategy_storage_capacity_notification, description, full_periodic_launch, full_last_run, "
        + "inc_periodic_launch, inc_last_run, diff_periodic_launch, diff_last_run FROM backup_strategies %1"

    table {
        emptyText: qsTr("No strategies yet")
        name: "PolicyTableView"
        columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("Pool ID"), qsTr("Storage capacity"), qsTr("Crypto"),
            qsTr("Full backup"), qsTr("Full storage duration"), qsTr("Full min"), qsTr("Full hour"), qsTr("Full dom"),
            qsTr("Full mon"), qsTr("Full dow"), qsTr("Full archive will move"), qsTr("Full archive move to pool"),
            qsTr("Full archive move while"), qsTr("Inc backup"), qsTr("Inc storage duration"), qsTr("Inc min"),
            qsTr("Inc hour"), qsTr("Inc dom"), qsTr("Inc mon"), qsTr("Inc dow"), qsTr("Inc archive will move"),
            qsTr("Inc archive move to pool"), qsTr("Inc archive move while"), qsTr("Diff backup"),
            qsTr("Diff storage duration"), qsTr("Diff min"), qsTr("Diff hour"), qsTr("Diff dom"), qsTr("Diff mon"),
            qsTr("Diff dow"), qsTr("Diff archive will move"), qsTr("Diff archive move to pool"),
            qsTr("Diff archive move while"), qsTr("Validity start period"), qsTr("Validity end period"), qsTr("Verify"),
            qsTr("Verify interval"), qsTr("Auto delete obsoleted archives"), qsTr("Inform when archives obsoleted"),
            qsTr("Client can delete"), qsTr("Notify normal"), qsTr("Notify normal CC"), qsTr("Notify exception"),
            qsTr("Notify exception CC"), qsTr("Notify verify"), qsTr("Notify verify CC"),
            qsTr("Notify strategy validity"), qsTr("Notify strategy validity CC"), qsTr("Notify end storage capacity"),
            qsTr("Notify end storage capacity CC"), qsTr("Last end validity notification"),
            qsTr("Last storage capacity notification"), qsTr("Description"), qsTr("Full periodic launch"),
            qsTr("Full last run"), qsTr("Incremental periodic launch"), qsTr("Incremental last run"),
            qsTr("Differential periodic launch"), qsTr("Differential last run")]
        tableFilterColumns: ({
            "id": [0, ["strategy_id"]],
            "obsoleted": [2, ["validity_end_period < now()"]]
        })
        itemDelegate: ModelItemDelegate {
            readonly property string kind: role === 2 || role === 5 ? "name" : CatalogueNames.scheduleField(role, [8, 18, 28])
            readonly property bool interval: [7, 15, 17, 25, 27, 35, 39, 56, 58, 60].indexOf(role) !== -1
            // The capacity stands right as a figure, left where it reads "Unlimited".
            figureRoles: [0, 3]
            convertedText: role === 4 ? root.capacityText(styleData.value, Utils.convertForHumanFromBytes)
                           : interval && GuiConfig.lang() !== "En" && styleData.value
                           ? Utils.translateInterval(String(styleData.value)).split("\n")[0]
                           : CatalogueNames.cellText(kind, styleData.value, defaultText())
            paintedValues: root.statusPills
        }
    }
}
