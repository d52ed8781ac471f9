import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as Names

// A client's settings as its form and the objects page tune them: its group and local-schedule
// pool, four switches, its storage capacity and its description, read with GetClientSettings and
// sent as UpdateClientSettings's arguments. Each page words the labels its own way.
CustomColumnLayout {
    id: root
    Layout.fillWidth: true
    // Group, pool, local schedule, restriction list, client-side backup, client-side restore and
    // storage capacity.
    property var labels: []
    // The page's command seam.
    property var commands: null
    property string groupsQuery: "SELECT name FROM client_groups ORDER BY name"
    // A client being added has only a group, a pool and a description.
    property bool adding: false
    // The description right under the group; else it comes last, with its placeholder.
    property bool descriptionFirst: false
    property bool unlimited: commands !== null && !Names.capacityLimited(commands, "clients_capacity_limits")
    // The quota as loaded: while limits are off the field only says so, and Apply keeps the quota.
    property var storedCapacity: 0
    readonly property alias groupField: groupField
    readonly property alias poolField: poolField
    readonly property alias capacityField: capacityField
    readonly property Item descriptionField: descriptionFirst ? firstDescription : lastDescription

    function load(id) {
        var r = commands.run(KSDb.GetClientSettings, [id])
        if (!r.ok || !r.value)
            return
        storedCapacity = Logic.showClientSettings({ group: groupField, description: descriptionField, pool: poolField,
                                                    localSchedule: localSchedule, restrictionList: restrictionList,
                                                    clientSideBackup: clientSideBackup,
                                                    clientSideRestore: clientSideRestore, capacity: capacityField }, r.value)
    }
    function typed() {
        return { group: groupField.currentText, description: descriptionField.text, pool: poolField.currentText,
                 localSchedule: localSchedule.checked, restrictionList: restrictionList.checked,
                 clientSideBackup: clientSideBackup.checked, clientSideRestore: clientSideRestore.checked,
                 capacity: capacityField.getValue(), unlimited: unlimited, storedCapacity: storedCapacity }
    }
    function args(id) { return Logic.clientSettingsArgs(id, typed()) }

    Component.onCompleted: {
        groupField.setNames(commands.lookUp(groupsQuery, "name"))
        poolField.setNames(commands.lookUp("SELECT pool_name FROM pool_list ORDER BY pool_name", "pool_name"))
    }

    CustomComboBoxWithLabel {
        id: groupField
        Layout.fillWidth: true
        label: root.labels[0]
    }
    CustomTextAreaWithLabel {
        id: firstDescription
        visible: root.descriptionFirst
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * GuiConfig.style.itemHeight
        label: qsTr("Description")
    }
    CustomComboBoxWithLabel {
        id: poolField
        Layout.fillWidth: true
        label: root.labels[1]
    }
    CustomSwitchWithLabel {
        id: localSchedule
        Layout.fillWidth: true
        visible: !root.adding
        label: root.labels[2]
    }
    CustomSwitchWithLabel {
        id: restrictionList
        Layout.fillWidth: true
        visible: !root.adding
        label: root.labels[3]
    }
    CustomSwitchWithLabel {
        id: clientSideBackup
        Layout.fillWidth: true
        visible: !root.adding
        label: root.labels[4]
    }
    CustomSwitchWithLabel {
        id: clientSideRestore
        Layout.fillWidth: true
        visible: !root.adding
        label: root.labels[5]
    }
    CustomSpinBoxWithLabel {
        id: capacityField
        Layout.fillWidth: true
        visible: !root.adding
        label: root.labels[6]
        mark: qsTr("Gb")
        min: 0
        isUnlim: root.unlimited
    }
    DescriptionArea {
        id: lastDescription
        visible: !root.descriptionFirst
    }
}
