.pragma library
.import "../NumberText.js" as NumberText
.import "../ListText.js" as ListText

// Logic of the task queue pages, kept apart from the documents so tests reach it directly.

// Status numbers that end a task, and their names as the catalogue's task_status gives them.
var FINAL_STATUSES = [5, 6, 8, 14, 15]
var FINAL_NAMES = ["Done", "Broken", "Error", "Killed", "Done_With_Defect"]
var ON_PAUSE = "On pause"
var LINES_PER_PAGE = 1000

// Column numbers of the task table that the actions read.
var COL = { id: 0, type: 1, client: 2, clientName: 3, hwid: 4, status: 5, rule: 8, strategy: 9, replication: 10,
            repository: 24, traffic: 26, progress: 27 }

// What the values of a column are, for the way a cell shows them (CatalogueNames.cellText).
function columnKind(column) {
    if ([COL.type, COL.status, 6, 12, 13].indexOf(column) !== -1)
        return "name"
    if ([COL.rule, COL.strategy, COL.replication].indexOf(column) !== -1)
        return "key"
    return column === 7 ? "resource" : ""
}

function isFinal(statusName) {
    return FINAL_NAMES.indexOf(String(statusName)) !== -1
}

function isLive(statusName) {
    return statusName !== undefined && statusName !== null && String(statusName) !== "" && !isFinal(statusName)
}

function hasValue(v) {
    return v !== undefined && v !== null && String(v) !== "" && String(v) !== "0"
}

// The colour kind of a status cell: "success", "error", "off", "progress", "defect" or "".
function statusKind(statusName) {
    switch (String(statusName)) {
    case "Done": return "success"
    case "Broken": case "Error": case "Killed": case "Wrong status": return "error"
    case "On pause": return "off"
    case "Transmission": case "Execution": return "progress"
    case "Done_With_Defect": return "defect"
    }
    return ""
}

// The traffic cell: bytes per second with 1024 as the step, or the progress of a running stage.
function trafficText(value, statusName, progress) {
    if (value === undefined || value === null)
        return ""
    var text = String(value)
    if (text === "" || isFinal(statusName))
        return ""
    if (text === "Transmission" || text === "Execution") {
        var p = Number(progress)
        return (isNaN(p) || p === -1 ? 0 : p) + "%"
    }
    if (!/^\s*-?\d+(\.\d+)?\s*$/.test(text))
        return text.split("\n")[0]
    var n = Number(text)
    var units = [" Bps", " KBps", " MBps", " GBps", " TBps"]
    var i = 0
    while (i < units.length - 1 && n >= 1024) {
        n = n / 1024
        ++i
    }
    return (i === 0 ? n : NumberText.shortDecimal(n)) + units[i]
}

// What the selection allows: rows are [{status, client}] of the selected rows.
function actions(rows) {
    var anyLive = false, anyPaused = false, anyFinal = false
    for (var i = 0; i < rows.length; ++i) {
        var s = String(rows[i].status)
        if (s === ON_PAUSE)
            anyPaused = true
        if (isFinal(s))
            anyFinal = true
        else if (isLive(s))
            anyLive = true
    }
    var one = rows.length === 1
    return {
        kill: rows.length > 0,
        pause: !anyPaused && anyLive,
        resume: anyPaused,
        restart: rows.length > 0 && anyFinal,
        remove: rows.length > 0,
        single: one,
        clientLog: one && String(rows[0].client) !== "1",
        serverLog: one,
        rule: one && hasValue(rows[0].rule),
        strategy: one && hasValue(rows[0].strategy),
        replication: one && hasValue(rows[0].replication),
        repository: one && hasValue(rows[0].repository)
    }
}

// The server command for one row of the pause/continue toggle: "continue", "pause" or "".
function toggleCommand(statusName) {
    if (String(statusName) === ON_PAUSE)
        return "continue"
    return isLive(statusName) ? "pause" : ""
}

