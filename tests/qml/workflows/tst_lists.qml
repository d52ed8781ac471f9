import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// Lists as a user works them: a plain click chooses one row, Ctrl and Shift add; Edit opens the
// row chosen last, and Back comes back to it alone. A row menu's submenu opens beside its entry,
// by the pointer or by a click, in a narrow window as in a wide one, and its entries lead where
// they say. The catalogue stays as it was.
WorkflowCase {
    id: tc
    name: "Lists"

    property var fx: null
    // Two pool groups, each with two pools, and a replication rule between two clients.
    function seed() {
        if (fx)
            return fx
        var f = { pools: ["wl-pool-a", "wl-pool-b"], groups: ["wl-group-a", "wl-group-b"] }
        f.poolIds = f.pools.map(function (n) { return wf.one("INSERT INTO pool_list (pool_name, pool_type) VALUES ('" + n + "', 1) RETURNING id") })
        f.groupIds = f.groups.map(function (n) { return wf.one("INSERT INTO dynamic_pool_groups (name) VALUES ('" + n + "') RETURNING id") })
        f.groupIds.forEach(function (g) {
            f.poolIds.forEach(function (p) { wf.run("INSERT INTO dynamic_pool_groups_records (dynamic_pool_group, pool) VALUES (" + g + ", " + p + ")") })
        })
        var client = function (n) {
            return wf.one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + n + "', '" + n + "-hw', 1, now()) RETURNING client_id")
        }
        var block = wf.one("INSERT INTO pool_list (pool_name, pool_type) VALUES ('wl-block', 4) RETURNING id")
        f.replication = wf.one("INSERT INTO remote_replication (client, resource_type, resource, remote_client, pool, "
                               + "notify_normal, notify_exception, notify_rule_validity, notify_end_storage_capacity) VALUES ("
                               + client("wl-source") + ", 1, '/wl', " + client("wl-destination") + ", " + block
                               + ", 1, 1, 1, 1) RETURNING id")
        fx = f
        return f
    }
    function cleanup() {
        tc.width = 1200
        wf.finish()
    }
    function tables() { return ["pool_list", "dynamic_pool_groups", "dynamic_pool_groups_records", "remote_replication"] }
    function rowOf(table, column, value) { return wf.rowOf(table, column, value) }
    function click(table, column, value, modifier, key) {
        if (key)
            keyPress(key)
        var row = rowOf(table, column, value)
        User.waitClickable(tc, table.__listView.itemAtIndex(row))
        mouseClick(table.__listView.itemAtIndex(row), 10, table.__listView.itemAtIndex(row).height / 2, Qt.LeftButton,
                   modifier || Qt.NoModifier)
        if (key)
            keyRelease(key)
    }
    function chosen(table, column) { return User.highlighted(table, column).map(String).sort() }

    function test_aPlainClickChoosesOneRow_data() {
        return [
            { tag: "pool groups", url: "qrc:/qml/Storages/PoolGroupsTableView.qml", column: 1, rows: "groups",
              shown: function (editor) { return editor.name.text } },
            { tag: "pool group members", url: "qrc:/qml/Storages/PoolGroupsRecordsTableView.qml", column: 2, rows: "pools",
              members: true, shown: function (editor) { return editor.pool.currentText } },
        ]
    }
    function test_aPlainClickChoosesOneRow(d) {
        var f = seed()
        var first = f[d.rows][0], second = f[d.rows][1]
        var args = d.members ? [["dynamic_pool_group", f.groupIds[0]], ["group_name", f.groups[0]]] : []
        var before = wf.snapshot(tables())
        var page = wf.open(d.url, args)
        var table = page.table
        tryVerify(function () { return table.modelIsLoaded && rowOf(table, d.column, first) >= 0 && rowOf(table, d.column, second) >= 0 },
                  15000, "both rows")

        click(table, d.column, first)
        click(table, d.column, second)
        compare(chosen(table, d.column), [second], "a plain click chooses the row alone")
        click(table, d.column, first, Qt.ControlModifier, Qt.Key_Control)
        compare(chosen(table, d.column), [first, second].sort(), "Ctrl adds")
        click(table, d.column, second)
        compare(chosen(table, d.column), [second])
        click(table, d.column, first, Qt.ShiftModifier, Qt.Key_Shift)
        compare(chosen(table, d.column).length >= 2, true, "Shift adds the rows between")
        click(table, d.column, first)
        click(table, d.column, second)
        compare(chosen(table, d.column), [second])

        wf.click(wf.find("EditButton"))
        tryVerify(function () { return wf.top() !== page }, 5000, "the editor opens")
        var editor = wf.settled()
        tryVerify(function () { return d.shown(editor) === second }, 5000, "the editor shows " + second + ", not " + d.shown(editor))

        wf.click(User.findShown(wf.stack, function (i) { return String(i).indexOf("BackButton") === 0 }))
        tryVerify(function () { return wf.top() === page && page.visible }, 5000)
        tryVerify(function () { return JSON.stringify(chosen(table, d.column)) === JSON.stringify([second]) }, 5000,
                  "after Back the row chosen last, alone: " + JSON.stringify(chosen(table, d.column)))
        compare(table.selectionCount, 1)
        compare(wf.diff(before, wf.snapshot(tables())), {})
    }

    // "Transition to..." of a replication rule: its submenu stands beside its entry, never over
    // it, and each entry opens the list it names, for that rule, read without an error.
    function test_submenuOpensBesideItsEntry_data() {
        return [
            { tag: "pointer, narrow window", width: 800, entry: "Repository", page: "Backups",
              title: "Repository list for remote replication id: %1" },
            { tag: "click, narrow window", width: 800, click: true, entry: "Task queue", page: "Tasks",
              title: "Tasks list for remote replication id: %1" },
            { tag: "pointer, wide window", width: 1200, entry: "Task queue", page: "Tasks",
              title: "Tasks list for remote replication id: %1" },
        ]
    }
    function test_submenuOpensBesideItsEntry(d) {
        var f = seed()
        tc.width = d.width
        var before = wf.snapshot(tables())
        var page = wf.open("qrc:/qml/modelsView/RemoteReplicationTableView.qml", [])
        var table = page.table
        tryVerify(function () { return table.modelIsLoaded && rowOf(table, 0, f.replication) >= 0 }, 15000)
        var row = rowOf(table, 0, f.replication)
        click(table, 0, f.replication)
        verify(User.openRowMenu(tc, table, row).indexOf("Transition to...") !== -1)
        var menu = table.contextMenu, sub = table.contextSubmenu
        var at = User.rowMenuEntry(tc, menu, "Transition to...")
        if (d.click)
            mouseClick(menu.contentItem, at.x, at.y)
        else
            mouseMove(menu.contentItem, at.x, at.y)
        tryCompare(sub, "opened", true)
        var line = (menu.height - 2 * menu.padding) / menu.listModel.count
        var top = menu.y + menu.padding + at.y - line / 2
        verify(sub.x >= menu.x + menu.width || sub.x + sub.width <= menu.x || sub.y >= top + line,
               "the submenu at " + sub.x + "," + sub.y + " stands beside the entry at " + menu.x + "," + top)
        verify(sub.x >= 0 && sub.x + sub.width <= table.width, "inside the table")
        User.chooseInRowMenu(tc, table, "Transition to...", d.entry, d.click)
        tryVerify(function () { return wf.top() !== page }, 5000, "a page opens")
        var shown = wf.settled()
        compare(shown.pageName, d.page)
        compare(wf.stack.titleText, d.title.arg(f.replication))
        tryVerify(function () { return shown.table.modelIsLoaded || shown.table.queryError !== "" }, 15000)
        compare(shown.table.queryError, "", "the list is read")
        compare(wf.diff(before, wf.snapshot(tables())), {})
    }
}
