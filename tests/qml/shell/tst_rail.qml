import QtQuick 2.15
import "../UserActions.js" as User
import "qrc:/qml/ShellLogic.js" as ShellLogic

// The menu rail: the entry it marks for the page shown, however the page was reached, and how
// it fits and scrolls.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "Rail"

        // The rail marks [section, entry] of the page shown, whichever way it was opened; a page
        // that no entry opens leaves the mark of the page below it.
        function markedEntry() {
            for (var i = 0; i < menuView().sectionsModel.count; ++i) {
                var s = menuView().section(i)
                if (s.isCurrent)
                    return [menuView().sectionsModel.get(i).name,
                            s.currentSubIndex >= 0 ? s.entriesModel.get(s.currentSubIndex).subName : ""]
            }
            return []
        }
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
            tryCompare(stack, "depth", depth + 1)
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
        function test_railMarksTheShownPage_data() {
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
        function test_railMarksTheShownPage(data) {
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

        // Pages that only the tour or another page opens, on whichever stack they lie (the
        // tour's and the status panel's go on the dashboard's), for each role that sees them
        // differently; the settings menu's pages have no entry and leave the rail unmarked.
        function test_railMarksTheHomeOfTilePages_data() {
            var all = ["users", "user_groups", "secret_storages", "secret_methods", "secret_methods_user_access_list"]
            return [
                { tag: "a hub tile", page: "clients", want: ["Administration", "System"] },
                { tag: "a hub queue is a tab of Tasks", page: "tasksTableView", want: ["Tasks", ""] },
                { tag: "a logs tile", page: "logsView", want: ["Security", "Logs"] },
                { tag: "a hub group of its own entry", page: "usersGroups", want: ["Security", "Users"] },
                { tag: "the settings menu", page: "globalSettings", want: [] },
                { tag: "the header's urgent backup", page: "urgentBackup", want: [] },
                { tag: "an editor is marked by its list", page: "ruleProperties", want: ["Backups", "Global Schedule"] },
                { tag: "a section's first page", page: "disasterRecoveryPlanTableView", want: ["Backups", "Disaster recovery plan"] },
                { tag: "an editor of a section's first page", page: "disasterRecoveryPlanProperties",
                  want: ["Backups", "Disaster recovery plan"] },
                { tag: "a sub-page of a hub tile", page: "unauthorisedMediaServers", want: ["Administration", "System"] },
                { tag: "a sub-page of a sub-page", page: "modulesForPreparedResources", want: ["Backups", "Strategies"] },
                { tag: "a pool's editor", page: "poolProperties", want: ["Storages", "Pools"] },
                { tag: "secret storages for a super user", tables: all, page: "secretStoragesTableView",
                  want: ["Security", "Secret strorages"] },
                { tag: "secret storages for a supervisor", flags: 0x08, tables: ["users", "user_groups"],
                  page: "secretStoragesTableView", want: ["Security", ""] },
                { tag: "a secret method for a supervisor", flags: 0x08, tables: ["users", "user_groups"],
                  page: "secretMethodProperties", want: ["Security", ""] },
                { tag: "user access to secrets for a supervisor", flags: 0x08, tables: ["users", "user_groups"],
                  page: "userAccessToSecretsTableView", want: ["Security", ""] },
                { tag: "a supervisor's urgent backup", flags: 0x08, page: "urgentBackup", want: [] },
                { tag: "a client's editor for a user", flags: 0x01, page: "objectProperties", want: ["Infrastructure", ""] },
                { tag: "a maintenance plan for a user", flags: 0x01, page: "routMaintPlanTableView", want: ["Administration", ""] }
            ]
        }
        function test_railMarksTheHomeOfTilePages(data) {
            loginAs(data.flags === undefined ? 0x11 : data.flags, data.tables || ["users", "user_groups"])
            var sources = pageSources()
            menuView().follow([[String(sources.dashboardPage), null], [String(sources[data.page]), null]])
            compare(markedEntry(), data.want)
        }
        // Every page a registry key names and no header menu opens has a section to mark, also
        // where its entry is hidden from the session.
        function test_everyPageHasAnEntry() {
            loginAs(0x11, ["users", "user_groups", "supervisors", "maintainers", "administrators", "auditors",
                           "export_import_system_list", "export_rules", "import_rules", "secret_storages",
                           "secret_methods", "secret_methods_user_access_list", "media_servers"])
            var sources = pageSources()
            var none = []
            for (var key in sources) {
                var url = sources[key]
                if (typeof url !== "string" || url.indexOf("qrc:/qml/") !== 0 || ShellLogic.raillessPages.indexOf(key) >= 0
                        || key === "menuStackView" || url.indexOf("Demo.qml") >= 0)
                    continue
                if (menuView().pageEntryOf(url, null) === null)
                    none.push(key)
            }
            compare(none, [])
        }
        // The rail shows every section of each demo role in an 800×700 window, with the
        // service mode and every counter line taking their room below it.
        function test_railFitsEveryRole_data() {
            return [{ tag: "supervisor", flags: 0x08 }, { tag: "administrator", flags: 0x04 },
                    { tag: "maintainer", flags: 0x02 }, { tag: "auditor", flags: 0x20 }, { tag: "user", flags: 0x01 }]
        }
        function test_railFitsEveryRole(data) {
            top.width = 800
            top.height = 700
            loginAs(data.flags, ["users", "user_groups", "export_rules", "secret_storages"])
            var panel = mainMenu().statusPanel
            panel.isServiceMode = true
            panel.unauthorizedClientNumber = 3
            panel.unauthorizedMediaNumber = 2
            panel.obsoletedRulesNumber = 4
            panel.obsoletedStrategiesNumber = 5
            panel.clientsRequestsToAdd = 6
            panel.clientsRequestsToDel = 7
            tryVerify(function () { return menuView().isMinimal && menuView().height > 0 })
            waitForRendering(win())
            compare(User.layoutFaults(mainMenu()).filter(function (f) { return f.indexOf("rail:") === 0 }), [])
            var view = menuView()
            verify(view.contentHeight <= view.height, view.contentHeight + " in " + view.height)
        }
        // A window too low for the whole rail scrolls it to the marked section, which would
        // otherwise sit cut off below the last whole icon.
        function test_railScrollsToItsMark() {
            top.height = 330
            loginAs(0x08, [])
            var names = sectionNames()
            var view = menuView()
            tryVerify(function () { return view.height > 0 && view.contentHeight > view.height }, 5000, "the rail does not fit")
            win().openFromMenu(pageSources().adminingPage, ["objects"], "")
            var s = view.section(names.indexOf("Administration"))
            tryVerify(function () { return s.isCurrent })
            tryVerify(function () {
                var y = s.mapToItem(view, 0, 0).y
                return y >= 0 && y + s.sectionButton.height <= view.height
            }, 5000, "Administration lies inside the rail")
        }

        // A window too low for the whole rail shows that sections lie beyond its edge, and a
        // click on the band at that edge brings them in; a rail that fits shows no band.
        function test_railShowsSectionsBeyondItsEdge() {
            top.height = 330
            loginAs(0x08, [])
            var names = sectionNames()
            var view = menuView()
            var above = mainMenu().railEdge(-1), below = mainMenu().railEdge(1)
            tryVerify(function () { return view.height > 0 && view.contentHeight > view.height }, 5000, "the rail does not fit")
            var last = view.section(names.length - 1)
            var inside = function (s) {
                var y = s.mapToItem(view, 0, 0).y
                return y >= 0 && y + s.sectionButton.height <= view.height
            }
            verify(!inside(last), "the last section is cut off")
            tryVerify(function () { return below.visible }, 5000, "a band says more lies below")
            verify(!above.visible)
            for (var i = 0; i < names.length && below.visible; ++i) {
                var before = view.contentY
                mouseClick(below)
                verify(view.contentY > before, "the click scrolled the rail")
            }
            verify(!below.visible, "the rail's end is reached")
            verify(inside(last), names[names.length - 1] + " lies inside the rail")
            verify(above.visible, "a band says more lies above")
            var end = view.contentY
            mouseClick(above)
            verify(view.contentY < end)
            verify(below.visible)

            top.height = 900
            tryVerify(function () { return view.contentHeight <= view.height }, 5000, "the rail fits")
            verify(!below.visible && !above.visible, "no band where nothing lies beyond")
        }
    }
}
