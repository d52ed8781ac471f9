import QtQuick 2.15
import customItems 1.0
import KSDb 1.0

// Directories of media servers that file-system pools write to, with their sizes.
StorageTablePage {
    id: page
    pageName: "Local FS"
    title: qsTr("File system")
    ownWhere: true
    tableName: "LocalFSTableView"
    query: "select storage_local_catalogs.id, storage_local_catalogs.path, storage_local_catalogs.pool, pool_list.pool_name, storage_local_catalogs.description, round((storage_local_catalogs_ext.total / 1024. / 1024. / 1024.), 2) as total_GB, round((storage_local_catalogs_ext.available / 1024. / 1024. / 1024.), 2) as available_GB, round(((storage_local_catalogs_ext.total - storage_local_catalogs_ext.available) / 1024. / 1024. / 1024.), 2) as used_GB, round(((storage_local_catalogs_ext.total - storage_local_catalogs_ext.available) * 100. / storage_local_catalogs_ext.total), 0) as used_per from storage_local_catalogs, storage_local_catalogs_ext, pool_list where storage_local_catalogs_ext.filesystem = storage_local_catalogs.id and pool_list.id = storage_local_catalogs.pool %1"
    columns: [qsTr("ID"), qsTr("Path"), qsTr("Pool ID"), qsTr("Pool name"), qsTr("Description"), qsTr("Total, GB"),
              qsTr("Available, GB"), qsTr("Used, GB"), qsTr("Used, %")]
    rightAligned: [0, 2, 5, 6, 7, 8]
    emptyText: qsTr("No local file storages yet")
    addCommand: KSDb.AddLCStorage
    updateCommand: KSDb.UpdateLCStorage
    deleteCommand: KSDb.DeleteLCStorage

    function add() { if (canAdd) seted(pageSources.localFSProperties, qsTr("Add local file storage"), ["add"]) }
    function edit() { if (canEdit) seted(pageSources.localFSProperties, qsTr("Edit local file storage"), ["edit", String(table.getCurrent(0))]) }
    function remove() { deleteEach(qsTr("Delete selected local storages?")) }
    menu: [[qsTr("Add"), page.add, page.canAdd], [qsTr("Edit"), page.edit, page.canEdit], [qsTr("Delete"), page.remove, page.canDelete]]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
