import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KSServ 1.0
import KsfdExtentionType 1.0
import ".."
import "../dialogs"
import "RuleLogic.js" as RuleLogic
import "../CatalogueNames.js" as Names

// The rule editor: creates one rule per pending resource of one client and module (Add, Clone,
// a client's request) or edits one rule; nothing reaches the catalogue before the save.
PropertyPage {
    id: root
    formWidth: 2 * GuiConfig.style.widthOfPageGridColumn + GuiConfig.style.spacingOfPageBlock
    applyEnabled: KSDb.checkUsersPermissions(root.editorState === "edit" ? KSDb.UpdateRule : KSDb.AddRule)
    onApplyClicked: root.save()
    pageName: "Rule properties"
    title: qsTr("Global schedule properties")

    property string editorState: ""
    property var ruleId: 0
    property string clientRequestCreationDate: ""
    property string resourceTypeFilter: ""
    readonly property int runStatus: RuleLogic.RUN_STATUS
    readonly property int waitStatus: RuleLogic.WAIT_STATUS
    readonly property var stateRules: RuleLogic.STATES[editorState] || RuleLogic.STATES["add"]

    property var clientIds: []
    property var clientHwids: []
    property var clientHosts: []
    property var poolIds: []
    property var poolBuffers: []
    property int clientId: 0
    property string hwid: ""
    property bool ruleCapacityLimited: false
    property bool clientCapacityLimited: false
    property var validityStart: new Date()
    property var validityEnd: new Date(new Date().setFullYear(new Date().getFullYear() + 1))
    // 0 resource, 1 normal script, 2 exception script, 3 restore script.
    property int selectorType: 0
    property bool loading: false

    readonly property alias pending: pendingModel
    readonly property alias nameField: nameField
    readonly property alias clientBox: clientBox
    readonly property alias moduleBox: moduleBox
    readonly property alias resourceField: resourceRow
    readonly property alias backupTypeBox: backupTypeBox
    readonly property alias capacityField: extra.capacityField
    readonly property alias clientCapacityField: extra.clientCapacityField
    readonly property alias priorityField: extra.priorityField
    readonly property alias cryptoBox: extra.cryptoBox
    readonly property alias normalScriptField: extra.normalScriptRow
    readonly property alias exceptionScriptField: extra.exceptionScriptRow
    readonly property alias restoreScriptField: extra.restoreScriptRow
    readonly property alias enableSwitch: settings.enableSwitch
    readonly property alias poolBox: settings.poolBox
    readonly property alias bufferField: settings.bufferField
    readonly property alias cron: cron
    readonly property alias verifySwitch: verifying.verifySwitch
    readonly property alias verifyPeriod: verifying.verifyPeriod
    readonly property alias storageDuration: verifying.storageDuration
    readonly property alias moveSwitch: verifying.moveSwitch
    readonly property alias movePeriod: verifying.movePeriod
    readonly property alias movePoolBox: verifying.movePoolBox
    readonly property alias autoDeleteSwitch: verifying.autoDeleteSwitch
    readonly property alias informBox: verifying.informBox
    readonly property alias clientDeleteSwitch: verifying.clientDeleteSwitch
    readonly property alias notifications: notifications
    readonly property alias moduleSettings: moduleSettings
    readonly property alias ksfdSettings: ksfdSettings
    readonly property alias fileSelector: fileSelector
    readonly property alias addButton: addResource

    // ------------------------------------------------------------------ helpers

    function tryExec(command, args) {
        try {
            var v = KSDb.exec(command, args)
            return { ok: true, value: v }
        } catch (e) {
            console.warn("RuleProperties:", e)
            return { ok: false, value: undefined }
        }
    }
    function listOf(command, args) {
        var r = tryExec(command, args)
        return r.ok && r.value ? r.value : []
    }
    function column(resource, name) {
        var v = resource ? resource.get([name]) : ["Error"]
        if (!v || (v.length === 1 && v[0] === "Error"))
            return []
        return v
    }
    function warn(text) { Notifier.showWarning(text) }
    function dateText(d) { return Qt.formatDateTime(d, "dd.MM.yyyy hh:mm") }
    function clientIdOfHwid(h) {
        var i = clientHwids.indexOf(h)
        return i === -1 ? clientId : Number(clientIds[i])
    }

    // The editor's fields as the rule logic reads them.
    function form() {
        var n = notifications
        return {
            state: editorState, name: nameField.text, clientName: clientBox.currentText, hwid: hwid,
            module: moduleBox.currentText, resource: resourceRow.text, normalScript: normalScriptField.text,
            exceptionScript: exceptionScriptField.text, restoreScript: restoreScriptField.text,
            priority: priorityField.getValue(), backupType: backupTypeBox.currentText, crypto: cryptoBox.currentText,
            ruleCapacityLimited: ruleCapacityLimited, storageCapacity: capacityField.getValue(),
            moduleValues: moduleSettings.getValues() || [], separator: moduleSettings.separator,
            moduleHasParams: moduleSettings.modelCount() > 0, clientIdOfHwid: clientIdOfHwid,
            pool: poolBox.currentText,
            cron: { min: cron.getMinutesForDb(), hour: cron.getHoursForDb(), dom: cron.getDayOfMonthForDb(),
                    mon: cron.getMonthForDb(), dow: cron.getDayOfWeekForDb(), periodic: cron.getPeriodicValueForDb() },
            validityStart: validityStart, validityEnd: validityEnd, storageDuration: storageDuration.getValue(),
            verify: verifySwitch.checked, verifyPeriod: verifyPeriod.getValue(), enabled: enableSwitch.checked,
            autoDelete: autoDeleteSwitch.checked, informGroup: informBox.currentText, move: moveSwitch.checked,
            movePool: movePoolBox.currentText, movePeriod: movePeriod.getValue(),
            normalGroup: n.group(0), normalCC: n.cc(0), exceptionGroup: n.group(1), exceptionCC: n.cc(1),
            verifyGroup: n.group(2), verifyCC: n.cc(2), validityGroup: n.group(3), validityCC: n.cc(3),
            capacityGroup: n.group(4), capacityCC: n.cc(4), clientDelete: clientDeleteSwitch.checked,
            transferBuffer: bufferField.getValue(), ksfdValues: ksfdSettings.getValues() || [],
            moduleCount: moduleBox.model.length, backupTypeCount: backupTypeBox.model.length,
            cryptoCount: cryptoBox.model.length
        }
    }

    readonly property var warningTexts: ({
        "no modules": qsTr("Current client has no available modules."),
        "no backup types": qsTr("List of backup types is empty."),
        "no algorithms": qsTr("There are no data about algorithms for current client."),
        "validity": qsTr("Start validity period value can't be later than end period value."),
        "empty name": qsTr("Name can`t be empty!"),
        "empty resource": qsTr("Resource can`t be empty!"),
        "empty entry name": qsTr("Resource name can`t be empty, please fill the gap"),
        "buffer": qsTr("Transfer buffer size is invalid")
    })

    // ------------------------------------------------------------------ opening

    function set(args) {
        var s = RuleLogic.stateOf(args)
        if (s === "") {
            console.warn("[Warn] RuleProperties: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        editorState = s
        loading = true
        loadPools()
        loadGroups()
        if (s === "edit") {
            QmlAsserts.withStackPop(args[2] !== undefined, "RuleProperties Edit args[2] !== undefined",
                                    new Error().stack)
            if (args[2] === undefined)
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

    function loadPools() {
        var r = ResourceContainer.createSqlQueryResource(
            "SELECT pool_list.id, pool_name, pool_file_system_extention.transfer_buffer_size AS fsBuffer, "
            + "pool_block_device_extention.transfer_buffer_size AS bdBuffer, "
            + "pool_cloud_extention.transfer_buffer_size AS clBuffer, "
            + "pool_tape_library_ltfs_extention.transfer_buffer_size AS ltfsBuffer, "
            + "pool_tape_library_native_extention.transfer_buffer_size AS nativeBuffer FROM pool_list "
            + "LEFT JOIN pool_file_system_extention ON pool_file_system_extention.pool = pool_list.id "
            + "LEFT JOIN pool_block_device_extention ON pool_block_device_extention.pool = pool_list.id "
            + "LEFT JOIN pool_cloud_extention ON pool_cloud_extention.pool = pool_list.id "
            + "LEFT JOIN pool_tape_library_ltfs_extention ON pool_tape_library_ltfs_extention.pool = pool_list.id "
            + "LEFT JOIN pool_tape_library_native_extention ON pool_tape_library_native_extention.pool = pool_list.id "
            + "ORDER BY pool_name ASC")
        poolIds = column(r, "id")
        poolBuffers = Utils.transferBufferSizes([column(r, "fsbuffer"), column(r, "bdbuffer"), column(r, "clbuffer"),
                                                 column(r, "ltfsbuffer"), column(r, "nativebuffer")])
        poolBox.setModel(column(r, "pool_name"))
        poolChosen()
    }
    function loadGroups() {
        var r = ResourceContainer.createSqlQueryResource("SELECT id, groupname FROM user_groups ORDER BY groupname ASC")
        var names = column(r, "groupname")
        informBox.setModel(names)
        notifications.setGroups(names)
    }
    // Online clients, or the one rule's client in state Edit (its id checked to be a number).
    function loadClients(onlyId) {
        var q = onlyId >= 0
            ? "select client_id, hostname, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where client_id = "
              + (isFinite(onlyId) ? Math.floor(onlyId) : 0) + ";"
            : "select client_id, hostname, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where "
              + "client_id != 1 AND (now()-last_online)<'" + Authorizer.clientTimeout() + " sec' order by hostname;"
        var r = ResourceContainer.createSqlQueryResource(q)
        clientIds = column(r, "client_id")
        clientHwids = column(r, "hwid")
        clientHosts = column(r, "hostname")
        clientBox.setModel(column(r, "cl_hw"))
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
    function configValue(param) {
        var r = ResourceContainer.createSqlQueryResource("select value from global_configuration where param = '"
                                                         + param + "'")
        return r ? String(r.get("value")) : "false"
    }
    function readRuleCapacitySwitch() {
        ruleCapacityLimited = configValue("global_schedule_capacity_limits") !== "false"
    }
    function readClientCapacity() {
        clientCapacityLimited = configValue("clients_capacity_limits") !== "false"
        if (!clientCapacityLimited || clientId <= 0)
            return
        var r = ResourceContainer.createSqlQueryResource("SELECT storage_capacity FROM clients WHERE client_id="
                                                         + clientId)
        var v = r ? r.get("storage_capacity") : "Error"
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
        var modules = listOf(KSDb.GetAvailableModulesByClientId, [clientId])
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
            var alg = KSServ.exec(KSServ.GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS, [hwid])
            cryptoBox.setModel(Names.shownNames(alg), alg)
        }
        readClientCapacity()
        if (byHand) {
            normalScriptField.text = ""
            exceptionScriptField.text = ""
            restoreScriptField.text = ""
        }
    }
    function resetModuleFields() {
        var module = moduleBox.currentText
        moduleSettings.initDefault(module, hwid)
        backupTypeBox.setModel(listOf(KSDb.GetModuleBackupTypes, [module, true]),
                               listOf(KSDb.GetModuleBackupTypes, [module]))
        resourceRow.text = ""
        resourceRow.placeholder = fileSelector.getDefaultPath(module)
        verifyPeriod.setDefaultIndex()
        storageDuration.setDefaultIndex()
        movePeriod.setDefaultIndex()
    }
    function poolChosen() {
        var at = poolBox.getCurrentIndex()
        bufferField.setValue(RuleLogic.poolBuffer(poolBuffers, at, Utils.defaultTransferBufferSize()))
        computeMovePools()
    }
    function computeMovePools() {
        var at = poolBox.getCurrentIndex()
        if (at < 0)
            return
        var pools = listOf(KSDb.GetAvailableDestinationPools, [poolIds[at], true])
        movePoolBox.setModel(pools)
        if (moveSwitch.checked && pools.length === 0) {
            moveSwitch.checked = false
            warn(qsTr("No available pools to move the backup"))
        }
    }

    // ------------------------------------------------------------------ loading

    function loadRule(id) {
        var r = tryExec(KSDb.GetRule, [id])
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
        poolBox.setCurrentText(v[2])
        poolChosen()
        if (ruleCapacityLimited)
            capacityField.setValue(Number(v[3]))
        var minutes = RuleLogic.periodicMinutes(v[38])
        cron.setPeriodicValue(minutes)
        cron.setMinutes(v[4]); cron.setHours(v[5]); cron.setDayOfMonth(v[6]); cron.setMonth(v[7]); cron.setDayOfWeek(v[8])
        validityStart = v[9]
        validityEnd = v[10]
        storageDuration.setValue(v[11])
        verifySwitch.checked = !!v[12]
        verifyPeriod.setValue(v[13])
        if (String(v[14]) !== moduleBox.currentText) {
            moduleBox.setCurrentText(v[14])
            resetModuleFields()
        }
        resourceRow.text = v[15]
        backupTypeBox.setCurrentText(v[16])
        if (editorState === "edit")
            cryptoBox.setModel(Names.shownNames([v[17]]), [v[17]])
        else
            cryptoBox.setCurrentText(v[17])
        enableSwitch.checked = Number(v[18]) === runStatus
        autoDeleteSwitch.checked = !!v[19]
        informBox.setCurrentText(v[20])
        moveSwitch.checked = !!v[21]
        movePoolBox.setCurrentText(v[22])
        movePeriod.setValue(v[23])
        notifications.load(v.slice(24, 36))
        clientDeleteSwitch.checked = !!v[36]
        priorityField.setValue(Number(v[37]))
        restoreScriptField.text = v[39] === null || v[39] === undefined ? "" : v[39]
        bufferField.setValue(Number(v[40]))
        moduleSettings.setValues(moduleBox.currentText, v[41], hwid)
        ksfdSettings.setValues(v[42])
        pendingModel.clear()
    }
    function loadRequest(id) {
        var r = tryExec(KSDb.GetClientRuleToAdd, [id])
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
        var w = RuleLogic.addWarning(form())
        if (w !== "") {
            warn(warningTexts[w])
            return false
        }
        pendingModel.append(RuleLogic.entryOf(form()))
        return true
    }
    function entries() {
        var out = []
        for (var i = 0; i < pendingModel.count; ++i) {
            var e = pendingModel.get(i)
            out.push({ client_name: e.client_name, client_hwid: e.client_hwid, resource_type: e.resource_type,
                       resource: e.resource, NES: e.NES, EES: e.EES, RS: e.RS, priority: e.priority, name: e.name,
                       backup_type: e.backup_type, crypto_algorithm: e.crypto_algorithm,
                       storage_capacity: e.storage_capacity, module_args: e.module_args })
        }
        return out
    }
    // A save that fails keeps every field; rules already created leave the pending list so a
    // second save does not create them twice.
    function save() {
        var f = form()
        var list = entries()
        var w = RuleLogic.saveWarning(f, list)
        if (w !== "") {
            warn(warningTexts[w])
            return false
        }
        var fromFields = list.length === 0
        if (fromFields)
            list = [RuleLogic.entryOf(f)]
        w = RuleLogic.entriesWarning(list, bufferField.valid())
        if (w !== "") {
            warn(warningTexts[w])
            return false
        }
        var saved = 0
        if (editorState === "edit") {
            if (!tryExec(KSDb.UpdateRule, [ruleId, RuleLogic.ruleValues(f, list[0])]).ok)
                return false
            saved = 1
        } else {
            for (var i = 0; i < list.length; ++i) {
                var r = tryExec(KSDb.AddRule, RuleLogic.ruleValues(f, list[i]))
                if (!r.ok || r.value === undefined || r.value === null)
                    break
                ++saved
                if (!fromFields)
                    pendingModel.remove(0)
                if (editorState === "client")
                    tryExec(KSDb.RuleAddingClientRequest,
                            [ruleId, [r.value, clientHosts[clientBox.getCurrentIndex()], hwid, nameField.text,
                                      list[i].resource_type, list[i].resource, clientRequestCreationDate]])
            }
        }
        if (saved > 0 && clientCapacityLimited)
            ResourceContainer.createSqlQueryResource("").post(["clients", "storage_capacity",
                                                               String(clientCapacityField.getValue()), "client_id",
                                                               String(clientId)])
        if (saved < list.length)
            return false
        root.closed()
        return true
    }

    function openSelector(type) {
        selectorType = type
        if (type === 0) {
            fileSelector.show(hwid, moduleBox.currentText, fileSelector.convertToDirPath(resourceRow.text), true,
                              moduleSettings.getSecretMethod())
        } else {
            var fs = fileSelector.clientFileSystemType(clientId)
            var field = [null, normalScriptField, exceptionScriptField, restoreScriptField][type]
            fileSelector.show(hwid, fs, fileSelector.getDefaultScriptPath(field.text, fs))
        }
    }

    // ------------------------------------------------------------------ the page

    ListModel { id: pendingModel }
    ModuleSettings { id: moduleSettings }
    KsfdSettings { id: ksfdSettings; extentionType: KsfdExtentionType.RuleKsfdExtention }
    FilesSelectorDialog {
        id: fileSelector
        onAccepted: {
            var field = [resourceRow, normalScriptField, exceptionScriptField, restoreScriptField][root.selectorType]
            field.text = get()
        }
    }
    CustomCalendarDialog {
        id: startCalendar
        onAccepted: root.validityStart = getDateTime()
    }
    CustomCalendarDialog {
        id: endCalendar
        onAccepted: root.validityEnd = getDateTime()
    }


    FormGrid {
        id: grid

        CustomGroup {
            width: grid.itemWidth
            CustomColumnLayout {
                headerText: qsTr("Rule parameters")
                CustomTextFieldWithLabel {
                    id: nameField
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
                RowLayout {
                    spacing: GuiConfig.style.itemSpacing
                    Layout.fillWidth: true
                    function getLabelLength() { return moduleBox.getLabelLength() }
                    function setLabelWidth(width) { moduleBox.setLabelWidth(width) }
                    function labelRoom(width) { return width - moduleBox.parent.width + moduleBox.width }
                    CustomComboBoxWithLabel {
                        id: moduleBox
                        label: qsTr("Resource type")
                        enabled: !root.stateRules.fixedChoice
                        specialModuleSorting: true
                        Layout.fillWidth: true
                        Layout.preferredWidth: GuiConfig.style.itemHeight
                        onSelected: root.resetModuleFields()
                        onCurrentTextChanged: pendingModel.clear()
                    }
                    ThreeDotButton {
                        enabled: moduleSettings.modelCount() > 0 || moduleSettings.listModel.count > 0
                        Layout.preferredWidth: GuiConfig.style.itemHeight / 2
                        onClicked: moduleSettings.open()
                    }
                }
                PathRow {
                    id: resourceRow
                    label: qsTr("Resource")
                    enabled: RuleLogic.resourceEditable(root.editorState, moduleBox.model.length)
                    onPick: root.openSelector(0)
                }
                CustomComboBoxWithLabel {
                    id: backupTypeBox
                    label: qsTr("Backup type")
                    enabled: !root.stateRules.fixedChoice
                    Layout.fillWidth: true
                }
                AddBigResourceButton {
                    id: addResource
                    buttonText: qsTr("Add resource")
                    visible: root.stateRules.pending
                    enabled: RuleLogic.pendingAllowed(root.editorState, backupTypeBox.model.length)
                    opacity: enabled ? 1 : 0.4
                    Layout.alignment: Qt.AlignHCenter
                    MouseArea {
                        anchors.fill: parent
                        enabled: !parent.enabled
                    }
                    onClicked: if (enabled) root.addPending()
                }
                // A group of its own under the fields, headed as the groups are.
                CustomColumnLayout {
                    headerText: qsTr("List of rules")
                    visible: pendingModel.count > 0
                    Layout.fillWidth: true
                    ListView {
                        id: pendingList
                        model: pendingModel
                        clip: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(count, 5) * GuiConfig.style.itemHeightWithSpacings
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        delegate: RowLayout {
                            width: pendingList.width
                            height: GuiConfig.style.itemHeightWithSpacings
                            spacing: GuiConfig.style.itemSpacing
                            CustomTextField {
                                text: model.name
                                Layout.preferredWidth: 0.3 * parent.width
                                onTextChanged: if (text !== model.name) pendingModel.setProperty(index, "name", text)
                            }
                            Text {
                                text: RuleLogic.entrySummary(model.client_name, model)
                                elide: Text.ElideMiddle
                                Layout.fillWidth: true
                                font.family: GuiConfig.style.itemTextFont
                                font.pixelSize: GuiConfig.style.itemTextSize
                                color: GuiConfig.style.textColorOfEnabledItem2
                                CustomToolTip { text: parent.text; visible: tipArea.containsMouse }
                                MouseArea { id: tipArea; anchors.fill: parent; hoverEnabled: true }
                            }
                            CustomIconedButton {
                                state: "SmallInfoButton"
                                CustomToolTip {
                                    visible: parent.containsMouse !== undefined && parent.containsMouse
                                    text: RuleLogic.entryInfo(pendingModel.get(index), qsTr("Unlimited")).map(function (p) {
                                        return qsTranslate("RuleProperties", p[0]) + " " + p[1]
                                    }).join("\n")
                                }
                            }
                            CustomIconedButton {
                                state: "DeleteButton"
                                onClicked: pendingModel.remove(index)
                            }
                        }
                    }
                }
            }
        }

        RuleExtraGroup {
            id: extra
            width: grid.itemWidth
            ruleCapacityLimited: root.ruleCapacityLimited
            clientCapacityLimited: root.clientCapacityLimited
            cryptoEditable: !root.stateRules.fixedChoice
            onPick: root.openSelector(type)
        }

        RuleSettingsGroup {
            id: settings
            width: grid.itemWidth
            enableShown: root.stateRules.enableShown
            validityStartText: root.dateText(root.validityStart)
            validityEndText: root.dateText(root.validityEnd)
            sizeUnits: root.listOf(KSDb.GetSizeUnitsList, [])
            commonSettingsAvailable: ksfdSettings.listModel.count > 0
            onPoolChosen: root.poolChosen()
            onValidityStartClicked: { startCalendar.setDateTime(root.validityStart); startCalendar.open() }
            onValidityEndClicked: { endCalendar.setDateTime(root.validityEnd); endCalendar.open() }
            onCommonSettingsClicked: ksfdSettings.open()
        }

        CustomGroup {
            width: grid.itemWidth
            CronView {
                id: cron
            }
        }

        RuleVerifyingGroup {
            id: verifying
            width: grid.itemWidth
            shownPeriods: root.listOf(KSDb.GetPeriodList, [true])
            sentPeriods: root.listOf(KSDb.GetPeriodList, [])
            onNoPoolToMove: root.warn(qsTr("No available pools to move the backup"))
        }

        RuleNotificationsGroup {
            id: notifications
            width: grid.itemWidth
            normalScript: normalScriptField
            exceptionScript: exceptionScriptField
        }
    }
}
