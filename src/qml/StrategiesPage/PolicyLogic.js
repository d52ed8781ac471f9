.pragma library
// The rules of the policy pages, the policy rule pages and the prepared-resources pages, kept
// apart from the documents so tests reach them.
.import "../RulesPage/RuleLogic.js" as RuleLogic
.import "../EditorState.js" as EditorState

// Administrator, supervisor, super user or auditor.
var VIEW_MASK = 0x3c
// Supervisor or super user.
var PREPARE_MASK = 0x18

// ---------------------------------------------------------------- the policy editor

// "add", "clone" or "edit" for the editor's arguments, "" when they are not understood.
function policyStateOf(args) {
    return EditorState.addCloneEdit(args)
}

// One schedule block's eleven values: the ten of its columns in order, then its periodic launch.
// The move pool is the policy's own pool while the block does not move its backups.
function blockValues(b, policyPool) {
    var c = b.cron
    return {
        columns: [b.enabled, b.storageDuration, c.min, c.hour, c.dom, c.mon, c.dow, b.move,
                  b.move ? b.movePool : policyPool, b.moveAge],
        periodic: RuleLogic.periodicLaunchText(c.periodic)
    }
}

// The 57 values of AddPolicy and UpdatePolicy, by position.
function policyValues(f) {
    var full = blockValues(f.full, f.pool)
    var inc = blockValues(f.inc, f.pool)
    var diff = blockValues(f.diff, f.pool)
    return [f.name, RuleLogic.statusOfSwitch(f.enabled), f.pool, f.capacityLimited ? f.capacity : 0, f.crypto]
        .concat(full.columns, inc.columns, diff.columns)
        .concat([f.validityStart, f.validityEnd, f.verify, f.verifyPeriod, f.autoDelete, f.informGroup,
                 f.clientDelete])
        .concat(f.notify)
        .concat([f.description, full.periodic, inc.periodic, diff.periodic, f.transferBuffer])
}

// The first warning that stops Apply, in the editor's order, or "".
function policyWarning(f) {
    if (f.validityStart.getTime() > f.validityEnd.getTime())
        return "validity"
    if (!f.bufferValid)
        return "buffer"
    if (String(f.name) === "")
        return "empty name"
    return ""
}

// A stored block (ten values and its periodic launch text) as the block's fields.
function blockOf(v, periodicText) {
    return {
        enabled: !!v[0], storageDuration: v[1], min: v[2], hour: v[3], dom: v[4], mon: v[5], dow: v[6],
        move: !!v[7], movePool: v[8], moveAge: v[9], periodic: RuleLogic.periodicMinutes(periodicText)
    }
}

// ---------------------------------------------------------------- the policy list

// The policy list's actions; `allowed` maps AddPolicy, UpdatePolicy, RemovePolicy to the session's
// permission; `mayRun` is the 0x1c role check and `mayView` the 0x3c one.
function policyActions(allowed, mayRun, mayView, selected, switchOn) {
    var a = RuleLogic.listActions({ AddRule: allowed.AddPolicy, UpdateRule: allowed.UpdatePolicy,
                                    RemoveRule: allowed.RemovePolicy }, mayRun, selected, switchOn)
    a.administrators = mayView && selected === 1
    return a
}

// ---------------------------------------------------------------- the policy rule list

// The rule list's arguments: the page state, the policy (0 when not given) and the filters left.
function ruleListArgs(args) {
    var state = ""
    var filters = []
    var list = args || []
    for (var i = 0; i < list.length; ++i) {
        if (list[i] && list[i][0] === "state")
            state = String(list[i][1])
        else
            filters.push(list[i])
    }
    var policy = filters.length > 0 && filters[0][0] === "strategy_id" ? filters[0][1] : 0
    return { state: state === "" ? "Common" : state, policy: policy, filters: filters }
}

// Which buttons a rule list state shows.
function ruleListShows(state) {
    return { add: state === "Common", cloneEdit: state !== "Objects" }
}

// True when every value is the same (an empty list too).
function sameModule(modules) {
    for (var i = 1; i < modules.length; ++i)
        if (String(modules[i]) !== String(modules[0]))
            return false
    return true
}

// ---------------------------------------------------------------- the policy rule editor

function ruleStateOf(args) {
    if (!args || args.length < 2)
        return ""
    var s = String(args[0])
    return s === "add" || s === "clone" || s === "edit" ? s : ""
}

