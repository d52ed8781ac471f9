import QtQuick 2.15
import customItems 1.0
import KSDb 1.0

// Storages of client-defined pools with their metadata pools.
StorageTablePage {
    id: page
    pageName: "ClientDefinedStorages"
    title: qsTr("Client defined storages")
    tableName: "ClientDefinedStoragesTableView"
    // The method may hold a cloud's keys: only those who may edit a storage read it (the catalogue
    // refuses it to the others, whose list shows a mask), and the list shows only its kind.
    readonly property bool methodShown: allowed(updateCommand)
    query: "SELECT id, name, pool, (SELECT pool_name FROM pool_list WHERE pool_list.id = client_defined_storages.pool), metadata_fs_pool, (SELECT pool_name FROM pool_list WHERE pool_list.id = client_defined_storages.metadata_fs_pool), "
           + (methodShown ? "method" : "'******'") + ", description FROM client_defined_storages %1"
    columns: [qsTr("ID"), qsTr("Storage name"), qsTr("Client defined pool ID"), qsTr("Client defined pool name"),
              qsTr("Meta data pool ID"), qsTr("Meta data pool name"), qsTr("Method"), qsTr("Description")]
    rightAligned: [0, 2, 4]
    emptyText: qsTr("No client defined storages yet")
    cellText: function (role, value) {
        if (role === 6 && methodShown && value !== undefined && value !== null)
            return String(value).indexOf("\"cloud\"") !== -1 ? qsTr("Cloud") : qsTr("Default")
        return null
    }
    addCommand: KSDb.AddClientDefinedStorage
    updateCommand: KSDb.UpdateClientDefinedStorage
    deleteCommand: KSDb.RemoveClientDefinedStorage

    function add() {
        if (!canAdd)
            return
        var r = commands.lookUpRow("SELECT EXISTS (SELECT pool_name FROM pool_list WHERE pool_type = 5) , (SELECT pool_name FROM pool_list WHERE pool_type IN (1) limit 1) availablePools",
                                   ["exists", "availablepools"])
        var exists = String(r.exists)
        var fs = r.availablepools
        if (exists !== "true") {
            Notifier.showWarning(qsTr("There are no available client defined pools"))
            return
        }
        if (fs === undefined || fs === null || String(fs) === "") {
            Notifier.showWarning(qsTr("There are no available pools to make meta data storage"))
            return
        }
        seted(pageSources.clientDefinedStoragesProperties, qsTr("Add client defined storage"), ["add"])
    }
    function edit() {
        if (canEdit)
            seted(pageSources.clientDefinedStoragesProperties, qsTr("Edit client defined storage: %1").arg(table.getCurrent(1)),
                  ["edit", String(table.getCurrent(0))])
    }
    function remove() { deleteEach(qsTr("Delete selected client defined storages?")) }
    menu: [[qsTr("Add"), page.add, page.canAdd], [qsTr("Edit"), page.edit, page.canEdit], [qsTr("Delete"), page.remove, page.canDelete]]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
