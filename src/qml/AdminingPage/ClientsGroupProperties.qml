import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// Adds or changes a client group; group 1 keeps its name.
AddEditPropertyPage {
    id: page
    pageName: "Client group properties"
    title: qsTr("Client group properties")
    property var groupId: 0
    property var defaults: ({ shared: false, clustered: false, launchAttempts: 0 })
    addCommand: KSDb.AddClientGroups
    updateCommand: KSDb.UpdateClientGroups
    logName: "ClientsGroupProperties"

    function load(id) {
        groupId = id
        var r = commands.run(KSDb.GetClientGroups, [id])
        if (!r.ok || !r.value)
            return
        var v = r.value
        nameField.setText(v[0])
        sharedField.checked = v[1] === true
        clusteredField.checked = v[2] === true
        backgroundField.setText(v[3])
        fontField.setText(v[4])
        launchField.setValue(v[5])
        descriptionField.setText(v[6] === undefined || v[6] === null ? "" : v[6])
    }
    function typed() {
        return { name: nameField.text, shared: sharedField.checked, clustered: clusteredField.checked,
                 font: fontField.text, background: backgroundField.text, launchAttempts: launchField.getValue(),
                 description: descriptionField.text }
    }
    function apply() {
        var f = typed()
        if (f.name === "") {
            Notifier.showWarning(qsTr("Client group name field can't be empty!"), "", [])
            return
        }
        var values = Logic.clientGroupValues(f)
        save(values, [groupId, values])
    }

    Component.onCompleted: {
        var res = ResourceContainer.createSqlQueryResource("SELECT column_name, column_default FROM information_schema.columns WHERE (table_schema, table_name) = ('public', 'client_groups') AND (column_name = 'clustered' OR column_name = 'shared' OR column_name = 'launch_attempts_limit') ORDER BY column_name")
        if (res) {
            defaults = Logic.clientGroupDefaults(res.get(["column_name"]), res.get(["column_default"]))
            ResourceContainer.remove(res.id())
        }
        sharedField.checked = defaults.shared
        clusteredField.checked = defaults.clustered
        launchField.setValue(defaults.launchAttempts)
    }

    CustomTextFieldWithLabel {
        id: nameField
        Layout.fillWidth: true
        label: qsTr("Client group's name:")
        isRequiredField: true
        enabled: Number(page.groupId) !== 1
    }
    CustomSwitchWithLabel {
        id: sharedField
        Layout.fillWidth: true
        label: qsTr("Shared group:")
    }
    CustomSwitchWithLabel {
        id: clusteredField
        Layout.fillWidth: true
        label: qsTr("Clustered group:")
        onToggled: launchField.setValue(page.defaults.launchAttempts)
    }
    CustomSpinBoxWithLabel {
        id: launchField
        Layout.fillWidth: true
        visible: clusteredField.checked
        label: qsTr("Task relaunch attempts number in case of errors:")
        min: 0
        max: 999
    }
    CustomTextFieldWithLabel {
        id: fontField
        Layout.fillWidth: true
        visible: false
        label: qsTr("Font color:")
        text: "#000000"
    }
    CustomTextFieldWithLabel {
        id: backgroundField
        Layout.fillWidth: true
        visible: false
        label: qsTr("Background color:")
        text: "#FFFFFF"
    }
    DescriptionArea { id: descriptionField }
}
