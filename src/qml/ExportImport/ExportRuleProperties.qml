import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "ExportImportLogic.js" as Logic

// Adds, clones or changes an export rule: its source (a schedule rule, a policy rule or backups
// chosen by hand), the destination system and the delay.
ExportImportRulePage {
    id: page
    pageName: "Export rule properties"
    title: qsTr("Export rule properties")
    headerText: qsTr("Export rule")
    addCommand: KSDb.AddExportRule
    updateCommand: KSDb.UpdateExportRule
    getCommand: KSDb.GetExportRule
    refusalContext: "ExportImportLogic"
    systemsCommand: KSDb.GetExportFQDNNameList
    systemLabel: qsTr("Destination FQDN")
    noSystemsText: qsTr("No export systems in the system list")
    property var globalRules: ({ ids: [], data: [] })
    property var strategies: ({ ids: [], data: [] })
    property var strategyRules: ({ ids: [], data: [] })
    readonly property alias sourceBox: sourceBox
    readonly property alias globalRuleBox: globalRuleBox
    readonly property alias strategyBox: strategyBox
    readonly property alias strategyRuleBox: strategyRuleBox
    readonly property alias delaySwitch: delay.switchItem
    readonly property alias delayPeriod: delay.period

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
                                        : idList(KSDb.GetExportSourceNameList, ["strategy_rules", [policy]])
        strategyRuleBox.setModel(strategyRules.data)
    }
    function loadLists() {
        globalRules = idList(KSDb.GetExportSourceNameList, ["global_schedule", []])
        globalRuleBox.setModel(globalRules.data)
        strategies = idList(KSDb.GetExportSourceNameList, ["backup_strategies", []])
        strategyBox.setModel(strategies.data)
        loadStrategyRules()
    }
    function show(v) {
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
        showRule(v[5], v[6])
    }
    function policyOf(ruleKey) {
        var name = commands.lookUpValue("SELECT backup_strategies.name FROM backup_strategies, strategy_rules WHERE backup_strategies.strategy_id = strategy_rules.strategy_id AND strategy_rules.id = "
                               + Number(ruleKey), "name")
        return name === undefined || name === null ? "" : String(name)
    }
    function typed() {
        var f = typedRule()
        f.source = sourceBox.currentText
        f.globalRule = chosenKey(globalRules, globalRuleBox)
        f.strategyRule = chosenKey(strategyRules, strategyRuleBox)
        f.delayOn = delaySwitch.checked
        f.delay = delayPeriod.getValue()
        return f
    }
    // True when the rule was written; a check or a failed command keeps the page.
    function save() {
        var f = typed()
        return !refused(Logic.exportRuleRefusal(f)) && send(key, Logic.exportRuleValues(f), function (id) {
            if (!editing && f.runAfterCreation)
                starter.start(id)
        })
    }

    ExportRuleStarter { id: starter }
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
    PeriodSwitch {
        id: delay
        label: qsTr("Delay")
        commands: page.commands
    }
}
