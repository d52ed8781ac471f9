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
import "../RulesPage"
import "../RulesPage/RuleLogic.js" as RuleLogic
import "GroupRuleLogic.js" as GroupRuleLogic
import "../CatalogueNames.js" as Names

// The group rule editor: creates one group rule per listed resource for the online clients of a
// client group, or changes one group rule; nothing reaches the catalogue before Apply.
PropertyPage {
    id: root
    formWidth: 2 * GuiConfig.style.widthOfPageGridColumn + GuiConfig.style.spacingOfPageBlock
    applyEnabled: KSDb.checkUsersPermissions(root.editing ? KSDb.UpdateRule : KSDb.AddRule)
    onApplyClicked: root.save()
    pageName: "Group rules properties"
    title: qsTr("Group rule properties")

    property string editorState: ""
    property var ruleId: 0
    property int groupId: -1
    readonly property int runStatus: RuleLogic.RUN_STATUS
    readonly property bool editing: editorState === "edit"

    property var groupIds: []
    property var clientIds: []
    property var clientHwids: []
    property var poolIds: []
    property var poolBuffers: []
    property string hwid: ""
    property bool ruleCapacityLimited: false
    property var validityStart: new Date()
    property var validityEnd: new Date(new Date().setFullYear(new Date().getFullYear() + 1))
    // 0 resource, 1 normal script, 2 exception script.
    property int selectorType: 0

    readonly property alias pending: pendingModel
    readonly property alias nameField: nameField
    readonly property alias groupBox: groupBox
    readonly property alias clientBox: clientBox
    readonly property alias moduleBox: moduleBox
    readonly property alias resourceField: resourceRow
    readonly property alias backupTypeBox: backupTypeBox
    readonly property alias capacityField: extra.capacityField
    readonly property alias priorityField: extra.priorityField
    readonly property alias cryptoBox: extra.cryptoBox
    readonly property alias normalScriptField: extra.normalScriptRow
    readonly property alias exceptionScriptField: extra.exceptionScriptRow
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
            return { ok: true, value: KSDb.exec(command, args) }
        } catch (e) {
            console.warn("GroupRuleProperties:", e)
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
        return i === -1 ? (clientIds.length > 0 ? Number(clientIds[0]) : 0) : Number(clientIds[i])
    }
    function groupName() { return groupBox.currentText }

    // The editor's fields as the rule logic reads them; group rules have no restore script.
    function form() {
        var n = notifications
        return {
            state: editorState, name: nameField.text, clientName: groupName(), hwid: hwid,
            module: moduleBox.currentText, resource: resourceRow.text, normalScript: normalScriptField.text,
            exceptionScript: exceptionScriptField.text, restoreScript: "",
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
        var s = GroupRuleLogic.stateOf(args)
        if (s === "") {
            console.warn("[Warn] GroupRuleProperties: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        editorState = s
        loadPools()
        loadUserGroups()
        loadClientGroups()
        QmlAsserts.withStackPop(groupIds.length > 0, qsTr("There are no available clients. View is closed."),
                                new Error().stack)
        if (groupIds.length === 0)
            return
        if (s === "add") {
            computeMovePools()
            ruleCapacityLimited = configValue("global_schedule_capacity_limits") !== "false"
            groupId = Number(groupIds[Math.max(0, groupBox.getCurrentIndex())])
            loadGroup()
        } else {
            ruleId = args[1]
            groupId = Number(args[2])
            ruleCapacityLimited = configValue("global_schedule_capacity_limits") !== "false"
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
    function loadUserGroups() {
        var r = ResourceContainer.createSqlQueryResource("SELECT id, groupname FROM user_groups ORDER BY groupname ASC")
        var names = column(r, "groupname")
        informBox.setModel(names)
        notifications.setGroups(names)
    }
    function loadClientGroups() {
        var r = ResourceContainer.createSqlQueryResource(
            "SELECT DISTINCT client_groups.id, client_groups.name FROM client_groups "
            + "INNER JOIN clients ON client_groups.id = clients.group_id WHERE (now()-clients.last_online)<'"
            + Authorizer.clientTimeout() + " sec'")
        groupIds = column(r, "id")
        groupBox.setModel(column(r, "name"))
    }
    function configValue(param) {
        var r = ResourceContainer.createSqlQueryResource("select value from global_configuration where param = '"
                                                         + param + "'")
        return r ? String(r.get("value")) : "false"
    }

    // ------------------------------------------------------------------ reactions

    // The online clients of the chosen group; the first one with modules gives the module list,
    // the hardware id and the algorithms.
    function loadGroup() {
        var gid = isFinite(groupId) ? Math.floor(groupId) : 0
        var r = ResourceContainer.createSqlQueryResource(
            "SELECT client_id, hostname, hwid FROM clients WHERE client_id != 1 AND group_id = " + gid
            + " AND (now()-last_online)<'" + Authorizer.clientTimeout() + " sec'")
        clientIds = column(r, "client_id")
        clientHwids = column(r, "hwid")
        clientBox.setModel(column(r, "hostname"))
        var modules = []
        hwid = ""
        for (var i = 0; i < clientIds.length && modules.length === 0; ++i) {
            var m = tryExec(KSDb.GetAvailableModulesByClientId, [clientIds[i], qsTr("One of the clients")])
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
        var alg = KSServ.exec(KSServ.GET_CLIENTS_SUPPORTED_CRYPRO_ALGORITHMS, [hwid])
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
    function resetModuleFields() {
        var module = moduleBox.currentText
        moduleSettings.initDefault(module, hwid)
        backupTypeBox.setModel(listOf(KSDb.GetModuleBackupTypes, [module, true]),
                               listOf(KSDb.GetModuleBackupTypes, [module]))
        resourceRow.text = ""
        resourceRow.placeholder = fileSelector.getDefaultPath(module)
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
        var at = groupIds.map(String).indexOf(String(groupId))
        if (at === -1) {
            clientIds = []
            return
        }
        groupBox.setCurrentIndex(at)
        loadGroup()
        nameField.text = GroupRuleLogic.displayName(v[0])
        poolBox.setCurrentText(v[2])
        poolChosen()
        if (ruleCapacityLimited)
            capacityField.setValue(Number(v[3]))
        cron.setPeriodicValue(RuleLogic.periodicMinutes(v[38]))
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
        bufferField.setValue(Number(v[40]))
        moduleSettings.setValues(moduleBox.currentText, v[41], hwid)
        ksfdSettings.setValues(v[42])
        pendingModel.clear()
    }

    // ------------------------------------------------------------------ the resource list and Apply

    function addPending() {
        if (String(resourceRow.text) === "") {
            warn(warningTexts["empty resource"])
            return false
        }
        var e = RuleLogic.entryOf(form())
        pendingModel.append({ client: e.client_hwid, client_group: groupName(), resource_type: e.resource_type,
                              resource: e.resource, NES: e.NES, EES: e.EES, priority: e.priority, name: e.name,
                              backup_type: e.backup_type, crypto_algorithm: e.crypto_algorithm,
                              storage_capacity: e.storage_capacity, module_args: e.module_args })
        return true
    }
    function entries() {
        var out = []
        for (var i = 0; i < pendingModel.count; ++i) {
            var e = pendingModel.get(i)
            out.push({ client_hwid: e.client, resource_type: e.resource_type, resource: e.resource, NES: e.NES,
                       EES: e.EES, RS: "", priority: e.priority, name: e.name, backup_type: e.backup_type,
                       crypto_algorithm: e.crypto_algorithm, storage_capacity: e.storage_capacity,
                       module_args: e.module_args })
        }
        return out
    }
    // A refused Apply keeps the page and every field; group rules created before a failing one
    // leave the list, and the page closes after a failure as after success.
    function save() {
        var f = form()
        var list = entries()
        var w = GroupRuleLogic.saveWarning(f, list)
        if (w !== "") {
            warn(warningTexts[w])
            return false
        }
        if (list.length === 0)
            list = [RuleLogic.entryOf(f)]
        w = RuleLogic.entriesWarning(list, bufferField.valid())
        if (w !== "") {
            warn(warningTexts[w])
            return false
        }
        var ok = true
        if (editing) {
            ok = tryExec(KSDb.UpdateGroupRule, [ruleId, GroupRuleLogic.groupValues(f, list[0], groupId)]).ok
        } else {
            for (var i = 0; i < list.length && ok; ++i)
                ok = tryExec(KSDb.AddGroupRule, [groupId, GroupRuleLogic.groupValues(f, list[i], groupId)]).ok
        }
        root.closed()
        return ok
    }

    function openSelector(type) {
        selectorType = type
        if (type === 0) {
            fileSelector.show(hwid, moduleBox.currentText, fileSelector.convertToDirPath(resourceRow.text), true,
                              moduleSettings.getSecretMethod())
        } else {
            var at = Math.max(0, clientBox.getCurrentIndex())
            var fs = fileSelector.clientFileSystemType(clientIds.length > at ? clientIds[at] : 0)
            var field = [null, normalScriptField, exceptionScriptField][type]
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
            var field = [resourceRow, normalScriptField, exceptionScriptField][root.selectorType]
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
                RowLayout {
                    spacing: GuiConfig.style.itemSpacing
                    Layout.fillWidth: true
                    function getLabelLength() { return moduleBox.getLabelLength() }
                    function setLabelWidth(width) { moduleBox.setLabelWidth(width) }
                    function labelRoom(width) { return width - moduleBox.parent.width + moduleBox.width }
                    CustomComboBoxWithLabel {
                        id: moduleBox
                        label: qsTr("Resource type")
                        enabled: !root.editing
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
                    enabled: !root.editing && moduleBox.model.length > 0
                    onPick: root.openSelector(0)
                }
                CustomComboBoxWithLabel {
                    id: backupTypeBox
                    label: qsTr("Backup type")
                    enabled: !root.editing
                    Layout.fillWidth: true
                }
                AddBigResourceButton {
                    id: addResource
                    buttonText: qsTr("Add resource")
                    visible: !root.editing
                    enabled: !root.editing && backupTypeBox.model.length > 0
                    opacity: enabled ? 1 : 0.4
                    Layout.alignment: Qt.AlignHCenter
                    MouseArea {
                        anchors.fill: parent
                        enabled: !parent.enabled
                    }
                    onClicked: if (enabled) root.addPending()
                }
                Text {
                    visible: pendingModel.count > 0
                    text: qsTr("List of group rules")
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    font.family: GuiConfig.style.itemTextFont
                    font.pixelSize: GuiConfig.style.itemTextSize
                    color: GuiConfig.style.textColorOfBlockHeader
                }
                ListView {
                    id: pendingList
                    visible: pendingModel.count > 0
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
                            text: RuleLogic.entrySummary(model.client_group, model)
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
                                text: RuleLogic.entryInfo(model, qsTr("Unlimited")).slice(0, 6).map(function (p) {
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

        RuleExtraGroup {
            id: extra
            width: grid.itemWidth
            clientCapacityShown: false
            restoreScriptShown: false
            ruleCapacityLimited: root.ruleCapacityLimited
            cryptoEditable: !root.editing
            onPick: root.openSelector(type)
        }

        RuleSettingsGroup {
            id: settings
            width: grid.itemWidth
            headerText: qsTr("Group rules template")
            enableShown: !root.editing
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
            headerText: qsTr("Notification")
            normalScript: normalScriptField
            exceptionScript: exceptionScriptField
        }
    }
}