// The first check that stops accepting a rule, or "".
function ruleWarning(f) {
    if (String(f.resource) === "")
        return "empty resource"
    if (f.moduleCount === 0)
        return "no modules"
    if (Number(f.policyId) === 0)
        return "policy"
    return ""
}

// The ten values of AddPolicyRule and UpdatePolicyRule.
function ruleValues(policyId, clientId, e, moduleValues, ksfdValues) {
    return [policyId, clientId, e.resource_type, e.resource, e.NES, e.EES, e.priority, e.RS, moduleValues,
            ksfdValues]
}

// ---------------------------------------------------------------- prepared resources

// The RPO unit factors in days: days, weeks, months, years.
var RPO_FACTORS = [1, 7, 30, 365]
var DAY_MS = 86400000

// "Created: 2024.03.15 10:20:30; ..." as a date, or null.
function backupDate(text) {
    var s = String(text).split(";")[0].replace("Created: ", "").trim()
    var m = s.match(/^(\d{4})\.(\d{1,2})\.(\d{1,2})\s+(\d{1,2}):(\d{1,2}):(\d{1,2})$/)
    if (!m)
        return null
    return new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]), Number(m[4]), Number(m[5]), Number(m[6]))
}

// The computed RPO cell: "" without a backup, "No" when the last backup is older than the RPO.
function rpoCell(lastBackup, now, rpo, unitIndex) {
    if (lastBackup === undefined || lastBackup === null || lastBackup === "" || lastBackup === "No")
        return ""
    var d = backupDate(lastBackup)
    if (d === null)
        return ""
    var age = (now.getTime() - d.getTime()) / DAY_MS
    var factor = unitIndex >= 0 && unitIndex < RPO_FACTORS.length ? RPO_FACTORS[unitIndex] : 1
    return age > rpo * factor ? "No" : "Yes"
}

// The scratch table of prepared resources exists only once a Supervisor's or SuperUser's session
// has made it; until then the list reads its columns over no rows, under the same name.
var PREPARED_TABLE = "prepared_resources_tmp"
var PREPARED_TABLE_EXISTS = "SELECT to_regclass('public." + PREPARED_TABLE + "') IS NOT NULL AS present"
var NO_PREPARED_TABLE = "(SELECT NULL::integer AS id, NULL::integer AS client_id, NULL::text AS client_hostname, "
        + "NULL::text AS resource_type, NULL::text AS resource, NULL::text AS protected, NULL::text AS has_backup "
        + "WHERE false) AS " + PREPARED_TABLE
function preparedSource(tableExists) {
    return tableExists ? PREPARED_TABLE : NO_PREPARED_TABLE
}

// The prepared-resources list's buttons.
function preparedActions(mayManage, selected, rows) {
    return { addRules: mayManage && selected > 0, create: mayManage, remove: mayManage && rows > 0,
             removeChosen: mayManage && selected > 0 }
}

// Rows of the module page: per chosen client in order, its modules in the map's order, without
// the browsable ones. `isBrowsable` returns true, false or null (a failed look-up ends the fill).
function moduleRows(ids, hosts, hwids, modulesMap, isBrowsable) {
    var rows = []
    for (var i = 0; i < ids.length; ++i) {
        var modules = modulesMap[String(ids[i])] || []
        for (var j = 0; j < modules.length; ++j) {
            var b = isBrowsable(modules[j])
            if (b === null)
                return []
            if (!b)
                rows.push({ client_id: String(ids[i]), client_name: String(hosts[i]), hwid: String(hwids[i]),
                            resource_type: String(modules[j]) })
        }
    }
    return rows
}

// The multi-rule page's state: "add" with five arguments, "edit" with four, else "".
function multiStateOf(args) {
    if (!args || args.length === 0)
        return ""
    if (args[0] === "add" && args.length === 5)
        return "add"
    if (args[0] === "edit" && args.length === 4)
        return "edit"
    return ""
}

// Closes `page` and then the page under it on `stack` (the page's StackView view, its `index`
// there); `dontLoad` is StackView.DontLoad.
function closeWithPageBelow(page, stack, index, dontLoad) {
    var below = stack && index > 0 ? stack.get(index - 1, dontLoad) : null
    page.closed()
    if (below)
        below.closed()
}
