import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import "AdminPagesLogic.js" as Logic

// The users: every catalogue user but the built-in ones, with the roles each holds.
EditingTablePage {
    id: page
    pageName: "Users"
    title: qsTranslate("ShellLogic", "Users")
    userNameColumn: 1
    emptyText: qsTr("No users yet")
    editor: pageSources.userProperties
    addTitle: qsTr("Add user")
    keyColumn: 1
    superUserOnly: true
    // A new user is the catalogue's grants' to allow, as the user editor's Apply is: they let a
    // supervisor make users too. Changing and deleting users stay the super user's.
    addAllowed: allowed(KSDb.AddUser)
    addButton.refusal: refusal(KSDb.AddUser)
    ownButton.refusal: superUserRefusal
    readonly property bool currentIsDomainUser: one && Authorizer.checkDomainUsers(String(table.getCurrent(1)))

    function displayName() { return Authorizer.makeDomainUserName(String(table.getCurrent(1))) }
    function edit() {
        seted(editor, qsTr("Edit user: %1").arg(displayName()), ["edit", table.getCurrent(1)])
    }
    function changePassword() {
        seted(pageSources.userProperties, qsTr("Change user password: %1").arg(displayName()),
              ["passwd", table.getCurrent(1)])
    }
    function remove() {
        table.multiAction(qsTr("Delete selected users?"), 1, KSDb.DeleteUser, ["%1", false])
        table.selection.clear()
    }

    table.name: "Users"
    table.filterPresence: true
    table.columns: [qsTr("ID"), qsTr("User name"), qsTr("Group ID"), qsTr("Group name"), qsTr("Full name"),
        qsTr("Address"), qsTr("Tel"), qsTr("Office"), qsTr("E-mail"), qsTr("Administrator"), qsTr("Maintainer"),
        qsTr("Supervisor"), qsTr("Auditor")]
    query: Logic.usersQuery(Authorizer.sqlQuoted(qsTr("Yes")))
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Change password"), changePassword, ownButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]

    ownButton.visible: true
    ownButton.state: "ChangePasswordButton"
    ownButton.enabled: superUser && one && !currentIsDomainUser
    ownButton.onClicked: changePassword()
}
