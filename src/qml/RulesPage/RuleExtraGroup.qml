import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "../CatalogueNames.js" as CatalogueNames

// Capacities, priority, crypto and scripts of a rule: the same group on every rule editor, each
// showing the rows its rules have.
CustomGroup {
    id: root
    property bool capacityShown: true
    property bool clientCapacityShown: true
    property bool cryptoShown: true
    property bool restoreScriptShown: true
    property bool ruleCapacityLimited: false
    property bool clientCapacityLimited: false
    property bool cryptoEditable: true
    readonly property alias capacityField: capacityField
    readonly property alias clientCapacityField: clientCapacityField
    readonly property alias priorityField: priorityField
    readonly property alias cryptoBox: cryptoBox
    readonly property alias normalScriptRow: normalScriptRow
    readonly property alias exceptionScriptRow: exceptionScriptRow
    readonly property alias restoreScriptRow: restoreScriptRow
    // The path button of a script row: 1 normal, 2 exception, 3 restore.
    signal pick(int type)

    CustomColumnLayout {
        headerText: qsTr("Extra rule parameters")
        CustomSpinBoxWithLabel {
            id: capacityField
            visible: root.capacityShown
            label: qsTr("Storage capacity")
            mark: qsTr("Gb")
            min: 0
            max: 999999999
            value: 10
            isUnlim: !root.ruleCapacityLimited
            enabled: root.ruleCapacityLimited
            reason: CatalogueNames.capacityOffReason("global_schedule_capacity_limits")
            Layout.fillWidth: true
        }
        CustomSpinBoxWithLabel {
            id: clientCapacityField
            visible: root.clientCapacityShown
            label: qsTr("Client storage capacity")
            mark: qsTr("Gb")
            min: 0
            max: 999999999
            isUnlim: !root.clientCapacityLimited
            enabled: root.clientCapacityLimited
            reason: CatalogueNames.capacityOffReason("clients_capacity_limits")
            Layout.fillWidth: true
        }
        CustomSpinBoxWithLabel {
            id: priorityField
            label: qsTr("Priority")
            min: 100
            max: 999999
            value: 100
            Layout.fillWidth: true
        }
        CustomComboBoxWithLabel {
            id: cryptoBox
            visible: root.cryptoShown
            label: qsTr("Crypto")
            enabled: root.cryptoEditable && model.length > 0
            Layout.fillWidth: true
        }
        PathRow {
            id: normalScriptRow
            label: qsTr("Normal script")
            placeholder: qsTr("Path...")
            onPick: root.pick(1)
        }
        PathRow {
            id: exceptionScriptRow
            label: qsTr("Exception script")
            placeholder: qsTr("Path...")
            onPick: root.pick(2)
        }
        PathRow {
            id: restoreScriptRow
            visible: root.restoreScriptShown
            label: qsTr("Restore script")
            placeholder: qsTr("Path...")
            onPick: root.pick(3)
        }
    }
}
