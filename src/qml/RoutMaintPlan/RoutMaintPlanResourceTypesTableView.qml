import QtQuick 2.15
import KSDb 1.0

// The resource types (modules) of a maintenance plan.
RmpTargetList {
    pageName: "Maintenance plan: resource types"
    title: qsTr("Maintenance plan: resource types")
    table.name: "RoutineMaintenancePlanResourceType"
    table.columns: [qsTr("ID"), qsTr("Plan ID"), qsTr("Plan's name"), qsTr("Resource type ID"), qsTr("Resource type name")]
    queryTemplate: "SELECT t.id, t.plan, (SELECT name FROM routine_maintenance_plan p WHERE p.id = t.plan), t.resource_type, "
                   + "(SELECT resource_type FROM resource_types r WHERE r.id = t.resource_type) "
                   + "FROM routine_maintenance_resource_types t WHERE t.plan = %2 %1"
    addCommand: KSDb.AddResourceTypesToRoutMaintPlan
    deleteCommand: KSDb.DeleteResourceTypesFromRoutMaintPlan
    pickerSource: pageSources.routMaintPlanAllResourceTypesTableView
    pickerTitle: qsTr("Add resource types to maintenance plan: %1")
    deleteQuestion: qsTr("Delete selected resource types from maintenance plan?")
    emptyText: qsTr("No resource types in this plan yet")
}
