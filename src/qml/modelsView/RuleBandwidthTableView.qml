import QtQuick 2.15
import KSDb 1.0
import ".."

// The bandwidth windows of one rule.
BandwidthWindowTableView {
    id: root
    pageName: "Rule bandwidth"
    title: qsTr("Rule bandwidth")
    owner: "rule"
    propertiesPage: pageSources.ruleBandwidthProperties
    addCommand: KSDb.AddRuleBandwidth
    updateCommand: KSDb.UpdateRuleBandwidth
    deleteCommand: KSDb.DeleteRuleBandwidth
    addTitle: qsTr("Add rule bandwidth")
    editTitle: qsTr("Edit rule bandwidth")
    deleteQuestion: qsTr("Delete selected rule's bandwidths?")
    timeColumns: [5, 6]
    tableName: "RuleBandwidthTableView"
    table.emptyText: qsTr("No bandwidth windows for this rule yet")
    query: "SELECT id, rule, (SELECT name FROM global_schedule WHERE id = rule_bandwidth.rule), "
           + "backup_bandwidth, restore_bandwidth, window_start, window_end FROM rule_bandwidth %1"
    columns: [qsTr("ID"), qsTr("Rule ID"), qsTr("Rule name"), qsTr("Backup bandwidth"), qsTr("Restore bandwidth"),
        qsTr("Work window start"), qsTr("Work window end")]

    PageSources { id: pageSources }
}
