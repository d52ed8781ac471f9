import QtQuick 2.15
import KSDb 1.0
import ".."
import "../CatalogueNames.js" as Names

// The extra launch times of one policy, each with its backup type.
ExtraScheduleTableView {
    id: root
    pageName: "Extra schedules of the policy"
    title: qsTr("Extra schedules of the strategy")

    property alias policyId: root.ownerId
    property alias policyName: root.ownerName
    ownerColumn: "strategy_id"
    ownerKind: "Policy"
    addCommand: KSDb.AddPolicyExtraSchedule
    updateCommand: KSDb.UpdatePolicyExtraSchedule
    deleteCommand: KSDb.DeletePolicyExtraSchedule
    editor: pageSources.policyExtraScheduleProperties
    addTitle: qsTr("Add extra schedule for strategy %1")
    editTitle: qsTr("Edit extra schedule for strategy %1")
    query: "SELECT id, (SELECT backup_types.backup_type FROM backup_types WHERE backup_types.id=backup_strategies_multiple_schedule.backup_type), min, hour, dom, mon, dow FROM backup_strategies_multiple_schedule %1"
    tableName: "PolicyMultipleScheduleTableView"
    emptyText: qsTr("No extra schedules for this strategy yet")
    valueColumns: [qsTr("Backup type"), qsTr("min"), qsTr("hour"), qsTr("dom"), qsTr("mon"), qsTr("dow")]
    // The schedule in words; the stored numbers stay for sorting.
    cellText: function (role, value) {
        return Names.cellText(role === 1 ? "name" : Names.scheduleField(role, [2]), value)
    }

    PageSources { id: pageSources }
}
