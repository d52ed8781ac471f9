import QtQuick 2.15
import "../UserActions.js" as User

// The menu rail: the entry it marks for the page shown, however the page was reached.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "Rail"

        function same(a, b) { return JSON.stringify(a) === JSON.stringify(b) }
        function clickEntry(sectionName, entryName) {
            var names = sectionNames()
            var section = menuView().section(names.indexOf(sectionName))
            if (!section.expanded)
                User.click(testCase, section.sectionButton)
            var entry = null
            tryVerify(function () {
                entry = findShown(section, function (it) { return it.text === entryName && it.isCurrent !== undefined })
                return entry !== null && entry.height > 0 && entry.parent.parent.height >= entry.y + entry.height
            })
            // The sections below move down on the next polish; until then one of them covers the entry.
            waitForRendering(entry)
            User.click(testCase, entry)
        }
        function clickSection(sectionName) {
            User.click(testCase, menuView().section(sectionNames().indexOf(sectionName)).sectionButton)
        }
        function pressBack() {
            var back = findShown(win().loaderItem, function (it) { return it.toString().indexOf("BackButton") === 0 })
            verify(back !== null)
            waitForRendering(back)
            User.click(testCase, back)
        }
        // A tile of the hub or of the storages page.
        function clickTile(name) {
            var hub = win().loaderItem
            tryVerify(function () { return hub.topPage !== null && hub.topPage.visible })
            var tile = null
            tryVerify(function () {
                tile = findShown(hub.topPage, function (it) { return it.name === name && it.itemIndex !== undefined })
                return tile !== null && tile.width > 0
            }, 5000, "the tile " + name)
            // The hub lists every group where it shows no tabs: the wheel brings a low tile in.
            var inside = function () {
                var y = tile.mapToItem(hub, 0, 0).y
                return y >= 0 && y + tile.height <= hub.height
            }
            tryVerify(function () {
                if (!inside())
                    mouseWheel(hub.topPage, hub.topPage.width / 2, hub.topPage.height / 2, 0, -120)
                return inside()
            }, 5000, "the tile " + name + " scrolled into the page")
            var depth = hub.depth
            User.click(testCase, tile)
            tryVerify(function () { return hub.depth === depth + 1 }, 5000, "the tile " + name + " opened no page")
        }
        // A status line, its counter set to 2 (again, should the counters watcher read the
        // shared catalogue meanwhile).
        function clickStatusLine(text, count) {
            var panel = mainMenu().statusPanel
            var line = null
            tryVerify(function () {
                panel[count] = 2
                line = findShown(panel, function (it) { return it.fullText === text })
                return line !== null && line.height > 0
            })
            User.click(testCase, line)
        }
        // A button of the page on top, by its preset, that opens a page.
        function press(state) {
            var stack = win().loaderItem
            var button = null
            tryVerify(function () {
                button = findShown(stack.topPage, function (it) { return it.state === state && it.enabled })
                return button !== null && button.width > 0
            }, 10000, "the page's " + state)
            var depth = stack.depth
            User.click(testCase, button)
            tryCompare(stack, "depth", depth + 1, 15000)
        }
        // A button of the header: 0 urgent backup, 2 the settings menu; with `entry`, that entry of the menu.
        function pressHeader(i, entry) {
            User.click(testCase, win().header.button(i))
            if (entry === undefined)
                return
            var menu = win().headerMenu
            tryCompare(menu, "opened", true)
            var item = null
            tryVerify(function () {
                item = findShown(menu.contentItem, function (it) { return it.buttonText === entry })
                return item !== null && item.width > 0
            })
            User.click(testCase, item)
        }

        // The rail marks [section, entry] of the page on top, by one rule whichever way the user
        // reached it: its own entry, else its list's, else that of the section whose tile opens
        // it, else its section alone; a page of the header leaves the rail unmarked. Each row is
        // a session (role flags, table privileges) and the user's steps, each with the mark after it.
        // The rows are dealt out over four functions, each run by a ctest test of its own.
        function railRows() {
            var section = function (file) { return function () { win().openSection(win().urlArray.indexOf(file)) } }
            var entry = function (s, e) { return function () { clickEntry(s, e) } }
            var tile = function (name) { return function () { clickTile(name) } }
            var header = function (i, e) { return function () { pressHeader(i, e) } }
            var status = function (text, count) { return function () { clickStatusLine(text, count) } }
            var hub = section("AdminingPage/AdminingPage.qml")
            var add = function () { press("AddButton") }
            return [
                { tag: "a section opened by its index", steps: [
                    [section("RepositoryPage/RepositoryPage.qml"), ["Repository", ""]],
                    [section("ServersPage/ServersPage.qml"), ["Infrastructure", "Servers"]],
                    [section("LogsPage/LogsPage.qml"), ["Security", "Logs"]],
                    [hub, ["Administration", ""]],
                    [section("Storages/StoragesPage.qml"), ["Storages", ""]],
                    [section("Dashboard/DashboardPage.qml"), ["Dashboard", ""]]] },
                { tag: "the storages page's tiles and back", steps: [
                    [section("Storages/StoragesPage.qml"), ["Storages", ""]],
                    [tile("Pools"), ["Storages", "Pools"]],
                    [pressBack, ["Storages", ""]],
                    [tile("Clouds"), ["Storages", "Clouds"]]] },
                { tag: "the hub's tiles, a sub-page, an editor and back", catalogue: true, steps: [
                    [hub, ["Administration", ""]],
                    [tile("Clients"), ["Administration", "System"]],
                    [function () { press("UnauthorizedClientsButton") }, ["Administration", "System"]],
                    [pressBack, ["Administration", "System"]],
                    [pressBack, ["Administration", ""]],
                    [tile("Task queue"), ["Tasks", ""]],
                    [pressBack, ["Administration", ""]],
                    [tile("Disaster recovery plan"), ["Backups", "Disaster recovery plan"]],
                    [add, ["Backups", "Disaster recovery plan"]],
                    [pressBack, ["Backups", "Disaster recovery plan"]],
                    [pressBack, ["Administration", ""]]] },
                { tag: "rail entries and sections", steps: [
                    [entry("Backups", "Global Schedule"), ["Backups", "Global Schedule"]],
                    [entry("Administration", "System"), ["Administration", "System"]],
                    [tile("Client groups"), ["Administration", "System"]],
                    [entry("Storages", "Pools"), ["Storages", "Pools"]],
                    [add, ["Storages", "Pools"]],
                    [function () { clickSection("Tasks") }, ["Tasks", ""]]] },
                { tag: "status lines", steps: [
                    [status("2 unauthorized media servers", "unauthorizedMediaNumber"), ["Administration", "System"]],
                    [status("2 obsoleted rules", "obsoletedRulesNumber"), ["Backups", "Global Schedule"]],
                    [status("2 client requests to add rule", "clientsRequestsToAdd"), ["Backups", "Client requests"]]] },
                { tag: "the header's pages over a list", catalogue: true, superUser: true, steps: [
                    [entry("Backups", "Strategies"), ["Backups", "Strategies"]],
                    [header(0), []],
                    [pressBack, ["Backups", "Strategies"]],
                    [header(2, "Local configuration"), []],
                    [pressBack, ["Dashboard", ""]],
                    [header(2, "Global configuration..."), []],
                    [pressBack, ["Dashboard", ""]],
                    [header(2, "About Kestrova..."), []]] },
                { tag: "a supervisor", flags: 0x08, tables: ["users", "user_groups"], steps: [
                    [hub, ["Administration", ""]],
                    [entry("Security", "Users"), ["Security", "Users"]],
                    [tile("Notification groups"), ["Security", "Users"]]] },
                // A user has no Backups section: the obsolete rules leave the mark to the
                // dashboard below them.
                { tag: "a user", flags: 0x01, steps: [
                    [entry("Storages", "Clouds"), ["Storages", "Clouds"]],
                    [status("2 obsoleted rules", "obsoletedRulesNumber"), ["Dashboard", ""]]] }
            ]
        }
        // Each function takes a costlier row with a cheaper one.
        function rows(indexes) { var all = railRows(); return indexes.map(function (i) { return all[i] }) }
        function test_railMarksTheShownPage_data() { return rows([0, 1]) }
        function test_railMarksTheShownPage(data) { marks(data) }
        function test_railMarksTheShownPageOfTilesAndStatusLines_data() { return rows([2, 4]) }
        function test_railMarksTheShownPageOfTilesAndStatusLines(data) { marks(data) }
        function test_railMarksTheShownPageOfEntriesAndForASupervisor_data() { return rows([3, 6]) }
        function test_railMarksTheShownPageOfEntriesAndForASupervisor(data) { marks(data) }
        function test_railMarksTheShownPageOfHeaderPagesAndForAUser_data() { return rows([5, 7]) }
        function test_railMarksTheShownPageOfHeaderPagesAndForAUser(data) { marks(data) }
        function marks(data) {
            loginAs(data.flags === undefined ? 0x11 : data.flags, data.tables || [], data.superUser)
            compare(markedEntry(), ["Dashboard", ""])
            // The urgent backup and a plan need an online client, the urgent backup a pool, the
            // clients' list an unauthorised client to open their page.
            var made = [["clients", "INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('rail-mark', 'rail-mark-hw', 1, now())"],
                        ["pool_list", "INSERT INTO pool_list (pool_name) VALUES ('rail-mark')"],
                        ["unauthorised_clients", "INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('rail-mark', 'rail-mark-hw')"]]
            if (data.catalogue) {
                made.forEach(function (m) { verify(Catalogue.exec(m[1])) })
                Catalogue.refreshCounters()
            }
            try {
                for (var i = 0; i < data.steps.length; ++i) {
                    data.steps[i][0]()
                    var want = data.steps[i][1]
                    tryVerify(function () { return same(markedEntry(), want) }, 5000,
                              "step " + i + ": " + JSON.stringify(markedEntry()))
                    // The rail's account of its mark, which the tour reads, agrees with its buttons.
                    compare(menuView().markedEntry(), want, "step " + i)
                }
            } finally {
                if (data.catalogue) {
                    made.forEach(function (m) {
                        Catalogue.exec("DELETE FROM " + m[0] + " WHERE " + (m[0] === "pool_list" ? "pool_name" : "hostname") + " = 'rail-mark'")
                    })
                    // The counters watcher reads the catalogue as it was: a later row's status lines,
                    // set by hand, are not overwritten by its next refresh.
                    Catalogue.refreshCounters()
                }
            }
        }
    }
}
