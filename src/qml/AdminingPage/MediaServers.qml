import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// The authorised media servers.
HostsPage {
    id: page
    pageName: "Media servers"
    title: qsTranslate("ShellLogic", "Media servers")
    onlineColumn: 2
    emptyText: qsTr("No media servers yet")
    editor: pageSources.mediaServerProperties
    addTitle: qsTr("Add media server")
    addCommand: KSDb.AddMediaServer
    editCommand: KSDb.UpdateMediaServer
    deleteCommand: KSDb.DeleteMediaServer
    unauthorisedPage: pageSources.unauthorisedMediaServers
    unauthorisedTitle: qsTr("Unauthorised media servers")
    countUnauthorised: function () { return DataWatcher.unauthorizedMedia() }
    logsTable: "media_servers_logging_configuration"

    function edit() {
        seted(editor, qsTr("Edit media server: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(1)])
    }
    function logsSettings() {
        var id = Number(table.getCurrent(0)), host = String(table.getCurrent(1))
        var row = commands.lookUpRow("SELECT EXISTS ( SELECT FROM media_servers_logging_configuration WHERE media_server_id = "
                             + id + " )", ["exists"])
        openLogSettings(row.exists === true, 0, id, host, qsTr("Edit local log setting for the media server: %1"),
                        qsTr("Add local log setting for the media server: %1"))
    }
    function remove() {
        table.multiAction(qsTr("Delete selected media servers?"), 1, KSDb.DeleteMediaServer)
    }
    function showLogs() {
        var host = table.getCurrent(1)
        seted(pageSources.logsView, qsTr("Logs list for media server: %1").arg(host), ["media_servers_log", [["hostname", host]]])
    }
    function showPools() {
        seted(pageSources.poolTableView, qsTr("Pools list for media server: %1").arg(table.getCurrent(1)),
              [["media_server", table.getCurrent(0)]])
    }

    table.name: "MediaServers"
    table.columns: [qsTr("ID"), qsTr("Host name"), qsTr("Status"), qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"),
        qsTr("Last Online"), qsTr("Net load weight"), qsTr("Created"), qsTr("Description"), qsTr("Version")]
    query: Logic.mediaServersQuery(onlineStatusSql())
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled],
        [qsTr("Logs settings"), logsSettings, logsButton.visible && logsButton.enabled],
        [qsTr("Transition to..."), table.openSubMenuAction, one,
         [[qsTr("Media server logs"), showLogs, true], [qsTr("Media server pools"), showPools, true]]]
    ]
    Connections {
        target: page.table.modelApi
        ignoreUnknownSignals: true
        function onModelIsLoaded() { page.recountUnauthorised() }
    }

    unauthorisedButton.state: "UnauthorizedServersButton"
    unauthorisedButton.label: qsTr("Unauthorised media servers")
}
