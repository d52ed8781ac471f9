import QtQuick 2.15
import KSDb 1.0

// The client groups of a maintenance plan.
RmpTargetList {
    pageName: "Maintenance plan: client groups"
    title: qsTr("Maintenance plan: client groups")
    table.name: "RoutineMaintenancePlanClientGroups"
    table.columns: [qsTr("ID"), qsTr("Plan ID"), qsTr("Plan's name"), qsTr("Client group ID"), qsTr("Client group name")]
    queryTemplate: "SELECT t.id, t.plan, (SELECT name FROM routine_maintenance_plan p WHERE p.id = t.plan), t.client_group, "
                   + "(SELECT name FROM client_groups g WHERE g.id = t.client_group) "
                   + "FROM routine_maintenance_plan_client_groups t WHERE t.plan = %2 %1"
    addCommand: KSDb.AddClientGroupsToRoutMaintPlan
    deleteCommand: KSDb.DeleteClientGroupsFromRoutMaintPlan
    pickerSource: pageSources.routMaintPlanAllClientGroupsTableView
    pickerTitle: qsTr("Add client groups to maintenance plan: %1")
    deleteQuestion: qsTr("Delete selected client groups from maintenance plan?")
    emptyText: qsTr("No client groups in this plan yet")
}
