import QtQuick 2.15
import KSDb 1.0

// The holders of one role; rows are added on the property page and deleted here.
RoleHoldersPage {
    id: page
    pageName: "Supervisors"
    title: qsTranslate("ShellLogic", "Supervisors")
    userNameColumn: 1
    emptyText: qsTr("No supervisors yet")
    addCommand: KSDb.AddToSupervisors

    editor: pageSources.supervisorsProperties
    addTitle: qsTr("Add supervisor")
    deleteQuestion: qsTr("Delete selected supervisors?")
    deleteCommand: KSDb.DeleteFromSupervisors
    deleteColumn: 1

    table.name: "Supervisors"
    table.columns: [qsTr("ID"), qsTr("User name"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT supervisors.id, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, supervisors WHERE users.id = supervisors.supervisor %1"
}
