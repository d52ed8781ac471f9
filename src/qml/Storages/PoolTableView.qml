import QtQuick 2.15
import customItems 1.0
import KSDb 1.0
import "StorageLogic.js" as Logic

// Every pool; the built-in pool 1 is never deleted.
StorageTablePage {
    id: page
    pageName: "Pools"
    title: qsTr("Pools")
    tableName: "PoolTableView"
    query: "SELECT id, pool_name, (SELECT storage_type FROM destination_storage_types WHERE destination_storage_types.id=pool_list.pool_type), (SELECT hostname FROM media_servers WHERE media_servers.id=pool_list.media_server), (SELECT compression FROM compression_type WHERE compression_type.ct_id=pool_list.compression_type), retention_period, description FROM pool_list %1"
    columns: [qsTr("ID"), qsTr("Pool name"), qsTr("Pool type"), qsTr("Media server"), qsTr("Compression type"),
              qsTr("Retention period"), qsTr("Description")]
    rightAligned: [0, 5]
    restricted: [1]
    emptyText: qsTr("No pools yet")
    cellText: function (role, value) {
        if (role === 5 && value !== undefined && value !== null && GuiConfig.lang() !== "En")
            return Utils.translateInterval(String(value))
        return null
    }

    addCommand: KSDb.AddPool
    updateCommand: KSDb.UpdatePool
    deleteCommand: KSDb.RemovePool
    canDelete: allowed(deleteCommand) && selected > 0 && !table.containsRestrictedElement(0)

    function add() { if (canAdd) seted(pageSources.poolProperties, qsTr("Add pool"), ["add"]) }
    function clone() {
        if (canAdd && one)
            seted(pageSources.poolProperties, qsTr("Clone pool"), ["clone", String(table.getCurrent(0))])
    }
    function edit() {
        if (canEdit)
            seted(pageSources.poolProperties, qsTr("Edit pool: %1").arg(table.getCurrent(1)), ["edit", String(table.getCurrent(0))])
    }
    function remove() { deleteEach(qsTr("Delete selected pools?")) }
    function transition(key, title, column) {
        seted(pageSources[key], title.arg(table.getCurrent(1)), [[column, String(table.getCurrent(0))]])
    }
    function toStorages() {
        var target = Logic.storagesOf(String(table.getCurrent(2)))
        if (target !== null)
            transition(target.key, qsTranslate("StorageLogic", target.title), target.column)
    }
    menu: [
        [qsTr("Add"), page.add, page.canAdd],
        [qsTr("Clone"), page.clone, page.canAdd && page.one],
        [qsTr("Edit"), page.edit, page.canEdit],
        [qsTr("Delete"), page.remove, page.canDelete],
        [qsTr("Transition to..."), table.openSubMenuAction, page.one, [
             [qsTr("Strategies"), function () { page.transition("strategiesPage", qsTr("Strategies list for pool: %1"), "pool_id") }, true],
             [qsTr("Global schedule"), function () { page.transition("rulesTableView", qsTr("Rules list for pool: %1"), "global_schedule.pool_id") }, true],
             [qsTr("Remote replications"), function () { page.transition("remoteReplicationTableView", qsTr("Remote replication list for pool: %1"), "pool") }, true],
             [qsTr("Repository"), function () { page.transition("repositoryPage", qsTr("Repository list for pool: %1"), "pool") }, true],
             [qsTr("Task queue"), function () { page.transition("tasksPage", qsTr("Tasks list for pool: %1"), "pool") }, true],
             [qsTr("To storages..."), page.toStorages, true]]]
    ]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "CloneButton"; enabled: page.canAdd && page.one; refusal: page.refusal(page.addCommand); onClicked: page.clone() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
