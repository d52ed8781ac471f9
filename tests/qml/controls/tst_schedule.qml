import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import "../UserActions.js" as User

// The schedule's controls: one cron field and the whole schedule view.
Item {
    id: page
    width: 900
    height: 700

    Column {
        width: 600
        CustomTextField { id: field; width: 300 }
        CustomCronValueWithLabel { id: cron; width: 500; label: "Minute"; max: 59; value: "5" }
    }
    CronView { id: cronView; width: 600; y: 0; x: 300; visible: false }

    ControlsCase {
        id: tc
        name: "Schedule"

        function test_cronField() {
            cron.setValue("*")
            compare(cron.getValue(), "*")
            cron.setValue(70)
            compare(cron.getValue(), "*")
            cron.setValue(30)
            compare(cron.getValue(), "30")
            User.retype(tc, cron.input.field, "")
            field.forceActiveFocus()
            compare(cron.input.text, "*")
            cron.max = 20
            compare(cron.getValue(), "*")
            cron.setValue(15)
            cron.max = 10
            compare(cron.getValue(), "10")
        }

        function test_cronView() {
            cronView.setDaily(30, 2)
            compare(cronView.template.summary, "Selected: cron expression 30 2 * * *")
            compare(cronView.template.words, "every day at 02:30")
            // The summary is a line of its own, not a field's label: no colon after it.
            compare(cronView.template.label.shownText, "Selected: cron expression 30 2 * * * (every day at 02:30)")
            cronView.dayOfMonthField.setValue(1)
            compare(cronView.template.words, "every month on day 1 at 02:30")
            cronView.setDayOfWeek(1)
            compare(cronView.template.words, "every month on Monday on day 1 at 02:30")
            cronView.setDaily(30, 2)
            compare(cronView.getDayOfMonthForDb(), 999)
            cronView.setDayOfWeek(0)
            compare(cronView.dayOfWeek(), "0")
            compare(cronView.dayOfWeekBox.field.text, "Sunday")
            cronView.setDayOfWeek(999)
            compare(cronView.dayOfWeek(), "*")
            cronView.setPeriodicValue(15)
            compare(cronView.template.summary, "Selected: periodic launch 15 min")
            compare([cronView.getMinutesForDb(), cronView.getHoursForDb(), cronView.getDayOfMonthForDb(),
                     cronView.getMonthForDb(), cronView.getDayOfWeekForDb()], [0, 0, 1, 1, 1])
            compare(cronView.getPeriodicValueForDb(), 15)
            cronView.setPeriodicValue(0)
            compare(cronView.getPeriodicValueForDb(), 0)
        }
        // "*" reads as a word in every field and box of the schedule while the values keep "*"; a
        // field the user clicks into shows "*" again to type over it.
        function test_cronViewNamesAnyInWords_data() {
            return [
                { tag: "minute", field: "minuteField", word: "Every minute", typed: "7", stored: "7 * * * *" },
                { tag: "hour", field: "hourField", word: "Every hour", typed: "7", stored: "* 7 * * *" },
                { tag: "day of month", field: "dayOfMonthField", word: "Every day", typed: "7", stored: "* * 7 * *" },
            ]
        }
        function test_cronViewNamesAnyInWords(d) {
            // Above the other controls, which the clicks would reach first.
            cronView.z = 10
            cronView.visible = true
            try {
                cronView.setMinutes(999); cronView.setHours(999); cronView.setDayOfMonth(999)
                cronView.setMonth(999); cronView.setDayOfWeek(999)
                // No schedule field has the focus (the last row's Tab left it in the next field).
                field.forceActiveFocus()
                var f = cronView[d.field]
                waitForRendering(cronView)
                compare(cronView.monthBox.field.text, "Every month")
                compare(cronView.dayOfWeekBox.field.text, "Any day of the week")
                compare([cronView.month(), cronView.dayOfWeek()], ["*", "*"])
                compare([cronView.getMonthForDb(), cronView.getDayOfWeekForDb()], [999, 999])
                verify(f.anyLabel.visible)
                compare(f.anyLabel.text, d.word)
                compare(f.getValue(), "*")
                compare(cronView.template.cronTemplateString, "* * * * *")

                mouseClick(f.input.field)
                tryVerify(function () { return f.input.field.activeFocus })
                verify(!f.anyLabel.visible)
                compare(f.input.text, "*")
                keyClick(Qt.Key_A, Qt.ControlModifier)
                keyClick(d.typed)
                keyClick(Qt.Key_Tab)
                tryVerify(function () { return !f.input.field.activeFocus })
                compare(f.getValue(), d.typed)
                verify(!f.anyLabel.visible)
                compare(cronView.template.cronTemplateString, d.stored)

                mouseClick(f.input.field)
                keyClick(Qt.Key_A, Qt.ControlModifier)
                keyClick(Qt.Key_Delete)
                keyClick(Qt.Key_Tab)
                tryVerify(function () { return f.anyLabel.visible })
                compare(f.getValue(), "*")
                compare(cronView.template.cronTemplateString, "* * * * *")
            } finally {
                cronView.visible = false
                cronView.z = 0
            }
        }
        // Opening stored schedules keeps every stored value.
        function test_cronViewKeepsStoredValues_data() {
            return [
                { tag: "31 every month", dom: 31, month: 999, outDom: 31, outMonth: 999 },
                { tag: "29 February", dom: 29, month: 2, outDom: 29, outMonth: 2 },
                { tag: "31 December", dom: 31, month: 12, outDom: 31, outMonth: 12 },
                { tag: "every day", dom: 999, month: 999, outDom: 999, outMonth: 999 },
            ]
        }
        function test_cronViewKeepsStoredValues(d) {
            cronView.setAnnually(0, 0, d.dom, d.month)
            compare(cronView.getDayOfMonthForDb(), d.outDom)
            compare(cronView.getMonthForDb(), d.outMonth)
        }
        function test_cronViewFebruaryLowersDay() {
            cronView.setAnnually(0, 0, 31, 999)
            cronView.setMonth(2)
            compare(cronView.dayOfMonth(), "29")
            cronView.setMonth(4)
            compare(cronView.dayOfMonth(), "29")
            cronView.setMonth(999)
            cronView.setDayOfMonth(31)
            cronView.setMonth(4)
            compare(cronView.dayOfMonth(), "30")
        }
    }
}
