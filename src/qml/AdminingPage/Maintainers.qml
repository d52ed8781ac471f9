import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The holders of one role; rows are added on the property page and deleted here.
AdminTablePage {
    id: page
    pageName: "Maintainers"
    title: qsTranslate("ShellLogic", "Maintainers")
    userNameColumn: 2
    emptyText: qsTr("No maintainers yet")
    readonly property bool addAllowed: allowed(KSDb.AddToMaintainers)
    readonly property bool deleteAllowed: allowed(KSDb.DeleteFromMaintainers)

    function add() { seted(pageSources.maintainersProperties, qsTr("Add maintainer"), []) }
    function remove() { table.multiAction(qsTr("Delete selected maintainers?"), 0, KSDb.DeleteFromMaintainers) }

    table.name: "Maintainers"
    table.filterPresence: true
    table.columns: [qsTr("ID"), qsTr("Media server"), qsTr("User name"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT maintainers.id, media_servers.hostname, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, media_servers, maintainers WHERE users.id = maintainers.maintainer AND media_servers.id = maintainers.media_server %1"
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.addAllowed
        onClicked: page.add()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.deleteAllowed && page.table.selectionCount > 0 && page.table.rowCount > 0
        onClicked: page.remove()
    }
}
