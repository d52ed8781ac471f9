.pragma library
// What the action sweep makes of an entry once chosen: which catalogue changes belong to the row it
// was chosen for, and whether what it showed is a refusal the program means.

// The statement that lists the catalogue's key columns: [table, kind ("p" primary, "u" unique,
// "f" foreign), column, referenced table].
var KEY_COLUMNS = "SELECT n.nspname || '.' || t.relname, c.contype, a.attname,"
        + " coalesce((SELECT rn.nspname || '.' || r.relname FROM pg_class r JOIN pg_namespace rn ON rn.oid = r.relnamespace"
        + " WHERE r.oid = c.confrelid), '')"
        + " FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid JOIN pg_namespace n ON n.oid = t.relnamespace"
        + " JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = ANY (c.conkey)"
        + " WHERE c.contype IN ('p', 'u', 'f') AND n.nspname IN ('public', 'kestrova_audit')"

// The rows of KEY_COLUMNS as {table: {own: [columns of a one-column primary or unique key],
// refs: {column: referenced table}}}.
function keyColumns(rows) {
    var out = {}
    rows.forEach(function (r) {
        var t = out[r[0]] || (out[r[0]] = { own: [], refs: {} })
        if (r[1] === "f")
            t.refs[r[2]] = String(r[3])
        else if (t.own.indexOf(r[2]) < 0)
            t.own.push(r[2])
    })
    return out
}

// The catalogue table a table view reads first ("clients" of "clients LEFT JOIN ..."), with its
// schema; "" when the view names none that the catalogue holds.
function tableOfView(sqlTables, keys) {
    var first = sqlTables && sqlTables.length > 0 ? String(sqlTables[0]).trim().split(/\s+/)[0] : ""
    if (first === "")
        return ""
    var name = first.indexOf(".") >= 0 ? first : "public." + first
    return keys[name] ? name : ""
}
// The column of the table a view's field expression reads ("name" of "global_schedule.name"); ""
// for an expression that is not a plain column.
function columnOfField(field) {
    var m = /^(?:[A-Za-z_][A-Za-z0-9_]*\.)?([A-Za-z_][A-Za-z0-9_]*)$/.exec(String(field || "").trim())
    return m ? m[1] : ""
}

// Columns that refer to rows of a table without a declared foreign key: the table's name in the
// singular, with or without "_id", and the names the catalogue gives them elsewhere.
var OTHER_NAMES = { "public.global_schedule": ["rule"], "public.strategies": ["strategy"] }
function refersTo(column, table) {
    var base = table.replace(/^[a-z_]+\./, "")
    var one = base.replace(/ies$/, "y").replace(/s$/, "")
    return [one, one + "_id", base + "_id"].concat(OTHER_NAMES[table] || []).indexOf(column) >= 0
}

