import QtQuick 2.15
import QtTest 1.15
import ".."
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The test case of a task page document, in a TaskWindow (its parent): a client of the test's own
// and its tasks in the catalogue, and the pages shown one at a time as in the shell.
PageCase {
    id: tc

    // The document's window, which holds this case.
    readonly property Item harness: parent

    function spy(target, signalName) {
        return createTemporaryObject(harness.spyComp, harness, { target: target, signalName: signalName })
    }
    function server() {
        Pages.requirePeers(tc, SimServer)
        if (harness.clientId === 0)
            harness.clientId = Pages.onlineClient(tc, SimServer, "tp-client", "tp-hw", ["filesystem"])
        Pages.keepOnline(tc, SimServer, [harness.clientId])
    }
    // A task of the test's client (or client 1) in a status; its id.
    function task(status, client, parameters) {
        return Number(sql("INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool, parameters) "
                          + "VALUES (1, " + status + ", " + (client || harness.clientId) + ", 1, '/tp', 1, "
                          + (parameters ? "'" + parameters + "'" : "NULL") + ") RETURNING task_id").get("task_id"))
    }
    function statusOf(id) { return Number(scalar("SELECT status FROM task_queue WHERE task_id = " + id)) }
    function shot(item, name) {
        if (screenshotDir === "")
            return
        var ok = Screenshots.save(item, name)
        verify(ok, name)
    }
    function show(page) {
        if (harness.shownPage && harness.shownPage !== page)
            harness.shownPage.visible = false
        harness.shownPage = page
        return page
    }
    // The task table showing only the given tasks, all of them selected.
    function openTasks(ids) {
        var page = show(createTemporaryObject(harness.tasksComp, harness))
        page.table.whereConditions = ["task_queue.task_id IN (" + ids.join(",") + ")"]
        page.table.updateQuery()
        page.set([])
        tryCompare(page.table, "rowCount", ids.length, 10000)
        page.table.selection.selectAll()
        page.table.currentRow = 0
        page.refreshSelection()
        return page
    }
    // The first shown cell of `table` whose text is `text`, or null.
    function cellShowing(table, text) {
        return User.findShown(table, function (i) { return i.textAlias !== undefined && i.textAlias.text === text })
    }
    // The task 4242 shows in `column` of `table`, and no row there reads 0: a row without a
    // task leaves the cell empty.
    function taskColumnShowsNoZero(table, column, message) {
        var shown = null
        tryVerify(function () { return (shown = cellShowing(table, "4242")) !== null }, 10000)
        compare(shown.role, column)
        var zeros = User.drawnCells(table).filter(function (c) { return c.role === column && c.textAlias.text === "0" })
        compare(zeros.length, 0, message)
    }
}
