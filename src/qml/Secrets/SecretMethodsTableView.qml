import QtQuick 2.15
import KSDb 1.0
import "../AdminingPage"
import "SecretLogic.js" as Logic

// The secret methods: a path inside a storage and the token that opens it. Only the super user's
// list reads the tokens; every other session's list reads the mask in their place.
RowEditorTablePage {
    id: page
    pageName: "Secret methods"
    title: qsTranslate("ShellLogic", "Secret methods list")
    emptyText: qsTr("No secret methods yet")
    editor: pageSources.secretMethodProperties
    addTitle: qsTr("Add secret method")
    cloneTitle: qsTr("Clone secret method")
    editTitle: qsTr("Edit secret method: %1")
    removeQuestion: qsTr("Delete selected secret method(s)?")
    addCommand: KSDb.AddSecretMethod
    updateCommand: KSDb.UpdateSecretMethod
    removeCommand: KSDb.DeleteSecretMethod
    cloneable: true
    extraButton: "UserLinkButton"
    extraEnabled: allowed(KSDb.AddUserMethodLink) && one
    onExtraClicked: userLink()
    // The storage the list was opened for, "" for every storage.
    property string storageName: ""

    function set(args) {
        var f = Logic.methodFilter(args)
        storageName = f.storage
        table.setSQLFilter(f.filters)
    }
    function add() { seted(editor, addTitle, ["add", storageName]) }
    function userLink() {
        seted(pageSources.userAccessToSecretsProperties, qsTr("Associate method with a user"),
              [String(table.getCurrent(3)), String(table.getCurrent(1))])
    }

    table.name: "SecretMethodsTableView"
    table.columns: [qsTr("ID"), qsTr("Method name"), qsTr("Storage ID"), qsTr("Storage name"), qsTr("Token"),
        qsTr("Method path"), qsTr("Description")]
    query: Logic.methodsQuery(Authorizer.isSuperUser(), function (v) { return Authorizer.sqlQuoted(v) })
    table.contextMenuList: [
        [qsTr("Add"), add, mayAdd],
        [qsTr("Clone"), clone, mayAdd && one],
        [qsTr("Edit"), edit, mayEdit],
        [qsTr("User link"), userLink, extraEnabled],
        [qsTr("Delete"), remove, mayRemove]
    ]
}
