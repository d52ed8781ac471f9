import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as Names

// Adds a client by host and hardware id, or changes a client's settings.
AddEditPropertyPage {
    id: page
    pageName: "Client properties"
    title: qsTr("Client properties")
    property var clientId: 0
    property bool unlimited: !Names.capacityLimited(ResourceContainer, "clients_capacity_limits")
    // The quota as loaded: while limits are off the field only says so, and Apply keeps the quota.
    property var storedCapacity: 0
    addCommand: KSDb.AddClient
    updateCommand: KSDb.UpdateClientSettings
    logName: "ClientProperties"

    function load(id) {
        clientId = id
        var r = commands.run(KSDb.GetClientSettings, [id])
        if (!r.ok || !r.value)
            return
        storedCapacity = Logic.showClientSettings({ group: groupField, description: descriptionField, pool: poolField,
                                                    localSchedule: localSchedule, restrictionList: restrictionList,
                                                    clientSideBackup: clientSideBackup,
                                                    clientSideRestore: clientSideRestore, capacity: capacityField }, r.value)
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
        if (adding && (f.host === "" || f.hwid === "")) {
            Notifier.showWarning(qsTr("Host and HWID fields can't be empty!"), "", [])
            return
        }
        if (!adding && !capacityField.isTextOk()) {
            Notifier.showWarning(qsTr("Storage capacity can't be empty!"), "", [])
            return
        }
        save([f.host, f.hwid, f.group, f.pool, f.description], Logic.clientSettingsArgs(clientId, f))
    }

    Component.onCompleted: {
        var groups = commands.lookUp("SELECT name FROM client_groups", "name")
        groupField.setNames(groups)
        poolField.setNames(commands.lookUp("SELECT pool_name FROM pool_list order by pool_name", "pool_name"))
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
    DescriptionArea { id: descriptionField }
}
