import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../EditorState.js" as EditorState

// Adds a client by host and hardware id, or changes a client's settings.
AdminPropertyPage {
    id: page
    pageName: "Client properties"
    title: qsTr("Client properties")
    property var clientId: 0
    property alias unlimited: settings.unlimited
    readonly property alias settings: settings
    addCommand: KSDb.AddClient
    updateCommand: KSDb.UpdateClientSettings

    function set(args) {
        if (openAs(EditorState.addOrEdit(args, 1, 2), args) === "edit")
            load(args[1])
    }
    function load(id) {
        clientId = id
        settings.load(id)
    }
    function typed() {
        var f = settings.typed()
        f.host = hostField.text
        f.hwid = hwidField.text
        return f
    }
    function save() {
        var f = typed()
        if (adding && (f.host === "" || f.hwid === "")) {
            warn(qsTr("Host and HWID fields can't be empty!"))
            return
        }
        if (!adding && !settings.capacityField.isTextOk()) {
            warn(qsTr("Storage capacity can't be empty!"))
            return
        }
        saveWith(adding ? [f.host, f.hwid, f.group, f.pool, f.description] : settings.args(clientId))
    }

    CustomTextFieldWithLabel {
        id: hostField
        Layout.fillWidth: true
        visible: page.adding
        label: qsTr("Host:")
        isRequiredField: true
    }
    CustomTextFieldWithLabel {
        id: hwidField
        Layout.fillWidth: true
        visible: page.adding
        label: qsTr("HWID:")
        isRequiredField: true
    }
    ClientSettingsColumn {
        id: settings
        commands: page.commands
        adding: page.adding
        groupsQuery: "SELECT name FROM client_groups"
        labels: [qsTr("Group:"), qsTr("LS pools:"), qsTr("Local schedule:"), qsTr("Restriction list:"),
                 qsTr("Client-side backup:"), qsTr("Client-side restore:"), qsTr("Storage capacity:")]
    }
}
