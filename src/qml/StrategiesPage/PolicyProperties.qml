import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import ".."
import "../RulesPage"
import "../RulesPage/RuleLogic.js" as RuleLogic
import "PolicyLogic.js" as PolicyLogic
import "../CatalogueNames.js" as Names

// The policy editor: one policy with its three schedule blocks, validity, verification and
// notifications. A failed Apply keeps the page and everything typed in it.
EditorPage {
    id: root
    formWidth: grid.twoColumnsWidth
    addCommand: KSDb.AddPolicy
    updateCommand: KSDb.UpdatePolicy
    pageName: "Policy properties"
    title: qsTr("Strategy properties")

    property var policyId: 0
    property var poolIds: []
    property var poolBuffers: []
    property bool capacityLimited: true
    property alias validityStart: validity.start
    property alias validityEnd: validity.end

    readonly property alias nameField: nameField
    readonly property alias enableSwitch: enableSwitch
    readonly property alias poolBox: poolBox
    readonly property alias capacityField: capacityField
    readonly property alias cryptoBox: cryptoBox
    readonly property var full: blocks.count > 0 ? blocks.itemAt(0).pattern : null
    readonly property var inc: blocks.count > 1 ? blocks.itemAt(1).pattern : null
    readonly property var diff: blocks.count > 2 ? blocks.itemAt(2).pattern : null
    readonly property alias verifySwitch: verifySwitch
    readonly property alias verifyPeriod: verifyPeriod
    readonly property alias autoDeleteSwitch: autoDeleteSwitch
    readonly property alias informBox: informBox
    readonly property alias clientDeleteSwitch: clientDeleteSwitch
    readonly property alias notifications: notifications
    readonly property alias descriptionField: descriptionField
    readonly property alias bufferField: bufferField

    warningTexts: ({
        "validity": qsTr("Start validity period value can't be later than end period value."),
        "buffer": qsTr("Transfer buffer size is invalid"),
        "empty name": qsTr("Name can`t be empty!")
    })

    function form() {
        return {
            name: nameField.text, enabled: enableSwitch.checked, pool: poolBox.currentText,
            capacityLimited: capacityLimited, capacity: capacityField.getValue(), crypto: cryptoBox.currentText,
            full: full.fields(), inc: inc.fields(), diff: diff.fields(),
            validityStart: validityStart, validityEnd: validityEnd, verify: verifySwitch.checked,
            verifyPeriod: verifyPeriod.getValue(), autoDelete: autoDeleteSwitch.checked,
            informGroup: informBox.currentText, clientDelete: clientDeleteSwitch.checked,
            notify: notifications.values(), description: descriptionField.text,
            transferBuffer: bufferField.getValue(), bufferValid: bufferField.valid()
        }
    }

    function set(args) {
        var s = openAs(PolicyLogic.policyStateOf(args), args)
        if (s === "")
            return
        loadLookUps()
        if (s === "add") {
            poolChosen()
            return
        }
        policyId = args[1]
        load(policyId)
    }
    function loadLookUps() {
        var pools = RuleLogic.schedulePools(commands, Utils.transferBufferSizes)
        poolIds = pools.ids
        poolBuffers = pools.buffers
        poolBox.setNames(pools.names)
        var groups = commands.lookUp("SELECT groupname FROM user_groups ORDER BY groupname ASC", "groupname")
        informBox.setNames(groups)
        notifications.setGroups(groups)
        var algorithms = commands.lookUp("SELECT algorithm FROM crypto", "algorithm")
        cryptoBox.setModel(Names.shownNames(algorithms), algorithms)
        capacityLimited = String(commands.lookUpValue(
            "select value from global_configuration where param = 'backup_strategies_capacity_limits'", "value")) !== "false"
    }
    // The transfer buffer and the move pools follow the chosen pool. Without any pool there is no
    // pool to ask about, and the blocks offer no move pools.
    function poolChosen() {
        var at = poolBox.getCurrentIndex()
        bufferField.setValue(RuleLogic.poolBuffer(poolBuffers, at, Utils.defaultTransferBufferSize()))
        var pools = at < 0 ? [] : commands.listOf(KSDb.GetAvailableDestinationPools, [poolIds[at], true])
        full.setPools(pools)
        inc.setPools(pools)
        diff.setPools(pools)
    }
    function load(id) {
        var r = commands.run(KSDb.GetPolicy, [id])
        if (!r.ok || !r.value || r.value.length < 57)
            return
        var v = r.value
        nameField.text = v[0]
        enableSwitch.checked = Number(v[1]) === RuleLogic.RUN_STATUS
        poolBox.setCurrentText(v[2])
        if (capacityLimited)
            capacityField.setValue(Number(v[3]))
        cryptoBox.setCurrentText(v[4])
        poolChosen()
        full.load(PolicyLogic.blockOf(v.slice(5, 15), v[53]))
        inc.load(PolicyLogic.blockOf(v.slice(15, 25), v[54]))
        diff.load(PolicyLogic.blockOf(v.slice(25, 35), v[55]))
        validityStart = v[35]
        validityEnd = v[36]
        verifySwitch.checked = !!v[37]
        verifyPeriod.setValue(v[38])
        autoDeleteSwitch.checked = !!v[39]
        informBox.setCurrentText(v[40])
        clientDeleteSwitch.checked = !!v[41]
        notifications.load(v.slice(42, 52))
        descriptionField.text = v[52] === null || v[52] === undefined ? "" : v[52]
        bufferField.setValue(Number(v[56]))
    }
    function save() {
        var f = form()
        return !refused(PolicyLogic.policyWarning(f)) && send(policyId, PolicyLogic.policyValues(f))
    }

    FormGrid {
        id: grid
        readonly property var shownPeriods: commands.listOf(KSDb.GetPeriodList, [true])
        readonly property var sentPeriods: commands.listOf(KSDb.GetPeriodList, [])

        CustomGroup {
            width: grid.itemWidth
            CustomColumnLayout {
                headerText: qsTr("Strategy")
                CustomTextFieldWithLabel {
                    id: nameField
                    label: qsTr("Name")
                    isRequiredField: true
                    placeholdertext: qsTr("Input name ..")
                    Layout.fillWidth: true
                }
                CustomSwitchWithLabel {
                    id: enableSwitch
                    label: qsTr("Enable after creation")
                    checked: true
                    visible: root.editorState !== "edit"
                }
                CustomComboBoxWithLabel {
                    id: poolBox
                    label: qsTr("Pool")
                    Layout.fillWidth: true
                    onSelected: root.poolChosen()
                }
                CustomSpinBoxWithLabel {
                    id: capacityField
                    label: qsTr("Storage capacity")
                    mark: qsTr("Gb")
                    min: 0
                    max: 999999999
                    value: 50
                    isUnlim: !root.capacityLimited
                    enabled: root.capacityLimited
                    reason: Names.capacityOffReason("backup_strategies_capacity_limits")
                    Layout.fillWidth: true
                }
                CustomComboBoxWithLabel {
                    id: cryptoBox
                    label: qsTr("Crypto")
                    enabled: root.editorState !== "edit"
                    Layout.fillWidth: true
                }
                TransferBufferField {
                    id: bufferField
                    units: commands.listOf(KSDb.GetSizeUnitsList, [])
                }
                CustomTextAreaWithLabel {
                    id: descriptionField
                    label: qsTr("Description")
                    customTextArea.placeholder: qsTr("Enter description")
                    Layout.fillWidth: true
                }
            }
        }

        CustomGroup {
            width: grid.itemWidth
            CustomColumnLayout {
                headerText: qsTr("Validity and verification")
                ValidityPeriod {
                    id: validity
                    startLabel: qsTr("Start period")
                    endLabel: qsTr("End period")
                }
                SwitchRow {
                    id: verifySwitch
                    label: qsTr("Period of checking backup")
                    checked: true
                    CustomPeriodWithLabel {
                        id: verifyPeriod
                        defaultIndex: 2
                        periodList: grid.shownPeriods
                        untranslatedPeriodList: grid.sentPeriods
                        Layout.fillWidth: true
                    }
                }
                CustomSwitchWithLabel {
                    id: autoDeleteSwitch
                    label: qsTr("Auto delete backup")
                    checked: false
                }
                CustomComboBoxWithLabel {
                    id: informBox
                    label: qsTr("Inform about obsoleted copy")
                    Layout.fillWidth: true
                }
                CustomSwitchWithLabel {
                    id: clientDeleteSwitch
                    label: qsTr("Can client delete strategy's backups")
                    checked: false
                }
            }
        }

        // The full, incremental and differential blocks, in the order a stored policy keeps them.
        Repeater {
            id: blocks
            model: [qsTr("Full backup"), qsTr("Incremental backup"), qsTr("Differential backup")]
            CustomGroup {
                readonly property alias pattern: pattern
                width: grid.itemWidth
                PolicyPattern {
                    id: pattern
                    headerText: modelData
                    periodList: grid.shownPeriods
                    untranslatedPeriodList: grid.sentPeriods
                    onNoPoolsToMove: Notifier.showWarning(qsTr("No available pools to move the backup"))
                }
            }
        }

        CustomGroup {
            width: grid.itemWidth
            NotificationColumn {
                id: notifications
                headerText: qsTr("Notifications")
                // Positions 42 to 51 of a stored policy: each group followed by its copies.
                outcomes: [qsTr("Normal notify"), qsTr("Exception notify"), qsTr("Verify copy"),
                    qsTr("Strategy validity notify"), qsTr("End storage capacity notify")]
            }
        }
    }
}
