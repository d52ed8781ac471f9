import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KsfdExtentionType 1.0
import "../.."
import "../../dialogs"
import "../../RulesPage"
import "../PolicyLogic.js" as PolicyLogic
import "../../CatalogueNames.js" as Names

// Several rules of one module at once: adds prepared resources to a policy, or gives several
// policy rules the same scripts, priority and settings. The rules' current values are not read.
EditorPage {
    id: root
    addCommand: KSDb.AddPreparedResourcesToStrategy
    updateCommand: KSDb.MultiUpdatePolicyRule
    pageName: "Rules for several resources"
    title: qsTr("Multi strategy rule properties")

    property var policyId: 0
    property var keys: []
    property var modules: []
    property var resources: []
    readonly property string module: modules.length > 0 ? String(modules[0]) : ""
    readonly property alias priorityField: priorityField
    readonly property alias normalScriptField: normalScriptField
    readonly property alias exceptionScriptField: exceptionScriptField
    readonly property alias restoreScriptField: restoreScriptField
    readonly property alias moduleSettings: moduleSettings
    readonly property alias moduleBox: moduleField
    readonly property alias ksfdSettings: ksfdSettings

    function set(args) {
        var s = openAs(PolicyLogic.multiStateOf(args), args)
        if (s === "")
            return
        policyId = args[1]
        keys = args[2] || []
        modules = args[3] || []
        resources = s === "add" ? (args[4] || []) : []
        moduleField.setModel(module === "" ? [] : [Names.shownName(module)], module === "" ? [] : [module])
        if (module !== "")
            moduleSettings.initDefault(module)
    }
    function save() {
        if (module === "") {
            Notifier.showWarning(qsTr("Resource type cannot be empty!"))
            return false
        }
        if (Number(policyId) === 0) {
            Notifier.showError(qsTr("Wrong strategy ID"))
            return false
        }
        var settings = moduleSettings.getValues() || []
        var common = ksfdSettings.getValues() || []
        var scripts = [normalScriptField.text, exceptionScriptField.text, restoreScriptField.text, priorityField.getValue(),
                       settings, common]
        var r = editorState === "edit" ? commands.run(KSDb.MultiUpdatePolicyRule, [[keys, module].concat(scripts)])
                                       : commands.run(KSDb.AddPreparedResourcesToStrategy,
                                                      [[policyId, keys, modules, resources].concat(scripts)])
        if (!r.ok)
            return false
        // After an add the prepared-resources list goes too, back to the policy's rules.
        if (editorState === "add")
            PolicyLogic.closeWithPageBelow(root, root.StackView.view, root.StackView.index, StackView.DontLoad)
        else
            root.closed()
        return true
    }

    ModuleSettings { id: moduleSettings }
    KsfdSettings { id: ksfdSettings; extentionType: KsfdExtentionType.StrategyKsfdExtention }

    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Rules parameters")
            // Fixed by the rules chosen: a locked box, its "⋮" inside it as on the other rule editors.
            ResourceTypeRow {
                id: moduleField
                choosable: false
                settings: moduleSettings
            }
            CustomReadonlyParameter {
                // A count, not a key: "Rules: 1" read like a rule's id.
                label: root.editorState === "edit" ? qsTr("Rules chosen") : qsTr("Resources chosen")
                text: String(root.keys.length)
                underlineVisible: false
                Layout.fillWidth: true
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Extra rule parameters")
            CustomSpinBoxWithLabel {
                id: priorityField
                label: qsTr("Priority")
                min: 100
                max: 999999
                value: 100
                Layout.fillWidth: true
            }
            CustomTextFieldWithLabel { id: normalScriptField; label: qsTr("Normal script"); placeholdertext: qsTr("Path..."); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: exceptionScriptField; label: qsTr("Exception script"); placeholdertext: qsTr("Path..."); Layout.fillWidth: true }
            CustomTextFieldWithLabel { id: restoreScriptField; label: qsTr("Restore script"); placeholdertext: qsTr("Path..."); Layout.fillWidth: true }
        }
    }
    CommonSettingsGroup {
        Layout.fillWidth: true
        settings: ksfdSettings
    }
}
