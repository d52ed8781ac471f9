.pragma library
.import "../CatalogueNames.js" as Names
// The rule list's and the rule editor's rules, kept apart from the pages so tests reach them.

var ALWAYS = 999
var RUN_STATUS = 2
var WAIT_STATUS = 1
// Administrator, supervisor or super user.
var SWITCH_MASK = 0x1c
var GROUP_RULE_MARK = "[Group Rule]["

// The pools a schedule may write to, with the transfer buffer of each kind of pool in the columns
// of POOL_BUFFER_COLUMNS.
var POOLS_QUERY = "SELECT pool_list.id, pool_name, pool_file_system_extention.transfer_buffer_size AS fsBuffer, "
    + "pool_block_device_extention.transfer_buffer_size AS bdBuffer, "
    + "pool_cloud_extention.transfer_buffer_size AS clBuffer, "
    + "pool_tape_library_ltfs_extention.transfer_buffer_size AS ltfsBuffer, "
    + "pool_tape_library_native_extention.transfer_buffer_size AS nativeBuffer FROM pool_list "
    + "LEFT JOIN pool_file_system_extention ON pool_file_system_extention.pool = pool_list.id "
    + "LEFT JOIN pool_block_device_extention ON pool_block_device_extention.pool = pool_list.id "
    + "LEFT JOIN pool_cloud_extention ON pool_cloud_extention.pool = pool_list.id "
    + "LEFT JOIN pool_tape_library_ltfs_extention ON pool_tape_library_ltfs_extention.pool = pool_list.id "
    + "LEFT JOIN pool_tape_library_native_extention ON pool_tape_library_native_extention.pool = pool_list.id "
    + "ORDER BY pool_name ASC"
var POOL_BUFFER_COLUMNS = ["fsbuffer", "bdbuffer", "clbuffer", "ltfsbuffer", "nativebuffer"]

// The pools a schedule may write to: their ids, names and transfer buffers (`sizes` turns the
// buffer columns into one size a pool, as Utils.transferBufferSizes does).
function schedulePools(commands, sizes) {
    var c = commands.lookUpColumns(POOLS_QUERY, ["id", "pool_name"].concat(POOL_BUFFER_COLUMNS))
    return { ids: c.id, names: c.pool_name, buffers: sizes(POOL_BUFFER_COLUMNS.map(function (k) { return c[k] })) }
}

// ---------------------------------------------------------------- editor states

// What each editor state lets the user touch.
var STATES = {
    "add": { command: "AddRule", pending: true, nameEditable: true, nameRequired: false, fixedChoice: false,
             enableShown: true },
    "clone": { command: "AddRule", pending: true, nameEditable: true, nameRequired: false, fixedChoice: false,
               enableShown: true },
    "client": { command: "AddRule", pending: false, nameEditable: false, nameRequired: true, fixedChoice: true,
                enableShown: true },
    "edit": { command: "UpdateRule", pending: false, nameEditable: true, nameRequired: true, fixedChoice: true,
              enableShown: false }
}

// The state an argument list opens, or "" when the arguments are not understood.
function stateOf(args) {
    if (!args || args.length === 0)
        return ""
    var s = String(args[0])
    if (STATES[s] === undefined)
        return ""
    if (s !== "add" && args.length < 2)
        return ""
    return s
}

// The add button and the pending list are usable in Add and Clone while the module has backup types.
function pendingAllowed(state, backupTypeCount) {
    return STATES[state] !== undefined && STATES[state].pending && backupTypeCount > 0
}

// The resource text and its selector are editable outside Client and Edit while the client has modules.
function resourceEditable(state, moduleCount) {
    return STATES[state] !== undefined && !STATES[state].fixedChoice && moduleCount > 0
}

// ---------------------------------------------------------------- rule list actions

// Which actions of the rule list are enabled. `allowed` maps the command names AddRule,
// UpdateRule, RemoveRule to the session's permission; `mayRun` is the 0x1c role check.
function listActions(allowed, mayRun, selected, switchOn) {
    return {
        add: !!allowed.AddRule,
        clone: !!allowed.AddRule && selected === 1,
        edit: !!allowed.UpdateRule && selected === 1,
        runSwitch: mayRun && selected > 0,
        run: mayRun && selected > 0 && !switchOn,
        wait: mayRun && selected > 0 && switchOn,
        execute: mayRun && selected > 0,
        remove: !!allowed.RemoveRule && selected > 0,
        single: selected === 1
    }
}

