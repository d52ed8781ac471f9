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
    addCommand: KSDb.AddSecretStrorage
    updateCommand: KSDb.UpdateSecretStrorage
    getCommand: KSDb.GetSecretStrorage
    refusalContext: "SecretLogic"
    property var types: []
    readonly property alias nameField: nameField
    readonly property alias typeBox: typeBox
    readonly property alias certificateField: certificateField
    readonly property alias descriptionField: descriptionField

    function set(args) {
        types = commands.lookUp("SELECT description FROM type_secret_storage", "description")
        // Names shown; the catalogue keeps its type names, which the commands send.
        typeBox.setModel(CatalogueNames.settingNames("storage", types), types)
        var s = args && args.length === 1 && args[0] === "add" ? "add"
              : args && args.length === 2 && args[0] === "edit" && Number(args[1]) !== 0 ? "edit" : ""
        if (openAs(s, args) && s === "edit")
            load(args[1])
    }
    function show(v) {
        nameField.setText(v[0])
        typeBox.setCurrentText(String(v[1]))
        certificateField.setText(textOf(v[2]))
        descriptionField.setText(textOf(v[3]))
    }
    function save() {
        var f = { name: nameField.text.trim(), type: typeBox.currentText, cacert: certificateField.text,
                  description: descriptionField.text }
        return !refused(Logic.storageRefusal(f)) && send(key, Logic.storageValues(f))
    }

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
        enabled: !page.editing && page.types.length > 0
    }
    CustomTextAreaWithLabel {
        id: certificateField
        Layout.fillWidth: true
        Layout.preferredHeight: 5 * GuiConfig.style.itemHeight
        label: qsTr("CA certificate")
        customTextArea.placeholder: qsTr("Copy the contents of the CA certificate file if it is needed")
        customTextArea.wrapMode: TextEdit.Wrap
    }
    DescriptionArea { id: descriptionField }
}
