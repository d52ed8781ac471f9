import QtQuick 2.15
import KSDb 1.0
import "LogsLogic.js" as Logic

// The logging configuration of one media server or client: Add, AddSpecific or Edit.
LogsSettingsPage {
    id: page
    pageName: "Local log settings properties"
    title: qsTr("Local log settings")
    machineShown: true
    addCommand: KSDb.AddLogSettings
    updateCommand: KSDb.UpdateLogSettings
    property var primaryHosts: []
    property bool machineAllowsApply: true
    applyEnabled: permitted && canEdit
                  && typeAllowsApply && machineAllowsApply

    function set(args) {
        var first = args && args.length > 0 ? args[0] : ""
        if (openAs((first === "add" && args.length >= 2) || ((first === "addSpecific" || first === "edit") && args.length >= 4) ? first : "", args) === "")
            return
        kind = (args[1] === true || Number(args[1]) === 1) ? 1 : 0
        var machines = []
        if (adding) {
            var r = commands.run(kind === 1 ? KSDb.GetAvailableClientsForLogSettings : KSDb.GetAvailableMSForLogSettings, [])
            machines = r.ok && r.value ? r.value : []
        } else {
            key = args[2]
            machines = [String(args[3])]
        }
        var what = kind === 1 ? qsTr("clients") : qsTr("media servers")
        if (machines.length === 0) {
            stop(qsTr("There are no available %1.\nPossibly all %1 have local settings already.").arg(what), false)
            return
        }
        machineField.setModel(machines)
        machineField.enabled = adding
        if (!loadLists())
            return
        primaryHosts = commands.lookUp(Logic.primaryHostsQuery, "hostname")
        if (editing)
            loadRow()
        checkMachine()
    }
    function loadRow() {
        loadValues(Logic.localTables[kind], " WHERE " + (kind === 1 ? "client_id" : "media_server_id") + " = " + Number(key))
    }
    // "Remote Server" cannot be the logging type of the primary or secondary server itself.
    function checkMachine() {
        var refused = typeName() === "Remote Server" && primaryHosts.indexOf(Logic.machineHost(machineField.field.text)) >= 0
        machineAllowsApply = !refused
        if (refused)
            Notifier.showWarning(qsTr("'Remote Server' type can't be set for primary or secondary server"), "", [])
    }
    function save() {
        return send(key, Logic.localValues(kind, machineField.field.text, currentValues()))
    }
    Connections {
        target: page.typeField
        function onSelected(text) { page.checkMachine() }
    }
    Connections {
        target: page.machineField
        function onSelected(text) { page.checkMachine() }
    }
}
