import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import dialogs 1.0
import ".."
import "../AdminingPage"
import "LogsLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames

// The media servers ([0]) or clients ([1]) with logging settings of their own.
AdminTablePage {
    id: page
    pageName: "Local log settings"
    title: qsTr("Local logs settings")
    emptyText: qsTr("No local log settings yet")
    property int kind: 0
    readonly property bool clients: kind === 1

    function set(args) {
        kind = args && args.length > 0 && Number(args[0]) === 1 ? 1 : 0
        table.name = clients ? "LogsLocalSettingsClients" : "LogsLocalSettingsMediaServers"
        var six = [qsTr("Logs level"), qsTr("Log file size"), qsTr("Log files number"), qsTr("Logging type"),
                   qsTr("Report target"), qsTr("Log locally")]
        table.columns = (clients ? [qsTr("ID"), qsTr("Client Id"), qsTr("Client name"), qsTr("HWID")]
                                 : [qsTr("ID"), qsTr("Media server id"), qsTr("Media server name")]).concat(six)
        table.initColumns()
        query = Logic.localListQuery(kind)
        table.setSQLFilter(args && args.length > 1 && args[1] ? args[1] : [])
    }
    function add() {
        seted(pageSources.logsLocalSettingsProperties,
              clients ? qsTr("Add local log setting for a client") : qsTr("Add local log setting for a media server"), ["add", kind])
    }
    function edit() {
        var host = String(table.getCurrent(2))
        var name = clients ? host + " (" + table.getCurrent(3) + ")" : host
        seted(pageSources.logsLocalSettingsProperties,
              qsTr("Edit local log setting for the %1: %2").arg(clients ? qsTr("client") : qsTr("media server")).arg(host),
              ["edit", kind, table.getCurrent(1), name])
    }
    function remove() {
        if (any)
            confirmDialog.showDialog(qsTr("Delete selected local settings?"), 0, [])
    }
    function deleteSelected() {
        var general = commands.run(KSDb.GetLogSettings, [kind, "1"])
        if (!general.ok || !general.value)
            return
        var g = general.value
        commands.run(KSDb.DeleteLogSettings, [kind + 2, table.getSelected(1),
                                     ["1", Number(g[0]), Number(g[1]), Number(g[2])]])
        table.selection.clear()
        table.updateModel()
    }

    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    // The level and logging type names are catalogue data shown translated.
    table.itemDelegate: ModelItemDelegate {
        convertedText: typeof styleData.value !== "string" ? defaultText()
                       : role === (page.clients ? 7 : 6) ? qsTranslate("LogsLogic", styleData.value)
                       : role === (page.clients ? 4 : 3) ? CatalogueNames.settingName("level", styleData.value)
                       : defaultText()
        textAlias.color: GuiConfig.style.textColorOfEnabledItem2
    }
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }
    PageSources { id: pageSources }
    CustomDialog {
        id: confirmDialog
        execAction: function (action, args) { page.deleteSelected() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddLogSettings)
        refusal: page.refusal(KSDb.AddLogSettings)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateLogSettings) && page.one
        refusal: page.refusal(KSDb.UpdateLogSettings)
        onClicked: page.edit()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteLogSettings) && page.any
        refusal: page.refusal(KSDb.DeleteLogSettings)
        onClicked: page.remove()
    }
}
