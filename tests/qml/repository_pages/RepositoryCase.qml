import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User
import "../PageTest.js" as Pages
import "../ServerPageTests.js" as Server

// The test case of a repository page document, in a RepositoryWindow: the section's stack, a client,
// pools and records of this test's own in the server's catalogue, and the user's clicks on tables.
TestCase {
    id: testCase
    when: windowShown

    // The document's window, which holds this case.
    readonly property Item frame: parent
    readonly property StackView stack: frame.stack
    readonly property QtObject errors: frame.errors
    readonly property QtObject warnings: frame.warnings
    readonly property QtObject infos: frame.infos
    property var fx: null
    property bool localized: false

    function server() { Pages.requirePeers(testCase, SimServer) }
    function one(statement) { return Pages.one(testCase, SimServer, statement) }
    function shot(name) { Server.shot(testCase, frame, name) }
    // Pushes a page on the test's stack, as the section's stack would, and gives it its arguments.
    function page(url, args) {
        var c = Qt.createComponent(url)
        compare(c.status, Component.Ready, c.errorString())
        var p = stack.push(c, {}, StackView.Immediate)
        verify(p !== null)
        follow(p)
        p.set(args)
        return p
    }
    // The section's stack pushes what a page opens and pops it when it closes.
    function follow(p) {
        p.seted.connect(function (url, title, a) {
            var child = stack.push(url, {}, StackView.Immediate)
            follow(child)
            child.set(a)
        })
        p.closed.connect(function () { if (stack.depth > 1) stack.pop(StackView.Immediate) })
        if (p.needShowInitialItem)
            p.needShowInitialItem.connect(function () { stack.pop(stack.get(0), StackView.Immediate) })
    }
    function cleanup() {
        stack.clear(StackView.Immediate)
        if (localized) {
            GuiConfig.setLang("En")
            GuiConfig.setTheme("default_theme")
            frame.width = 1200
            frame.height = 800
            localized = false
        }
    }
    function sentSince(from, marker) { return Server.sentSince(from, marker) }

    function fixture() {
        if (fx !== null) {
            // Each case needs the client online, however long the earlier cases took.
            one("UPDATE clients SET last_online = now() WHERE client_id = " + fx.client + " RETURNING client_id")
            return fx
        }
        var n = ("00000" + SimServer.pid).slice(-5)
        var f = { n: n, hwid: "rp-hw-" + n, host: "rp-host-" + n }
        f.client = one("INSERT INTO clients (hostname, hwid, group_id, last_online, centralized_restore) VALUES ('" + f.host + "', '" + f.hwid + "', 1, now(), true) RETURNING client_id")
        one("INSERT INTO filesystem_client_list (client) VALUES (" + f.client + ") RETURNING client")
        f.poolA = "rp-pool-a-" + n
        f.poolB = "rp-pool-b-" + n
        f.poolAId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + f.poolA + "', 1, 1) RETURNING id")
        f.poolBId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + f.poolB + "', 1, 1) RETURNING id")
        one("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.poolAId + ") RETURNING pool")
        one("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.poolBId + ") RETURNING pool")
        var rec = function (resource) {
            return one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) VALUES ('"
                       + f.host + "', '" + f.hwid + "', 1, '" + resource + "', 1, " + f.poolAId + ", 0, 0) RETURNING record_id")
        }
        f.home = rec("/home")
        f.live = rec("/srv/share")
        f.spare = rec("/home")
        fx = f
        return f
    }

    // The texts of the cells shown in a table, row by row.
    function cellTexts(table) {
        var out = {}
        var walk = function (item) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.textAlias !== undefined && c.role !== undefined && c.visible)
                    out[c.role + ":" + c.textAlias.text] = c.rightAligned
                walk(c)
            }
        }
        walk(table)
        return out
    }

    // The header of model column `role` of a table view.
    function headerOf(table, role) {
        var found = null
        var walk = function (item) {
            for (var i = 0; i < item.children.length && found === null; ++i) {
                var c = item.children[i]
                // The table also keeps a hidden copy of each header for dragging.
                if (typeof c.applyText === "function" && c.role === role && c.visible)
                    found = c
                else
                    walk(c)
            }
        }
        walk(table)
        return found
    }
    // A click on a column's header opens its popup. A header scrolled out of sight, or moved
    // by a refit after a sort, is scrolled into view first, as the user would, and pressed once
    // it is laid out and a press there reaches it.
    function openHeader(header, table) {
        if (table) {
            var flick = table.flickableItem
            var x = header.mapToItem(flick.contentItem, 0, 0).x
            if (x < flick.contentX || x + header.width > flick.contentX + flick.width)
                flick.contentX = Math.max(0, Math.min(x - 10, flick.contentWidth - flick.width))
        }
        waitForRendering(header)
        User.pressable(testCase, function () { return header })
        mouseClick(header, header.width / 2, header.height / 2, Qt.LeftButton, Qt.NoModifier, 150)
        tryCompare(header.popup, "opened", true, 15000)
    }
    // Filters a column the way the user does: the header's popup, the text, the pause.
    function filterColumn(table, role, text) {
        var header = headerOf(table, role)
        verify(header !== null, "header " + role)
        openHeader(header, table)
        mouseClick(header.filterField)
        User.typeText(testCase, text)
        return header
    }
    function sortColumn(table, role, ascending) {
        var header = headerOf(table, role)
        openHeader(header, table)
        var button = findBy(header.popup.contentItem, "state", ascending ? "Sort up" : "Sort down")
        verify(button !== null)
        mouseClick(button)
        header.popup.close()
    }

    // The item under `item` whose property `key` is `value`, depth first.
    function findBy(item, key, value) {
        var kids = []
        for (var k = 0; item.children && k < item.children.length; ++k)
            kids.push(item.children[k])
        if (item.contentItem && kids.indexOf(item.contentItem) === -1)
            kids.push(item.contentItem)
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i][key] === value)
                return kids[i]
            var found = findBy(kids[i], key, value)
            if (found)
                return found
        }
        return null
    }
    // Opens a row-bar menu and clicks its entry number `entry`.
    function menuEntry(button, entry) {
        tryVerify(function () { return button.visible && button.enabled })
        waitForRendering(button)
        mouseClick(button)
        tryCompare(button.popup, "opened", true)
        var row = User.groupEntries(button)[entry]
        waitForRendering(row)
        mouseClick(row)
    }
    function recordOfModule(f, type, resource) {
        return one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) VALUES ('"
                   + f.host + "', '" + f.hwid + "', " + type + ", '" + resource + "', 1, " + f.poolAId + ", 0, 0) RETURNING record_id")
    }
    function clickFirstRow(table) {
        tryVerify(function () { return table.__listView.itemAtIndex(0) !== null })
        waitForRendering(table)
        var row = table.__listView.itemAtIndex(0)
        mouseClick(row, 10, row.height / 2)
    }
}
