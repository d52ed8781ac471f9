.pragma library
// What page tests share beside the user's actions (UserActions.js): the peers they need and the
// catalogue rows they read and seed through the driver's side connection (`db`: the document's
// Catalogue or SimServer), given the TestCase `tc`.

// Skips the case when the driver could not log in to the substitute server and catalogue.
function requirePeers(tc, db) {
    if (!db.loggedIn)
        tc.skip("no substitute server or catalogue")
}

// The one row of a statement as a text; fails on an error or any other number of rows.
function one(tc, db, statement) {
    var r = db.sql(statement)
    tc.verify(r.length === 1 && String(r[0]).indexOf("<failed") !== 0, statement + " -> " + JSON.stringify(r))
    return r[0]
}

// An online client of `group` (1 when not given) with the backup modules named by their list
// tables' prefixes (e.g. ["filesystem"]); its id.
function onlineClient(tc, db, hostname, hwid, modules, group) {
    var id = one(tc, db, "INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + hostname + "', '" + hwid
                 + "', " + (group || 1) + ", now()) RETURNING client_id")
    ;(modules || []).forEach(function (m) { one(tc, db, "INSERT INTO " + m + "_client_list (client) VALUES (" + id + ") RETURNING client") })
    return Number(id)
}

// Keeps clients online for the editors' look-ups, which offer online clients only.
function keepOnline(tc, db, ids) {
    var statement = "UPDATE clients SET last_online = now() WHERE client_id IN (" + ids.join(", ") + ")"
    tc.compare(db.run(statement), "", statement)
}

// A page of the component `c` under `parent` at its size, shown alone among the earlier `pages`
// (as in the program, pages share one table model and only the newest is shown). The document
// makes the component, so that the page sees the names of the document's context.
// `exec(command, args, real)`, when given, stands between the page's commands and the catalogue's.
function openAlone(tc, c, parent, pages, exec) {
    tc.verify(c.status === 1 /* Component.Ready */, c.errorString())
    pages.forEach(function (other) { other.visible = false })
    var p = c.createObject(parent, { width: parent.width, height: parent.height })
    tc.verify(p !== null)
    if (p.commands && exec) {
        var real = p.commands.exec
        p.commands.exec = function (command, a) { return exec(command, a, real) }
    }
    pages.push(p)
    return p
}

// Makes `rows` the selection of `table`, the last of them its current row, as the table's own
// clicks leave it.
function selectRows(table, rows) {
    table.selection.clear()
    rows.forEach(function (r) {
        table.selection.select(r, r)
        table.currentRow = r
    })
}
