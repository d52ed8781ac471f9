import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as Names

// The authorised clients. The password hash column is left out: it is a secret.
HostsPage {
    id: page
    pageName: "Clients"
    title: qsTranslate("ShellLogic", "Clients")
    onlineColumn: 7
    emptyText: qsTr("No clients yet")
    editor: pageSources.clientProperties
    addTitle: qsTr("Add client")
    addCommand: KSDb.AddClient
    editCommand: KSDb.UpdateClientSettings
    deleteCommand: KSDb.DeleteClient
    unauthorisedPage: pageSources.unauthorisedClients
    unauthorisedTitle: qsTr("Unauthorised clients")
    countUnauthorised: function () { return DataWatcher.unauthorizedClients() }
    logsTable: "clients_logging_configuration"
    readonly property bool capacityLimited: Names.capacityLimited(commands, "clients_capacity_limits")
    cellTexts: ({ 14: function (v) {
        return Names.capacityText(page.capacityLimited, v, Utils.convertForHumanFromBytes)
    } })
    figureColumns: [14]

    function edit() {
        seted(editor, qsTr("Client settings: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(0)])
    }
    function resetPassword() {
        table.multiAction(qsTr("Reset password for selected clients?"), 0, KSDb.ResetClientPassword)
    }
    function logsSettings() {
        var id = Number(table.getCurrent(0)), host = String(table.getCurrent(1))
        var row = commands.lookUpRow(" SELECT " + Authorizer.sqlQuoted(host) + " IN (SELECT hostname FROM media_servers) clientInMS, ( "
                             + id + "  IN (SELECT client_id FROM clients_logging_configuration)) clientHasSettings",
                             ["clientInMS", "clientHasSettings"])
        if (row.clientInMS === true) {
            Notifier.showInfo(qsTr("Current client can't be set separate from related media server. Please choose the media server with the same name and apply logs setting for it."), "", [])
            return
        }
        openLogSettings(row.clientHasSettings === true, 1, id, host + " (" + table.getCurrent(6) + ")",
                        qsTr("Edit local log setting for the client: %1"), qsTr("Add local log setting for the client: %1"))
    }
    function remove() {
        var check = commands.run(KSDb.CheckArchivesBeforeRemoving, [3, table.getSelected(6)])
        if (!check.ok)
            return
        if (check.value)
            table.multiAction(qsTr("Delete selected clients with related archives?"), 0, KSDb.DeleteClient, ["%1", false], "Cascade")
        else
            table.multiAction(qsTr("Delete selected clients?"), 0, KSDb.DeleteClient, ["%1", false], "Common")
    }
    function transition(entry) {
        var id = table.getCurrent(0), name = table.getCurrent(1)
        seted(pageSources[entry[0]], qsTranslate("AdminTransitions", entry[1]).arg(name), entry[2](id, name, table.getCurrent(6)))
    }
    readonly property var transitions: [
        [qsTr("Global schedule"), ["rulesTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Rules list for client: %1"), function (id) { return [["client", id]] }]],
        [qsTr("Strategy rules"), ["strategyRulesTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Strategy rules list for client: %1"), function (id) { return [["client", id], ["state", "Transition"]] }]],
        [qsTr("Remote replications"), ["remoteReplicationTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Remote replication list for client: %1"), function (id) { return [["client", id]] }]],
        [qsTr("Repository"), ["repositoryTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Repository list for client: %1"), function (id) { return [["client", id]] }]],
        [qsTr("Task queue"), ["tasksTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Tasks list for client: %1"), function (id) { return [["client", id]] }]],
        [qsTr("Client logs"), ["logsView", QT_TRANSLATE_NOOP("AdminTransitions", "Client logs list for client: %1"), function (id, name, hwid) { return ["clients_log", [["hostname", name + " {" + hwid + "}"]]] }]],
        [qsTr("Recovery plans"), ["disasterRecoveryPlanTableView", QT_TRANSLATE_NOOP("AdminTransitions", "Disaster recovery plans list for client: %1"), function (id) { return [["client", id]] }]]
    ]

    table.name: "Clients"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Group ID"), qsTr("Group name"), qsTr("OS Type"), qsTr("OS distributor"),
        qsTr("HWID"), qsTr("Status"), qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"), qsTr("Local schedule"), qsTr("Pool"),
        qsTr("Restriction list"), qsTr("Storage Capacity"), qsTr("Last Online"), qsTr("Description"),
        qsTr("Centralized restore"), qsTr("Client-side backup"), qsTr("Client-side restore"), qsTr("Version")]
    table.fields: ["client_id", "hostname", "group_id", "client_groups.name",
        "(SELECT os_type FROM os_types WHERE os_types.id = os_type_id)",
        "(SELECT distributor FROM os_distributors WHERE os_distributors.id = os_distributor)",
        "hwid", onlineStatusSql(), "mac", "ipv4", "ipv6", "lsf_flag", "ls_pool", "lrl_flag", "storage_capacity",
        "last_online", "clients.description", "centralized_restore", "client_side_backup", "client_side_restore", "version"]
    table.sqlTables: ["clients LEFT JOIN client_groups ON clients.group_id = client_groups.id"]
    table.whereConditions: ["client_id > 1"]
    table.orderBy: "client_id"
    table.commonClauses: ["%1"]
    table.alwaysLoaded: [0, 1, 6]
    table.filterPresence: true
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Client settings"), edit, editButton.enabled],
        [qsTr("Logs settings"), logsSettings, logsButton.visible && logsButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled],
        [qsTr("Transition to..."), table.openSubMenuAction, one,
         transitions.map(function (t) { return [t[0], page.transition, true, t[1]] })]
    ]
    Timer {
        interval: 2000
        repeat: true
        running: page.visible
        onTriggered: page.recountUnauthorised()
    }

    unauthorisedButton.state: "UnauthorizedClientsButton"
    editButton.label: qsTr("Client settings")
    ownButton.visible: true
    ownButton.state: "ResetPasswordButton"
    ownButton.enabled: allowed(KSDb.ResetClientPassword) && any
    ownButton.refusal: refusal(KSDb.ResetClientPassword)
    ownButton.onClicked: resetPassword()
}
