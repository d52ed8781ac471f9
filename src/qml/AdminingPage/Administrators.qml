import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The holders of one role; rows are added on the property page and deleted here.
AdminTablePage {
    id: page
    pageName: "Administrators"
    title: qsTranslate("ShellLogic", "Client group administrators")
    userNameColumn: 2
    emptyText: qsTr("No client group administrators yet")
    readonly property bool addAllowed: allowed(KSDb.AddToAdministrators)
    readonly property bool deleteAllowed: allowed(KSDb.DeleteFromAdministrators)

    function add() { seted(pageSources.administratorsProperties, qsTr("Add client group administrators"), []) }
    function remove() { table.multiAction(qsTr("Delete selected administrators?"), 0, KSDb.DeleteFromAdministrators) }

    table.name: "ClientGroupAdministrators"
    table.filterPresence: true
    table.columns: [qsTr("ID"), qsTr("Client group"), qsTr("Username"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT administrators.id, client_groups.name, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, client_groups, administrators WHERE users.id = administrators.administrator AND client_groups.id = administrators.client_group %1"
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
