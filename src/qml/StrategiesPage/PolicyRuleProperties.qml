import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KsfdExtentionType 1.0
import ".."
import "../dialogs"
import "../RulesPage"
import "PolicyLogic.js" as PolicyLogic
import "../CatalogueNames.js" as Names

// The policy rule editor: adds one or several resources of online clients to a policy, clones a
// rule or edits one. A failing command keeps the page; rules created before it remain.
EditorPage {
    id: root
    formWidth: grid.twoColumnsWidth
    addCommand: KSDb.AddPolicyRule
    updateCommand: KSDb.UpdatePolicyRule
    pageName: "Policy rule properties"
    title: qsTr("Strategy rule properties")

    property var ruleId: 0
    property var policyId: 0
    property var clientIds: []
    property var clientHwids: []
    property int clientId: 0
    property string hwid: ""

    readonly property alias rules: rulesModel
    readonly property alias clientBox: clientBox
    readonly property alias moduleBox: moduleRow.box
    readonly property alias resourceField: resourceRow
    readonly property alias priorityField: extra.priorityField
    readonly property alias normalScriptField: extra.normalScriptRow
    readonly property alias exceptionScriptField: extra.exceptionScriptRow
    readonly property alias restoreScriptField: extra.restoreScriptRow
    readonly property alias moduleSettings: moduleSettings
    readonly property alias ksfdSettings: ksfdSettings

    warningTexts: ({
        "empty resource": qsTr("Resource can`t be empty!"),
        "no modules": qsTr("Current client has no available modules.")
    })


    function set(args) {
        var s = openAs(PolicyLogic.ruleStateOf(args), args)
        if (s === "")
            return
        if (s === "edit") {
            if (!editRowGiven(args))
                return
            ruleId = args[1]
            loadClients(Number(args[2]))
        } else {
            if (s === "add")
                policyId = args[1]
            else
                ruleId = args[1]
            loadClients(-1)
        }
        QmlAsserts.withStackPop(clientIds.length > 0, qsTr("There are no available clients. View is closed."),
                                new Error().stack)
        if (clientIds.length === 0)
            return
        if (s === "add")
            clientChosen(false)
        else
            load()
    }
    // Online clients but the server's own, or the edited rule's client.
    function loadClients(onlyId) {
        var q = onlyId >= 0
            ? "select client_id, hostname, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where client_id = "
              + (isFinite(onlyId) ? Math.floor(onlyId) : 0) + ";"
            : "select client_id, hwid, format('%s (%s)', hostname, hwid) AS cl_hw from clients where client_id != 1 AND "
              + "(now()-last_online)<'" + Authorizer.clientTimeout() + " sec' order by hostname;"
        var c = commands.lookUpColumns(q, ["client_id", "hwid", "cl_hw"])
        clientIds = c.client_id
        clientHwids = c.hwid
        clientBox.setModel(c.cl_hw)
    }
    function clientChosen(byHand) {
        var at = clientBox.getCurrentIndex()
        if (at < 0)
            return
        clientId = Number(clientIds[at])
        hwid = String(clientHwids[at])
        var r = commands.run(KSDb.GetAvailableModulesByClientId, [clientId])
        var modules = r.ok && r.value ? r.value : []
        moduleBox.setModel(Names.shownNames(modules), modules)
        if (moduleBox.model.length > 0)
            moduleChosen()
        else
            moduleSettings.modelClear()
        if (byHand) {
            normalScriptField.text = ""
            exceptionScriptField.text = ""
            restoreScriptField.text = ""
        }
    }
    function moduleChosen() {
        var module = moduleBox.currentText
        moduleSettings.initDefault(module, hwid)
        resourceRow.text = ""
        resourceRow.placeholder = fileSelector.getDefaultPath(module)
    }
    function load() {
        var r = commands.run(KSDb.GetPolicyRule, [ruleId])
        if (!r.ok || !r.value || r.value.length < 10)
            return
        var v = r.value
        policyId = v[0]
        if (!chooseListed(clientBox, clientIds, v[1], qsTr("Current client is unavailable. Editing isn't allowed.")))
            return
        clientChosen(false)
        moduleBox.setCurrentText(v[2])
        resourceRow.text = v[3]
        normalScriptField.text = v[4] || ""
        exceptionScriptField.text = v[5] || ""
        priorityField.setValue(Number(v[6]))
        restoreScriptField.text = v[7] || ""
        moduleSettings.setValues(v[2], v[8], hwid)
        ksfdSettings.setValues(v[9])
        if (editorState === "edit")
            rulesModel.append(currentEntry())
    }

    function currentEntry() {
        return {
            client_name: clientBox.currentText, client_hwid: hwid, client_id: clientId,
            resource_type: moduleBox.currentText, resource: resourceRow.text, NES: normalScriptField.text,
            EES: exceptionScriptField.text, RS: restoreScriptField.text, priority: priorityField.getValue(),
            module_args: (moduleSettings.getValues() || []).join(moduleSettings.separator)
        }
    }
    // The checks of a rule before it is accepted; false after a warning or an error.
    function check() {
        var w = PolicyLogic.ruleWarning({ resource: resourceRow.text, moduleCount: moduleBox.model.length,
                                          policyId: policyId })
        if (w === "policy") {
            Notifier.showError(qsTr("Wrong strategy ID"))
            return false
        }
        return !refused(w)
    }
    function addToList() {
        if (!check())
            return false
        rulesModel.append(currentEntry())
        return true
    }
    function moduleValuesOf(entry) {
        return moduleSettings.modelCount() === 0 || entry.module_args === ""
               ? [] : String(entry.module_args).split(moduleSettings.separator)
    }
    function save() {
        var ksfd = ksfdSettings.getValues() || []
        if (editorState === "edit") {
            if (!check())
                return false
            var e = currentEntry()
            var at = clientBox.getCurrentIndex()
            var u = commands.run(KSDb.UpdatePolicyRule, [ruleId, PolicyLogic.ruleValues(policyId, Number(clientIds[at]), e,
                                                                                  moduleSettings.getValues() || [], ksfd)])
            if (!u.ok)
                return false
            // A write the catalogue refused rolls the whole rule back: the page keeps what was typed.
            if (u.value !== true) {
                Notifier.showWarning(qsTr("The changes of the policy rule were not saved; the rule stays as it was."), "", [])
                return false
            }
            root.closed()
            return true
        }
        if (rulesModel.count === 0 && !addToList())
            return false
        while (rulesModel.count > 0) {
            var entry = rulesModel.get(0)
            var plain = { resource_type: entry.resource_type, resource: entry.resource, NES: entry.NES,
                          EES: entry.EES, RS: entry.RS, priority: entry.priority, module_args: entry.module_args }
            var r = commands.run(KSDb.AddPolicyRule, PolicyLogic.ruleValues(policyId, entry.client_id, plain,
                                                                      moduleValuesOf(plain), ksfd))
            if (!r.ok)
                return false
            // A created rule leaves the list, so a second Apply does not create it twice.
            rulesModel.remove(0)
        }
        root.closed()
        return true
    }
    function openSelector(type) {
        fileSelector.pick(type, hwid, moduleBox.currentText, moduleSettings.getSecretMethod(), clientId)
    }


    ListModel { id: rulesModel }
    ModuleSettings { id: moduleSettings }
    KsfdSettings { id: ksfdSettings; extentionType: KsfdExtentionType.StrategyKsfdExtention }
    RuleFileSelector {
        id: fileSelector
        rows: [resourceRow, normalScriptField, exceptionScriptField, restoreScriptField]
    }

    FormGrid {
        id: grid

        CustomGroup {
            width: grid.itemWidth
            CustomColumnLayout {
                headerText: qsTr("Rule parameters")
                CustomComboBoxWithLabel {
                    id: clientBox
                    label: qsTr("Client")
                    enabled: root.editorState !== "edit"
                    Layout.fillWidth: true
                    onSelected: root.clientChosen(true)
                }
                CustomTextFieldWithLabel {
                    label: qsTr("HWID")
                    text: root.hwid
                    isReadOnly: true
                    visible: false
                    Layout.fillWidth: true
                }
                ResourceTypeRow {
                    id: moduleRow
                    choosable: root.editorState !== "edit"
                    settings: moduleSettings
                    onSelected: root.moduleChosen()
                }
                PathRow {
                    id: resourceRow
                    label: qsTr("Resource")
                    // Marked only where it can be filled in: an edited rule keeps its resource.
                    field.isRequiredField: root.editorState !== "edit"
                    enabled: root.editorState !== "edit" && moduleBox.model.length > 0
                    onPick: root.openSelector(0)
                }
                AddResourceRow {
                    visible: root.editorState !== "edit"
                    enabled: moduleBox.model.length > 0
                    onClicked: root.addToList()
                }
                // A group of its own under the fields, headed as the groups are.
                CustomColumnLayout {
                    headerText: qsTr("List of rules")
                    visible: rulesModel.count > 0
                    Layout.fillWidth: true
                    PendingRulesList {
                        model: rulesModel
                        namesEditable: false
                        detailsShown: false
                        removable: root.editorState !== "edit"
                    }
                }
            }
        }

        RuleExtraGroup {
            id: extra
            width: grid.itemWidth
            capacityShown: false
            clientCapacityShown: false
            cryptoShown: false
            onPick: root.openSelector(type)
        }

        CommonSettingsGroup {
            width: grid.itemWidth
            settings: ksfdSettings
        }
    }
}
