import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The holders of one role; rows are added on the property page and deleted here.
AdminTablePage {
    id: page
    pageName: "Auditors"
    title: qsTranslate("ShellLogic", "Auditors")
    userNameColumn: 1
    emptyText: qsTr("No auditors yet")
    readonly property bool addAllowed: Authorizer.isSuperUser()
    readonly property bool deleteAllowed: Authorizer.isSuperUser()

    function add() { seted(pageSources.auditorProperties, qsTr("Add auditor"), []) }
    function remove() { table.multiAction(qsTr("Delete selected auditors?"), 1, KSDb.DeleteFromAuditors) }

    table.name: "AuditorsTableView"
    table.filterPresence: true
    table.columns: [qsTr("ID"), qsTr("User name"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT auditors.id, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, auditors WHERE users.id = auditors.auditor %1"
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]

    Component.onCompleted: {
        Model.setModelType(2)
        table.setSQLFilter([])
    }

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
