import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import "ClientRequestsLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames

// Clients' requests to delete their rules. A rule that still has live tasks is not removed, and
// its request stays listed with the reason shown by the command layer.
ClientRequestsPage {
    id: page
    pageName: "Client requests to delete rule"
    title: qsTranslate("ShellLogic", "Requests to delete rules from global schedule")
    emptyText: qsTr("No requests to delete rules")
    context: "ClientRequestsToDeleteTableView"
    actions: Logic.deleteActions(
        { RemoveRule: allowed(KSDb.RemoveRule), RuleRemovingClientRequest: allowed(KSDb.RuleRemovingClientRequest) },
        table.selectionCount > 0 && table.rowCount > 0 ? table.selectionCount : 0)
    approveRefusal: KSDb.refusal(KSDb.RemoveRule) || KSDb.refusal(KSDb.RuleRemovingClientRequest)
    declineRefusal: KSDb.refusal(KSDb.RuleRemovingClientRequest)
    readonly property string runText: "run"
    readonly property string waitText: "wait"

    function resolve(approved) {
        selectedRows().map(function (row) { return Logic.resolveDelete(approved, cell(row)) }).forEach(function (args) {
            commands.run(KSDb.RuleRemovingClientRequest, args)
        })
        table.selection.clear()
        table.updateModel()
    }
    function approve() { ask(qsTr("Approve removing of selected rules?"), function () { resolve(true) }) }
    function decline() { ask(qsTr("Decline removing of selected rules?"), function () { resolve(false) }) }

    table.name: "ClientRequestsToDeleteTableView"
    table.statusColumnNumber: 5
    table.statusMap: ({ 5: [runText, waitText] })
    table.columns: [qsTr("Rule ID"), qsTr("Client ID"), qsTr("Client host name"), qsTr("Client HWID"),
        qsTr("Rule name"), qsTr("Status"), qsTr("Resource type"), qsTr("Resource"), qsTr("Created")]
    query: "SELECT delete_rule_requests_view.id, delete_rule_requests_view.client_id, "
           + "(SELECT hostname FROM clients WHERE client_id=delete_rule_requests_view.client_id), "
           + "(SELECT hwid FROM clients WHERE client_id=delete_rule_requests_view.client_id), "
           + "delete_rule_requests_view.name, "
           + "(SELECT status_of_rule FROM status_of_rule WHERE id=delete_rule_requests_view.status), "
           + "(SELECT resource_type FROM resource_types WHERE id=delete_rule_requests_view.resource_type), "
           + "delete_rule_requests_view.resource, delete_rule_requests_view.created "
           + "FROM delete_rule_requests_view %1"
    table.itemDelegate: ModelItemDelegate {
        convertedText: CatalogueNames.cellText(role === 5 || role === 6 ? "name" : role === 7 ? "resource" : "",
                                               styleData.value)
        paintedValues: ({
            "5:run": { background: GuiConfig.style.colorOfSuccessStatus, border: GuiConfig.style.borderColorOfSuccessStatus },
            "5:wait": { background: GuiConfig.style.colorOfOFFStatus, border: GuiConfig.style.borderColorOfOFFStatus }
        })
    }
}
