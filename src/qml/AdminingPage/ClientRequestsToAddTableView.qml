import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import ".."
import "ClientRequestsLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/customItems/TimeLogic.js" as Time
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// Clients' requests for new rules: approving one opens the rule editor filled from it, declining
// resolves the selected requests at once.
ClientRequestsPage {
    id: page
    pageName: "Client requests to add rule"
    title: qsTranslate("ShellLogic", "Requests to add new rules to global schedule")
    emptyText: qsTr("No requests to add rules")
    context: "ClientRequestsToAddTableView"
    actions: Logic.addActions(
        { AddRule: allowed(KSDb.AddRule), RuleAddingClientRequest: allowed(KSDb.RuleAddingClientRequest) },
        table.selectionCount > 0 && table.rowCount > 0 ? table.selectionCount : 0)
    approveRefusal: KSDb.refusal(KSDb.AddRule) || KSDb.refusal(KSDb.RuleAddingClientRequest)
    declineRefusal: KSDb.refusal(KSDb.RuleAddingClientRequest)
    // The rule editor takes one request at a time.
    approveReason: LayoutLogic.chooseRowsFirst(false)
    readonly property PageSources pageSources: PageSources {}
    function approve() {
        ask(qsTr("Approve adding of selected rule?"), function () {
            var row = selectedRows()[0]
            seted(pageSources.ruleProperties, qsTr("Add client rule to global schedule"),
                  Logic.approveAddArgs(cell(row)))
        })
    }
    // Every selected request is tried; a refused one stays listed.
    function decline() {
        ask(qsTr("Decline adding of selected rules?"), function () {
            selectedRows().map(function (row) { return Logic.declineAdd(cell(row)) }).forEach(function (args) {
                commands.run(KSDb.RuleAddingClientRequest, args)
            })
            table.selection.clear()
            table.updateModel()
        })
    }

    table.name: "ClientRequestsToAddTableView"
    table.columns: [qsTr("ID"), qsTr("Client ID"), qsTr("Client host name"), qsTr("Client HWID"), qsTr("Rule name"),
        qsTr("Resource type"), qsTr("Resource"), qsTr("Backup type"), qsTr("Crypto algorithm"),
        qsTr("Desired backup period"), qsTr("Desired backup time"), qsTr("Desired start period"),
        qsTr("Desired end period"), qsTr("Comments"), qsTr("Created")]
    query: "SELECT new_rule_requests.id, new_rule_requests.client_id, "
           + "(SELECT hostname FROM clients WHERE client_id=new_rule_requests.client_id), "
           + "(SELECT hwid FROM clients WHERE client_id=new_rule_requests.client_id), new_rule_requests.rule_name, "
           + "new_rule_requests.resource_type, new_rule_requests.resource, new_rule_requests.backup_type, "
           + "new_rule_requests.crypto_algorithm, new_rule_requests.desired_period, "
           + "new_rule_requests.desired_backup_time, new_rule_requests.desired_start_period, "
           + "new_rule_requests.desired_end_period, new_rule_requests.comments, new_rule_requests.created "
           + "FROM new_rule_requests %1"
    // The desired time is a time of day and the desired period's ends are days; the period reads
    // as a word.
    table.itemDelegate: ModelItemDelegate {
        convertedText: styleData.value instanceof Date && role === 10 ? Qt.formatTime(styleData.value, "hh:mm")
                     : styleData.value instanceof Date && (role === 11 || role === 12)
                       ? Qt.formatDate(styleData.value, Time.DATE_FORMAT)
                       : role === 9 ? CatalogueNames.settingName("period", styleData.value)
                       : CatalogueNames.cellText(role === 5 || role === 7 || role === 8 ? "name" : role === 6 ? "resource" : "",
                                                 styleData.value)
    }
}
