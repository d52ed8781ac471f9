.pragma library
// The rules of the replication pages, kept apart from the documents so tests reach them.
.import "../EditorState.js" as EditorState

// The period units, as sent and stored.
var UNITS = ["mins", "hours", "days"]

function stateOf(args) {
    return EditorState.addCloneEdit(args)
}

// A stored period as {count, unit index}: "2 days" stays days, "02:30:00" becomes 150 mins,
// "03:00:00" 3 hours; "00:00:00" changes nothing (null); anything else is 3 hours.
function periodOf(text) {
    var s = text === undefined || text === null ? "" : String(text).trim()
    if (s.indexOf("day") !== -1)
        return { count: Number(s.split(" ")[0]), unit: 2 }
    var p = s.split(":")
    if (p.length === 3 && p.every(function (x) { return /^\d+$/.test(x) })) {
        var h = Number(p[0]), m = Number(p[1])
        if (m !== 0)
            return { count: h * 60 + m, unit: 0 }
        if (h !== 0)
            return { count: h, unit: 1 }
        return null
    }
    return { count: 3, unit: 1 }
}

function periodText(count, unit) {
    return String(count) + " " + UNITS[unit]
}

// A stored period in words, read as the editor reads it ("00:01:00" is 1 minute, "03:00:00" 3
// hours, "2 days" 2 days); null for any other text.
function periodWords(text) {
    var s = text === undefined || text === null ? "" : String(text).trim()
    var p = /^\d+ days?$/.test(s) || /^\d+:\d\d:\d\d$/.test(s) ? periodOf(s) : null
    if (p === null)
        return null
    return [qsTranslate("Utils", "%n minutes", "", p.count), qsTranslate("Utils", "%n hours", "", p.count),
            qsTranslate("Utils", "%n days", "", p.count)][p.unit]
}

// The hardware id of a client's display text "host (hwid)".
function hwidOf(display) {
    var s = String(display)
    var a = s.lastIndexOf("("), b = s.lastIndexOf(")")
    return a !== -1 && b > a ? s.substring(a + 1, b) : ""
}

// The first warning that stops Apply, or "".
function applyWarning(f) {
    if (f.moduleCount === 0)
        return "no modules"
    if (!f.destinationHasModules)
        return "no destination modules"
    if (String(f.resource) === "" || String(f.destination) === "")
        return "empty paths"
    if (f.validityStart.getTime() > f.validityEnd.getTime())
        return "validity"
    return ""
}

// The 24 values of AddRemoteReplics and UpdateRemoteReplics.
function values(f) {
    return [f.client, f.module, f.resource, f.remoteClient, f.destination, f.pool, f.period, f.validityStart,
            f.validityEnd, f.windowStart, f.windowEnd, f.keep].concat(f.notify)
        .concat([f.moduleValues, f.restoreNames, f.restoreValues, f.ksfdValues])
}
