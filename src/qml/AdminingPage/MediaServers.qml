import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// The authorised media servers.
AdminTablePage {
    id: page
    pageName: "Media servers"
    title: qsTranslate("ShellLogic", "Media servers")
    onlineColumn: 2
    emptyText: qsTr("No media servers yet")
    property int unauthorisedCount: DataWatcher.unauthorizedMedia()
    readonly property bool logsVisible: KSDb.checkUsersPermissions(KSDb.Count, "media_servers_logging_configuration")

    function add() { seted(pageSources.mediaServerProperties, qsTr("Add media server"), ["add"]) }
    function unauthorised() { seted(pageSources.unauthorisedMediaServers, qsTr("Unauthorised media servers"), []) }
    function edit() {
        seted(pageSources.mediaServerProperties, qsTr("Edit media server: %1").arg(table.getCurrent(1)),
              ["edit", table.getCurrent(1)])
    }
    function logsSettings() {
        var id = Number(table.getCurrent(0)), host = String(table.getCurrent(1))
        var res = ResourceContainer.createSqlQueryResource(
                    "SELECT EXISTS ( SELECT FROM media_servers_logging_configuration WHERE media_server_id = " + id + " )")
        if (!res) {
            QmlAsserts.withInterrupt(false, "wrong request to DB table media_servers_logging_configuration", new Error().stack)
            return
        }
        var exists = res.get("exists") === true
        if (exists)
            seted(pageSources.logsLocalSettingsProperties, qsTr("Edit local log setting for the media server: %1").arg(host),
                  ["edit", 0, id, host])
        else
            seted(pageSources.logsLocalSettingsProperties, qsTr("Add local log setting for the media server: %1").arg(host),
                  ["addSpecific", 0, id, host])
        ResourceContainer.remove(res.id())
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
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }
    Connections {
        target: page.table.modelApi
        ignoreUnknownSignals: true
        function onModelIsLoaded() { page.unauthorisedCount = DataWatcher.unauthorizedMedia() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddMediaServer)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: unauthorisedButton
        state: "UnauthorizedServersButton"
        label: qsTr("Unauthorised media servers")
        enabled: page.unauthorisedCount > 0
        onClicked: page.unauthorised()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateMediaServer) && page.one
        onClicked: page.edit()
    }
    CustomIconedButtonWithLabel {
        id: logsButton
        state: "LogsSettingsButton"
        visible: page.logsVisible
        enabled: page.allowed(KSDb.UpdateLogSettings) && page.one
        onClicked: page.logsSettings()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteMediaServer) && page.any
        onClicked: page.remove()
    }
}
