import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "../dialogs"
import "../RulesPage"
import "PlanLogic.js" as PlanLogic
import "../CatalogueNames.js" as Names

// A disaster-recovery plan: an online client, one of its resources and where to restore it.
// Editing stores only autorun, priority and description.
AdminPropertyPage {
    id: root
    pageName: "Disaster recovery plan properties"
    title: qsTr("Disaster recovery plan properties")
    headerText: qsTr("Disaster recovery plan")
    property var planId: undefined
    // The stored check status, sent back unchanged by an edit.
    property var checkStatus: undefined
    property var clientIds: []
    property var clientHwids: []
    property var clientTexts: []
    property string hwid: ""
    property var modules: []
    property string pendingModule: ""
    property int selectorField: 0
    readonly property alias clientBox: clientBox
    readonly property alias moduleBox: moduleBox
    readonly property alias resourceField: resourceRow.field
    readonly property alias destinationField: destinationRow.field
    readonly property alias autorunSwitch: autorun
    readonly property alias prioritySpin: priority
    readonly property alias descriptionArea: description
    readonly property alias lockedLine: locked
    addCommand: KSDb.AddDisaterRecoveryPlan
    updateCommand: KSDb.UpdateDisaterRecoveryPlan
    refusalContext: "DisasterRecoveryPlanProperties"

    function loadClients() {
        var q = "SELECT client_id, hwid, format('%s (%s)', hostname, hwid) AS cl_hw FROM clients WHERE client_id <> 1 "
                + "AND (now() - last_online) < '" + Number(Authorizer.clientTimeout()) + " sec' ORDER BY client_id"
        clientIds = commands.lookUp(q, "client_id")
        clientHwids = commands.lookUp(q, "hwid")
        clientTexts = commands.lookUp(q, "cl_hw")
        clientBox.setModel(clientTexts)
    }
    function set(args) {
        loadClients()
        if (clientIds.length === 0) {
            Notifier.showWarning(qsTr("There are no available clients. View is closed."), "", [])
            root.closed()
            return
        }
        if (openAs(PlanLogic.stateOf(args), args) === "")
            return
        if (editorState === "add") {
            var client = PlanLogic.filterValue(args[1], "client")
            var module = PlanLogic.filterValue(args[1], "resource_type")
            pendingModule = module === undefined ? "" : String(module)
            chooseClient(client === undefined ? 0 : clientIds.map(String).indexOf(String(client)))
            return
        }
        planId = args[1]
        var r = commands.run(KSDb.GetDisaterRecoveryPlan, [planId])
        if (!r.ok || !r.value) {
            root.closed()
            return
        }
        var v = r.value
        if (editorState === "edit")
            checkStatus = v[4]
        var at = clientIds.map(String).indexOf(String(v[0]))
        if (editorState === "edit" && at < 0) {
            Notifier.showWarning(qsTr("Current client is unavailable. Editing isn't allowed."), "", [])
            root.closed()
            return
        }
        pendingModule = String(v[1])
        chooseClient(Math.max(at, 0))
        resourceRow.text = v[2]
        destinationRow.text = v[3]
        autorun.checked = !!v[5]
        priority.forceValue(Number(v[6]))
        description.setText(v[7] === null || v[7] === undefined ? "" : String(v[7]))
    }
    function chooseClient(index) {
        if (index < 0 || index >= clientIds.length)
            index = 0
        clientBox.setCurrentIndex(index)
        hwid = String(clientHwids[index])
        var r = commands.run(KSDb.GetAvailableModulesByClientId, [Number(clientIds[index])])
        modules = r.ok && r.value ? r.value : []
        moduleBox.setModel(Names.shownNames(modules), modules)
        if (modules.length > 0) {
            moduleBox.setCurrentText(pendingModule !== "" && modules.indexOf(pendingModule) !== -1 ? pendingModule : modules[0])
            pendingModule = ""
            moduleChosen()
        }
    }
    function moduleChosen() {
        resourceRow.text = ""
        destinationRow.text = ""
        var path = selector.getDefaultPath(moduleBox.currentText)
        resourceRow.field.placeholdertext = path
        destinationRow.field.placeholdertext = path
    }
    function pick(field) {
        selectorField = field
        var path = field === 0 ? resourceRow.text : destinationRow.text
        selector.show(hwid, moduleBox.currentText, selector.convertToDirPath(path), field === 0)
    }
    function save() {
        if (refused(PlanLogic.refusal(modules.length, resourceRow.text, destinationRow.text)))
            return false
        var at = clientBox.getCurrentIndex()
        var values = PlanLogic.planValues(clientIds[Math.max(at, 0)], moduleBox.currentText, resourceRow.text,
                                          destinationRow.text, autorun.checked, priority.getValue(), description.text,
                                          checkStatus)
        return send(planId, values)
    }

    FilesSelectorDialog {
        id: selector
        onAccepted: (root.selectorField === 0 ? resourceRow : destinationRow).text = get()
    }
    // Says why the greyed fields of an edited plan are greyed.
    PageNotice {
        id: locked
        objectName: "lockedFields"
        visible: root.editorState === "edit"
        notice: qsTr("Only autorun, priority and description of an existing plan can be changed.")
    }
    CustomComboBoxWithLabel {
        id: clientBox
        Layout.fillWidth: true
        label: qsTr("Client")
        enabled: root.editorState !== "edit"
        onSelected: root.chooseClient(root.clientTexts.indexOf(text))
    }
    CustomComboBoxWithLabel {
        id: moduleBox
        Layout.fillWidth: true
        label: qsTr("Resource type")
        enabled: root.modules.length > 0 && root.editorState !== "edit"
        onSelected: root.moduleChosen()
    }
    PathRow {
        id: resourceRow
        field.isRequiredField: true
        label: qsTr("Resource")
        enabled: root.editorState !== "edit"
        onPick: root.pick(0)
    }
    PathRow {
        id: destinationRow
        field.isRequiredField: true
        label: qsTr("Resource to destination")
        enabled: root.editorState !== "edit"
        onPick: root.pick(1)
    }
    CustomSwitchWithLabel {
        id: autorun
        label: qsTr("Autorun")
        checked: true
    }
    CustomSpinBoxWithLabel {
        id: priority
        Layout.fillWidth: true
        label: qsTr("Priority")
        min: 100
        max: 1000
        value: 100
    }
    CustomTextAreaWithLabel {
        id: description
        label: qsTr("Description")
        Layout.fillWidth: true
    }
}
