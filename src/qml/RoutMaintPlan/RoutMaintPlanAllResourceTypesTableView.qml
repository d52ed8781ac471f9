import QtQuick 2.15
import KSDb 1.0
import "../CatalogueNames.js" as Names

// Every module, to choose from for a maintenance plan.
RmpPicker {
    pageName: "Maintenance plan: all resource types"
    title: qsTr("Maintenance plan: all resource types")
    hint: qsTr("Select the resource types to add to the plan (Ctrl or Shift adds more rows), then press Apply.")
    addCommand: KSDb.AddResourceTypesToRoutMaintPlan
    table.name: "RoutineMaintenancePlanAllResourceTypes"
    table.columns: [qsTr("ID"), qsTr("Resource type"), qsTr("Resource alias"), qsTr("Browsable"), qsTr("Default path"),
        qsTr("Full"), qsTr("Incremental"), qsTr("Differential"), qsTr("Replication")]
    // The module as the other lists name it; the alias is the catalogue's key and shown on demand.
    cellTexts: ({ 1: Names.shownName })
    query: "SELECT id, resource_type, alias, browsable, default_path, t_full, t_inc, t_diff, replication FROM resource_types %1"
    emptyText: qsTr("No resource types")
}
