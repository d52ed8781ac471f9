import QtQuick 2.15
import customItems 1.0
import KSDb 1.0

// The pools of one pool group.
StorageTablePage {
    id: page
    tableName: "PoolGroupsRecordsTableView"
    title: qsTr("Pools of the group")
    query: "SELECT id, (SELECT name FROM dynamic_pool_groups WHERE id=dynamic_pool_groups_records_view.dynamic_pool_group), pool_name, storage_type, enabled, description FROM dynamic_pool_groups_records_view %1"
    columns: [qsTr("ID"), qsTr("Dynamic pool group"), qsTr("Pool name"), qsTr("Storage type"), qsTr("Enabled"), qsTr("Description")]
    rightAligned: [0]
    emptyText: qsTr("No pools in this group yet")
    property string groupId: ""
    property string groupName: ""
    addCommand: KSDb.AddPoolInDynamicGroup
    updateCommand: KSDb.UpdatePoolInDynamicGroup
    deleteCommand: KSDb.DeletePoolInDynamicGroup
    canAdd: allowed(addCommand) && groupId !== ""

    function set(args) {
        args = args || []
        for (var i = 0; i < args.length; ++i) {
            if (String(args[i][0]) === "dynamic_pool_group")
                groupId = String(args[i][1])
            else if (String(args[i][0]) === "group_name")
                groupName = String(args[i][1])
        }
        table.tableFilterColumns = { "group_name": [1, ["dynamic_pool_group", "id", "dynamic_pool_groups", "name"]] }
        table.setSQLFilter(args)
    }
    function add() { if (canAdd) seted(pageSources.poolGroupsRecordsProperties, qsTr("Add pool in dynamic group: %1").arg(groupName), ["add", groupId]) }
    function edit() {
        if (canEdit)
            seted(pageSources.poolGroupsRecordsProperties, qsTr("Edit pool in dynamic group: %1").arg(groupName),
                  ["edit", groupId, String(table.getCurrent(0)), String(table.getCurrent(2))])
    }
    function remove() { deleteEach(qsTr("Delete selected pool from group?")) }
    menu: [[qsTr("Add"), page.add, page.canAdd], [qsTr("Edit"), page.edit, page.canEdit], [qsTr("Delete"), page.remove, page.canDelete]]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
