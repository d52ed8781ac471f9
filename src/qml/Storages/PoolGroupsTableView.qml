import QtQuick 2.15
import customItems 1.0
import KSDb 1.0

// Dynamic pool groups and their load limits.
StorageTablePage {
    id: page
    pageName: "Pool groups"
    title: qsTr("Pools groups")
    tableName: "PoolGroupsTableView"
    query: "SELECT id, name, max_pool_tasks, max_media_server_tasks, max_cpu_usage, max_in_block_operations, max_out_block_operations, calculation_period, pool_selection_policy, description FROM dynamic_pool_groups %1"
    columns: [qsTr("ID"), qsTr("Group name"), qsTr("Max pool tasks"), qsTr("Max media server tasks"), qsTr("Max CPU usage"),
              qsTr("Max in block operations"), qsTr("Max out block operations"), qsTr("Calculation period"),
              qsTr("Pool selection policy"), qsTr("Description")]
    rightAligned: [0, 2, 3, 4, 5, 6, 7]
    emptyText: qsTr("No pool groups yet")
    readonly property var policies: [qsTr("By first match"), qsTr("By free space"), qsTr("By net load")]
    cellText: function (role, value) {
        if (role === 8 && value !== undefined && value !== null)
            return policies[Number(value) - 1] || String(value)
        return null
    }
    addCommand: KSDb.AddDynamicPoolGroup
    updateCommand: KSDb.UpdateDynamicPoolGroup
    deleteCommand: KSDb.DeleteDynamicPoolGroup

    function view() {
        if (one)
            seted(pageSources.poolGroupsRecordsTableView, qsTr("List records of pool group: %1").arg(table.getCurrent(1)),
                  [["dynamic_pool_group", String(table.getCurrent(0))], ["group_name", String(table.getCurrent(1))]])
    }
    function add() { if (canAdd) seted(pageSources.poolGroupsProperties, qsTr("Add pool group"), ["add"]) }
    function edit() {
        if (canEdit)
            seted(pageSources.poolGroupsProperties, qsTr("Edit pool group: %1").arg(table.getCurrent(1)), ["edit", String(table.getCurrent(0))])
    }
    function remove() { deleteEach(qsTr("Delete selected pool groups?")) }
    menu: [[qsTr("View pools"), page.view, page.one], [qsTr("Add"), page.add, page.canAdd],
           [qsTr("Edit"), page.edit, page.canEdit], [qsTr("Delete"), page.remove, page.canDelete]]
    onDoubleClicked: view()

    CustomIconedButtonWithLabel { state: "ViewPoolsButton"; enabled: page.one; onClicked: page.view() }
    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
