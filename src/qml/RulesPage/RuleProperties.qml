import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "RuleLogic.js" as RuleLogic
import "../CatalogueNames.js" as Names

// The rule editor: creates one rule per pending resource of one client and module (Add, Clone,
// a client's request) or edits one rule; nothing reaches the catalogue before the save.
RuleEditorPage {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    addCommand: KSDb.AddRule
    updateCommand: KSDb.UpdateRule
    pageName: "Rule properties"
    title: qsTr("Global schedule properties")

    property string clientRequestCreationDate: ""
    property string resourceTypeFilter: ""
    readonly property int waitStatus: RuleLogic.WAIT_STATUS
    readonly property var stateRules: RuleLogic.STATES[editorState] || RuleLogic.STATES["add"]

    property var clientHosts: []
    property int clientId: 0
    property bool loading: false

    nameField: nameRow
    moduleBox: moduleRow.box
    resourceField: resourceRow
    backupTypeBox: backupTypeRow
    enableShown: stateRules.enableShown
    cryptoEditable: !stateRules.fixedChoice
    modulePeriodsReset: true
    onPick: openSelector(type, clientId)
    readonly property alias clientBox: clientBox
    readonly property alias addButton: addResource

    // ------------------------------------------------------------------ helpers

    function clientIdOfHwid(h) {
        var i = clientHwids.indexOf(h)
        return i === -1 ? clientId : Number(clientIds[i])
    }

    // The editor's fields as the rule logic reads them.
    function form() {
        return ruleForm({ clientName: clientBox.currentText, restoreScript: restoreScriptField.text,
                          clientIdOfHwid: clientIdOfHwid })
    }

    // ------------------------------------------------------------------ opening

    function set(args) {
        var s = openAs(RuleLogic.stateOf(args), args)
        if (s === "")
            return
        loading = true
        loadPools()
        loadUserGroups()
        if (s === "edit") {
            if (!editRowGiven(args))
                return
            ruleId = args[1]
            if (!loadClients(Number(args[2])) || !checkLookUps())
                return
            readRuleCapacitySwitch()
            loadRule(ruleId)
        } else {
            // A client's request names its client by id (host names need not be unique), and the
            // client need not be online to have its request approved.
            var requester = s === "client" && args.length > 2 && String(args[2]) !== "" ? Number(args[2]) : -1
            if (!loadClients(requester) || !checkLookUps())
                return
            readRuleCapacitySwitch()
            if (s === "add") {
                applyFilters(args.length > 1 && args[1] ? args[1] : [])
                computeMovePools()
                reactToClient(false)
            } else if (s === "clone") {
                ruleId = args[1]
                loadRule(ruleId)
            } else {
                ruleId = args[1]
                loadRequest(ruleId)
            }
        }
        readClientCapacity()
        loading = false
    }

    // Online clients, or the one rule's client in state Edit (its id checked to be a number).
    function loadClients(onlyId) {
        var q = onlyId >= 0
            ? "select client_id, hostname, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where client_id = "
              + (isFinite(onlyId) ? Math.floor(onlyId) : 0) + ";"
            : "select client_id, hostname, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where "
              + "client_id != 1 AND (now()-last_online)<'" + Authorizer.clientTimeout() + " sec' order by hostname;"
        var c = commands.lookUpColumns(q, ["client_id", "hwid", "hostname", "cl_hw"])
        clientIds = c.client_id
        clientHwids = c.hwid
        clientHosts = c.hostname
        clientBox.setModel(c.cl_hw)
        return true
    }
    function checkLookUps() {
        cron.validateData()
        QmlAsserts.withStackPop(clientIds.length > 0, qsTr("There are no available clients. View is closed."),
                                new Error().stack)
        if (clientIds.length === 0)
            return false
        QmlAsserts.withStackPop(poolIds.length > 0, qsTr("There are no available pools."), new Error().stack)
        return poolIds.length > 0
    }
    function readClientCapacity() {
        clientCapacityLimited = configValue("clients_capacity_limits") !== "false"
        if (!clientCapacityLimited || clientId <= 0)
            return
        var v = commands.lookUpValue("SELECT storage_capacity FROM clients WHERE client_id=" + clientId, "storage_capacity")
        if (v !== "Error" && v !== undefined && v !== null && v !== "")
            clientCapacityField.setValue(Number(v))
    }
    function applyFilters(filters) {
        for (var i = 0; i < filters.length; ++i) {
            var f = filters[i]
            if (f[0] === "client") {
                var v = Array.isArray(f[1]) ? f[1][0] : f[1]
                var at = clientIds.map(String).indexOf(String(v))
                if (at !== -1)
                    clientBox.setCurrentIndex(at)
            } else if (f[0] === "resource_type") {
                resourceTypeFilter = String(Array.isArray(f[1]) ? f[1][0] : f[1])
            }
        }
    }

    // ------------------------------------------------------------------ reactions

    function reactToClient(byHand) {
        var at = clientBox.getCurrentIndex()
        if (at < 0)
            return
        clientId = Number(clientIds[at])
        hwid = String(clientHwids[at])
        var modules = commands.listOf(KSDb.GetAvailableModulesByClientId, [clientId])
        moduleBox.setModel(Names.shownNames(modules), modules)
        if (modules.length > 0) {
            if (resourceTypeFilter !== "") {
                moduleBox.setCurrentText(resourceTypeFilter)
                resourceTypeFilter = ""
            }
            resetModuleFields()
        } else {
            moduleSettings.modelClear()
            backupTypeBox.setModel([])
        }
        if (editorState !== "edit") {
            var alg = requests.ask(KSServ.GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS, [hwid])
            cryptoBox.setModel(Names.shownNames(alg), alg)
        }
        readClientCapacity()
        if (byHand) {
            normalScriptField.text = ""
            exceptionScriptField.text = ""
            restoreScriptField.text = ""
        }
    }

    // ------------------------------------------------------------------ loading

    function loadRule(id) {
        var r = commands.run(KSDb.GetRule, [id])
        if (!r.ok || !r.value || r.value.length < 43)
            return
        var v = r.value
        nameField.text = v[0]
        var at = clientIds.map(String).indexOf(String(v[1]))
        if (at === -1 && editorState === "edit") {
            warn(qsTr("Current client is unavailable. Editing isn't allowed."))
            root.closed()
            return
        }
        if (at !== -1)
            clientBox.setCurrentIndex(at)
        reactToClient(false)
        // An edited rule keeps its algorithm: the only one offered.
        if (editorState === "edit")
            cryptoBox.setModel(Names.shownNames([v[17]]), [v[17]])
        loadRuleValues(v)
        restoreScriptField.text = v[39] === null || v[39] === undefined ? "" : v[39]
    }
    function loadRequest(id) {
        var r = commands.run(KSDb.GetClientRuleToAdd, [id])
        if (!r.ok || !r.value || r.value.length < 12)
            return
        var v = r.value
        var at = clientHosts.indexOf(String(v[0]))
        if (at !== -1)
            clientBox.setCurrentIndex(at)
        reactToClient(false)
        computeMovePools()
        hwid = String(v[1])
        nameField.text = v[2]
        moduleBox.setCurrentText(v[3])
        resetModuleFields()
        resourceRow.text = v[4]
        backupTypeBox.setCurrentText(v[5])
        cryptoBox.setCurrentText(v[6])
        var s = RuleLogic.requestSchedule(v[7], v[8], v[9])
        if (s !== null) {
            if (s.kind === "daily")
                cron.setDaily(s.min, s.hour)
            else if (s.kind === "weekly")
                cron.setWeekly(s.min, s.hour, s.dow)
            else if (s.kind === "monthly")
                cron.setMonthly(s.min, s.hour, s.dom)
            else
                cron.setAnnually(s.min, s.hour, s.dom, s.mon)
        }
        var d0 = String(v[9]).split("-"), d1 = String(v[10]).split("-")
        validityStart = new Date(Number(d0[0]), Number(d0[1]) - 1, Number(d0[2]))
        validityEnd = new Date(Number(d1[0]), Number(d1[1]) - 1, Number(d1[2]))
        clientRequestCreationDate = String(v[11])
    }

    // ------------------------------------------------------------------ pending resources and save

    function addPending() {
        if (refused(RuleLogic.addWarning(form())))
            return false
        pending.append(RuleLogic.entryOf(form()))
        return true
    }
    function entries() {
        return pendingEntries(function (e) { return { client_name: e.client_name, client_hwid: e.client_hwid, RS: e.RS } })
    }
    // A save that fails keeps every field; rules already created leave the pending list so a
    // second save does not create them twice.
    function save() {
        var s = toSave(RuleLogic.saveWarning)
        if (s === null)
            return false
        var f = s.form, list = s.list, fromFields = s.fromFields
        var saved = 0
        if (editorState === "edit") {
            if (!commands.run(KSDb.UpdateRule, [ruleId, RuleLogic.ruleValues(f, list[0])]).ok)
                return false
            saved = 1
        } else {
            for (var i = 0; i < list.length; ++i) {
                var r = commands.run(KSDb.AddRule, RuleLogic.ruleValues(f, list[i]))
                if (!r.ok || r.value === undefined || r.value === null)
                    break
                ++saved
                if (!fromFields)
                    pending.remove(0)
                if (editorState === "client")
                    commands.run(KSDb.RuleAddingClientRequest,
                            [ruleId, [r.value, clientHosts[clientBox.getCurrentIndex()], hwid, nameField.text,
                                      list[i].resource_type, list[i].resource, clientRequestCreationDate]])
            }
        }
        if (saved > 0 && clientCapacityLimited)
            commands.update("clients", "storage_capacity", String(clientCapacityField.getValue()), "client_id", clientId)
        if (saved < list.length)
            return false
        root.closed()
        return true
    }

    // ------------------------------------------------------------------ the rule's parameters

    CustomTextFieldWithLabel {
        id: nameRow
        label: qsTr("Rule name")
        placeholdertext: qsTr("Input name ..")
        isRequiredField: root.stateRules.nameRequired
        enabled: root.stateRules.nameEditable
        Layout.fillWidth: true
    }
    CustomComboBoxWithLabel {
        id: clientBox
        label: qsTr("Client")
        enabled: !root.stateRules.fixedChoice
        Layout.fillWidth: true
        onSelected: root.reactToClient(true)
    }
    CustomTextFieldWithLabel {
        id: hwidField
        label: qsTr("HWID")
        text: root.hwid
        visible: false
        Layout.fillWidth: true
    }
    ResourceTypeRow {
        id: moduleRow
        choosable: !root.stateRules.fixedChoice
        settings: moduleSettings
        onSelected: root.resetModuleFields()
        onModuleChanged: pending.clear()
    }
    PathRow {
        id: resourceRow
        label: qsTr("Resource")
        enabled: RuleLogic.resourceEditable(root.editorState, moduleBox.model.length)
        onPick: root.openSelector(0, root.clientId)
    }
    CustomComboBoxWithLabel {
        id: backupTypeRow
        label: qsTr("Backup type")
        enabled: !root.stateRules.fixedChoice
        Layout.fillWidth: true
    }
    AddResourceRow {
        id: addResource
        visible: root.stateRules.pending
        enabled: RuleLogic.pendingAllowed(root.editorState, backupTypeBox.model.length)
        onClicked: root.addPending()
    }
    // A group of its own under the fields, headed as the groups are.
    CustomColumnLayout {
        headerText: qsTr("List of rules")
        visible: pending.count > 0
        Layout.fillWidth: true
        PendingRulesList {
            model: pending
        }
    }
}
