import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import ".."

// Which users may use which secret methods.
AdminTablePage {
    id: page
    pageName: "Access to secrets"
    title: qsTranslate("ShellLogic", "User access to secret methods")
    emptyText: qsTr("No users linked to secret methods yet")
    userNameColumn: 4
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function add() { seted(pageSources.userAccessToSecretsProperties, qsTr("Associate method with a user"), []) }
    function remove() {
        table.madeConfirmDialog().showDialog(qsTr("Delete selected links between users and secret methods?"),
                                             KSDb.DeleteUserMethodLink, [table.getSelected(0)])
    }

    PageSources { id: pageSources }
    table.name: "UserAccessToSecretsTableView"
    table.columns: [qsTr("ID"), qsTr("Method ID"), qsTr("Method name"), qsTr("User ID"), qsTr("User name")]
    query: "SELECT id, method, (SELECT name FROM secret_methods WHERE id = secret_methods_user_access_list.method), uid, (SELECT username FROM users WHERE id = secret_methods_user_access_list.uid) FROM secret_methods_user_access_list %1"
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddUserMethodLink)
        refusal: page.refusal(KSDb.AddUserMethodLink)
        onClicked: page.add()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteUserMethodLink) && page.any
        refusal: page.refusal(KSDb.DeleteUserMethodLink)
        onClicked: page.remove()
    }
}
