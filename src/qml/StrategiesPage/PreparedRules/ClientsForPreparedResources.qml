import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import "../.."
import "../../CatalogueNames.js" as Names

// Step 1 of 2 of a manual selection: the online clients whose resources are to be prepared.
TablePage {
    id: root
    pageName: "Clients for prepared resources"
    title: qsTr("Clients for prepared resources")
    stepNumber: 1
    maxSteps: 2
    // The pool by name, the group by its id as the column's title says; the rows keep their keys.
    readonly property var poolNames: Names.namesByKey(commands, Names.POOL_NAMES)

    function set(args) {
        table.setSQLFilter([])
    }
    function next() {
        root.seted(pageSources.modulesForPreparedResources, qsTr("List of clients modules"),
                   [table.getSelected(0), table.getSelected(1), table.getSelected(5)])
    }

    PageSources { id: pageSources }

    doubleAction: root.next
    hint: qsTr("Select the clients whose resources to prepare (Ctrl or Shift adds more rows), then press Next.")
    tools: [
        CustomIconedButtonWithLabel { state: "Next"; label: qsTr("Next"); enabled: root.table.selectionCount > 0; onClicked: root.next() }
    ]
    query: "SELECT client_id, hostname, group_id, "
        + "(SELECT os_type FROM os_types WHERE os_types.id = os_type_id), "
        + "(SELECT distributor FROM os_distributors WHERE os_distributors.id = os_distributor), hwid, mac, ipv4, ipv6, "
        + "lsf_flag, ls_pool, lrl_flag, storage_capacity, last_online, description, NULL AS hash, centralized_restore, "
        + "client_side_backup, client_side_restore, version FROM clients WHERE client_id>1 AND (now()-last_online)<'"
        + Authorizer.clientTimeout() + " sec' %1 ORDER BY client_id"
    table {
        emptyText: qsTr("No clients online")
        name: "ClientsForPreparedResources"
        filterPresence: true
        updateTable: false
        columns: [qsTr("ID"), qsTr("Name"), qsTr("Group ID"), qsTr("OS Type"), qsTr("OS distributor"), qsTr("HWID"),
            qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"), qsTr("Local schedule"), qsTr("Pool"), qsTr("Restriction list"),
            qsTr("Storage Capacity"), qsTr("Last Online"), qsTr("Description"), qsTr("Hash"), qsTr("Centrilized restore"),
            qsTr("Client-side backup"), qsTr("Client-side restore"), qsTr("Version")]
        itemDelegate: ModelItemDelegate {
            figureRoles: [0, 2, 12]
            convertedText: role === 10 ? Names.keyName(root.poolNames, styleData.value)
                         : defaultText()
        }
    }
}
