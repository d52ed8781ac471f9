import QtQuick 2.15
import KSDb 1.0

// Every client group, to choose from for a maintenance plan.
RmpPicker {
    pageName: "Maintenance plan: all client groups"
    title: qsTr("Maintenance plan: all client groups")
    hint: qsTr("Select the client groups to add to the plan (Ctrl or Shift adds more rows), then press Apply.")
    addCommand: KSDb.AddClientGroupsToRoutMaintPlan
    table.name: "RoutineMaintenancePlanAllClientGroups"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Shared group"), qsTr("Clustered"), qsTr("Description")]
    query: "SELECT id, name, shared, clustered, description FROM client_groups %1"
    emptyText: qsTr("No client groups yet")
}
