import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import ".."
import "SecretLogic.js" as Logic

// The secret methods: a path inside a storage and the token that opens it. Only the super user's
// list reads the tokens; every other session's list reads the mask in their place.
AdminTablePage {
    id: page
    pageName: "Secret methods"
    title: qsTranslate("ShellLogic", "Secret methods list")
    emptyText: qsTr("No secret methods yet")
    readonly property bool one: table.selectionCount === 1 && table.rowCount > 0
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0
    // The storage the list was opened for, "" for every storage.
    property string storageName: ""

    function set(args) {
        var f = Logic.methodFilter(args)
        storageName = f.storage
        table.setSQLFilter(f.filters)
    }
    function add() { seted(pageSources.secretMethodProperties, qsTr("Add secret method"), ["add", storageName]) }
    function clone() { seted(pageSources.secretMethodProperties, qsTr("Clone secret method"), ["clone", table.getCurrent(0)]) }
    function edit() {
        seted(pageSources.secretMethodProperties, qsTr("Edit secret method: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(0)])
    }
    function userLink() {
        seted(pageSources.userAccessToSecretsProperties, qsTr("Associate method with a user"),
              [String(table.getCurrent(3)), String(table.getCurrent(1))])
    }
    function remove() {
        table.multiAction(qsTr("Delete selected secret method(s)?"), 0, KSDb.DeleteSecretMethod, ["%1", false])
    }

    PageSources { id: pageSources }
    table.name: "SecretMethodsTableView"
    table.columns: [qsTr("ID"), qsTr("Method name"), qsTr("Storage ID"), qsTr("Storage name"), qsTr("Token"),
        qsTr("Method path"), qsTr("Description")]
    query: Logic.methodsQuery(Authorizer.isSuperUser(), function (v) { return Authorizer.sqlQuoted(v) })
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Clone"), clone, cloneButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("User link"), userLink, linkButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddSecretMethod)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: cloneButton
        state: "CloneButton"
        enabled: page.allowed(KSDb.AddSecretMethod) && page.one
        onClicked: page.clone()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateSecretMethod) && page.one
        onClicked: page.edit()
    }
    CustomIconedButtonWithLabel {
        id: linkButton
        state: "UserLinkButton"
        enabled: page.allowed(KSDb.AddUserMethodLink) && page.one
        onClicked: page.userLink()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteSecretMethod) && page.any
        onClicked: page.remove()
    }
}
