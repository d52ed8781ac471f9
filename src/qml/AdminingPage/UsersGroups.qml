import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The notification groups; the four built-in ones cannot be deleted.
EditingTablePage {
    id: page
    pageName: "User groups"
    title: qsTranslate("ShellLogic", "Notification groups")
    emptyText: qsTr("No notification groups yet")
    editor: pageSources.usersGroupProperties
    addTitle: qsTr("Add notification group")
    editTitle: qsTr("Edit notification group: %1")
    superUserOnly: true
    // The count takes every user of the group, the built-in one too, which the users list leaves out.
    hint: qsTr("User counts include the built-in user Nobody, whom the Users list does not show.")

    function remove() {
        removeEmpty(2, qsTr("Can't delete notification groups"), qsTr("Groups %1 have users"),
                    qsTr("Delete selected notification groups?"), KSDb.DeleteUsersGroups)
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
}
