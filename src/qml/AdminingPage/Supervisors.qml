import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The holders of one role; rows are added on the property page and deleted here.
AdminTablePage {
    id: page
    pageName: "Supervisors"
    title: qsTranslate("ShellLogic", "Supervisors")
    userNameColumn: 1
    emptyText: qsTr("No supervisors yet")
    readonly property bool addAllowed: allowed(KSDb.AddToSupervisors)
    readonly property bool deleteAllowed: allowed(KSDb.DeleteFromSupervisors)

    function add() { seted(pageSources.supervisorsProperties, qsTr("Add supervisor"), []) }
    function remove() { table.multiAction(qsTr("Delete selected supervisors?"), 1, KSDb.DeleteFromSupervisors) }

    table.name: "Supervisors"
    table.filterPresence: true
    table.columns: [qsTr("ID"), qsTr("User name"), qsTr("Full name"), qsTr("Telephone"), qsTr("Address"), qsTr("Office"), qsTr("E-mail")]
    query: "SELECT supervisors.id, users.username, users.fullname, users.tel, users.address, users.office, users.email FROM users, supervisors WHERE users.id = supervisors.supervisor %1"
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
