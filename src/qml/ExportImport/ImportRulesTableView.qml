import QtQuick 2.15
import KSDb 1.0

// The import rules: how backups arriving from a remote system are taken in.
RunStatusTablePage {
    id: page
    pageName: "Import rules"
    title: qsTranslate("ShellLogic", "Import rules")
    emptyText: qsTr("No import rules yet")
    statusTable: "import_rules"
    runColumn: 2
    keyColumns: [3, 7]
    intervalColumns: [11]
    editor: pageSources.importRuleProperties
    addTitle: qsTr("Add import rule")
    cloneTitle: qsTr("Clone import rule")
    editTitle: qsTr("Edit import rule: %1")
    removeQuestion: qsTr("Delete selected rules?")
    addCommand: KSDb.AddImportRule
    updateCommand: KSDb.UpdateImportRule
    removeCommand: KSDb.RemoveImportRule
    cloneable: true

    table.name: "ImportRulesTableView"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("System id"), qsTr("Source FQDN"),
        qsTr("Source client HWID"), qsTr("Resource type"), qsTr("Receiver ID"), qsTr("Receiver name"),
        qsTr("Receiver's HWID"), qsTr("Pool name"), qsTr("Store period"), qsTr("Description")]
    query: "SELECT DISTINCT import_rules.id, import_rules.name, status_of_rule.status_of_rule, import_rules.destination_system, export_import_system_list.fqdn, import_rules.destination_client_hwid, CASE WHEN NOT import_rules.resource_type IS NULL THEN resource_types.resource_type ELSE NULL END, import_rules.client_id, clients.hostname, clients.hwid, pool_list.pool_name, import_rules.store_period, import_rules.description FROM import_rules, export_import_system_list, resource_types, clients, pool_list, status_of_rule WHERE export_import_system_list.id = import_rules.destination_system AND CASE WHEN NOT import_rules.resource_type IS NULL THEN resource_types.id = import_rules.resource_type ELSE true END AND clients.client_id = import_rules.client_id AND pool_list.id = import_rules.pool AND status_of_rule.id = import_rules.status %1"
}
