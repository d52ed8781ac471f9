import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The client groups; group 1 is built in and a group with clients is kept.
EditingTablePage {
    id: page
    pageName: "Client groups"
    title: qsTranslate("ShellLogic", "Client groups")
    emptyText: qsTr("No client groups yet")
    editor: pageSources.clientsGroupProperties
    addTitle: qsTr("Add client group")
    editTitle: qsTr("Edit client group: %1")
    addCommand: KSDb.AddClientGroups
    editCommand: KSDb.UpdateClientGroups
    deleteCommand: KSDb.DeleteClientGroups
    // The count takes every client of the group, the server's own too, which the clients list leaves out.
    hint: qsTr("Client counts include the backup server's own client, which the Clients list does not show.")

    function remove() {
        removeEmpty(4, qsTr("Can't delete client groups"), qsTr("Groups %1 have clients"),
                    qsTr("Delete selected client groups?"), KSDb.DeleteClientGroups)
    }
    function transition(entry) {
        var id = table.getCurrent(0)
        seted(pageSources[entry[0]], qsTranslate("AdminTransitions", entry[1]).arg(table.getCurrent(1)), entry[2](id))
    }
    readonly property var transitions: [
        [qsTr("Global schedule"), ["rulesTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Rules list for client group: %1"), function (id) { return [["group", id]] }]],
        [qsTr("Strategy rules"), ["strategyRulesTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Strategy rules list for client group: %1"), function (id) { return [["group", id], ["state", "Transition"]] }]],
        [qsTr("Remote replications"), ["remoteReplicationTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Remote replication list for client group: %1"), function (id) { return [["group", id]] }]],
        [qsTr("Repository"), ["repositoryTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Repository list for client group: %1"), function (id) { return [["group", id]] }]],
        [qsTr("Task queue"), ["tasksTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Tasks list for client group: %1"), function (id) { return [["group", id]] }]],
        [qsTr("Client logs"), ["logsView", QT_TRANSLATE_NOOP("AdminTransitions", "Client logs list for client group: %1"), function (id) { return ["clients_log", [["group", id]]] }]],
        [qsTr("Recovery plans"), ["disasterRecoveryPlanTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Disaster recovery plans list for client group: %1"), function (id) { return [["group", id]] }]]
    ]

    table.name: "Client groups"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Shared group"), qsTr("Clustered"), qsTr("Client count"),
        qsTr("Task relaunch attempts number"), qsTr("Description")]
    query: "SELECT id, name, shared, clustered, (SELECT COUNT(*) FROM clients WHERE group_id = client_groups.id), launch_attempts_limit, description FROM client_groups %1"
    table.removingRestrictedElements: [1]
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled],
        [qsTr("Transition to..."), table.openSubMenuAction, one,
         transitions.map(function (t) { return [t[0], page.transition, true, t[1]] })]
    ]
}