// The changes (rows [table, operation, old row JSON, new row JSON]) that do not belong to the chosen
// row. `chosen` is {table, columns, keys, ids}: the catalogue table of the view ("" when not known),
// the columns of that table its key cells show ("" where not known), the texts of the key cells,
// and the primary keys of the rows they name. A change belongs when it is to the chosen row (its
// key column holds the key), or its row refers to a row that belongs (a foreign key, or a column
// named for that table: a rule's task, a policy's schedule). A column that merely holds the same
// text (a status 1 beside client 1) does not make it belong.
function strayChanges(changes, keys, chosen) {
    var belongs = {}
    var mark = function (table, value) { belongs[table + "\u0001" + value] = true }
    var marked = function (table, value) { return belongs[table + "\u0001" + value] === true }
    var isKey = function (value) { return chosen.keys.indexOf(String(value)) >= 0 }
    var known = function (v) { return v !== undefined && v !== null }
    ;(chosen.ids || []).forEach(function (id) { mark(chosen.table, id) })
    var open = changes.map(function (c) {
        return { change: c, table: String(c[0]), values: [c[2], c[3]].filter(function (j) { return j }).map(JSON.parse) }
    })
    for (var grew = true; grew;) {
        grew = false
        open = open.filter(function (r) {
            var k = keys[r.table] || { own: [], refs: {} }
            var own = r.values.some(function (row) {
                if (chosen.table === "")
                    return k.own.some(function (c) { return known(row[c]) && isKey(row[c]) })
                if (r.table !== chosen.table)
                    return k.own.some(function (c) { return known(row[c]) && marked(r.table, row[c]) })
                return (chosen.columns || []).some(function (c, i) { return c !== "" && known(row[c]) && String(row[c]) === chosen.keys[i] })
                        || k.own.some(function (c) { return known(row[c]) && marked(r.table, row[c]) })
            })
            var referred = r.values.some(function (row) {
                return Object.keys(row).some(function (c) {
                    if (!known(row[c]))
                        return false
                    if (k.refs[c] !== undefined)
                        return marked(k.refs[c], row[c]) || chosen.table === "" && isKey(row[c])
                    var named = Object.keys(keys).filter(function (t) { return refersTo(c, t) })
                    return named.some(function (t) { return marked(t, row[c]) })
                            || chosen.table === "" && (named.length > 0 || /_id$/.test(c)) && isKey(row[c])
                })
            })
            if (!own && !referred)
                return true
            r.values.forEach(function (row) { k.own.forEach(function (c) { if (known(row[c])) mark(r.table, row[c]) }) })
            grew = true
            return false
        })
    }
    return open.map(function (r) { return r.change })
}

// Entries that act on more than the chosen row, each with the table whose rows they may change and
// the reason.
var WIDER_CHANGES = [
    { entry: /menu DeleteButton > (Error|Obsoleted|Finished|Killed|All)$/,
      table: /^public\.(task_queue|tmp_task_queue_storage_location)$/,
      reason: "deletes every task of that status, with the storage rows of each" },
    { entry: /TasksTableView row menu > Pause task$/, table: /^public\.task_queue$/,
      reason: "a pause is queued for the server as a task of its own" },
    // The group rules' table reads its query as text: the rules of the chosen name are not known
    // to the sweep, and every entry acts on each of them.
    { entry: /GroupRulesTableView row menu > [A-Za-z ]+$/,
      table: /^public\.(global_schedule|task_queue|[a-z_]*rule_extentions)$/, reason: "a group rule is every rule of its name" },
    { page: /^(section-12|groupRulesTableView)$/, entry: /^button [A-Za-z]+$/,
      table: /^public\.(global_schedule|task_queue|[a-z_]*rule_extentions)$/, reason: "a group rule is every rule of its name" },
    { page: /^cloudTasksQueue$/, entry: /^button DeleteErrorsButton$/, table: /^public\.s3_cloud_task_queue$/,
      reason: "deletes every cloud task that ended in an error" },
    { page: /^policyAdministratorsView$/, entry: /^button AddButton "Add administrator"$/,
      table: /^public\.strategy_administrators$/,
      reason: "it gives the page's policy the administrator chosen in the box beside it, whatever row is chosen" },
    { entry: /(TasksTableView row menu > Restart|button RestartButton)$/, table: /^public\.task_queue$/,
      reason: "a restart queues the task anew, as a task of its own" },
    { page: /^objectProperties$/, entry: /^button BandwidthButton "DRP settings"$/,
      table: /^public\.disaster_recovery_plan_clients_autocheck_settings$/,
      reason: "a client's DRP settings row comes into being the first time its DRP settings page opens" },
    { entry: /UnauthorisedClients row menu > Authorise$/, table: /^public\.clients$/,
      reason: "authorising a client makes its row among the clients" },
    { entry: /UnauthorisedMediaServers row menu > Authorise$/, table: /^public\.media_servers$/,
      reason: "authorising a media server makes its row among the media servers" },
    { entry: /UnauthorisedMediaServers row menu > Authorise$/, table: /^public\.clients$/,
      reason: "a media server's host is authorised as a client too" },
]
// The reason change `c` of `entry` on `page` is one it means beyond its row; "" when none.
function widerReason(page, entry, c, list) {
    var all = list || WIDER_CHANGES
    for (var i = 0; i < all.length; ++i)
        if ((!all[i].page || all[i].page.test(page)) && all[i].entry.test(entry) && all[i].table.test(String(c[0])))
            return all[i].reason
    return ""
}

