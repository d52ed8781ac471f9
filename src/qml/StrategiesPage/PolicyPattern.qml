import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// One schedule block of a policy (full, incremental or differential backups): whether it runs,
// its schedule, how long its backups are kept and whether they move to another pool.
CustomColumnLayout {
    id: root
    property var periodList: []
    property var untranslatedPeriodList: []
    readonly property alias enableSwitch: enableSwitch
    readonly property alias cron: cron
    readonly property alias moveSwitch: moveSwitch
    readonly property alias movePoolBox: movePoolBox
    readonly property alias moveAge: moveAge
    readonly property alias storageDuration: storageDuration
    signal noPoolsToMove()

    // The block's fields as the policy logic reads them.
    function fields() {
        return {
            enabled: enableSwitch.checked, storageDuration: storageDuration.getValue(), move: moveSwitch.checked,
            movePool: movePoolBox.currentText, moveAge: moveAge.getValue(),
            cron: { min: cron.getMinutesForDb(), hour: cron.getHoursForDb(), dom: cron.getDayOfMonthForDb(),
                    mon: cron.getMonthForDb(), dow: cron.getDayOfWeekForDb(), periodic: cron.getPeriodicValueForDb() }
        }
    }
    // A block as PolicyLogic.blockOf reads it back.
    function load(b) {
        enableSwitch.checked = b.enabled
        storageDuration.setValue(b.storageDuration)
        cron.setPeriodicValue(b.periodic)
        cron.setMinutes(b.min); cron.setHours(b.hour); cron.setDayOfMonth(b.dom); cron.setMonth(b.mon)
        cron.setDayOfWeek(b.dow)
        moveSwitch.checked = b.move
        movePoolBox.setCurrentText(b.movePool)
        moveAge.setValue(b.moveAge)
    }
    function setPools(pools) {
        movePoolBox.setNames(pools)
        if (moveSwitch.checked && pools.length === 0) {
            moveSwitch.checked = false
            root.noPoolsToMove()
        }
    }

    CustomSwitchWithLabel {
        id: enableSwitch
        label: qsTr("Enable")
        checked: false
    }
    CronView {
        id: cron
        withHeader: false
        enabled: enableSwitch.checked
        Layout.fillWidth: true
    }
    CustomPeriodWithLabel {
        id: storageDuration
        label: qsTr("Storage duration")
        defaultIndex: 1
        enabled: enableSwitch.checked
        periodList: root.periodList
        untranslatedPeriodList: root.untranslatedPeriodList
        Layout.fillWidth: true
    }
    CustomSwitchWithLabel {
        id: moveSwitch
        label: qsTr("Move to pool")
        checked: false
        enabled: enableSwitch.checked
        reason: LayoutLogic.switchOnFirst(enableSwitch.label)
        onClicked: if (checked && movePoolBox.model.length === 0) {
            checked = false
            root.noPoolsToMove()
        }
    }
    CustomComboBoxWithLabel {
        id: movePoolBox
        label: qsTr("Pool")
        enabled: moveSwitch.checked && enableSwitch.checked
        reason: enabled ? "" : LayoutLogic.switchOnFirst(enableSwitch.checked ? moveSwitch.label : enableSwitch.label)
        Layout.fillWidth: true
    }
    CustomPeriodWithLabel {
        id: moveAge
        label: qsTr("If older than")
        defaultIndex: 2
        enabled: moveSwitch.checked && enableSwitch.checked
        periodList: root.periodList
        untranslatedPeriodList: root.untranslatedPeriodList
        Layout.fillWidth: true
    }
}
