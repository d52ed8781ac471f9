import QtQuick 2.15

// Stands in for the utility object: the schedule and validator rules of the real one.
QtObject {
    function getAlways() { return 999 }
    function convertCronValueForDb(v) { return v === "*" ? 999 : (/^[0-9]+$/.test(v) ? Number(v) : 0) }
    function convertCronValueForUi(v) { return v === 999 ? "*" : v }
    // The real rule passes -1 as a large unsigned number, which gives 30; February allows 29
    // only with a leap year.
    function getMaxDom(month, year) {
        if (year === undefined) year = -1
        if (month === 1) return (year === -1 || year % 4 !== 0) ? 28 : 29
        if ([3, 5, 8, 10].indexOf(month) !== -1) return 30
        if ([0, 2, 4, 6, 7, 9, 11].indexOf(month) !== -1) return 31
        return 30
    }
    function maxPeriod() { return "999 years" }
    function isJSON(t) { if (t === "") return false; try { JSON.parse(t); return true } catch (e) { return false } }
    function inputValidatorPattern(isTextArea) {
        var lf = "\n"
        var joined = [":PWD_SEPARATE:", ":SEPARATE:"].join(")(?!((.|" + lf + ")*)?")
        return ("^(?!((.|" + lf + ")*)?%1)[^'%2]*$").replace("%1", joined)
            .replace("%2", isTextArea ? "" : "\\a\\f\\n\\r\\t\\v")
    }
}
