import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import ".."
import "../DisasterRecoveryPlan/PlanLogic.js" as PlanLogic
import "../CatalogueNames.js" as Names

// A client's automatic checks of its disaster-recovery plans; the settings row is made on the
// first opening.
AdminPropertyPage {
    id: root
    pageName: "Recovery plan settings"
    title: qsTr("Recovery plan settings")
    headerText: qsTr("Autocheck of disaster recovery plans")
    property int clientId: 0
    readonly property string tableName: "disaster_recovery_plan_clients_autocheck_settings"
    readonly property alias autocheckSwitch: autocheck
    readonly property alias runtimeField: runtime
    readonly property alias runtimePicker: runtime.calendar
    readonly property alias periodControl: period
    readonly property alias notifyBox: notify
    readonly property alias notifyCcField: notifyCc
    applyEnabled: allowed(KSDb.UpdateCheckDisRecPlan)

    function set(args) {
        clientId = PlanLogic.settingsClient(args)
        if (clientId === 0) {
            console.warn("DRPSettingsProperties: unknown arguments", JSON.stringify(args))
            root.closed()
            return
        }
        var id = commands.lookUpValue("SELECT id FROM " + tableName + " WHERE client=" + clientId, "id")
        if (id === undefined || id === "Error") {
            console.warn("DRPSettingsProperties: no autocheck settings for client", clientId)
            // Only a role that may add them makes them; another sees the page as it would start.
            if (!allowed(KSDb.AddCheckDisRecPlan))
                return
            commands.write("INSERT INTO " + tableName + " (client) VALUES (" + clientId + ")")
            Notifier.showInfo(qsTr("Autocheck settings for client was added"), "", [tableName])
        }
        var r = commands.run(KSDb.GetCheckDisaterRecPlan, [clientId])
        if (!r.ok || !r.value)
            return
        var v = r.value
        autocheck.checked = v[1] === true || v[1] === "true"
        // A time arrives as a date of its own day.
        runtime.calendar.setTime(v[2] instanceof Date ? Qt.formatTime(v[2], "hh:mm:ss") : String(v[2]))
        runtime.value = runtime.pickedTime()
        loadedPeriod = String(v[3])
        if (InputLogic.parsePeriod(loadedPeriod) !== null)
            period.setValue(loadedPeriod)
        notify.setCurrentText(String(v[4]))
        notifyCc.text = v[5] === null || v[5] === undefined ? "" : String(v[5])
    }
    // The stored period; one the control cannot show unchanged is refused on Apply.
    property string loadedPeriod: ""
    property bool periodTouched: false
    function save() {
        if (!periodTouched && loadedPeriod !== "" && InputLogic.parsePeriod(loadedPeriod) === null) {
            Notifier.showWarning(qsTr("The check period \"%1\" can't be shown here; choose a period first.")
                                 .arg(loadedPeriod), "", [])
            return
        }
        var values = [clientId, autocheck.checked, runtime.text, period.getValue(), notify.currentText, notifyCc.text]
        if (commands.run(KSDb.UpdateCheckDisRecPlan, [clientId, values]).ok)
            root.closed()
    }
    Component.onCompleted: {
        var groups = commands.lookUp("SELECT groupname FROM user_groups ORDER BY groupname ASC", "groupname")
        notify.setNames(groups)
        period.setPeriodList(commands.listOf(KSDb.GetPeriodList, [true]), commands.listOf(KSDb.GetPeriodList, []))
    }

    CustomSwitchWithLabel {
        id: autocheck
        label: qsTr("Autocheck")
    }
    // Picked with the clock in the field, which opens the time picker.
    CalendarField {
        id: runtime
        label: qsTr("Check runtime")
        timeOnly: true
        format: "hh:mm:ss"
        timeFormat: "hh:mm:ss"
        onChosen: value = picked
    }
    CustomPeriodWithLabel {
        id: period
        Layout.fillWidth: true
        label: qsTr("Check period")
        onChanged: root.periodTouched = true
    }
    CustomComboBoxWithLabel {
        id: notify
        Layout.fillWidth: true
        label: qsTr("Notify")
    }
    CustomTextFieldWithLabel {
        id: notifyCc
        Layout.fillWidth: true
        label: qsTr("Notify CC")
        placeholdertext: qsTr("email")
    }
}
