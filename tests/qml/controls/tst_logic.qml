import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import dialogs 1.0
import "qrc:/common_gui/qml/customItems/InputLogic.js" as InputLogic
import "qrc:/common_gui/qml/customItems/TimeLogic.js" as TimeLogic
import "qrc:/common_gui/qml/dialogs/DialogLogic.js" as DialogLogic

TestCase {
    name: "Logic"

    function test_spinFinish_data() {
        return [
            // What the field does not take stays as typed, refused, and keeps the value.
            { tag: "above max", text: "25", focused: true, value: 5, min: 1, max: 10, out: "25", emit: false, kept: 5 },
            { tag: "below min", text: "0", focused: true, value: 5, min: 1, max: 10, out: "0", emit: false, kept: 5 },
            { tag: "decimal", text: "2.5", focused: false, value: 5, min: 1, max: 10, out: "2.5", emit: false, kept: 5 },
            { tag: "letters", text: "abc", focused: false, value: 5, min: 1, max: 10, out: "abc", emit: false, kept: 5 },
            { tag: "negative below min", text: "-1", focused: false, value: 5, min: 0, max: 10, out: "-1", emit: false, kept: 5 },
            { tag: "negative in range", text: "-3", focused: false, value: 5, min: -10, max: 10, out: "-3", emit: true, kept: -3 },
            { tag: "inside", text: "7", focused: false, value: 5, min: 1, max: 10, out: "7", emit: true, kept: 7 },
            { tag: "empty unfocused", text: "", focused: false, value: 5, min: 1, max: 10, out: "5", emit: false, kept: 5 },
        ]
    }
    function test_spinFinish(d) {
        var r = InputLogic.spinFinish(d.text, d.focused, d.value, d.min, d.max)
        compare(r.text, d.out)
        compare(r.emit, d.emit)
        compare(r.value, d.kept)
        compare(InputLogic.spinTextOk(d.text, d.min, d.max, false), d.emit)
    }

    function test_size_data() {
        var GiB = 1024 * 1024 * 1024
        return [
            { tag: "1 GiB", bytes: GiB, number: 1, unit: 3 },
            { tag: "1536 B", bytes: 1536, number: 1536, unit: 0 },
            { tag: "4 MiB", bytes: 4194304, number: 4, unit: 2 },
            { tag: "5 GiB", bytes: 5 * GiB, number: 5, unit: 3 },
            { tag: "3 TiB in units up to GiB", bytes: 3 * 1024 * GiB, number: 3072, unit: 3 },
            { tag: "zero", bytes: 0, number: 0, unit: 0 },
        ]
    }
    function test_size(d) {
        var r = InputLogic.sizeFromBytes(d.bytes, 4)
        compare(r.number, d.number)
        compare(r.unit, d.unit)
        // Round trip without clamping when the limit allows it.
        compare(InputLogic.sizeToBytes(r.number, r.unit, Math.pow(2, 50)), d.bytes)
    }
    function test_sizeLimits() {
        compare(InputLogic.sizeToBytes(5, 3, 4294967295), 4294967295)
        compare(InputLogic.limitInUnit(4294967295, 3), 4)
        compare(InputLogic.limitInUnit(1025, 1), 2)
        compare(InputLogic.limitInUnit(0, 2), 0)
    }

    function test_period_data() {
        return [
            { tag: "14 days", text: "14 days", unit: 1, number: 2 },
            { tag: "7 days", text: "7 days", unit: 0, number: 7 },
            { tag: "21 day", text: "21 day", unit: 1, number: 3 },
            { tag: "10 days", text: "10 days", unit: 0, number: 10 },
            { tag: "1 year 6 mons", text: "1 years 6 mons", unit: 2, number: 18 },
            { tag: "3 mons", text: "3 mons", unit: 2, number: 3 },
            { tag: "2 years", text: "2 years", unit: 3, number: 2 },
            { tag: "garbage", text: "soon", unit: -1, number: -1 },
            { tag: "unknown unit", text: "3 hours", unit: -1, number: -1 },
        ]
    }
    function test_period(d) {
        var r = InputLogic.parsePeriod(d.text)
        if (d.unit === -1) {
            compare(r, null)
            return
        }
        compare(r.unit, d.unit)
        compare(r.number, d.number)
    }
    function test_periodMax_data() {
        return [
            { tag: "years", unit: 3, now: new Date(2023, 5, 1), max: 999 },
            { tag: "months", unit: 2, now: new Date(2023, 5, 1), max: 11988 },
            { tag: "days", unit: 0, now: new Date(2023, 5, 1), max: 249 * 366 + 750 * 365 },
            { tag: "days leap January", unit: 0, now: new Date(2024, 0, 15), max: 249 * 366 + 750 * 365 + 1 },
            { tag: "days leap March", unit: 0, now: new Date(2024, 2, 15), max: 249 * 366 + 750 * 365 },
            { tag: "weeks", unit: 1, now: new Date(2023, 5, 1), max: Math.floor((249 * 366 + 750 * 365) / 7) },
        ]
    }
    function test_periodMax(d) {
        compare(InputLogic.periodMax(d.unit, "999 years", d.now), d.max)
    }

    function test_cron_data() {
        return [
            { tag: "star stays", text: "*", focused: true, out: "*", emit: true },
            { tag: "cleared field", text: "", focused: false, out: "*", emit: false },
            { tag: "above max", text: "75", focused: true, out: "75", emit: false },
            { tag: "decimal", text: "1.5", focused: false, out: "1.5", emit: false },
            { tag: "in range", text: "30", focused: true, out: "30", emit: true },
        ]
    }
    function test_cron(d) {
        var r = InputLogic.cronFinish(d.text, d.focused, 0, 59)
        compare(r.text, d.out)
        compare(r.emit, d.emit)
    }
    function test_cronSteps() {
        compare(InputLogic.cronStep("*", 1, 1, 31), "0")
        compare(InputLogic.cronStep("*", -1, 0, 59), "0")
        compare(InputLogic.cronStep("59", 1, 0, 59), "59")
        compare(InputLogic.cronStep("5", -1, 0, 59), "4")
        verify(!InputLogic.cronCanStep("0", -1, 0, 59))
        verify(InputLogic.cronCanStep("*", -1, 0, 59))
        compare(InputLogic.cronSetValue("*", 1, 31, "5"), "*")
        compare(InputLogic.cronSetValue(40, 1, 31, "5"), "5")
        compare(InputLogic.cronSetValue("abc", 1, 31, "5"), "5")
        compare(InputLogic.cronSetValue(31, 1, 31, "5"), "31")
    }
    // Opening a stored rule must never lower its day: "*" allows 31, February 29.
    function test_cronDayLimit_data() {
        return [
            { tag: "every month", entry: 0, max: 31 },
            { tag: "January", entry: 1, max: 31 },
            { tag: "February", entry: 2, max: 29 },
            { tag: "April", entry: 4, max: 30 },
            { tag: "December", entry: 12, max: 31 },
        ]
    }
    function test_cronDayLimit(d) {
        compare(InputLogic.cronDayLimit(d.entry, Utils.getMaxDom), d.max)
    }

    function test_filter() {
        var model = ["Days", "Weeks", "Months", "Years"]
        compare(InputLogic.filterEntries(model, "S", false), model)
        compare(InputLogic.filterEntries(model, "ee", false), ["Weeks"])
        compare(InputLogic.filterEntries(model, "zz", false), [])
        compare(InputLogic.filterEntries(["ab_x", "x_ab", "xx_ab"], "ab", true), ["xx_ab", "x_ab", "ab_x"])
        compare(InputLogic.possibleEntries(["alpha", "beta"], "ph"), ["alpha"])
        compare(InputLogic.possibleEntries(["alpha", "beta"], "PH"), ["alpha", "beta"])
    }

    function test_time() {
        compare(TimeLogic.formatText(12, 0), "01")
        compare(TimeLogic.formatText(24, 5), "05")
        compare(TimeLogic.formatText(60, 30), "30")
        // Minimum 14:30.
        compare(TimeLogic.wheel(14, 14, 23, false), 23)
        compare(TimeLogic.wheel(23, 14, 23, true), 14)
        compare(TimeLogic.wheel(15, 14, 23, false), 14)
        compare(TimeLogic.wheel(30, 30, 59, false), 59)
        compare(TimeLogic.wheel(10, 14, 23, true), 14)
        compare(TimeLogic.minuteMinimum(14, 14, 30), 30)
        compare(TimeLogic.minuteMinimum(15, 14, 30), 0)
        compare(TimeLogic.parseTime("12:34"), null)
        compare(TimeLogic.parseTime("12:34:56.789").minutes, 34)
        compare(TimeLogic.parseTimeField("9:05").hours, 9)
        compare(TimeLogic.parseShortDate("05.03.24").getFullYear(), 2024)
        compare(TimeLogic.parseShortDate("31.02.24"), null)
    }

    function test_dialogPriority() {
        verify(DialogLogic.canShow(false, 3, 2))
        verify(!DialogLogic.canShow(true, 3, 2))
        verify(!DialogLogic.canShow(true, 3, 3))
        verify(DialogLogic.canShow(true, 3, 6))
    }
    function test_dialogRuns_data() {
        return [
            { tag: "cascade keep", multi: true, params: [1, 2, 3], tpl: ["%1", false], args: [], cascade: false,
              out: [[1, false], [2, false], [3, false]] },
            { tag: "cascade remove", multi: true, params: [4], tpl: ["%1", false], args: [], cascade: true,
              out: [[4, true]] },
            { tag: "empty template", multi: true, params: [7, 8], tpl: [], args: [], cascade: undefined,
              out: [[7], [8]] },
            { tag: "substitution inside text", multi: true, params: ["a"], tpl: ["id=%1", 5, "%1/%1"], args: [],
              cascade: undefined, out: [["id=a", 5, "a/a"]] },
            { tag: "single", multi: false, params: [], tpl: [], args: ["x", 2], cascade: undefined, out: [["x", 2]] },
            { tag: "single cascade one argument", multi: false, params: [], tpl: [], args: ["x"], cascade: true,
              out: [["x"]] },
        ]
    }
    function test_dialogRuns(d) {
        var r = DialogLogic.runs(d.multi, d.params, d.tpl, d.args, d.cascade)
        compare(JSON.stringify(r), JSON.stringify(d.out))
    }
}