// The status a run switch writes.
function statusOfSwitch(on) {
    return on ? RUN_STATUS : WAIT_STATUS
}

// Deletes the rows selected in `view` by `command` once the user agrees. The catalogue's archive
// check (`checkCommand`, told the rows are of `kind`) decides the question: with archives stored,
// `questions[1]` in the cascade form; without, `questions[0]`, sending `plainArg`. A failed check
// ends the action.
function removeSelected(commands, checkCommand, view, kind, command, questions, plainArg) {
    var ids = view.getSelected(0).map(function (x) { return String(x) })
    var check = commands.run(checkCommand, [kind, ids])
    if (!check.ok || check.value === undefined || check.value === null)
        return
    if (check.value)
        view.multiAction(questions[1], 0, command, ["%1", true], "Cascade")
    else
        view.multiAction(questions[0], 0, command, ["%1", plainArg])
}

// Rules of a group rule carry the mark in their names and stay off the list.
function isGroupRuleMember(name) {
    return String(name).indexOf(GROUP_RULE_MARK) !== -1
}

// A schedule cell: 999 shows as "*".
function cronCell(value) {
    return Number(value) === ALWAYS && value !== "" && value !== null ? "*" : value
}

// ---------------------------------------------------------------- schedules

// The schedule of a client's request: minute and hour from the backup time ("hh:mm:ss") and, by
// the period, the weekday, day or day and month of the validity start ("yyyy-MM-dd").
function requestSchedule(period, backupTime, validityStart) {
    var t = String(backupTime).split(":")
    var d = String(validityStart).split("-")
    var day = new Date(Number(d[0]), Number(d[1]) - 1, Number(d[2]))
    var s = { kind: String(period), min: Number(t[1]) || 0, hour: Number(t[0]) || 0, dom: ALWAYS, mon: ALWAYS,
              dow: ALWAYS }
    switch (s.kind) {
    case "daily":
        break
    case "weekly":
        s.dow = day.getDay()
        break
    case "monthly":
        s.dom = day.getDate()
        break
    case "annually":
        s.dom = day.getDate()
        s.mon = day.getMonth() + 1
        break
    default:
        return null
    }
    return s
}

// Minutes of a stored periodic launch: empty is 0; an interval text gives its days, hours and
// minutes ("01:30:00" is 90, "1 day 02:00:00" is 1560).
function periodicMinutes(text) {
    var s = text === undefined || text === null ? "" : String(text).trim()
    if (s === "")
        return 0
    var days = 0
    var m = s.match(/^(\d+)\s+days?\s+(.*)$/)
    if (m) {
        days = Number(m[1])
        s = m[2]
    }
    var parts = s.split(":")
    if (parts.length < 2)
        return days * 1440
    return days * 1440 + Number(parts[0]) * 60 + Number(parts[1])
}

// The periodic launch sent to the catalogue: minutes (0 in the cron format) and " min".
function periodicLaunchText(minutes) {
    return String(minutes) + " min"
}

// ---------------------------------------------------------------- pending resources and values

// A pending entry from the editor's current fields.
// What a pending entry holds beside its client, as every rule editor sends it.
var ENTRY_FIELDS = ["resource_type", "resource", "NES", "EES", "priority", "name", "backup_type", "crypto_algorithm",
                    "storage_capacity", "module_args"]

// The entry `e` with its client as an editor keeps it (`own`).
function entryWith(e, own) {
    var out = {}
    ENTRY_FIELDS.forEach(function (k) { out[k] = e[k] })
    for (var k in own)
        out[k] = own[k]
    return out
}

function entryOf(f) {
    return {
        client_name: f.clientName,
        client_hwid: f.hwid,
        resource_type: f.module,
        resource: f.resource,
        NES: f.normalScript,
        EES: f.exceptionScript,
        RS: f.restoreScript,
        priority: f.priority,
        name: f.name,
        backup_type: f.backupType,
        crypto_algorithm: f.crypto,
        storage_capacity: f.ruleCapacityLimited ? f.storageCapacity : 0,
        module_args: f.moduleValues.join(f.separator)
    }
}

