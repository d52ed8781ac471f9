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
    addCommand: KSDb.AddEISystem
    updateCommand: KSDb.UpdateEISystem
    getCommand: KSDb.GetEISystem
    refusalContext: "ExportImportLogic"
    readonly property alias typeBox: typeBox
    readonly property alias fqdnField: fqdnField
    readonly property alias hwidField: hwidField
    readonly property alias descriptionField: descriptionField

    function set(args) {
        var s = Logic.stateOf(args, ["add", "edit"])
        if (openAs(s, args) && s === "edit")
            load(args[1])
    }
    function show(v) {
        fqdnField.setText(v[0])
        typeBox.setCurrentText(String(v[1]))
        hwidField.setText(v[2])
        descriptionField.setText(textOf(v[3]))
    }
    function typed() {
        return { fqdn: fqdnField.text.trim(), type: typeBox.currentText, hwid: hwidField.text.trim(),
                 description: descriptionField.text }
    }
    // True when the command ran; a check or a failed command keeps the page.
    function save() {
        var f = typed()
        return !refused(Logic.systemRefusal(f)) && send(key, Logic.systemValues(f))
    }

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
    DescriptionArea { id: descriptionField }
}
