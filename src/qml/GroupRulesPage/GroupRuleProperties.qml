import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "../RulesPage"
import "../RulesPage/RuleLogic.js" as RuleLogic
import "GroupRuleLogic.js" as GroupRuleLogic
import "../CatalogueNames.js" as Names

// The group rule editor: creates one group rule per listed resource for the online clients of a
// client group, or changes one group rule; nothing reaches the catalogue before Apply.
RuleEditorPage {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    addCommand: KSDb.AddRule
    updateCommand: KSDb.UpdateRule
    pageName: "Group rules properties"
    title: qsTr("Group rule properties")

    property int groupId: -1
    // The client of the rule edited: the update takes it back, each member keeping its own.
    property var storedClient: 0
    property var groupIds: []

    nameField: nameRow
    moduleBox: moduleRow.box
    resourceField: resourceRow
    backupTypeBox: backupTypeRow
    enableShown: !editing
    cryptoEditable: !editing
    clientCapacityShown: false
    restoreScriptShown: false
    settingsHeader: qsTr("Group rules template")
    notificationsHeader: qsTr("Notification")
    onPick: openSelector(type, scriptClientId())
    readonly property alias groupBox: groupBox
    readonly property alias clientBox: clientBox
    readonly property alias addButton: addResource

    // ------------------------------------------------------------------ helpers

    function clientIdOfHwid(h) {
        var i = clientHwids.indexOf(h)
        return i === -1 ? (clientIds.length > 0 ? Number(clientIds[0]) : 0) : Number(clientIds[i])
    }
    function groupName() { return groupBox.currentText }

    // The editor's fields as the rule logic reads them; group rules have no restore script.
    function form() {
        return ruleForm({ clientName: groupName(), restoreScript: "", clientIdOfHwid: clientIdOfHwid })
    }

    // ------------------------------------------------------------------ opening

    function set(args) {
        var s = openAs(GroupRuleLogic.stateOf(args), args)
        if (s === "")
            return
        loadPools()
        loadUserGroups()
        loadClientGroups()
        QmlAsserts.withStackPop(groupIds.length > 0, qsTr("There are no available clients. View is closed."),
                                new Error().stack)
        if (groupIds.length === 0)
            return
        if (s === "add") {
            computeMovePools()
            readRuleCapacitySwitch()
            groupId = Number(groupIds[Math.max(0, groupBox.getCurrentIndex())])
            loadGroup()
        } else {
            ruleId = args[1]
            groupId = Number(args[2])
            readRuleCapacitySwitch()
            loadRule(ruleId)
        }
        checkLookUps()
    }
    // The opening's last checks: a needed list that is empty closes the page.
    function checkLookUps() {
        cron.validateData()
        var w = clientIds.length === 0 ? qsTr("There are no available clients. View is closed.")
              : poolIds.length === 0 ? qsTr("There are no available pools.")
              : groupIds.length === 0 ? qsTr("There are no available client groups. View is closed.") : ""
        if (w === "")
            return true
        warn(w)
        root.closed()
        return false
    }

    function loadClientGroups() {
        var c = commands.lookUpColumns(
            "SELECT DISTINCT client_groups.id, client_groups.name FROM client_groups "
            + "INNER JOIN clients ON client_groups.id = clients.group_id WHERE (now()-clients.last_online)<'"
            + Authorizer.clientTimeout() + " sec'", ["id", "name"])
        groupIds = c.id
        groupBox.setNames(c.name)
    }

    // ------------------------------------------------------------------ reactions

    // The online clients of the chosen group; the first one with modules gives the module list,
    // the hardware id and the algorithms.
    function loadGroup() {
        var gid = isFinite(groupId) ? Math.floor(groupId) : 0
        var c = commands.lookUpColumns(
            "SELECT client_id, hostname, hwid FROM clients WHERE client_id != 1 AND group_id = " + gid
            + " AND (now()-last_online)<'" + Authorizer.clientTimeout() + " sec'", ["client_id", "hwid", "hostname"])
        clientIds = c.client_id
        clientHwids = c.hwid
        clientBox.setModel(c.hostname)
        var modules = []
        hwid = ""
        for (var i = 0; i < clientIds.length && modules.length === 0; ++i) {
            var m = commands.run(KSDb.GetAvailableModulesByClientId, [clientIds[i], qsTr("One of the clients")])
            if (!m.ok)
                return
            modules = m.value ? m.value : []
            if (modules.length > 0)
                hwid = String(clientHwids[i])
        }
        moduleBox.setModel(Names.shownNames(modules), modules)
        if (modules.length > 0) {
            resetModuleFields()
        } else {
            moduleSettings.modelClear()
            backupTypeBox.setModel([])
        }
        var alg = requests.ask(KSServ.GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS, [hwid])
        cryptoBox.setModel(Names.shownNames(alg), alg)
        normalScriptField.text = ""
        exceptionScriptField.text = ""
    }
    function groupChosen() {
        var at = groupBox.getCurrentIndex()
        if (at < 0)
            return
        groupId = Number(groupIds[at])
        loadGroup()
    }

    // ------------------------------------------------------------------ loading

    function loadRule(id) {
        var r = commands.run(KSDb.GetRule, [id])
        if (!r.ok || !r.value || r.value.length < 43)
            return
        var v = r.value
        storedClient = v[1]
        var at = groupIds.map(String).indexOf(String(groupId))
        if (at === -1) {
            clientIds = []
            return
        }
        groupBox.setCurrentIndex(at)
        loadGroup()
        nameField.text = GroupRuleLogic.displayName(v[0])
        loadRuleValues(v)
    }

    // ------------------------------------------------------------------ the resource list and Apply

    function addPending() {
        if (String(resourceRow.text) === "") {
            warn(warningTexts["empty resource"])
            return false
        }
        var e = RuleLogic.entryOf(form())
        pending.append(RuleLogic.entryWith(e, { client: e.client_hwid, client_group: groupName() }))
        return true
    }
    function entries() {
        return pendingEntries(function (e) { return { client_hwid: e.client, RS: "" } })
    }
    // A refused Apply keeps the page and every field; group rules created before a failing one
    // leave the list, and the page closes after a failure as after success.
    function save() {
        var s = toSave(GroupRuleLogic.saveWarning)
        if (s === null)
            return false
        var f = s.form, list = s.list
        var ok = true
        if (editing) {
            var values = GroupRuleLogic.groupValues(f, list[0], groupId)
            values[1] = storedClient
            ok = commands.run(KSDb.UpdateGroupRule, [ruleId, values]).ok
        } else {
            for (var i = 0; i < list.length && ok; ++i)
                ok = commands.run(KSDb.AddGroupRule, [groupId, GroupRuleLogic.groupValues(f, list[i], groupId)]).ok
        }
        root.closed()
        return ok
    }

    // The client whose file system a script is on: the group's first client.
    function scriptClientId() {
        var at = Math.max(0, clientBox.getCurrentIndex())
        return clientIds.length > at ? clientIds[at] : 0
    }

    // ------------------------------------------------------------------ the rule's parameters

    CustomTextFieldWithLabel {
        id: nameRow
        label: qsTr("Name")
        placeholdertext: qsTr("Input name ..")
        isRequiredField: true
        Layout.fillWidth: true
    }
    CustomComboBoxWithLabel {
        id: clientBox
        label: qsTr("Client")
        visible: false
        Layout.fillWidth: true
    }
    CustomTextFieldWithLabel {
        id: hwidField
        label: qsTr("HWID")
        text: root.hwid
        visible: false
        Layout.fillWidth: true
    }
    CustomComboBoxWithLabel {
        id: groupBox
        label: qsTr("Client group")
        enabled: !root.editing
        Layout.fillWidth: true
        onSelected: root.groupChosen()
    }
    ResourceTypeRow {
        id: moduleRow
        choosable: !root.editing
        settings: moduleSettings
        onSelected: root.resetModuleFields()
        onModuleChanged: pending.clear()
    }
    PathRow {
        id: resourceRow
        label: qsTr("Resource")
        enabled: !root.editing && moduleBox.model.length > 0
        onPick: root.openSelector(0, 0)
    }
    CustomComboBoxWithLabel {
        id: backupTypeRow
        label: qsTr("Backup type")
        enabled: !root.editing
        Layout.fillWidth: true
    }
    AddResourceRow {
        id: addResource
        visible: !root.editing
        enabled: !root.editing && backupTypeBox.model.length > 0
        onClicked: root.addPending()
    }

    ThemedText {
        visible: pending.count > 0
        text: qsTr("List of group rules")
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: GuiConfig.style.textColorOfBlockHeader
    }
    PendingRulesList {
        visible: pending.count > 0
        model: pending
        targetRole: "client_group"
        detailCount: 6
    }
}
