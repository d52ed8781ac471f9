import QtQuick 2.15
import KSDb 1.0

// The holders of one role; rows are added on the property page and deleted here.
RoleHoldersPage {
    id: page
    pageName: "Auditors"
    title: qsTranslate("ShellLogic", "Auditors")
    userNameColumn: 1
    emptyText: qsTr("No auditors yet")
    addCommand: KSDb.AddToAuditors

    editor: pageSources.auditorProperties
    addTitle: qsTr("Add auditor")
    deleteQuestion: qsTr("Delete selected auditors?")
    deleteCommand: KSDb.DeleteFromAuditors
    deleteColumn: 1

    table.name: "AuditorsTableView"
    table.columns: [qsTr("ID"), qsTr("User name"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT auditors.id, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, auditors WHERE users.id = auditors.auditor %1"

    Component.onCompleted: {
        Model.setModelType(2)
        table.setSQLFilter([])
    }
}
