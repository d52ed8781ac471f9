import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import ".."
import "RmpLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/InputLogic.js" as InputLogic

// A routine maintenance plan: its cron-like schedule, the window length, validity and name.
EditorPage {
    id: root
    pageName: "Maintenance plan properties"
    title: qsTr("Maintenance plan properties")
    property var planId: undefined
    property int loadedStatus: 1
    // False while a loaded duration could not be shown unchanged and the user has not set one.
    property bool durationKnown: true
    property string loadedDuration: ""
    property date startDate: new Date()
    property date endDate: { var d = new Date(); d.setFullYear(d.getFullYear() + 1); return d }
    property var months: []
    property var weekdays: []
    readonly property alias nameField: name
    readonly property alias durationSpin: duration.spin
    readonly property alias durationUnitBox: duration.unitBox
    readonly property alias minuteSwitch: minOn
    readonly property alias minuteSpin: minSpin
    readonly property alias hourSwitch: hourOn
    readonly property alias hourSpin: hourSpin
    readonly property alias dayOfMonthSwitch: domOn
    readonly property alias enableSwitch: enable
    readonly property alias perpetuallySwitch: perpetually
    readonly property alias startRow: startRow
    readonly property alias endRow: endRow
    readonly property alias startCalendar: startRow.calendar
    readonly property alias template: template
    addCommand: KSDb.AddRoutMaintPlan
    updateCommand: KSDb.UpdateRoutMaintPlan
    // The refusal texts live in this page's translation context.
    refusalContext: "RoutMaintPlanProperties"
    switchedFields: [startRow, endRow]

    function formFields() {
        return {
            name: name.text,
            min: { on: minOn.checked, value: minSpin.getValue() }, hour: { on: hourOn.checked, value: hourSpin.getValue() },
            dom: { on: domOn.checked, value: domSpin.getValue() },
            mon: { on: monOn.checked, index: Math.max(monBox.getCurrentIndex(), 0) },
            dow: { on: dowOn.checked, index: Math.max(dowBox.getCurrentIndex(), 0) },
            durationNumber: duration.spin.getValue(), durationUnit: Math.max(duration.curIndex, 0),
            perpetually: perpetually.checked, start: startDate, end: endDate,
            enabled: editorState === "edit" ? loadedStatus === 2 : enable.checked,
            description: description.text
        }
    }
    function setDuration(number, unit) {
        duration.curIndex = unit
        duration.spin.forceValue(number)
    }
    function set(args) {
        months = commands.run(KSDb.GetMonthsList, []).value || []
        weekdays = commands.run(KSDb.GetDaysOfWeekList, []).value || []
        if (months.length === 0 || weekdays.length === 0) {
            root.closed()
            return
        }
        monBox.setModel(months)
        monBox.setCurrentIndex(0)
        dowBox.setModel(weekdays)
        dowBox.setCurrentIndex(0)
        setDuration(3, 1)
        if (openAs(Logic.stateOf(args), args) === "")
            return
        if (editorState === "add")
            return
        planId = args[1]
        var r = commands.run(KSDb.GetRoutMaintPlan, [planId])
        if (!r.ok || !r.value)
            return
        var f = Logic.fieldsOf(r.value)
        name.text = f.name
        minOn.checked = f.min.on; minSpin.forceValue(f.min.value)
        hourOn.checked = f.hour.on; hourSpin.forceValue(f.hour.value)
        domOn.checked = f.dom.on; if (f.dom.on) domSpin.forceValue(f.dom.value)
        monOn.checked = f.mon.on; monBox.setCurrentIndex(f.mon.index)
        dowOn.checked = f.dow.on; dowBox.setCurrentIndex(f.dow.index)
        loadedDuration = f.durationText
        durationKnown = f.duration !== null
        if (f.duration !== null)
            setDuration(f.duration.number, f.duration.unit)
        perpetually.checked = f.perpetually
        if (f.start)
            startDate = new Date(f.start)
        if (f.end)
            endDate = new Date(f.end)
        loadedStatus = Number(r.value[10])
        enable.checked = f.enabled
        description.setText(f.description)
    }
    function save() {
        // Read before the fields: finishing the spin box's input counts as a change.
        var known = durationKnown
        var f = formFields()
        return !refused(Logic.refusal(f.name, f.start, f.end, known, loadedDuration)) && send(planId, Logic.valuesOf(f))
    }


    // The box of a switched-off field names no value: the schedule reads it as "*".
    function shownName(on, box) { return on ? box.field.text : "" }

    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Plan schedule")
            CronTemplate {
                id: template
                cronTemplateString: Logic.cronPreview({
                    min: { on: minOn.checked, value: minSpin.value }, hour: { on: hourOn.checked, value: hourSpin.value },
                    dom: { on: domOn.checked, value: domSpin.value },
                    mon: { on: monOn.checked, index: Math.max(monBox.getCurrentIndex(), 0) },
                    dow: { on: dowOn.checked, index: Math.max(dowBox.getCurrentIndex(), 0) } })
                monthName: root.shownName(monOn.checked, monBox)
                weekdayName: root.shownName(dowOn.checked, dowBox)
            }
            SwitchRow { id: minOn; label: qsTr("Minute: ")
                CustomSpinBoxWithLabel { id: minSpin; Layout.fillWidth: true; min: 0; max: 59; value: 0 } }
            SwitchRow { id: hourOn; label: qsTr("Hour: ")
                CustomSpinBoxWithLabel { id: hourSpin; Layout.fillWidth: true; min: 0; max: 23; value: 0 } }
            SwitchRow { id: domOn; label: qsTr("Day of month: ")
                CustomSpinBoxWithLabel { id: domSpin; Layout.fillWidth: true; min: 1
                    max: monOn.checked ? Utils.getMaxDom(Math.max(monBox.getCurrentIndex(), 0) + 1) : 31; value: 1 } }
            SwitchRow { id: monOn; label: qsTr("Month: ")
                CustomComboBoxWithLabel { id: monBox; Layout.fillWidth: true; labelWidth: 0 } }
            SwitchRow { id: dowOn; label: qsTr("Day of week: ")
                CustomComboBoxWithLabel { id: dowBox; Layout.fillWidth: true; labelWidth: 0 } }
            // A number with its unit, laid out by the form's one rule for them: the unit list as
            // wide as its longest unit, the number taking the rest of the field column.
            NumberWithUnit {
                id: duration
                label: qsTr("Duration:")
                Layout.fillWidth: true
                min: 1
                max: 100000
                value: 3
                units: InputLogic.durationUnits
                // As the number reads them: "1 min", "5 mins".
                unitBox.shownTexts: InputLogic.durationUnitNames(value)
            }
            Connections {
                target: duration.spin
                function onChanged() { root.durationKnown = true }
            }
            Connections {
                target: duration.unitBox
                function onActivated() { root.durationKnown = true }
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Plan properties")
            CustomTextFieldWithLabel {
                id: name
                Layout.fillWidth: true
                label: qsTr("Name: ")
                isRequiredField: true
                placeholdertext: qsTr("Input name ..")
            }
            SwitchRow {
                id: enable
                visible: root.editorState !== "edit"
                label: qsTr("Enable after creation: ")
            }
            CustomTextAreaWithLabel {
                id: description
                label: qsTr("Description")
                Layout.fillWidth: true
            }
        }
    }
    CustomGroup {
        Layout.fillWidth: true
        CustomColumnLayout {
            headerText: qsTr("Plan frequency")
            SwitchRow {
                id: perpetually
                label: qsTr("Perpetually: ")
            }
            CalendarField {
                id: startRow
                enabled: !perpetually.checked
                label: qsTr("Start period: ")
                value: root.startDate
                onChosen: root.startDate = picked
            }
            CalendarField {
                id: endRow
                enabled: !perpetually.checked
                label: qsTr("End period: ")
                value: root.endDate
                onChosen: root.endDate = picked
            }
        }
    }
}
