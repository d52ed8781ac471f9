.pragma library
// What page tests share beside the user's actions (UserActions.js): the peers they need and the
// catalogue rows they read and seed through the driver's side connection (`db`: the document's
// Catalogue or SimServer), given the TestCase `tc`.

// Skips the case when the driver could not log in to the substitute server and catalogue.
function requirePeers(tc, db) {
    if (!db.loggedIn)
        tc.skip("no substitute server or catalogue")
}

// The rows of a statement as texts; fails on an error.
function rows(tc, db, statement) {
    var r = db.sql(statement)
    tc.verify(r.length === 0 || String(r[0]).indexOf("<failed") !== 0, statement + " -> " + r[0])
    return r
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
    rows(tc, db, "UPDATE clients SET last_online = now() WHERE client_id IN (" + ids.join(", ") + ")")
}

// The request log lines of the substitute server since line `from` that hold `marker`.
function requestsSince(db, from, marker) {
    return db.requests().slice(from).filter(function (l) { return l.indexOf(marker) !== -1 })
}

// A page of the component `c` made under `parent` at its size for the case's length, given `args`.
// The document makes the component, so that the page sees the names of the document's context.
function page(tc, c, parent, args) {
    tc.compare(c.status, 1 /* Component.Ready */, c.errorString())
    var p = tc.createTemporaryObject(c, parent, { width: parent.width, height: parent.height })
    tc.verify(p !== null)
    p.set(args)
    return p
}

// A page of the component `c` (made by the document, as above) under `parent` at its size, shown
// alone among the earlier `pages` (as in the program, pages share one table model and only the
// newest is shown). `exec(command, args, real)`, when given, stands between the page's commands
// and the catalogue's.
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
