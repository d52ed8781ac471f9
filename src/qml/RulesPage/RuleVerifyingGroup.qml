import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import ".."

// The verification, keeping and moving of a rule's backups: the same group on every rule editor.
CustomGroup {
    id: root
    readonly property alias verifySwitch: verifySwitch
    readonly property alias verifyPeriod: verifyPeriod
    readonly property alias storageDuration: storageDuration
    readonly property alias moveSwitch: moveSwitch
    readonly property alias movePeriod: movePeriod
    readonly property alias movePoolBox: movePoolBox
    readonly property alias autoDeleteSwitch: autoDeleteSwitch
    readonly property alias informBox: informBox
    readonly property alias clientDeleteSwitch: clientDeleteSwitch
    // The period units as shown and as sent, from the page's own catalogue seam.
    property var shownPeriods: []
    property var sentPeriods: []
    // The move switch was turned on with no pool to move to.
    signal noPoolToMove()

    CustomColumnLayout {
        id: periods
        headerText: qsTr("Verifying")
        SwitchRow {
            id: verifySwitch
            label: qsTr("Verify archives each")
            checked: true
            CustomPeriodWithLabel {
                id: verifyPeriod
                defaultIndex: 2
                periodList: root.shownPeriods
                untranslatedPeriodList: root.sentPeriods
                Layout.fillWidth: true
            }
        }
        CustomPeriodWithLabel {
            id: storageDuration
            label: qsTr("Storage duration")
            defaultIndex: 3
            periodList: root.shownPeriods
            untranslatedPeriodList: root.sentPeriods
            Layout.fillWidth: true
        }
        SwitchRow {
            id: moveSwitch
            label: qsTr("Move to pool after")
            checked: false
            CustomPeriodWithLabel {
                id: movePeriod
                defaultIndex: 0
                periodList: root.shownPeriods
                untranslatedPeriodList: root.sentPeriods
                Layout.fillWidth: true
            }
        }
        Connections {
            target: moveSwitch.switchItem
            function onClicked() {
                if (moveSwitch.checked && movePoolBox.model.length === 0) {
                    moveSwitch.checked = false
                    root.noPoolToMove()
                }
            }
        }
        CustomComboBoxWithLabel {
            id: movePoolBox
            label: qsTr("Pool")
            enabled: moveSwitch.checked
            reason: enabled ? "" : LayoutLogic.switchOnFirst(moveSwitch.label)
            Layout.fillWidth: true
        }
        CustomSwitchWithLabel {
            id: autoDeleteSwitch
            label: qsTr("Auto delete")
            checked: false
        }
        CustomComboBoxWithLabel {
            id: informBox
            label: qsTr("Inform")
            Layout.fillWidth: true
        }
        CustomSwitchWithLabel {
            id: clientDeleteSwitch
            label: qsTr("Client can delete this rule archives")
            promt: qsTr("Client is authorised to delete this rule archives from repository")
            checked: true
        }
    }
}
