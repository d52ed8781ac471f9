import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KsfdExtentionType 1.0
import ".."
import "../dialogs"
import "RuleLogic.js" as RuleLogic

// What the rule and group rule editors share: the groups under the rule's parameters, the dialogs,
// the pools, groups and moves, the rule's values as the rule logic reads them and as a rule
// fills them in. An editor puts its parameter rows into the first group and names the rows the
// shared code reads (nameField, moduleBox, resourceField, backupTypeBox).
EditorPage {
    id: root
    formWidth: grid.twoColumnsWidth
    default property alias parameters: parametersColumn.data

    property var ruleId: 0
    readonly property int runStatus: RuleLogic.RUN_STATUS

    property var clientIds: []
    property var clientHwids: []
    property var poolIds: []
    property var poolBuffers: []
    property string hwid: ""
    property bool ruleCapacityLimited: false
    property alias validityStart: settings.validityStart
    property alias validityEnd: settings.validityEnd

    // The editor's parameter rows.
    property Item nameField: null
    property Item moduleBox: null
    property Item resourceField: null
    property Item backupTypeBox: null

    // The shared groups as each editor shows them.
    property bool clientCapacityShown: true
    property bool clientCapacityLimited: false
    property bool restoreScriptShown: true
    property alias settingsHeader: settings.headerText
    property bool enableShown: true
    // Whether another module starts the verify, storage and move periods again.
    property bool modulePeriodsReset: false
    property bool cryptoEditable: true
    property alias notificationsHeader: notifications.headerText

    readonly property alias pending: pendingModel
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
    // The path button of a script row: 1 normal, 2 exception, 3 restore.
    signal pick(int type)

    // ------------------------------------------------------------------ helpers

    // The editor's fields as the rule logic reads them, and its pending entries as Apply sends them.
    function form() { return ({}) }
    function entries() { return [] }
    // The pending list as Apply sends it; `own(e)` gives an entry's client as the editor keeps it.
    function pendingEntries(own) {
        var out = []
        for (var i = 0; i < pending.count; ++i) {
            var e = pending.get(i)
            out.push(RuleLogic.entryWith(e, own(e)))
        }
        return out
    }
    // What Apply sends once `saveWarning(form, entries)` and the entries' checks pass: the form, the
    // pending entries or else the fields as one entry, and which of the two; null after a warning.
    function toSave(saveWarning) {
        var f = root.form()
        var list = root.entries()
        if (refused(saveWarning(f, list)))
            return null
        var fromFields = list.length === 0
        if (fromFields)
            list = [RuleLogic.entryOf(f)]
        if (refused(RuleLogic.entriesWarning(list, bufferField.valid())))
            return null
        return { form: f, list: list, fromFields: fromFields }
    }

    // The editor's fields as the rule logic reads them; `own` holds what the editor fills in
    // itself (the client's name, its hardware id look-up and the restore script).
    function ruleForm(own) {
        var n = notifications
        var f = {
            state: editorState, name: nameField.text, hwid: hwid,
            module: moduleBox.currentText, resource: resourceField.text, normalScript: normalScriptField.text,
            exceptionScript: exceptionScriptField.text,
            priority: priorityField.getValue(), backupType: backupTypeBox.currentText, crypto: cryptoBox.currentText,
            ruleCapacityLimited: ruleCapacityLimited, storageCapacity: capacityField.getValue(),
            moduleValues: moduleSettings.getValues() || [], separator: moduleSettings.separator,
            moduleHasParams: moduleSettings.modelCount() > 0,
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
        for (var key in own)
            f[key] = own[key]
        return f
    }

    warningTexts: ({
        "no modules": qsTranslate("RuleProperties", "Current client has no available modules."),
        "no backup types": qsTranslate("RuleProperties", "List of backup types is empty."),
        "no algorithms": qsTranslate("RuleProperties", "There are no data about algorithms for current client."),
        "validity": qsTranslate("RuleProperties", "Start validity period value can't be later than end period value."),
        "empty name": qsTranslate("RuleProperties", "Name can`t be empty!"),
        "empty resource": qsTranslate("RuleProperties", "Resource can`t be empty!"),
        "empty entry name": qsTranslate("RuleProperties", "Resource name can`t be empty, please fill the gap"),
        "buffer": qsTranslate("RuleProperties", "Transfer buffer size is invalid")
    })

    // ------------------------------------------------------------------ look-ups

    function loadPools() {
        var pools = RuleLogic.schedulePools(commands, Utils.transferBufferSizes)
        poolIds = pools.ids
        poolBuffers = pools.buffers
        poolBox.setNames(pools.names)
        poolChosen()
    }
    // The user groups that may be informed.
    function loadUserGroups() {
        var names = commands.lookUp("SELECT id, groupname FROM user_groups ORDER BY groupname ASC", "groupname")
        informBox.setNames(names)
        notifications.setGroups(names)
    }
    function configValue(param) {
        var v = commands.lookUpValue("select value from global_configuration where param = '" + param + "'", "value")
        return v === undefined ? "false" : String(v)
    }
    function readRuleCapacitySwitch() {
        ruleCapacityLimited = configValue("global_schedule_capacity_limits") !== "false"
    }

    // ------------------------------------------------------------------ reactions

    function resetModuleFields() {
        var module = moduleBox.currentText
        moduleSettings.initDefault(module, hwid)
        backupTypeBox.setModel(commands.listOf(KSDb.GetModuleBackupTypes, [module, true]),
                               commands.listOf(KSDb.GetModuleBackupTypes, [module]))
        resourceField.text = ""
        resourceField.placeholder = fileSelector.getDefaultPath(module)
        if (modulePeriodsReset) {
            verifyPeriod.setDefaultIndex()
            storageDuration.setDefaultIndex()
            movePeriod.setDefaultIndex()
        }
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
        var pools = commands.listOf(KSDb.GetAvailableDestinationPools, [poolIds[at], true])
        movePoolBox.setNames(pools)
        if (moveSwitch.checked && pools.length === 0) {
            moveSwitch.checked = false
            warn(qsTranslate("RuleProperties", "No available pools to move the backup"))
        }
    }

    // ------------------------------------------------------------------ loading

    // The values of a rule (GetRule) from the pool on; the name, the client and the restore
    // script are the editor's.
    function loadRuleValues(v) {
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
        resourceField.text = v[15]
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

    // The file dialog for the resource (0) or a script row (1 normal, 2 exception, 3 restore) of
    // the client whose file system `clientId` names.
    function openSelector(type, clientId) {
        fileSelector.pick(type, hwid, moduleBox.currentText, moduleSettings.getSecretMethod(), clientId)
    }

    // ------------------------------------------------------------------ the page

    ListModel { id: pendingModel }
    ModuleSettings { id: moduleSettings }
    KsfdSettings { id: ksfdSettings; extentionType: KsfdExtentionType.RuleKsfdExtention }
    RuleFileSelector {
        id: fileSelector
        rows: [root.resourceField, root.normalScriptField, root.exceptionScriptField, root.restoreScriptField]
    }


    FormGrid {
        id: grid

        CustomGroup {
            width: grid.itemWidth
            CustomColumnLayout {
                id: parametersColumn
                headerText: qsTranslate("RuleProperties", "Rule parameters")
            }
        }

        RuleExtraGroup {
            id: extra
            width: grid.itemWidth
            clientCapacityShown: root.clientCapacityShown
            restoreScriptShown: root.restoreScriptShown
            ruleCapacityLimited: root.ruleCapacityLimited
            clientCapacityLimited: root.clientCapacityLimited
            cryptoEditable: root.cryptoEditable
            onPick: root.pick(type)
        }

        RuleSettingsGroup {
            id: settings
            width: grid.itemWidth
            enableShown: root.enableShown
            sizeUnits: commands.listOf(KSDb.GetSizeUnitsList, [])
            commonSettingsAvailable: ksfdSettings.listModel.count > 0
            onPoolChosen: root.poolChosen()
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
            shownPeriods: commands.listOf(KSDb.GetPeriodList, [true])
            sentPeriods: commands.listOf(KSDb.GetPeriodList, [])
            onNoPoolToMove: root.warn(qsTranslate("RuleProperties", "No available pools to move the backup"))
        }

        RuleNotificationsGroup {
            id: notifications
            width: grid.itemWidth
            normalScript: root.normalScriptField
            exceptionScript: root.exceptionScriptField
        }
    }
}
