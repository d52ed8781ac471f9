.pragma library
// Rules of the report pages: the checks before a save, the argument list of AddReport and
// UpdateReport, and the client rows the picker adds. Warnings are texts of the context
// "ReportLogic"; the pages translate them.

var WAIT_STATUS = 1
// Administrator, supervisor or super user switch reports on and off.
var SWITCH_MASK = 0x1c

// "add", or "edit" with a usable id; "" otherwise.
function stateOf(args) {
    if (!args || args.length === 0)
        return ""
    if (args[0] === "add" && args.length === 1)
        return "add"
    if (args[0] === "edit" && args.length === 2 && args[1] !== undefined && args[1] !== null
            && String(args[1]) !== "undefined" && Number(args[1]) !== 0)
        return "edit"
    return ""
}

function refusal(f) {
    if (f.name === "" || f.name === "undefined")
        return QT_TRANSLATE_NOOP("ReportLogic", "Report should be named!")
    if (f.owner === "" || f.owner === "undefined")
        return QT_TRANSLATE_NOOP("ReportLogic", "User name is invalid!")
    if (f.start.getTime() > f.end.getTime())
        return QT_TRANSLATE_NOOP("ReportLogic", "Start validity period value can't be later than end period value.")
    if (f.objects.length === 0)
        return QT_TRANSLATE_NOOP("ReportLogic", "Report objects table can't be empty.")
    return ""
}

// The 14 values and the client ids; a saved report waits until the list switches it on.
function values(f) {
    return [f.name, f.owner, f.cron.min, f.cron.hour, f.cron.dom, f.cron.mon, f.cron.dow, f.perpetually,
            f.start, f.end, WAIT_STATUS, f.notify, f.cc, f.description,
            f.objects.map(function (o) { return Number(o.id) })]
}

// The picker's five lists as rows.
function rowsOfLists(lists) {
    var out = []
    for (var i = 0; i < lists[0].length; ++i)
        out.push({ id: String(lists[0][i]), host: String(lists[1][i]), hwid: String(lists[2][i]),
                   group: lists[3][i] === null || lists[3][i] === undefined ? "" : String(lists[3][i]),
                   description: lists[4][i] === null || lists[4][i] === undefined ? "" : String(lists[4][i]) })
    return out
}

// The rows with the picked ones appended, in the picker's order, skipping clients already there.
function merged(rows, picked) {
    var out = rows.slice()
    var ids = rows.map(function (r) { return String(r.id) })
    for (var i = 0; i < picked.length; ++i) {
        if (ids.indexOf(String(picked[i].id)) !== -1)
            continue
        ids.push(String(picked[i].id))
        out.push(picked[i])
    }
    return out
}

// The rows without the ones at the given indexes.
function without(rows, indexes) {
    return rows.filter(function (r, i) { return indexes.indexOf(i) === -1 })
}
