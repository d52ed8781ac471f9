import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "../RulesPage/RuleLogic.js" as RuleLogic
import "../RemoteReplication/ReplicationLogic.js" as ReplicationLogic
import "../CatalogueNames.js" as CatalogueNames

// The list of remote replication rules: add, clone, edit, switch, run and delete them, and move
// on to a rule's backups and tasks.
RuleListPage {
    id: root
    pageName: "Remote replications"
    title: qsTr("Remote replication")

    addCommand: KSDb.AddRemoteReplics
    updateCommand: KSDb.UpdateRemoteReplics
    statusTable: "remote_replication"
    removeCommand: KSDb.RemoveRemoteReplics
    removeQuestion: qsTr("Delete selected remote replicas?")
    executeCommand: KSServ.MSG_EXEC_REMOTE_REPLICATION
    executeQuestion: qsTr("Execute selected remote replicas?")
    executeDoneText: qsTr("The selected remote replicas are sent for execution")
    repositoryTitle: qsTr("Repository list for remote replication id: %1")
    tasksTitle: qsTr("Tasks list for remote replication id: %1")
    transitions: [
        [qsTr("Repository"), root.toRepository, root.actions.single],
        [qsTr("Task queue"), root.toTasks, root.actions.single]
    ]

    function add() {
        root.seted(pageSources.remoteReplicationProperties, qsTr("Add remote replication"), ["add", table.appliedFilters])
    }
    function clone() {
        root.seted(pageSources.remoteReplicationProperties, qsTr("Clone remote replication"), ["clone", selectedId()])
    }
    function edit() {
        root.seted(pageSources.remoteReplicationProperties, qsTr("Edit remote replication"),
                   ["edit", selectedId(), table.getCurrent(27)])
    }
    // The pages it leads to show the rule's client, module and resource; titles name it by its id.
    function ownerFilters() {
        return [["client name", table.getCurrent(1)], ["resource_type", table.getCurrent(3)],
                ["resource", table.getCurrent(4)], ["task type", ""]]
    }
    function titleName() { return selectedId() }

    PageSources { id: pageSources }

    // The period in words, as the editor reads it; other intervals as the other lists show them.
    function periodText(value) {
        var words = ReplicationLogic.periodWords(value)
        if (words !== null)
            return words
        return GuiConfig.lang() !== "En" ? Utils.translateInterval(String(value)).split("\n")[0]
                                         : CatalogueNames.cellText("", value)
    }

    function host(column) { return "(SELECT hostname FROM clients WHERE client_id=remote_replication." + column + ")" }
    function group(column) { return "(SELECT groupname FROM user_groups WHERE id=remote_replication." + column + ")" }

    query: "SELECT id, " + host("client")
        + ", (SELECT status_of_rule FROM status_of_rule WHERE id=remote_replication.status)"
        + ", (SELECT resource_type FROM resource_types WHERE id=remote_replication.resource_type), resource, "
        + host("remote_client") + ", destination_resource, (SELECT pool_name FROM pool_list WHERE id=remote_replication.pool), "
        + "period, lastrun, validity_start_period, validity_end_period, work_window_start, work_window_end, keep_replicas, "
        + "created, " + group("notify_normal") + ", notify_normal_cc, " + group("notify_exception") + ", notify_exception_cc, "
        + group("notify_rule_validity") + ", notify_rule_validity_cc, " + group("notify_end_storage_capacity")
        + ", notify_end_storage_capacity_cc, last_end_validity_notification, last_rule_storage_capacity_notification, "
        + "argument, client FROM remote_replication %1 "

    table {
        emptyText: qsTr("No remote replication rules yet")
        name: "RemoteReplicationTableView"
        columns: [qsTr("ID"), qsTr("Client name"), qsTr("Status"), qsTr("Resource type"), qsTr("Resource"),
            qsTr("Remote client"), qsTr("Destination resource"), qsTr("Pool name"), qsTr("Period"), qsTr("Last run"),
            qsTr("Validity start period"), qsTr("Validity end period"), qsTr("Work window start"),
            qsTr("Work window end"), qsTr("Keep replicas"), qsTr("Created"), qsTr("Notify normal"),
            qsTr("Notify normal CC"), qsTr("Notify exception"), qsTr("Notify exception CC"), qsTr("Notify rule validity"),
            qsTr("Notify rule validity CC"), qsTr("Notify end storage capacity"), qsTr("Notify end storage capacity CC"),
            qsTr("Last end validity notification"), qsTr("Last storage capacity notification"), qsTr("Argument")]
        tableFilterColumns: ({
            "id": [0, ["id"]],
            "client": [0, ["client"]],
            "pool": [0, ["pool"]],
            "resource_type": [1, ["resource_type", "id", "resource_types", "resource_type"]],
            "group": [1, ["client", "client_id", "clients", "group_id"]]
        })
        itemDelegate: ModelItemDelegate {
            figureRoles: [0, 14]
            convertedText: role === 8 && styleData.value ? root.periodText(styleData.value)
                           : (role === 12 || role === 13) && styleData.value instanceof Date
                             ? Qt.formatTime(styleData.value, "hh:mm")
                             : (role === 12 || role === 13) && typeof styleData.value === "string"
                               ? styleData.value.substring(0, 5)
                               : CatalogueNames.cellText(role === 2 || role === 3 ? "name"
                                                         : role === 4 || role === 6 ? "resource" : "", styleData.value)
            paintedValues: root.statusPills
        }
    }
}
