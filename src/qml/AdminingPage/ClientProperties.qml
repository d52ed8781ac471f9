import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as Names

// Adds a client by host and hardware id, or changes a client's settings.
AdminPropertyPage {
    id: page
    pageName: "Client properties"
    title: qsTr("Client properties")
    property var clientId: 0
    readonly property bool adding: state === "Add"
    property bool unlimited: !Names.capacityLimited(ResourceContainer, "clients_capacity_limits")
    // The quota as loaded: while limits are off the field only says so, and Apply keeps the quota.
    property var storedCapacity: 0

    states: [State { name: "Add" }, State { name: "Edit" }]
    applyEnabled: allowed(adding ? KSDb.AddClient : KSDb.UpdateClientSettings)

    function set(args) {
        if (args && args.length === 1 && args[0] === "add") {
            state = "Add"
        } else if (args && args.length === 2 && args[0] === "edit") {
            state = "Edit"
            load(args[1])
        } else {
            console.log("[Warn] ClientProperties: unknown args:", JSON.stringify(args))
            closed()
        }
    }
    function load(id) {
        clientId = id
        var r = commands.run(KSDb.GetClientSettings, [id])
        if (!r.ok || !r.value)
            return
        var v = r.value
        groupField.setCurrentText(String(v[0]))
        descriptionField.setText(v[1] === undefined || v[1] === null ? "" : v[1])
        poolField.setCurrentText(String(v[2]))
        localSchedule.checked = v[3] === true
        restrictionList.checked = v[4] === true
        clientSideBackup.checked = v[5] === true
        clientSideRestore.checked = v[6] === true
        storedCapacity = v[7]
        capacityField.setValue(v[7])
    }
    function typed() {
        return { host: hostField.text, hwid: hwidField.text, group: groupField.currentText, pool: poolField.currentText,
                 description: descriptionField.text, localSchedule: localSchedule.checked,
                 restrictionList: restrictionList.checked, clientSideBackup: clientSideBackup.checked,
                 clientSideRestore: clientSideRestore.checked, capacity: capacityField.getValue(), unlimited: unlimited,
                 storedCapacity: storedCapacity }
    }
    function apply() {
        var f = typed()
        var r
        if (adding) {
            if (f.host === "" || f.hwid === "") {
                Notifier.showWarning(qsTr("Host and HWID fields can't be empty!"), "", [])
                return
            }
            r = commands.run(KSDb.AddClient, [f.host, f.hwid, f.group, f.pool, f.description])
        } else {
            if (!capacityField.isTextOk()) {
                Notifier.showWarning(qsTr("Storage capacity can't be empty!"), "", [])
                return
            }
            var args = Logic.clientSettingsArgs(clientId, f)
            r = commands.run(KSDb.UpdateClientSettings, args)
        }
        if (r.ok)
            closed()
    }
    onApplyClicked: apply()

    Component.onCompleted: {
        groupField.setModel(commands.lookUp("SELECT name FROM client_groups", "name"))
        poolField.setModel(commands.lookUp("SELECT pool_name FROM pool_list order by pool_name", "pool_name"))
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
    CustomComboBoxWithLabel {
        id: groupField
        Layout.fillWidth: true
        label: qsTr("Group:")
    }
    CustomComboBoxWithLabel {
        id: poolField
        Layout.fillWidth: true
        label: qsTr("LS pools:")
    }
    CustomSwitchWithLabel {
        id: localSchedule
        Layout.fillWidth: true
        visible: !page.adding
        label: qsTr("Local schedule:")
    }
    CustomSwitchWithLabel {
        id: restrictionList
        Layout.fillWidth: true
        visible: !page.adding
        label: qsTr("Restriction list:")
    }
    CustomSwitchWithLabel {
        id: clientSideBackup
        Layout.fillWidth: true
        visible: !page.adding
        label: qsTr("Client-side backup:")
    }
    CustomSwitchWithLabel {
        id: clientSideRestore
        Layout.fillWidth: true
        visible: !page.adding
        label: qsTr("Client-side restore:")
    }
    CustomSpinBoxWithLabel {
        id: capacityField
        Layout.fillWidth: true
        visible: !page.adding
        label: qsTr("Storage capacity:")
        mark: qsTr("Gb")
        min: 0
        isUnlim: page.unlimited
    }
    CustomTextAreaWithLabel {
        id: descriptionField
        label: qsTr("Description")
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        customTextArea.placeholder: qsTr("Enter description")
    }
}
