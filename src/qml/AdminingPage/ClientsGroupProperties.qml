import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "AdminPagesLogic.js" as Logic

// Adds or changes a client group; group 1 keeps its name.
GroupPropertyPage {
    id: page
    pageName: "Client group properties"
    title: qsTr("Client group properties")
    property var defaults: ({ shared: false, clustered: false, launchAttempts: 0 })
    addCommand: KSDb.AddClientGroups
    updateCommand: KSDb.UpdateClientGroups
    getCommand: KSDb.GetClientGroups
    nameLabel: qsTr("Client group's name:")
    nameEditable: Number(page.groupId) !== 1
    emptyNameText: qsTr("Client group name field can't be empty!")
    storedAt: ({ background: 3, font: 4, description: 6 })

    function loadOwn(v) {
        sharedField.checked = v[1] === true
        clusteredField.checked = v[2] === true
        launchField.setValue(v[5])
    }
    function typedOwn(f) {
        f.shared = sharedField.checked
        f.clustered = clusteredField.checked
        f.launchAttempts = launchField.getValue()
        return f
    }
    function valuesOf(f) { return Logic.clientGroupValues(f) }

    Component.onCompleted: {
        var res = commands.lookUpColumns("SELECT column_name, column_default FROM information_schema.columns WHERE (table_schema, table_name) = ('public', 'client_groups') AND (column_name = 'clustered' OR column_name = 'shared' OR column_name = 'launch_attempts_limit') ORDER BY column_name",
                                         ["column_name", "column_default"])
        if (res.column_name.length > 0)
            defaults = Logic.clientGroupDefaults(res.column_name, res.column_default)
        sharedField.checked = defaults.shared
        clusteredField.checked = defaults.clustered
        launchField.setValue(defaults.launchAttempts)
    }

    ownFields: [
        CustomSwitchWithLabel {
            id: sharedField
            Layout.fillWidth: true
            label: qsTr("Shared group:")
        },
        CustomSwitchWithLabel {
            id: clusteredField
            Layout.fillWidth: true
            label: qsTr("Clustered group:")
            onToggled: launchField.setValue(page.defaults.launchAttempts)
        },
        CustomSpinBoxWithLabel {
            id: launchField
            Layout.fillWidth: true
            visible: clusteredField.checked
            label: qsTr("Task relaunch attempts number in case of errors:")
            min: 0
            max: 999
        }
    ]
}
