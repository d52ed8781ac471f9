import QtQuick 2.15
import KSDb 1.0

// The holders of one role; rows are added on the property page and deleted here.
RoleHoldersPage {
    id: page
    pageName: "Maintainers"
    title: qsTranslate("ShellLogic", "Maintainers")
    userNameColumn: 2
    emptyText: qsTr("No maintainers yet")
    addCommand: KSDb.AddToMaintainers

    editor: pageSources.maintainersProperties
    addTitle: qsTr("Add maintainer")
    deleteQuestion: qsTr("Delete selected maintainers?")
    deleteCommand: KSDb.DeleteFromMaintainers

    table.name: "Maintainers"
    table.columns: [qsTr("ID"), qsTr("Media server"), qsTr("User name"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT maintainers.id, media_servers.hostname, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, media_servers, maintainers WHERE users.id = maintainers.maintainer AND media_servers.id = maintainers.media_server %1"
}
