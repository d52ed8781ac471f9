import QtQuick 2.15
import KSDb 1.0
import "../CatalogueNames.js" as Names

// Every client but the server, to choose from for a maintenance plan.
RmpPicker {
    id: page
    // The pool by name, the group by its id as the column's title says; the rows keep their keys.
    readonly property var poolNames: Names.namesByKey(commands, Names.POOL_NAMES)
    readonly property bool capacityLimited: Names.capacityLimited(commands, "clients_capacity_limits")
    cellTexts: ({
        11: function (v) { return Names.keyName(page.poolNames, v) },
        13: function (v) { return Names.capacityText(page.capacityLimited, v, Utils.convertForHumanFromBytes) }
    })
    figureColumns: [13]
    // The online test reads as the clients page reads it.
    statusColumns: [6]
    statusValues: [true, false]
    pageName: "Maintenance plan: all clients"
    title: qsTr("Maintenance plan: all clients")
    hint: qsTr("Select the clients to add to the plan (Ctrl or Shift adds more rows), then press Apply.")
    addCommand: KSDb.AddClientsToRoutMaintPlan
    table.name: "RoutineMaintenancePlanAllClients"
    table.filterPresence: true
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Group ID"), qsTr("OS Type"), qsTr("OS distributor"), qsTr("HWID"),
        qsTr("Status"), qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"), qsTr("Local schedule"), qsTr("Pool"),
        qsTr("Restriction list"), qsTr("Storage Capacity"), qsTr("Last Online"), qsTr("Description"), qsTr("Hash"),
        qsTr("Centrilized restore"), qsTr("Client-side backup"), qsTr("Client-side restore"), qsTr("Version")]
    query: "SELECT client_id, hostname, group_id, "
           + "(SELECT os_type FROM os_types WHERE os_types.id = os_type_id), "
           + "(SELECT distributor FROM os_distributors WHERE os_distributors.id = os_distributor), hwid, (now()-last_online)<'"
           + Number(Authorizer.clientTimeout()) + " sec', mac, ipv4, ipv6, lsf_flag, ls_pool, lrl_flag, storage_capacity, "
           + "last_online, description, NULL AS hash, centralized_restore, client_side_backup, client_side_restore, version "
           + "FROM clients WHERE client_id>1 %1 ORDER BY client_id"
    emptyText: qsTr("No clients yet")
}
