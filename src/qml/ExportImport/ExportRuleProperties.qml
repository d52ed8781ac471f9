import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import KSServ 1.0
import customItems 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic

// Adds, clones or changes an export rule: its source (a schedule rule, a policy rule or backups
// chosen by hand), the destination system and the delay.
AdminPropertyPage {
    id: page
    pageName: "Export rule properties"
    title: qsTr("Export rule properties")
    headerText: qsTr("Export rule")
    property var key: 0
    property var systems: ({ ids: [], data: [] })
    property var globalRules: ({ ids: [], data: [] })
    property var strategies: ({ ids: [], data: [] })
    property var strategyRules: ({ ids: [], data: [] })
    readonly property var periodsShown: listOf(KSDb.GetPeriodList, [true])
    readonly property var periodsSent: listOf(KSDb.GetPeriodList, [])
    readonly property alias nameField: nameField
    readonly property alias systemBox: systemBox
    readonly property alias sourceBox: sourceBox
    readonly property alias globalRuleBox: globalRuleBox
    readonly property alias strategyBox: strategyBox
    readonly property alias strategyRuleBox: strategyRuleBox
    readonly property alias delaySwitch: delaySwitch
    readonly property alias delayPeriod: delayPeriod
    readonly property alias runSwitch: runSwitch
    readonly property alias descriptionField: descriptionField

    states: [State { name: "Add" }, State { name: "Clone" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Edit" ? KSDb.UpdateExportRule : KSDb.AddExportRule)

    function listOf(command, args) {
        var r = commands.run(command, args)
        return r.ok && r.value ? r.value : []
    }
    // An id/text list of a command, empty when it failed.
    function idList(args) {
        var r = commands.run(args[0], args.slice(1))
        return r.ok && r.value && r.value.ids ? { ids: r.value.ids, data: r.value.data } : { ids: [], data: [] }
    }
    function chosenKey(list, box) {
        var i = box.getCurrentIndex()
        return i >= 0 && i < list.ids.length ? list.ids[i] : null
    }
    function chooseKey(list, box, id) {
        var i = list.ids.map(String).indexOf(String(id))
        if (i !== -1)
            box.setCurrentIndex(i)
    }
    function loadStrategyRules() {
        var policy = chosenKey(strategies, strategyBox)
        strategyRules = policy === null ? { ids: [], data: [] }
                                        : idList([KSDb.GetExportSourceNameList, "strategy_rules", [policy]])
        strategyRuleBox.setModel(strategyRules.data)
    }

    function set(args) {
        var s = Logic.stateOf(args, ["add", "clone", "edit"])
        if (s === "") {
            console.log("[Warn] ExportRuleProperties: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        state = s === "add" ? "Add" : s === "clone" ? "Clone" : "Edit"
        systems = idList([KSDb.GetExportFQDNNameList])
        systemBox.setModel(systems.data)
        globalRules = idList([KSDb.GetExportSourceNameList, "global_schedule", []])
        globalRuleBox.setModel(globalRules.data)
        strategies = idList([KSDb.GetExportSourceNameList, "backup_strategies", []])
        strategyBox.setModel(strategies.data)
        loadStrategyRules()
        if (s !== "add")
            load(args[1])
        noSystemCheck.start()
    }
    function load(id) {
        key = id
        var r = commands.run(KSDb.GetExportRule, [id])
        if (!r.ok || !r.value)
            return
        var v = r.value
        nameField.setText(v[0])
        var source = Logic.exportSourceOf(v[1], v[2])
        sourceBox.setCurrentText(source)
        if (source === Logic.SOURCES[0]) {
            chooseKey(globalRules, globalRuleBox, v[1])
        } else if (source === Logic.SOURCES[1]) {
            var policy = page.policyOf(v[2])
            if (policy !== "") {
                strategyBox.setCurrentText(policy)
                loadStrategyRules()
                chooseKey(strategyRules, strategyRuleBox, v[2])
            }
        }
        systemBox.setCurrentText(String(v[3]))
        delaySwitch.checked = Logic.hasPeriod(v[4])
        if (delaySwitch.checked)
            delayPeriod.setValue(String(v[4]))
        if (state === "Edit")
            runSwitch.checked = Number(v[5]) === Logic.RUN_STATUS
        descriptionField.setText(v[6] === null || v[6] === undefined ? "" : v[6])
    }
    function policyOf(ruleKey) {
        var name = commands.lookUpValue("SELECT backup_strategies.name FROM backup_strategies, strategy_rules WHERE backup_strategies.strategy_id = strategy_rules.strategy_id AND strategy_rules.id = "
                               + Number(ruleKey), "name")
        return name === undefined || name === null ? "" : String(name)
    }
    function typed() {
        return { name: nameField.text.trim(), hasSystem: systems.ids.length > 0, fqdn: systemBox.currentText,
                 source: sourceBox.currentText, globalRule: chosenKey(globalRules, globalRuleBox),
                 strategyRule: chosenKey(strategyRules, strategyRuleBox), delayOn: delaySwitch.checked,
                 delay: delayPeriod.getValue(), runAfterCreation: runSwitch.checked,
                 description: descriptionField.text }
    }
    // True when the rule was written; a check or a failed command keeps the page.
    function save() {
        var f = typed()
        var refusal = Logic.exportRuleRefusal(f)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("ExportImportLogic", refusal), "", [])
            return false
        }
        var values = Logic.exportRuleValues(f)
        if (state === "Edit") {
            var u = commands.run(KSDb.UpdateExportRule, [key, values])
            if (u.ok)
                closed()
            return u.ok
        }
        var r = commands.run(KSDb.AddExportRule, values)
        if (!r.ok)
            return false
        if (f.runAfterCreation) {
            var reply
            try {
                reply = KSServ.exec(KSServ.MSG_RUN_EXPORT_RULE, [r.value])
            } catch (e) {
                reply = null
            }
            if (!Logic.started(reply))
                console.log("Error happend while starting export rule", r.value)
        }
        closed()
        return true
    }
    onApplyClicked: save()

    Timer {
        id: noSystemCheck
        interval: 1
        onTriggered: if (page.systems.ids.length === 0) {
            Notifier.showWarning(qsTr("No export systems in the system list"), "", [])
            page.closed()
        }
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("Rule name")
        isRequiredField: true
    }
    CustomComboBoxWithLabel {
        id: systemBox
        Layout.fillWidth: true
        label: qsTr("Destination FQDN")
        enabled: page.systems.ids.length > 0
    }
    CustomComboBoxWithLabel {
        id: sourceBox
        Layout.fillWidth: true
        label: qsTr("Backup source")
        model: [qsTr("Global schedule rule"), qsTr("Strategy rule"), qsTr("Any backup copy")]
        untranslatedModel: Logic.SOURCES
        Component.onCompleted: setCurrentIndex(0)
    }
    CustomComboBoxWithLabel {
        id: globalRuleBox
        Layout.fillWidth: true
        label: qsTr("Global schedule rule name")
        visible: sourceBox.currentText === Logic.SOURCES[0]
        enabled: page.globalRules.ids.length > 0
    }
    CustomComboBoxWithLabel {
        id: strategyBox
        Layout.fillWidth: true
        label: qsTr("Strategy name")
        visible: sourceBox.currentText === Logic.SOURCES[1]
        enabled: page.strategies.ids.length > 0
        onSelected: page.loadStrategyRules()
    }
    CustomComboBoxWithLabel {
        id: strategyRuleBox
        Layout.fillWidth: true
        label: qsTr("Strategy rule id : resource : client HWID")
        visible: strategyBox.visible
        enabled: page.strategies.ids.length > 0 && page.strategyRules.ids.length > 0
    }
    CustomSwitchWithLabel {
        id: delaySwitch
        label: qsTr("Delay")
        checked: false
    }
    CustomPeriodWithLabel {
        id: delayPeriod
        Layout.fillWidth: true
        enabled: delaySwitch.checked
        periodList: page.periodsShown
        untranslatedPeriodList: page.periodsSent
    }
    CustomSwitchWithLabel {
        id: runSwitch
        label: qsTr("Run after creation")
        checked: true
        visible: page.state !== "Edit"
    }
    CustomTextAreaWithLabel {
        id: descriptionField
        label: qsTr("Description")
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        customTextArea.placeholder: qsTr("Enter description")
    }
}
