import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// The notification groups; the four built-in ones cannot be deleted.
AdminTablePage {
    id: page
    pageName: "User groups"
    title: qsTranslate("ShellLogic", "Notification groups")
    emptyText: qsTr("No notification groups yet")
    readonly property bool superUser: Authorizer.isSuperUser()
    readonly property bool one: table.selectionCount === 1 && table.rowCount > 0
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function add() { seted(pageSources.usersGroupProperties, qsTr("Add notification group"), ["add"]) }
    function edit() {
        seted(pageSources.usersGroupProperties, qsTr("Edit notification group: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(0)])
    }
    function remove() {
        var inUse = Logic.namesInUse(table.getSelected(1), table.getSelected(2))
        if (inUse.length > 0) {
            Notifier.showWarning(qsTr("Can't delete notification groups"), qsTr("Groups %1 have users").arg(inUse.join(", ")), [])
            return
        }
        table.multiAction(qsTr("Delete selected notification groups?"), 0, KSDb.DeleteUsersGroups, ["%1", false])
    }

    table.name: "User's groups"
    table.columns: [qsTr("ID"), qsTr("Group name"), qsTr("User count"), qsTr("Description")]
    query: "SELECT id, groupname, (SELECT COUNT(*) FROM users WHERE group_id = user_groups.id), description FROM user_groups %1"
    table.removingRestrictedElements: [1, 2, 3, 4]
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.superUser
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.superUser && page.one
        onClicked: page.edit()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.superUser && page.any && !page.table.isSelectedRestrictedElement
        onClicked: page.remove()
    }
}
