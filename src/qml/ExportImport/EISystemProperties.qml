import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic
import "../CatalogueNames.js" as Names

// Adds or changes a remote system: its role, the FQDN and HWID of its server.
AdminPropertyPage {
    id: page
    pageName: "Export/import system properties"
    title: qsTr("Export/import system properties")
    headerText: qsTr("Remote system")
    property var key: 0
    readonly property alias typeBox: typeBox
    readonly property alias fqdnField: fqdnField
    readonly property alias hwidField: hwidField
    readonly property alias descriptionField: descriptionField

    states: [State { name: "Add" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Edit" ? KSDb.UpdateEISystem : KSDb.AddEISystem)

    function set(args) {
        var s = Logic.stateOf(args, ["add", "edit"])
        if (s === "") {
            console.log("[Warn] EISystemProperties: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        state = s === "add" ? "Add" : "Edit"
        if (s === "edit")
            load(args[1])
    }
    function load(id) {
        key = id
        var r = commands.run(KSDb.GetEISystem, [id])
        if (!r.ok || !r.value)
            return
        fqdnField.setText(r.value[0])
        typeBox.setCurrentText(String(r.value[1]))
        hwidField.setText(r.value[2])
        descriptionField.setText(r.value[3] === null || r.value[3] === undefined ? "" : r.value[3])
    }
    function typed() {
        return { fqdn: fqdnField.text.trim(), type: typeBox.currentText, hwid: hwidField.text.trim(),
                 description: descriptionField.text }
    }
    // True when the command ran; a check or a failed command keeps the page.
    function save() {
        var f = typed()
        var refusal = Logic.systemRefusal(f)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("ExportImportLogic", refusal), "", [])
            return false
        }
        var values = Logic.systemValues(f)
        var r = state === "Edit" ? commands.run(KSDb.UpdateEISystem, [key, values]) : commands.run(KSDb.AddEISystem, values)
        if (r.ok)
            closed()
        return r.ok
    }
    onApplyClicked: save()

    CustomComboBoxWithLabel {
        id: typeBox
        Layout.fillWidth: true
        label: qsTr("Operation type")
        model: Names.shownNames(untranslatedModel)
        untranslatedModel: ["Export", "Import"]
        Component.onCompleted: setCurrentIndex(0)
    }
    CustomTextFieldWithLabel {
        id: fqdnField
        Layout.fillWidth: true
        label: qsTr("FQDN")
        isRequiredField: true
    }
    CustomTextFieldWithLabel {
        id: hwidField
        Layout.fillWidth: true
        label: qsTr("HWID")
        isRequiredField: true
    }
    CustomTextAreaWithLabel {
        id: descriptionField
        label: qsTr("Description")
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        customTextArea.placeholder: qsTr("Enter description")
    }
}
