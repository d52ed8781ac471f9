.pragma library
// Rules of the export and import pages: editor states, the checks before a command, the argument
// lists by position and how the server's answers are judged. Warnings are texts of the context
// "ExportImportLogic"; the pages translate them.

var RUN_STATUS = 2
var WAIT_STATUS = 1
var SOURCES = ["Global schedule rule", "Strategy rule", "Any backup copy"]
// Task statuses that have ended ("Done", "Error", "Killed"), the only ones the queue page deletes.
var ENDED_STATUSES = ["Done", "Error", "Killed"]
var ENDED_KEYS = { "Done": 5, "Error": 8, "Killed": 9 }

// "add", "clone" or "edit" for the arguments an editor is opened with; "" when not understood.
// `states` lists the ones the editor has.
function stateOf(args, states) {
    if (!args || args.length === 0)
        return ""
    var s = String(args[0])
    if (states.indexOf(s) === -1)
        return ""
    if (s === "add")
        return args.length === 1 ? s : ""
    var key = args.length === 2 ? args[1] : undefined
    if (key === undefined || key === null || String(key) === "" || Number(key) === 0)
        return ""
    return s
}

function statusOfSwitch(on) {
    return on ? RUN_STATUS : WAIT_STATUS
}

// A start counts when the reply is a list whose first element is "ok".
function started(reply) {
    return reply !== undefined && reply !== null && typeof reply === "object" && reply.length > 0
            && String(reply[0]) === "ok"
}

// The number shown for a key column: 0 and nothing show as an empty cell.
function keyCell(value) {
    return value === undefined || value === null || value === "" || Number(value) === 0 ? "" : String(value)
}

// ---------------------------------------------------------------- systems

function systemRefusal(f) {
    if (f.fqdn === "")
        return QT_TRANSLATE_NOOP("ExportImportLogic", "FQDN field can't be empty!")
    if (f.hwid === "")
        return QT_TRANSLATE_NOOP("ExportImportLogic", "HWID field can't be empty!")
    return ""
}

function systemValues(f) {
    return [f.fqdn, f.type, f.hwid, f.description]
}

// ---------------------------------------------------------------- export rules

function exportRuleRefusal(f) {
    if (f.name === "")
        return QT_TRANSLATE_NOOP("ExportImportLogic", "Name field can't be empty!")
    if (!f.hasSystem)
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No system available!")
    if (f.source === SOURCES[0] && f.globalRule === null)
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No global schedule rule available!")
    if (f.source === SOURCES[1] && f.strategyRule === null)
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No strategy rule available!")
    return ""
}

// The seven values of AddExportRule and UpdateExportRule.
function exportRuleValues(f) {
    var any = f.source === SOURCES[2]
    return [
        f.name,
        f.source === SOURCES[0] ? f.globalRule : null,
        f.source === SOURCES[1] ? f.strategyRule : null,
        f.fqdn,
        f.delayOn ? f.delay : null,
        f.runAfterCreation || any ? RUN_STATUS : WAIT_STATUS,
        f.description
    ]
}

// The source a stored rule has, from its global rule and policy rule keys (null reads as 0).
function exportSourceOf(globalRule, strategyRule) {
    if (Number(globalRule) > 0)
        return SOURCES[0]
    if (Number(strategyRule) > 0)
        return SOURCES[1]
    return SOURCES[2]
}

// A stored interval ("1 day", "2 mons", "00:00:00") is a delay when it is not empty.
function hasPeriod(value) {
    return value !== undefined && value !== null && String(value) !== "" && String(value) !== "NULL"
}

// ---------------------------------------------------------------- import rules

function importRuleRefusal(f) {
    if (f.name === "")
        return QT_TRANSLATE_NOOP("ExportImportLogic", "Name field can't be empty!")
    if (!f.hasSystem)
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No system available!")
    if (f.client === null)
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No client available!")
    if (f.module === "")
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No resource type available!")
    if (f.pool === "")
        return QT_TRANSLATE_NOOP("ExportImportLogic", "No pool available!")
    return ""
}

// The nine values of AddImportRule and UpdateImportRule; `anyModule` is the last entry's choice.
function importRuleValues(f) {
    return [
        f.name,
        f.fqdn,
        f.hwid === "" ? null : f.hwid,
        f.anyModule ? null : f.module,
        f.client,
        f.pool,
        f.runAfterCreation ? RUN_STATUS : WAIT_STATUS,
        f.storeOn ? f.storePeriod : null,
        f.description
    ]
}

// ---------------------------------------------------------------- the task queue

// The keys of the selected tasks that have ended; running ones stay.
function endedKeys(keys, statuses) {
    var out = []
    for (var i = 0; i < keys.length; ++i)
        if (ENDED_STATUSES.indexOf(String(statuses[i])) !== -1)
            out.push(keys[i])
    return out
}

// The colour kinds of the task statuses that have their own; any other status is an off pill.
var TASK_STATUS_KINDS = {
    "Done": "success",
    "No connection": "warning", "No dependency": "warning",
    "Broken": "error", "Error": "error", "Killed": "error",
    "Transferring": "progress", "Receiving": "progress", "Check": "progress"
}

// A progress cell: negative progress shows nothing.
function progressCell(value) {
    return value === undefined || value === null || Number(value) < 0 ? "" : String(value)
}

// The arguments of CreateExportTask.
function exportTaskArgs(record, rule, pool, delayOn, delay) {
    return [record, 1, rule, pool, delayOn ? delay : null]
}
