import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "ExportImportLogic.js" as Logic
import "../CatalogueNames.js" as Names

// Adds, clones or changes an import rule: the source system, the local client and pool that take
// the backups in, and how long they are stored.
ExportImportRulePage {
    id: page
    pageName: "Import rule properties"
    title: qsTr("Import rule properties")
    headerText: qsTr("Import rule")
    addCommand: KSDb.AddImportRule
    updateCommand: KSDb.UpdateImportRule
    getCommand: KSDb.GetImportRule
    refusalContext: "ExportImportLogic"
    systemsCommand: KSDb.GetImportFQDNNameList
    systemLabel: qsTr("Source FQDN")
    noSystemsText: qsTr("No import systems in the system list")
    property var clients: ({ ids: [], data: [] })
    property var pools: ({ ids: [], data: [] })
    property var modules: []
    readonly property alias hwidField: hwidField
    readonly property alias clientBox: clientBox
    readonly property alias moduleBox: moduleBox
    readonly property alias poolBox: poolBox
    readonly property alias storeSwitch: store.switchItem
    readonly property alias storePeriod: store.period

    function chosenClient() {
        var i = clientBox.getCurrentIndex()
        return i >= 0 && i < clients.ids.length ? clients.ids[i] : null
    }
    // The chosen client's modules, then "Any".
    function loadModules() {
        var client = chosenClient()
        var r = client === null ? { ok: false } : commands.run(KSDb.GetAvailableModulesByClientId, [client])
        modules = r.ok && r.value ? r.value : []
        moduleBox.setModel(Names.shownNames(modules).concat([qsTr("Any")]), modules.concat(["Any"]))
    }
    function loadLists() {
        clients = idList(KSDb.GetNamesForImport, ["clients", []])
        clientBox.setModel(clients.data)
        pools = idList(KSDb.GetNamesForImport, ["pool_list", []])
        poolBox.setNames(pools.data)
        loadModules()
    }
    function show(v) {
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
        storeSwitch.checked = Logic.hasPeriod(v[7])
        if (storeSwitch.checked)
            storePeriod.setValue(String(v[7]))
        showRule(v[6], v[8])
    }
    function typed() {
        var f = typedRule()
        f.hwid = hwidField.text.trim()
        f.client = chosenClient()
        f.module = moduleBox.currentText
        f.anyModule = moduleBox.currentText === "Any"
        f.pool = pools.ids.length > 0 ? poolBox.currentText : ""
        f.storeOn = storeSwitch.checked
        f.storePeriod = storePeriod.getValue()
        return f
    }
    function save() {
        var f = typed()
        return !refused(Logic.importRuleRefusal(f)) && send(key, Logic.importRuleValues(f))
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
    PeriodSwitch {
        id: store
        label: qsTr("Store period")
        commands: page.commands
    }
}
