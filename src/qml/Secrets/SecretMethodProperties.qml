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
    addCommand: KSDb.AddSecretMethod
    updateCommand: KSDb.UpdateSecretMethod
    getCommand: KSDb.GetSecretMethod
    refusalContext: "SecretLogic"
    property string storageName: ""
    readonly property alias nameField: nameField
    readonly property alias storageBox: storageBox
    readonly property alias tokenField: tokenField
    readonly property alias methodField: methodField
    readonly property alias descriptionField: descriptionField

    function set(args) {
        var s = Logic.methodStateOf(args)
        if (!openAs(s, args))
            return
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
    function show(v) {
        nameField.setText(v[0])
        storageName = String(v[1])
        descriptionField.setText(textOf(v[2]))
        tokenField.setText(v[3])
        methodField.setText(v[4])
    }
    function save() {
        var f = { name: nameField.text.trim(), storage: storageBox.currentText, description: descriptionField.text,
                  token: tokenField.text, method: methodField.text.trim() }
        return !refused(Logic.methodRefusal(f)) && send(key, Logic.methodValues(f))
    }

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
        enabled: !page.editing && model.length > 0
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
    DescriptionArea { id: descriptionField }
}
