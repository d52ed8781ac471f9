import QtQuick 2.15
import KSDb 1.0
import ".."
import "../CatalogueNames.js" as Names

// The extra launch times of one rule.
ExtraScheduleTableView {
    id: root
    pageName: "Extra schedules of the rule"
    title: qsTr("Extra schedules of the rule")

    property alias ruleId: root.ownerId
    property alias ruleName: root.ownerName
    ownerColumn: "rule_id"
    ownerKind: "Rule"
    addCommand: KSDb.AddRuleExtraSchedule
    updateCommand: KSDb.UpdateRuleExtraSchedule
    deleteCommand: KSDb.DeleteRuleExtraSchedule
    editor: pageSources.ruleExtraScheduleProperties
    addTitle: qsTr("Add extra schedule for rule %1")
    editTitle: qsTr("Edit extra schedule for rule %1")
    query: "SELECT id, min, hour, dom, mon, dow FROM global_schedule_multiple_extensions %1"
    tableName: "RuleMultipleScheduleTableView"
    emptyText: qsTr("No extra schedules for this rule yet")
    valueColumns: [qsTr("min"), qsTr("hour"), qsTr("dom"), qsTr("mon"), qsTr("dow")]
    // The schedule in words; the stored numbers stay for sorting.
    cellText: function (role, value) { return Names.cellText(Names.scheduleField(role, [1]), value) }

    PageSources { id: pageSources }
}
