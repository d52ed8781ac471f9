import QtQuick 2.15
import KSDb 1.0
import modelsView 1.0
import "../AdminingPage"
import "../CatalogueNames.js" as CatalogueNames

// The external secret storages, each with the CA certificate its connection trusts.
RowEditorTablePage {
    id: page
    pageName: "Secret storages"
    title: qsTranslate("ShellLogic", "Secret strorages list")
    emptyText: qsTr("No secret storages yet")
    editor: pageSources.secretStorageProperties
    addTitle: qsTr("Add secret strorage")
    editTitle: qsTr("Edit secret strorage: %1")
    removeQuestion: qsTr("Delete selected secret strorage(s)?")
    addCommand: KSDb.AddSecretStrorage
    updateCommand: KSDb.UpdateSecretStrorage
    removeCommand: KSDb.DeleteSecretStrorage
    leadingButton: "ViewMethodsButton"
    leadingEnabled: one
    onLeadingClicked: viewMethods()

    function viewMethods() {
        seted(pageSources.secretMethodsTableView, qsTr("Methods list of secret strorage: %1").arg(table.getCurrent(1)),
              [["storage", table.getCurrent(0), table.getCurrent(1)]])
    }
    // A double click lists the storage's methods.
    function rowChosen() {
        if (one)
            viewMethods()
    }

    table.name: "SecretStroragesTableView"
    table.columns: [qsTr("ID"), qsTr("Storage name"), qsTr("Storage type"), qsTr("CA certificate"), qsTr("Description")]
    query: "SELECT id, name, (SELECT description FROM type_secret_storage WHERE id = secret_storages.type), cacert, description FROM secret_storages %1"
    // The storage type is catalogue data shown translated.
    table.itemDelegate: ModelItemDelegate {
        convertedText: role === 2 && typeof styleData.value === "string" ? CatalogueNames.settingName("storage", styleData.value)
                                                                          : defaultText()
        textAlias.color: GuiConfig.style.textColorOfEnabledItem2
    }
    table.contextMenuList: [
        [qsTr("View methods"), viewMethods, one],
        [qsTr("Add"), add, mayAdd],
        [qsTr("Edit"), edit, mayEdit],
        [qsTr("Delete"), remove, mayRemove]
    ]
}
