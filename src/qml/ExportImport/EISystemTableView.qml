import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import "../AdminingPage"
import ".."
import "../CatalogueNames.js" as CatalogueNames

// The remote systems that exports go to and imports come from.
AdminTablePage {
    id: page
    pageName: "Export/import systems"
    title: qsTranslate("ShellLogic", "Export and import system list")
    emptyText: qsTr("No remote systems yet")
    readonly property bool one: table.selectionCount === 1 && table.rowCount > 0
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function add() { seted(pageSources.eiSystemProperties, qsTr("Add system"), ["add"]) }
    function edit() {
        seted(pageSources.eiSystemProperties, qsTr("Edit system: %1").arg(table.getCurrent(2)),
              ["edit", table.getCurrent(0)])
    }
    function remove() { table.multiAction(qsTr("Delete selected systems?"), 0, KSDb.RemoveEISystem, ["%1", false]) }

    PageSources { id: pageSources }
    table.name: "EISystemListTableView"
    table.columns: [qsTr("ID"), qsTr("Type"), qsTr("FQDN"), qsTr("HWID"), qsTr("Description")]
    query: "SELECT id, (SELECT type FROM export_import_task_types WHERE id = export_import_system_list.type), fqdn, hwid, description FROM export_import_system_list %1"
    // The type reads as the editor's combo names it; sorting and filters keep the stored name.
    table.itemDelegate: ModelItemDelegate {
        convertedText: CatalogueNames.cellText(role === 1 ? "name" : "", styleData.value)
    }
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
        enabled: page.allowed(KSDb.AddEISystem)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateEISystem) && page.one
        onClicked: page.edit()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.RemoveEISystem) && page.any && !page.table.isSelectedRestrictedElement
        onClicked: page.remove()
    }
}