// Refusals the program means, each with its reason: an entry whose only effect is one of these
// notices is no fault. `page` and `entry` are matched against the sweep's page key and the
// entry's description, `message` against the notice.
var EXPECTED_REFUSALS = [
    { entry: /Support\.\.\.$/, message: /^We couldn`t open the support page/,
      reason: "the test machine has no browser to open the support page in" },
    { entry: /(row menu > Delete|button DeleteButton)$/, message: /^The client can't be deleted because it is running a mediaserver/,
      reason: "a client that is a media server stays" },
    { entry: /(> Delete|button DeleteButton)$/, message: /^The client [0-9]+ is built into the backup system and can't be deleted$/,
      reason: "the built-in clients stay" },
    { entry: /(row menu > (Delete|Approve)|button DeleteButton)$/, message: /^Can't delete rule = [0-9]+ with live tasks in the task queue/,
      reason: "a rule with tasks under way stays" },
    { entry: /(RemoteReplicationTableView row menu > Delete|button DeleteButton)$/,
      message: /^Can't delete remote replication = [0-9]+\. There is\(are\) [0-9]+ live task\(s\) in the task queue/,
      reason: "a replication rule with tasks under way stays (an earlier Execute of the part queues one)" },
    { page: /^(section-[0-9]+|groupRulesTableView)$/, entry: /(GroupRulesTableView row menu > Edit|button EditButton)$/,
      message: /^There are no available clients\. View is closed\.$/,
      reason: "the chosen group rule's group has no client online within the client time-out, which its editor needs" },
    { entry: /(Client groups row menu > Delete|button DeleteButton)$/, message: /^Can't delete client groups$/,
      reason: "a group that holds clients stays" },
    { entry: /(RemoteReplicationTableView row menu > Edit|button EditButton)$/, message: /^Remote client is unavailable\. Editing isn't allowed\.$/,
      reason: "the substitute server has no remote site to reach" },
    { entry: /(> Delete|button DeleteButton)$/, message: /^Unable to delete pool with rules in the global schedule/,
      reason: "a pool that rules still write to stays" },
    { entry: /menu DeleteButton > Killed$/, message: /^No tasks for delete\.$/, reason: "the demo has no killed task" },
    { entry: /menu DeleteButton > Selected$/, message: /^Only finished tasks can be deleted from the queue$/,
      reason: "the chosen task is not finished" },
    { entry: /(> Delete|button DeleteButton)$/, message: /^Invalid database operation\. Error code: 23503\. \nAnother table refers to the data you are trying to change\.\n/,
      reason: "the catalogue keeps a row that other rows refer to: \"Another table refers to the data you are trying to change.\"" },
    { page: /^cloudsTableView$/, entry: /(> Add|button AddButton)$/, message: /^There are no associated cloud pools!$/,
      reason: "the demo's one cloud pool has its cloud: \"There are no associated cloud pools!\"" },
]
// The reason an error notice `message`, the only effect of `entry` on `page`, is a refusal the
// program means; "" when it is a fault.
function refusalReason(page, entry, message, refusals) {
    var list = refusals || EXPECTED_REFUSALS
    for (var i = 0; i < list.length; ++i) {
        var r = list[i]
        if ((!r.page || r.page.test(page)) && (!r.entry || r.entry.test(entry)) && (!r.message || r.message.test(message)))
            return r.reason
    }
    return ""
}

// Faults the sweep has found in the program that are not mended yet, each with what is wrong: the
// sweep reports them ("SWEEP OPEN") and fails on any other. Take a line out once its fault is
// mended.
var OPEN_FAULTS = [
]
// What is wrong where fault `text` is an open one; "" for any other.
function openFault(text) {
    for (var i = 0; i < OPEN_FAULTS.length; ++i)
        if (OPEN_FAULTS[i].fault.test(text))
            return OPEN_FAULTS[i].reason
    return ""
}
