import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "SecretLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames

// Adds or changes a secret storage; its type is fixed once the storage exists.
AdminPropertyPage {
    id: page
    pageName: "Secret storage properties"
    title: qsTr("Secret storage properties")
    headerText: qsTr("Secret storage")
    property var key: 0
    property var types: []
    readonly property alias nameField: nameField
    readonly property alias typeBox: typeBox
    readonly property alias certificateField: certificateField
    readonly property alias descriptionField: descriptionField

    states: [State { name: "Add" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Edit" ? KSDb.UpdateSecretStrorage : KSDb.AddSecretStrorage)

    function set(args) {
        types = commands.lookUp("SELECT description FROM type_secret_storage", "description")
        // Names shown; the catalogue keeps its type names, which the commands send.
        typeBox.setModel(CatalogueNames.settingNames("storage", types), types)
        if (args && args.length === 1 && args[0] === "add") {
            state = "Add"
        } else if (args && args.length === 2 && args[0] === "edit" && Number(args[1]) !== 0) {
            state = "Edit"
            load(args[1])
        } else {
            console.log("[Warn] Secret storage param: unknown args:", JSON.stringify(args))
            closed()
        }
    }
    function load(id) {
        key = id
        var r = commands.run(KSDb.GetSecretStrorage, [id])
        if (!r.ok || !r.value)
            return
        nameField.setText(r.value[0])
        typeBox.setCurrentText(String(r.value[1]))
        certificateField.setText(r.value[2] === null || r.value[2] === undefined ? "" : r.value[2])
        descriptionField.setText(r.value[3] === null || r.value[3] === undefined ? "" : r.value[3])
    }
    function save() {
        var f = { name: nameField.text.trim(), type: typeBox.currentText, cacert: certificateField.text,
                  description: descriptionField.text }
        var refusal = Logic.storageRefusal(f)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("SecretLogic", refusal), "", [])
            return false
        }
        var values = Logic.storageValues(f)
        var r = state === "Edit" ? commands.run(KSDb.UpdateSecretStrorage, [key, values]) : commands.run(KSDb.AddSecretStrorage, values)
        if (r.ok)
            closed()
        return r.ok
    }
    onApplyClicked: save()

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("Secret storage name")
        placeholdertext: qsTr("Name")
        isRequiredField: true
    }
    CustomComboBoxWithLabel {
        id: typeBox
        Layout.fillWidth: true
        label: qsTr("Secret storage type")
        enabled: page.state !== "Edit" && page.types.length > 0
    }
    CustomTextAreaWithLabel {
        id: certificateField
        Layout.fillWidth: true
        Layout.preferredHeight: 5 * GuiConfig.style.itemHeight
        label: qsTr("CA certificate")
        customTextArea.placeholder: qsTr("Copy the contents of the CA certificate file if it is needed")
        customTextArea.wrapMode: TextEdit.Wrap
    }
    CustomTextAreaWithLabel {
        id: descriptionField
        label: qsTr("Description")
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        customTextArea.placeholder: qsTr("Enter description")
    }
}
