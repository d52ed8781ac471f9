import QtQuick 2.15
import KSDb 1.0
import "AdminPagesLogic.js" as Logic

// Adds or changes a notification group; the built-in groups keep their names.
GroupPropertyPage {
    id: page
    pageName: "Notification group properties"
    title: adding ? qsTranslate("UsersGroups", "Add notification group") : qsTr("Notification group properties")
    addCommand: KSDb.AddUsersGroups
    updateCommand: KSDb.UpdateUsersGroups
    getCommand: KSDb.GetUsersGroups
    nameLabel: qsTr("Notification group's name:")
    nameEditable: page.groupId < 1 || page.groupId > 4
    emptyNameText: qsTr("Notification group name field can't be empty!")

    function valuesOf(f) { return Logic.usersGroupValues(f) }
}
