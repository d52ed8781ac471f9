import QtQuick 2.15
import KSDb 1.0

// The holders of one role; rows are added on the property page and deleted here.
RoleHoldersPage {
    id: page
    pageName: "Administrators"
    title: qsTranslate("ShellLogic", "Client group administrators")
    userNameColumn: 2
    emptyText: qsTr("No client group administrators yet")
    addCommand: KSDb.AddToAdministrators

    editor: pageSources.administratorsProperties
    addTitle: qsTr("Add client group administrators")
    deleteQuestion: qsTr("Delete selected administrators?")
    deleteCommand: KSDb.DeleteFromAdministrators

    table.name: "ClientGroupAdministrators"
    table.columns: [qsTr("ID"), qsTr("Client group"), qsTr("Username"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT administrators.id, client_groups.name, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, client_groups, administrators WHERE users.id = administrators.administrator AND client_groups.id = administrators.client_group %1"
}
