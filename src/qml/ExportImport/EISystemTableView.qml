import QtQuick 2.15
import KSDb 1.0
import modelsView 1.0
import "../AdminingPage"
import "../CatalogueNames.js" as CatalogueNames

// The remote systems that exports go to and imports come from.
RowEditorTablePage {
    id: page
    pageName: "Export/import systems"
    title: qsTranslate("ShellLogic", "Export and import system list")
    emptyText: qsTr("No remote systems yet")
    editor: pageSources.eiSystemProperties
    addTitle: qsTr("Add system")
    editTitle: qsTr("Edit system: %1")
    titleColumn: 2
    removeQuestion: qsTr("Delete selected systems?")
    addCommand: KSDb.AddEISystem
    updateCommand: KSDb.UpdateEISystem
    removeCommand: KSDb.RemoveEISystem
    removable: !table.isSelectedRestrictedElement

    table.name: "EISystemListTableView"
    table.columns: [qsTr("ID"), qsTr("Type"), qsTr("FQDN"), qsTr("HWID"), qsTr("Description")]
    query: "SELECT id, (SELECT type FROM export_import_task_types WHERE id = export_import_system_list.type), fqdn, hwid, description FROM export_import_system_list %1"
    // The type reads as the editor's combo names it; sorting and filters keep the stored name.
    table.itemDelegate: ModelItemDelegate {
        convertedText: CatalogueNames.cellText(role === 1 ? "name" : "", styleData.value, defaultText())
    }
}
