import QtQuick 2.15
import QtTest 1.15
import "../workflows"
import "../UserActions.js" as User

// The task queue as an administrator uses it: one row clicked, then another, and an action taken
// from the row bar or the row's menu; only the task highlighted last may change.
WorkflowCase {
    id: tc
    name: "TaskQueue"

    property int clientId: 0

    function init() {
        requirePeers()
        if (clientId === 0)
            clientId = Number(wf.one("INSERT INTO clients (hostname, hwid, group_id, last_online) "
                                     + "VALUES ('wq-client', 'wq-hw', 1, now()) RETURNING client_id"))
    }

    function task(status, resource) {
        return Number(wf.one("INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool) VALUES (1, "
                             + status + ", " + clientId + ", 1, '" + resource + "', 1) RETURNING task_id"))
    }
    function statusOf(id) { return Number(wf.one("SELECT status FROM task_queue WHERE task_id = " + id)) }
    function openQueue() {
        var page = wf.open("qrc:/qml/TasksPage/TasksTableView.qml", [], "Tasks")
        tryVerify(function () { return page.table.modelIsLoaded }, 15000)
        return page
    }
    function rowItem(table, id) {
        var row = wf.rowOf(table, 0, id)
        var item = null
        tryVerify(function () { item = table.__listView.itemAtIndex(row); return item !== null && item.height > 0 }, 5000)
        return item
    }
    // Right-clicks the task's row and returns the texts its menu offers.
    function openMenu(table, id) {
        var item = rowItem(table, id)
        mouseClick(item, 10, item.height / 2, Qt.RightButton)
        tryCompare(table.contextMenu, "opened", true)
        var texts = []
        for (var i = 0; i < table.contextMenu.listModel.count; ++i)
            texts.push(table.contextMenu.listModel.get(i).text)
        return texts
    }
    function chooseInMenu(table, id, text) {
        var texts = openMenu(table, id)
        var at = texts.indexOf(text)
        verify(at !== -1, text + " in " + JSON.stringify(texts))
        waitForRendering(table.contextMenu.contentItem)
        mouseClick(table.contextMenu.contentItem, 10, (at + 0.5) * GuiConfig.style.itemHeightWithSpacings)
        tryCompare(table.contextMenu, "opened", false)
    }
    function confirm(page) {
        tryCompare(page.confirm, "opened", true)
        wf.click(page.confirm.firstButton)
        tryCompare(page.confirm, "opened", false)
    }

    // Each action of the queue, from the row's menu and from the row bar, after the first task
    // was clicked and then the second: the first stays as it was. Two functions, so that the
    // document's ctest tests share the work.
    function test_actionsReachTheTaskClickedLast_data() {
        return [
            { tag: "kill from the menu", status: 4, menu: "Kill", confirm: true, after: 14 },
            { tag: "pause", status: 4, menu: "Pause task", after: 13 },
            { tag: "continue", status: 13, menu: "Continue task", after: 4 },
            { tag: "restart from the menu", status: 6, menu: "Restart", confirm: true, after: 6, copied: true },
            { tag: "delete from the menu", status: 14, menu: "Delete", confirm: true, after: null }
        ]
    }
    function test_actionsReachTheTaskClickedLast(d) { actionReachesTheTaskClickedLast(d) }
    function test_barActionsReachTheTaskClickedLast_data() {
        return [
            { tag: "kill from the bar", status: 4, button: "KillButton", confirm: true, after: 14 },
            { tag: "restart from the bar", status: 8, button: "RestartButton", confirm: true, after: 8, copied: true },
            { tag: "delete from the bar", status: 5, group: "DeleteButton", entry: "Selected", confirm: true, after: null }
        ]
    }
    function test_barActionsReachTheTaskClickedLast(d) { actionReachesTheTaskClickedLast(d) }
    function actionReachesTheTaskClickedLast(d) {
        var mark = "/wq-" + d.tag.replace(/ /g, "-")
        var first = task(d.status, mark + "-first"), last = task(d.status, mark + "-last")
        var page = openQueue()
        var before = wf.snapshot(["task_queue"])
        User.clickRow(tc, page.table, wf.rowOf(page.table, 0, first))
        User.clickRow(tc, page.table, wf.rowOf(page.table, 0, last))
        tryCompare(page.table, "selectionCount", 1)
        if (d.button)
            wf.click(wf.find(d.button))
        else if (d.group)
            User.chooseInGroup(tc, wf.find(d.group), d.entry)
        else
            chooseInMenu(page.table, last, d.menu)
        if (d.confirm)
            confirm(page)

        compare(statusOf(first), d.status, "the task clicked first is untouched")
        if (d.after === null)
            compare(wf.one("SELECT count(*) FROM task_queue WHERE task_id = " + last), "0", "deleted")
        else
            compare(statusOf(last), d.after)
        var changed = wf.diff(before, wf.snapshot(["task_queue"])).task_queue
        var rows = changed.added.concat(changed.removed)
        verify(rows.length > 0, "something changed")
        verify(rows.every(function (r) { return r.indexOf(mark + "-last") !== -1 }), JSON.stringify(rows))
        compare(changed.added.length, d.copied ? 1 : d.after === null ? 0 : 1)
        if (d.copied)
            compare(wf.one("SELECT count(*) FROM task_queue WHERE resource = '" + mark + "-last' AND task_id > " + last), "1")
        compare(wf.errors, [])
    }

    // The server queues tasks while the user chooses one: a task queued after the click sorts
    // above it, yet the highlight stays on the task clicked, and the action reaches that task
    // and no other.
    function test_actionFollowsTheClickedTaskAcrossRefresh_data() {
        return [
            { tag: "restart", status: 8, button: "RestartButton", after: 8, copied: true },
            { tag: "kill", status: 4, button: "KillButton", after: 14 }
        ]
    }
    function test_actionFollowsTheClickedTaskAcrossRefresh(d) {
        var mark = "/wq-follow-" + d.tag
        var chosen = task(d.status, mark + "-chosen"), other = task(d.status, mark + "-other")
        var page = openQueue()
        User.clickRow(tc, page.table, wf.rowOf(page.table, 0, chosen))
        tryCompare(page.table, "selectionCount", 1)
        compare(User.highlighted(page.table, 0), [chosen])

        var queued = task(d.status, mark + "-queued")
        var before = wf.snapshot(["task_queue"])
        page.table.updateModel() // the refresh timer's tick, without waiting for it
        verify(wf.rowOf(page.table, 0, queued) < wf.rowOf(page.table, 0, chosen), "the new task sorts above")
        tryVerify(function () { return JSON.stringify(User.highlighted(page.table, 0)) === JSON.stringify([chosen]) },
                  5000, "still highlighted: " + chosen + ", drawn: " + JSON.stringify(User.highlighted(page.table, 0)))
        wf.click(wf.find(d.button))
        confirm(page)

        compare(statusOf(other), d.status, "the task that took the clicked row's place is untouched")
        compare(statusOf(queued), d.status, "the new task is untouched")
        compare(statusOf(chosen), d.after)
        var changed = wf.diff(before, wf.snapshot(["task_queue"])).task_queue
        var rows = changed.added.concat(changed.removed)
        verify(rows.length > 0, "something changed")
        verify(rows.every(function (r) { return r.indexOf(mark + "-chosen") !== -1 }), JSON.stringify(rows))
        if (d.copied)
            compare(wf.one("SELECT count(*) FROM task_queue WHERE resource = '" + mark + "-chosen' AND task_id > " + queued), "1")
        compare(wf.errors, [])
    }

    // Once a paused task shows as paused, its menu offers to continue it and no longer to
    // pause it, without clicking anything else first.
    function test_menuFollowsTheStatusShown() {
        var id = task(4, "/wq-menu-follows")
        var page = openQueue()
        User.clickRow(tc, page.table, wf.rowOf(page.table, 0, id))
        chooseInMenu(page.table, id, "Pause task")
        compare(statusOf(id), 13)
        tryVerify(function () { return String(page.table.modelApi.get(wf.rowOf(page.table, 0, id), 5)) === "On pause" },
                  15000, "the row shows the pause")
        var offered = openMenu(page.table, id)
        verify(offered.indexOf("Continue task") !== -1, JSON.stringify(offered))
        verify(offered.indexOf("Pause task") === -1, JSON.stringify(offered))
        page.table.contextMenu.close()
    }

    // "Transition to..." in a task's menu, the pointer resting on it, leads to what the task
    // belongs to, that row alone, or to its log, titled with the task; the catalogue stays as it was.
    // Two functions, so that the document's ctest tests share the work.
    function test_transitionLeadsToItsLogOrRule_data() {
        return [
            { tag: "client log", entry: "Client log", page: "Task log", title: "Client logs by task: %1" },
            { tag: "server log", entry: "Server log", page: "Task log", title: "Server logs by task: %1" },
            { tag: "global schedule", entry: "Global schedule", page: "Rules", title: "Rule for task id: %1", key: "rule" }
        ]
    }
    function test_transitionLeadsToItsLogOrRule(d) { transitionLeadsToItsPage(d) }
    function test_transitionLeadsToItsPage_data() {
        return [
            { tag: "strategy", entry: "Strategy", page: "Policies", title: "Strategy for task id: %1", key: "strategy" },
            { tag: "remote replication rule", entry: "Remote replication rule", page: "Remote replications",
              title: "Replication rule for task id: %1", key: "replication" },
            { tag: "repository record", entry: "Repository record", page: "Backups", title: "Repository record for task id: %1",
              key: "repository" }
        ]
    }
    function test_transitionLeadsToItsPage(d) { transitionLeadsToItsPage(d) }
    function transitionLeadsToItsPage(d) {
        var tag = "wq-tr-" + d.tag.replace(/ /g, "-")
        var pool = wf.one("INSERT INTO pool_list (pool_name, pool_type) VALUES ('" + tag + "', 1) RETURNING id")
        var keys = {
            rule: wf.one("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource, status) VALUES ('"
                         + tag + "', " + clientId + ", " + pool + ", 1, '/" + tag + "', 1) RETURNING id"),
            strategy: wf.one("INSERT INTO backup_strategies (name, pool_id) VALUES ('" + tag + "', " + pool + ") RETURNING strategy_id"),
            replication: wf.one("INSERT INTO remote_replication (client, resource_type, resource, remote_client, pool, "
                                + "notify_normal, notify_exception, notify_rule_validity, notify_end_storage_capacity) VALUES ("
                                + clientId + ", 1, '/" + tag + "', " + clientId + ", " + pool + ", 1, 1, 1, 1) RETURNING id"),
            repository: wf.one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, pool) VALUES "
                               + "('wq-client', 'wq-hw', 1, '/" + tag + "', " + pool + ") RETURNING record_id")
        }
        var id = Number(wf.one("INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool, rule, strategy, "
                               + "replication_rule, repository_id) VALUES (1, 5, " + clientId + ", 1, '/" + tag + "', " + pool
                               + ", " + keys.rule + ", " + keys.strategy + ", " + keys.replication + ", " + keys.repository
                               + ") RETURNING task_id"))
        var page = openQueue()
        var tables = ["task_queue", "global_schedule", "backup_strategies", "remote_replication", "repository"]
        var before = wf.snapshot(tables)
        User.clickRow(tc, page.table, wf.rowOf(page.table, 0, id))
        tryCompare(page.table, "selectionCount", 1)
        User.openRowMenu(tc, page.table, wf.rowOf(page.table, 0, id))
        User.chooseInRowMenu(tc, page.table, "Transition to...", d.entry)
        tryVerify(function () { return wf.top() !== page && wf.top().visible }, 5000, "a page opens")
        var shown = wf.settled()
        compare(shown.pageName, d.page)
        compare(wf.stack.titleText, d.title.arg(id))
        if (d.key) {
            tryVerify(function () { return shown.table.modelIsLoaded && shown.table.rowCount === 1 }, 15000, "that row alone")
            compare(String(shown.table.modelApi.get(0, 0)), String(keys[d.key]))
        }
        compare(wf.diff(before, wf.snapshot(tables)), {})
        compare(wf.errors, [])
    }
}
