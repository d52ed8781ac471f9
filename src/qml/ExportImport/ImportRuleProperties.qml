import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic
import "../CatalogueNames.js" as Names

// Adds, clones or changes an import rule: the source system, the local client and pool that take
// the backups in, and how long they are stored.
AdminPropertyPage {
    id: page
    pageName: "Import rule properties"
    title: qsTr("Import rule properties")
    headerText: qsTr("Import rule")
    property var key: 0
    property var systems: ({ ids: [], data: [] })
    property var clients: ({ ids: [], data: [] })
    property var pools: ({ ids: [], data: [] })
    property var modules: []
    readonly property var periodsShown: listOf(KSDb.GetPeriodList, [true])
    readonly property var periodsSent: listOf(KSDb.GetPeriodList, [])
    readonly property alias nameField: nameField
    readonly property alias systemBox: systemBox
    readonly property alias hwidField: hwidField
    readonly property alias clientBox: clientBox
    readonly property alias moduleBox: moduleBox
    readonly property alias poolBox: poolBox
    readonly property alias storeSwitch: storeSwitch
    readonly property alias storePeriod: storePeriod
    readonly property alias runSwitch: runSwitch
    readonly property alias descriptionField: descriptionField

    states: [State { name: "Add" }, State { name: "Clone" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Edit" ? KSDb.UpdateImportRule : KSDb.AddImportRule)

    function listOf(command, args) {
        var r = commands.run(command, args)
        return r.ok && r.value ? r.value : []
    }
    function idList(command, args) {
        var r = commands.run(command, args)
        return r.ok && r.value && r.value.ids ? { ids: r.value.ids, data: r.value.data } : { ids: [], data: [] }
    }
    function chosenClient() {
        var i = clientBox.getCurrentIndex()
        return i >= 0 && i < clients.ids.length ? clients.ids[i] : null
    }
    // The chosen client's modules, then "Any".
    function loadModules() {
        var client = chosenClient()
        modules = client === null ? [] : listOf(KSDb.GetAvailableModulesByClientId, [client])
        moduleBox.setModel(Names.shownNames(modules).concat([qsTr("Any")]), modules.concat(["Any"]))
    }

    function set(args) {
        var s = Logic.stateOf(args, ["add", "clone", "edit"])
        if (s === "") {
            console.log("[Warn] ImportRuleProperties: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        state = s === "add" ? "Add" : s === "clone" ? "Clone" : "Edit"
        systems = idList(KSDb.GetImportFQDNNameList, [])
        systemBox.setModel(systems.data)
        clients = idList(KSDb.GetNamesForImport, ["clients", []])
        clientBox.setModel(clients.data)
        pools = idList(KSDb.GetNamesForImport, ["pool_list", []])
        poolBox.setModel(pools.data)
        loadModules()
        if (s !== "add")
            load(args[1])
        noSystemCheck.start()
    }
    function load(id) {
        key = id
        var r = commands.run(KSDb.GetImportRule, [id])
        if (!r.ok || !r.value)
            return
        var v = r.value
        nameField.setText(v[0])
        systemBox.setCurrentText(String(v[1]))
        hwidField.setText(v[2] === null || v[2] === undefined ? "" : String(v[2]))
        var i = clients.ids.map(String).indexOf(String(v[4]))
        if (i !== -1) {
            clientBox.setCurrentIndex(i)
            loadModules()
        }
        moduleBox.setCurrentText(v[3] === null || v[3] === undefined || String(v[3]) === "" ? "Any" : String(v[3]))
        poolBox.setCurrentText(String(v[5]))
        if (state === "Edit")
            runSwitch.checked = Number(v[6]) === Logic.RUN_STATUS
        storeSwitch.checked = Logic.hasPeriod(v[7])
        if (storeSwitch.checked)
            storePeriod.setValue(String(v[7]))
        descriptionField.setText(v[8] === null || v[8] === undefined ? "" : v[8])
    }
    function typed() {
        return { name: nameField.text.trim(), hasSystem: systems.ids.length > 0, fqdn: systemBox.currentText,
                 hwid: hwidField.text.trim(), client: chosenClient(), module: moduleBox.currentText,
                 anyModule: moduleBox.currentText === "Any", pool: pools.ids.length > 0 ? poolBox.currentText : "",
                 runAfterCreation: runSwitch.checked, storeOn: storeSwitch.checked,
                 storePeriod: storePeriod.getValue(), description: descriptionField.text }
    }
    function save() {
        var f = typed()
        var refusal = Logic.importRuleRefusal(f)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("ExportImportLogic", refusal), "", [])
            return false
        }
        var values = Logic.importRuleValues(f)
        var r = state === "Edit" ? commands.run(KSDb.UpdateImportRule, [key, values]) : commands.run(KSDb.AddImportRule, values)
        if (r.ok)
            closed()
        return r.ok
    }
    onApplyClicked: save()

    Timer {
        id: noSystemCheck
        interval: 1
        onTriggered: if (page.systems.ids.length === 0) {
            Notifier.showWarning(qsTr("No import systems in the system list"), "", [])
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
        label: qsTr("Source FQDN")
        enabled: page.systems.ids.length > 0
    }
    CustomTextFieldWithLabel {
        id: hwidField
        Layout.fillWidth: true
        label: qsTr("Source client HWID")
    }
    CustomComboBoxWithLabel {
        id: clientBox
        Layout.fillWidth: true
        label: qsTr("Client")
        enabled: page.clients.ids.length > 0
        onSelected: page.loadModules()
    }
    CustomComboBoxWithLabel {
        id: moduleBox
        Layout.fillWidth: true
        label: qsTr("Resource type")
    }
    CustomComboBoxWithLabel {
        id: poolBox
        Layout.fillWidth: true
        label: qsTr("Pool")
        enabled: page.pools.ids.length > 0
    }
    CustomSwitchWithLabel {
        id: storeSwitch
        label: qsTr("Store period")
        checked: false
    }
    CustomPeriodWithLabel {
        id: storePeriod
        Layout.fillWidth: true
        enabled: storeSwitch.checked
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
