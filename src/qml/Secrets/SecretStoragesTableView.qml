import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import "../AdminingPage"
import ".."
import "../CatalogueNames.js" as CatalogueNames

// The external secret storages, each with the CA certificate its connection trusts.
AdminTablePage {
    id: page
    pageName: "Secret storages"
    title: qsTranslate("ShellLogic", "Secret strorages list")
    emptyText: qsTr("No secret storages yet")
    readonly property bool one: table.selectionCount === 1 && table.rowCount > 0
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function viewMethods() {
        seted(pageSources.secretMethodsTableView, qsTr("Methods list of secret strorage: %1").arg(table.getCurrent(1)),
              [["storage", table.getCurrent(0), table.getCurrent(1)]])
    }
    function add() { seted(pageSources.secretStorageProperties, qsTr("Add secret strorage"), ["add"]) }
    function edit() {
        seted(pageSources.secretStorageProperties, qsTr("Edit secret strorage: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(0)])
    }
    function remove() {
        table.multiAction(qsTr("Delete selected secret strorage(s)?"), 0, KSDb.DeleteSecretStrorage, ["%1", false])
    }

    PageSources { id: pageSources }
    table.name: "SecretStroragesTableView"
    table.columns: [qsTr("ID"), qsTr("Storage name"), qsTr("Storage type"), qsTr("CA certificate"), qsTr("Description")]
    query: "SELECT id, name, (SELECT description FROM type_secret_storage WHERE id = secret_storages.type), cacert, description FROM secret_storages %1"
    // The storage type is catalogue data shown translated.
    table.itemDelegate: ModelItemDelegate {
        convertedText: role === 2 && typeof styleData.value === "string" ? CatalogueNames.settingName("storage", styleData.value)
                                                                          : TableViewLogic.cellText(styleData.value)
        textAlias.color: GuiConfig.style.textColorOfEnabledItem2
    }
    table.contextMenuList: [
        [qsTr("View methods"), viewMethods, page.one],
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (page.one) page.viewMethods() }
    }

    CustomIconedButtonWithLabel {
        state: "ViewMethodsButton"
        enabled: page.one
        onClicked: page.viewMethods()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddSecretStrorage)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateSecretStrorage) && page.one
        onClicked: page.edit()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteSecretStrorage) && page.any
        onClicked: page.remove()
    }
}