// The ids of the final tasks, in selection order.
function restartIds(rows) {
    var ids = []
    for (var i = 0; i < rows.length; ++i)
        if (isFinal(rows[i].status))
            ids.push(rows[i].id)
    return ids
}

// {entries: [[id, client name, hwid]...] of the final tasks, kept: ids of the live ones}.
function chosenForDelete(rows) {
    var entries = [], kept = []
    for (var i = 0; i < rows.length; ++i) {
        if (isFinal(rows[i].status))
            entries.push([rows[i].id, rows[i].clientName, rows[i].hwid])
        else
            kept.push(rows[i].id)
    }
    return { entries: entries, kept: kept }
}

// ---- the log viewer

function splitLines(text) {
    if (text === undefined || text === null || text === "")
        return []
    var lines = String(text).split("\n")
    if (lines.length > 0 && lines[lines.length - 1] === "")
        lines.pop()
    return lines
}

// The lines matching the search text as a case-insensitive expression; all for an empty text.
// An expression that does not compile matches as plain text.
function filterLines(lines, search) {
    if (search === undefined || search === null || search === "")
        return lines
    var re
    try {
        re = new RegExp(search, "i")
    } catch (e) {
        var lower = String(search).toLowerCase()
        return lines.filter(function (l) { return l.toLowerCase().indexOf(lower) !== -1 })
    }
    return lines.filter(function (l) { return re.test(l) })
}

function pageCount(lineCount) {
    return Math.ceil(lineCount / LINES_PER_PAGE)
}

function pageLines(lines, page) {
    return lines.slice(page * LINES_PER_PAGE, (page + 1) * LINES_PER_PAGE)
}

var MARKER = /\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] (error|warning): /i

// A line split for colouring: {before, marked, kind} with kind "error", "warning" or "".
function lineParts(line) {
    var m = MARKER.exec(line)
    if (!m)
        return { before: line, marked: "", kind: "" }
    return { before: line.substring(0, m.index), marked: line.substring(m.index), kind: m[1].toLowerCase() }
}

function escapeHtml(s) {
    return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// One page as rich text, the marked parts in the given colours.
function pageHtml(lines, errorColor, warningColor, textColor) {
    var out = []
    for (var i = 0; i < lines.length; ++i) {
        var p = lineParts(lines[i])
        var html = escapeHtml(p.before)
        if (p.kind !== "")
            html += "<font color=\"" + (p.kind === "error" ? errorColor : warningColor) + "\">"
                    + escapeHtml(p.marked) + "</font>"
        out.push(html)
    }
    return "<pre style=\"color:" + textColor + "\">" + out.join("\n") + "</pre>"
}

// ---- service task priorities

// Swaps row i with its neighbour (delta -1 up, +1 down) in the list of types; the priority values
// stay where they are. Returns the new list, or the same one when the move leaves the list.
function moved(list, i, delta) {
    var j = i + delta
    if (i < 0 || i >= list.length || j < 0 || j >= list.length)
        return list
    var out = list.slice()
    var t = out[i]
    out[i] = out[j]
    out[j] = t
    return out
}

function sameOrder(a, b) {
    return ListText.sameTexts(a, b)
}

// The service task descriptions shown translated (context "TasksPrioritiesSetting").
var TRANSLATED_DESCRIPTIONS = [QT_TRANSLATE_NOOP("TasksPrioritiesSetting", "Verify"),
                               QT_TRANSLATE_NOOP("TasksPrioritiesSetting", "Delete"),
                               QT_TRANSLATE_NOOP("TasksPrioritiesSetting", "Move"),
                               QT_TRANSLATE_NOOP("TasksPrioritiesSetting", "Copy"),
                               QT_TRANSLATE_NOOP("TasksPrioritiesSetting", "Move metadata"),
                               QT_TRANSLATE_NOOP("TasksPrioritiesSetting", "Export/Import")]
