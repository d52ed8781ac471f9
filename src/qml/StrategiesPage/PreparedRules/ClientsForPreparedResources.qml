import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import "../.."
import "../../CatalogueNames.js" as Names

// Step 1 of 2 of a manual selection: the online clients whose resources are to be prepared.
CustomPageInStackView {
    id: root
    pageName: "Clients for prepared resources"
    title: qsTr("Clients for prepared resources")
    stepNumber: 1
    maxSteps: 2
    readonly property alias table: view
    // The group and the pool by name; the rows keep their keys.
    readonly property var groupNames: Names.namesByKey(ResourceContainer, Names.CLIENT_GROUP_NAMES)
    readonly property var poolNames: Names.namesByKey(ResourceContainer, Names.POOL_NAMES)

    function set(args) {
        view.setSQLFilter([])
    }
    function next() {
        root.seted(pageSources.modulesForPreparedResources, qsTr("List of clients modules"),
                   [view.getSelected(0), view.getSelected(1), view.getSelected(5)])
    }

    PageSources { id: pageSources }

    CustomContextMenuRowLayout {
        id: buttons
        table: view
        CustomIconedButtonWithLabel { state: "Next"; label: qsTr("Next"); enabled: view.selectionCount > 0; onClicked: root.next() }
    }
    CustomTableView {
        id: view
        property string query: "SELECT client_id, hostname, group_id, "
            + "(SELECT os_type FROM os_types WHERE os_types.id = os_type_id), "
            + "(SELECT distributor FROM os_distributors WHERE os_distributors.id = os_distributor), hwid, mac, ipv4, ipv6, "
            + "lsf_flag, ls_pool, lrl_flag, storage_capacity, last_online, description, hash, centralized_restore, "
            + "client_side_backup, client_side_restore, version FROM clients WHERE client_id>1 AND (now()-last_online)<'"
            + Authorizer.clientTimeout() + " sec' %1 ORDER BY client_id"
        emptyText: qsTr("No clients online")
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemSpacing
        modelApi: Model
        name: "ClientsForPreparedResources"
        filterPresence: true
        updateTable: false
        columns: [qsTr("ID"), qsTr("Name"), qsTr("Group ID"), qsTr("OS Type"), qsTr("OS distributor"), qsTr("HWID"),
            qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"), qsTr("Local schedule"), qsTr("Pool"), qsTr("Restriction list"),
            qsTr("Storage Capacity"), qsTr("Last Online"), qsTr("Description"), qsTr("Hash"), qsTr("Centrilized restore"),
            qsTr("Client-side backup"), qsTr("Client-side restore"), qsTr("Version")]
        itemDelegate: ModelItemDelegate {
            figureRoles: [0, 12]
            convertedText: role === 2 ? Names.keyName(root.groupNames, styleData.value)
                         : role === 10 ? Names.keyName(root.poolNames, styleData.value)
                         : TableViewLogic.cellText(styleData.value)
        }
        onDoubleSelected: root.next()
    }
}