// The first warning that stops adding a resource, or "".
function addWarning(f) {
    if (String(f.resource) === "")
        return "empty resource"
    if (f.cryptoCount === 0)
        return "no algorithms"
    return ""
}

// The first warning that stops the save, in the editor's order, or "".
function saveWarning(f, pending) {
    if (f.moduleCount === 0)
        return "no modules"
    if (f.backupTypeCount === 0)
        return "no backup types"
    if (f.cryptoCount === 0)
        return "no algorithms"
    if (f.validityStart.getTime() > f.validityEnd.getTime())
        return "validity"
    if (pending.length === 0) {
        if (String(f.name) === "")
            return "empty name"
        var w = addWarning(f)
        if (w !== "")
            return w
    }
    return ""
}

// After the current resource joined the list: an entry without a name or a bad buffer size.
function entriesWarning(entries, bufferValid) {
    for (var i = 0; i < entries.length; ++i)
        if (String(entries[i].name) === "")
            return "empty entry name"
    if (!bufferValid)
        return "buffer"
    return ""
}

// The 43 values of AddRule and UpdateRule for one entry, by position.
function ruleValues(f, entry) {
    var cron = f.cron
    var args = entry.module_args === "" || !f.moduleHasParams ? [] : String(entry.module_args).split(f.separator)
    return [
        entry.name,                                              // 0
        f.clientIdOfHwid(entry.client_hwid),                     // 1
        f.pool,                                                  // 2
        f.ruleCapacityLimited ? entry.storage_capacity : 0,     // 3
        cron.min, cron.hour, cron.dom, cron.mon, cron.dow,       // 4-8
        f.validityStart, f.validityEnd,                          // 9, 10
        f.storageDuration,                                       // 11
        f.verify, f.verifyPeriod,                                // 12, 13
        entry.resource_type, entry.resource,                     // 14, 15
        entry.backup_type, entry.crypto_algorithm,               // 16, 17
        statusOfSwitch(f.enabled),                               // 18
        f.autoDelete, f.informGroup,                             // 19, 20
        f.move, f.move ? f.movePool : f.pool, f.movePeriod,      // 21-23
        f.normalGroup, f.normalCC, f.normalScript,               // 24-26
        f.exceptionGroup, f.exceptionCC, f.exceptionScript,      // 27-29
        f.verifyGroup, f.verifyCC,                               // 30, 31
        f.validityGroup, f.validityCC,                           // 32, 33
        f.capacityGroup, f.capacityCC,                           // 34, 35
        f.clientDelete,                                          // 36
        f.state === "edit" ? f.priority : entry.priority,        // 37
        periodicLaunchText(cron.periodic),                       // 38
        f.restoreScript,                                         // 39
        f.transferBuffer,                                        // 40
        args,                                                    // 41
        f.ksfdValues                                             // 42
    ]
}

// A pending entry's line in the list: its owner (client or group), resource type and resource.
function entrySummary(owner, entry) {
    return owner + " · " + Names.shownName(entry.resource_type) + " · " + entry.resource
}

// The texts of the information button of a pending entry.
function entryInfo(entry, unlimitedText) {
    return [
        [QT_TRANSLATE_NOOP("RuleProperties", "Backup type:"), Names.shownName(entry.backup_type)],
        [QT_TRANSLATE_NOOP("RuleProperties", "Storage capacity:"), Number(entry.storage_capacity) === 0 ? unlimitedText : String(entry.storage_capacity)],
        [QT_TRANSLATE_NOOP("RuleProperties", "Priority:"), String(entry.priority)],
        [QT_TRANSLATE_NOOP("RuleProperties", "Crypt:"), Names.shownName(entry.crypto_algorithm)],
        [QT_TRANSLATE_NOOP("RuleProperties", "Normal script:"), entry.NES],
        [QT_TRANSLATE_NOOP("RuleProperties", "Exception script:"), entry.EES],
        [QT_TRANSLATE_NOOP("RuleProperties", "Restore script:"), entry.RS]
    ]
}

// Transfer buffer size of the chosen pool: its own size when above 0, else the default.
function poolBuffer(sizes, index, fallback) {
    var v = index >= 0 && index < sizes.length ? Number(sizes[index]) : 0
    return v > 0 ? v : fallback
}
