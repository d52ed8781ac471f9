import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import "InputLogic.js" as InputLogic
import "CronWords.js" as CronWords

// The schedule editor: cron fields or a launch period, with a summary, read and written in catalogue form.
CustomColumnLayout {
    id: root
    // Shows the "Schedule" heading; off where the page already names the group.
    property bool withHeader: true
    // Hides the format choice and the period: the schedule is cron only.
    property bool onlyCronFormat: false
    readonly property bool isPeriodic: !onlyCronFormat && format.currentText === "periodic"
    property alias minuteField: minuteItem
    property alias hourField: hourItem
    property alias dayOfMonthField: domItem
    property alias monthBox: monthItem
    property alias dayOfWeekBox: dowItem
    property alias formatBox: format
    property alias periodField: period
    property alias template: summary
    headerText: withHeader ? qsTr("Schedule") : ""

    // The list a catalogue command returns, empty on failure.
    function listOf(command) {
        try {
            var l = KSDb.exec(command, [])
            return l ? l : []
        } catch (e) {
            console.error(e)
            return []
        }
    }
    // The boxes name "*" in words and keep "*" as the value.
    function numbered(first, count) {
        var out = ["*"]
        for (var i = 0; i < count; ++i)
            out.push(String(first + i))
        return out
    }

    // The values to store in the catalogue; the unused format's fields get their neutral values.
    function getPeriodicValueForDb() { return isPeriodic ? period.getValue() : 0 }
    function getMinutesForDb() { return isPeriodic ? 0 : Utils.convertCronValueForDb(minuteItem.value) }
    function getHoursForDb() { return isPeriodic ? 0 : Utils.convertCronValueForDb(hourItem.value) }
    function getDayOfMonthForDb() { return isPeriodic ? 1 : Utils.convertCronValueForDb(domItem.value) }
    function getMonthForDb() { return isPeriodic ? 1 : Utils.convertCronValueForDb(monthItem.currentText) }
    function getDayOfWeekForDb() { return isPeriodic ? 1 : Utils.convertCronValueForDb(dowItem.currentText) }

    // The values as the fields show them.
    function periodicValue() { return period.value }
    function minutes() { return minuteItem.value }
    function hours() { return hourItem.value }
    function dayOfMonth() { return domItem.value }
    function month() { return monthItem.currentText }
    function dayOfWeek() { return dowItem.currentText }

    // Fill the fields from catalogue values.
    function setMinutes(value) { minuteItem.setValue(Utils.convertCronValueForUi(value)) }
    function setHours(value) { hourItem.setValue(Utils.convertCronValueForUi(value)) }
    function setDayOfMonth(value) { domItem.setValue(Utils.convertCronValueForUi(value)) }
    function setMonth(value) { monthItem.setCurrentIndex(value === Utils.getAlways() ? 0 : value) }
    function setDayOfWeek(value) { dowItem.setCurrentIndex(value === Utils.getAlways() ? 0 : value + 1) }
    function setPeriodicValue(value) {
        format.setCurrentIndex(value === 0 ? 0 : 1)
        if (value !== 0)
            period.setValue(value)
    }

    // Presets: a daily, weekly, monthly or yearly run at the given time.
    function setDaily(m, h) {
        setMinutes(m); setHours(h)
        domItem.setValue("*"); monthItem.setCurrentIndex(0); dowItem.setCurrentIndex(0)
    }
    function setWeekly(m, h, dow) {
        setMinutes(m); setHours(h); setDayOfWeek(dow)
        domItem.setValue("*"); monthItem.setCurrentIndex(0)
    }
    function setMonthly(m, h, dom) {
        setMinutes(m); setHours(h); monthItem.setCurrentIndex(0); setDayOfMonth(dom)
        dowItem.setCurrentIndex(0)
    }
    function setAnnually(m, h, dom, mon) {
        setMinutes(m); setHours(h); setMonth(mon); setDayOfMonth(dom)
        dowItem.setCurrentIndex(0)
    }

    // Asserts the month and weekday lists were loaded.
    function validateData() {
        QmlAsserts.withStackPop(monthItem.model.length !== 0, "month.model.length == 0", new Error().stack, true)
        QmlAsserts.withStackPop(dowItem.model.length !== 0, "dayOfWeek.model.length == 0", new Error().stack, true)
    }

    CronTemplate {
        id: summary
        isPeriodicLaunch: root.isPeriodic
        periodicLaunchString: period.value + " " + period.mark
        cronTemplateString: [minuteItem.value, hourItem.value, domItem.value, monthItem.currentText, dowItem.currentText].join(" ")
        monthName: monthItem.field.text
        weekdayName: dowItem.field.text
    }
    CustomComboBoxWithLabel {
        id: format
        label: qsTr("Schedule format")
        visible: !root.onlyCronFormat
        Layout.fillWidth: true
        model: [qsTr("Cron format"), qsTr("Periodic launch")]
        untranslatedModel: ["cron", "periodic"]
    }
    CustomSpinBoxWithLabel {
        id: period
        label: qsTr("Periodic launch")
        mark: qsTr("min")
        min: 1
        visible: root.isPeriodic
        Layout.fillWidth: true
    }
    CustomCronValueWithLabel {
        id: minuteItem
        anyText: CronWords.anyWord("min")
        label: qsTr("Minute")
        max: 59
        value: "0"
        visible: !root.isPeriodic
        Layout.fillWidth: true
    }
    CustomCronValueWithLabel {
        id: hourItem
        anyText: CronWords.anyWord("hour")
        label: qsTr("Hour")
        max: 23
        value: "0"
        visible: !root.isPeriodic
        Layout.fillWidth: true
    }
    CustomCronValueWithLabel {
        id: domItem
        anyText: CronWords.anyWord("dom")
        label: qsTr("Day of month")
        min: 1
        max: 31
        value: "1"
        visible: !root.isPeriodic
        Layout.fillWidth: true
    }
    CustomComboBoxWithLabel {
        id: monthItem
        label: qsTr("Month")
        visible: !root.isPeriodic
        Layout.fillWidth: true
        model: [CronWords.anyWord("mon")].concat(root.listOf(KSDb.GetMonthsList))
        untranslatedModel: root.numbered(1, model.length - 1)
        onCurrentTextChanged: domItem.max = InputLogic.cronDayLimit(currentText === "*" ? 0 : Number(currentText),
                                                                       Utils.getMaxDom)
    }
    CustomComboBoxWithLabel {
        id: dowItem
        label: qsTr("Day of week")
        visible: !root.isPeriodic
        Layout.fillWidth: true
        model: [CronWords.anyWord("dow")].concat(root.listOf(KSDb.GetDaysOfWeekList))
        untranslatedModel: root.numbered(0, model.length - 1)
    }
}
