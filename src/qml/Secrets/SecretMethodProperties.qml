import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "SecretLogic.js" as Logic

// Adds, clones or changes a secret method. The token goes straight from the command's answer
// into its field and back; a session without the super-user role reads only the mask.
AdminPropertyPage {
    id: page
    pageName: "Secret method properties"
    title: qsTr("Secret method properties")
    headerText: qsTr("Secret method")
    property var key: 0
    property string storageName: ""
    readonly property alias nameField: nameField
    readonly property alias storageBox: storageBox
    readonly property alias tokenField: tokenField
    readonly property alias methodField: methodField
    readonly property alias descriptionField: descriptionField

    states: [State { name: "Add" }, State { name: "Clone" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Edit" ? KSDb.UpdateSecretMethod : KSDb.AddSecretMethod)

    function set(args) {
        var s = Logic.methodStateOf(args)
        if (s === "") {
            console.log("[Warn] SecretMethodProperties: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        state = s === "add" ? "Add" : s === "clone" ? "Clone" : "Edit"
        if (s === "add")
            storageName = args.length > 1 && args[1] ? String(args[1]) : ""
        else
            load(args[1])
        var names = storageName !== "" ? [storageName] : commands.lookUp("SELECT name FROM secret_storages ", "name")
        storageBox.setModel(names)
        if (names.length === 0) {
            Notifier.showWarning(qsTr("There are no secrets storages. View is closed."), "", [])
            closed()
        }
    }
    function load(id) {
        key = id
        var r = commands.run(KSDb.GetSecretMethod, [id])
        if (!r.ok || !r.value)
            return
        nameField.setText(r.value[0])
        storageName = String(r.value[1])
        descriptionField.setText(r.value[2] === null || r.value[2] === undefined ? "" : r.value[2])
        tokenField.setText(r.value[3])
        methodField.setText(r.value[4])
    }
    function save() {
        var f = { name: nameField.text.trim(), storage: storageBox.currentText, description: descriptionField.text,
                  token: tokenField.text, method: methodField.text.trim() }
        var refusal = Logic.methodRefusal(f)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("SecretLogic", refusal), "", [])
            return false
        }
        var values = Logic.methodValues(f)
        var r = state === "Edit" ? commands.run(KSDb.UpdateSecretMethod, [key, values]) : commands.run(KSDb.AddSecretMethod, values)
        if (r.ok)
            closed()
        return r.ok
    }
    onApplyClicked: save()

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("Secret method name")
        placeholdertext: qsTr("Name")
        isRequiredField: true
    }
    CustomComboBoxWithLabel {
        id: storageBox
        Layout.fillWidth: true
        label: qsTr("Secret storage name")
        enabled: page.state !== "Edit" && model.length > 0
    }
    CustomTextFieldWithLabel {
        id: tokenField
        Layout.fillWidth: true
        label: qsTr("Token")
        placeholdertext: qsTr("Token data")
        isRequiredField: true
        isReadOnly: !Authorizer.isSuperUser()
    }
    CustomTextFieldWithLabel {
        id: methodField
        Layout.fillWidth: true
        label: qsTr("Secret method")
        placeholdertext: qsTr("Path...")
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
