import QtQuick 2.15
import KSDb 1.0

// The clients of a maintenance plan.
RmpTargetList {
    pageName: "Maintenance plan: clients"
    title: qsTr("Maintenance plan: clients")
    table.name: "RoutineMaintenancePlanClients"
    table.columns: [qsTr("ID"), qsTr("Plan ID"), qsTr("Plan's name"), qsTr("Client ID"), qsTr("Client name"), qsTr("Client HWID")]
    queryTemplate: "SELECT t.id, t.plan, (SELECT name FROM routine_maintenance_plan p WHERE p.id = t.plan), t.client, "
                   + "(SELECT hostname FROM clients c WHERE c.client_id = t.client), "
                   + "(SELECT hwid FROM clients c WHERE c.client_id = t.client) "
                   + "FROM routine_maintenance_plan_clients t WHERE t.plan = %2 %1"
    addCommand: KSDb.AddClientsToRoutMaintPlan
    deleteCommand: KSDb.DeleteClientsFromRoutMaintPlan
    pickerSource: pageSources.routMaintPlanAllClientsTableView
    pickerTitle: qsTr("Add clients to maintenance plan: %1")
    deleteQuestion: qsTr("Delete selected clients from maintenance plan?")
    emptyText: qsTr("No clients in this plan yet")
}
