import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User
import KSDb 1.0
import Menu 1.0
import "qrc:/qml/ShellLogic.js" as ShellLogic

// The main window after a login: menus, header and hub by role flags and table privileges,
// the page stack, the settings pages and the previous-login dialog.
MainDocument {
    id: top

    Component {
        id: statusLine
        Status { text: "12345 client requests to delete rule"; icon: "" }
    }

    TestCase {
        id: testCase
        name: "Window"
        when: windowShown

        function root() { return top.document }
        function win() { return root().loader.item }
        // The document makes its notification dialog after the first frame; ask for it directly.
        function dialog() { return root().notifier() }

        function loginAs(flags, tables) {
            if (dialog().visible)
                dialog().close()
            if (String(root().loader.source).indexOf("Window.qml") >= 0)
                Authorizer.logOut()
            Authorizer.reset()
            Authorizer.roleFlags = flags
            KSDb.tables = tables
            Authorizer.loggedIn()
            tryVerify(function () { return String(root().loader.source).indexOf("Window.qml") >= 0 && win() && win().header !== undefined }, 20000)
            var menu = win().children.length
            tryVerify(function () { return menuView().count > 0 })
            // The previous-login dialog follows the window on a timer and is modal: let it come
            // and close it, so that a click of the case reaches the window.
            tryVerify(function () { return !GuiConfig.showPrevLoginDialog() || !root().needShowPrevLoginDialog || dialog().visible }, 5000)
            if (dialog().visible) {
                dialog().close()
                tryCompare(dialog(), "visible", false)
            }
            waitForRendering(win())
            return win()
        }
        function mainMenu() {
            for (var i = 0; i < win().children.length; ++i)
                if (win().children[i].menuListView !== undefined)
                    return win().children[i]
            return null
        }
        function menuView() { return mainMenu().menuListView }
        function sectionNames() {
            var out = []
            for (var i = 0; i < menuView().sectionsModel.count; ++i)
                out.push(menuView().sectionsModel.get(i).name)
            return out
        }
        function entryNames(sectionName) {
            var names = sectionNames()
            var s = menuView().section(names.indexOf(sectionName))
            var out = []
            for (var i = 0; i < s.entriesModel.count; ++i)
                out.push(s.entriesModel.get(i).subName)
            return out
        }

        function cleanup() {
            if (dialog().visible)
                dialog().close()
            top.width = 1400
            top.height = 900
            if (GuiConfig.oldMenu())
                GuiConfig.setOldMenu(false)
            if (GuiConfig.hideMainMenu())
                GuiConfig.setHideMainMenu(false)
        }

        function test_menusByRole_data() {
            var userTables = ["users", "user_groups", "supervisors", "maintainers", "administrators", "auditors"]
            return [
                { tag: "super user", flags: 0x11, tables: userTables.concat(["export_rules", "secret_storages"]),
                  sections: ["Dashboard", "Tasks", "Backups", "Remote Replication", "Repository", "Infrastructure", "Security", "Storages", "Administration"],
                  security: ["Logs", "Users", "Secret strorages"], infra: ["Servers", "Clients"],
                  admin: ["System", "Export/import", "Maintenance plan", "Reports"], urgent: true, service: true },
                { tag: "maintainer", flags: 0x02, tables: [],
                  sections: ["Dashboard", "Tasks", "Infrastructure", "Security", "Storages", "Administration"],
                  security: ["Logs"], infra: ["Servers"], admin: ["System", "Reports"], urgent: false, service: true },
                { tag: "maintainer with user tables", flags: 0x02, tables: ["users", "import_rules"],
                  sections: ["Dashboard", "Tasks", "Infrastructure", "Security", "Storages", "Administration"],
                  security: ["Logs", "Users"], infra: ["Servers"], admin: ["System", "Export/import", "Reports"], urgent: false, service: true },
                { tag: "auditor", flags: 0x20, tables: [],
                  sections: ["Dashboard", "Tasks", "Backups", "Remote Replication", "Repository", "Infrastructure", "Security", "Storages", "Administration"],
                  security: ["Logs"], infra: ["Servers", "Clients"], admin: ["System", "Maintenance plan", "Reports"], urgent: false, service: false },
                { tag: "administrator", flags: 0x04, tables: [],
                  sections: ["Dashboard", "Tasks", "Backups", "Remote Replication", "Repository", "Infrastructure", "Security", "Storages", "Administration"],
                  security: ["Logs"], infra: ["Servers", "Clients"], admin: ["System", "Maintenance plan", "Reports"], urgent: true, service: false }
            ]
        }
        function test_menusByRole(data) {
            loginAs(data.flags, data.tables)
            compare(sectionNames(), data.sections)
            var security = data.security.slice()
            if (GuiConfig.isUsedMsAd() && (data.flags & 0x18))
                security.push("Roles associations")
            compare(entryNames("Security"), security)
            compare(entryNames("Infrastructure"), data.infra)
            var admin = data.admin.slice()
            if (GuiConfig.isUsedMsAd() && (data.flags & 0x18))
                admin.splice(admin.indexOf("Reports") + 1, 0, "Connections")
            compare(entryNames("Administration"), admin)
            compare(win().header.button(0).visible, data.urgent, "urgent backup button")
            verify(win().header.button(1).visible)
            verify(win().header.button(2).visible)
            win().headerMenu.show()
            tryCompare(win().headerMenu, "opened", true)
            compare(win().headerMenu.serviceRow.visible, data.service, "service-mode switch")
            win().headerMenu.close()
            tryCompare(win().headerMenu, "visible", false)
        }

        function test_hubTilesByPrivilege_data() {
            return [
                { tag: "all user tables", flags: 0x11, tables: ["users", "auditors"], mark: "users", tiles: ["Users", "Auditors"] },
                { tag: "objects without media servers", flags: 0x02, tables: [], mark: "objects", tiles: ["Clients", "Client groups"] },
                { tag: "queues for maintainer", flags: 0x02, tables: [], mark: "queues",
                  tiles: ["Tape Libraries Tasks Queue", "Clouds Tasks Queue", "Notifications Queue"] },
                { tag: "queues for auditor", flags: 0x20, tables: [], mark: "queues",
                  tiles: ["Task queue", "Tape Libraries Tasks Queue", "Clouds Tasks Queue", "Notifications Queue",
                          "Export/Import task queue", "Service tasks priorities setting"] }
            ]
        }
        function test_hubTilesByPrivilege(data) {
            loginAs(data.flags, data.tables)
            win().openFromMenu(pageSources().adminingPage, [data.mark], "")
            var hub = win().loaderItem
            tryVerify(function () { return hub.topPage !== null })
            var page = hub.topPage
            verify(!page.tabView.visible, "a preselected hub shows no tab list")
            var shown = []
            for (var i = 0; i < page.groupRepeater.count; ++i) {
                var g = page.groupRepeater.itemAt(i)
                if (g.visible)
                    shown.push(g)
            }
            compare(shown.length, 1)
            compare(shown[0].groupMark, data.mark)
            compare(shown[0].visibleTileNames(), data.tiles)
        }

        // The storages section is a hub of its own: the storage lists and the repository, each
        // tile opening its table page on the section's stack.
        function test_storagesHub() {
            loginAs(0x02, [])
            win().openSection(win().urlArray.indexOf("Storages/StoragesPage.qml"))
            var hub = win().loaderItem
            tryVerify(function () { return hub.topPage !== null && hub.topPage.group !== undefined })
            var page = hub.topPage
            compare(page.pageName, "Storages")
            compare(page.group.visibleTileNames(), ["Pools", "Pools groups", "Pools substitution", "File systems", "Block devices",
                                                    "Clouds", "Tape cartridges", "Tape libraries", "Repository"])
            waitForRendering(page)
            var tiles = page.group.tiles
            // Four tiles a row at most.
            verify(tiles.itemAt(4).y > tiles.itemAt(0).y)
            mouseClick(tiles.itemAt(3))
            tryCompare(hub, "depth", 2)
            compare(hub.titleText, "File system")
            hub.pop()
            tryCompare(hub, "depth", 1)
            mouseClick(tiles.itemAt(8))
            tryVerify(function () { return hub.depth >= 2 })
            compare(hub.stack.get(1).pageName, "Backups")
            compare(hub.titles[1], "Repository")
            hub.showInitialItem()
        }

        function test_hubWithoutUserTablesHasNoUsersGroup() {
            loginAs(0x02, [])
            win().openFromMenu(pageSources().adminingPage, ["objects"], "")
            var page = win().loaderItem.topPage
            verify(page.tabView.marks.indexOf("users") < 0)
            compare(page.tabView.marks[0], "objects")
        }

        function pageSources() { return win().parent.parent.children[0] === undefined ? null : findPageSources() }
        function findPageSources() {
            var r = root()
            for (var i = 0; i < r.children.length; ++i)
                if (r.children[i].adminingPage !== undefined)
                    return r.children[i]
            return null
        }

        Component {
            id: stepPage
            Item {
                property int stepNumber: 2
                property int maxSteps: 3
                property string stepName: "%1 / %2 :  "
                property string pageName: "step"
                property var got: null
                function set(args) { got = args }
            }
        }
        function test_stackPushPopAndStepTitle() {
            loginAs(0x11, [])
            win().openFromMenu(findPageSources().poolTableView, ["page"], "Pools")
            var stack = win().loaderItem
            compare(stack.depth, 1)
            var p = stack.push(stepPage, "Pools", ["x"])
            compare(p.got, ["x"])
            compare(stack.depth, 2)
            compare(stack.titleText, "2 / 3 :  Pools")
            compare(stack.titles[1], "2 / 3 :  Pools")
            stack.pop()
            compare(stack.depth, 1)
            stack.pop()
            compare(stack.depth, 1, "the first page stays")
            stack.loaderMode = true
            stack.pop()
            compare(stack.depth, 0, "loader mode pops to empty")
        }

        function findShown(item, pred) { return User.findShown(item, pred) }
        // A list page opened from a submenu has the entry's name in its title bar, whether or not
        // the page names itself.
        function test_menuEntryNamesItsPage_data() {
            return [{ tag: "pools", section: "Storages", entry: "Pools" },
                    { tag: "reports", section: "Administration", entry: "Reports" }]
        }
        function test_menuEntryNamesItsPage(data) {
            loginAs(0x11, [])
            var names = sectionNames()
            var section = menuView().section(names.indexOf(data.section))
            menuView().clickSection(names.indexOf(data.section))
            tryCompare(section, "expanded", true)
            var entry = null
            tryVerify(function () {
                entry = findShown(section, function (it) { return it.text === data.entry && it.isCurrent !== undefined })
                // The submenu slides open: wait until the entry lies inside its clipped area.
                return entry !== null && entry.height > 0 && entry.parent.parent.height >= entry.y + entry.height
            })
            mouseClick(entry)
            tryVerify(function () { return win().loaderItem && win().loaderItem.depth === 1 && win().loaderItem.topPage.visible
                                           && win().shows("qrc:/qml/Menu/MenuStackView.qml") })
            compare(win().loaderItem.titleText, data.entry)
        }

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
        function clickEntry(sectionName, entryName) {
            var names = sectionNames()
            var section = menuView().section(names.indexOf(sectionName))
            if (!section.expanded)
                menuView().clickSection(names.indexOf(sectionName))
            var entry = null
            tryVerify(function () {
                entry = findShown(section, function (it) { return it.text === entryName && it.isCurrent !== undefined })
                return entry !== null && entry.height > 0 && entry.parent.parent.height >= entry.y + entry.height
            })
            // The sections below move down on the next polish; until then one of them covers the entry.
            waitForRendering(entry)
            mouseClick(entry)
        }
        function pressBack() {
            var back = findShown(win().loaderItem, function (it) { return it.toString().indexOf("BackButton") === 0 })
            verify(back !== null)
            waitForRendering(back)
            mouseClick(back)
        }
        function openStoragesTile(index) {
            var hub = win().loaderItem
            tryVerify(function () { return hub.topPage !== null && hub.topPage.group !== undefined })
            waitForRendering(hub.topPage)
            mouseClick(hub.topPage.group.tiles.itemAt(index))
            tryCompare(hub, "depth", 2)
        }
        function test_railMarksTheShownPage_data() {
            var section = function (file) { return function () { win().openSection(win().urlArray.indexOf(file)) } }
            return [
                { tag: "a section opened by its index", steps: [
                    [section("RepositoryPage/RepositoryPage.qml"), ["Repository", ""]],
                    [section("ServersPage/ServersPage.qml"), ["Infrastructure", "Servers"]],
                    [section("Dashboard/DashboardPage.qml"), ["Dashboard", ""]]] },
                { tag: "a hub tile and back", steps: [
                    [section("Storages/StoragesPage.qml"), []],
                    [function () { openStoragesTile(0) }, ["Storages", "Pools"]],
                    [pressBack, []],
                    [function () { openStoragesTile(5) }, ["Storages", "Clouds"]]] },
                { tag: "rail entries", steps: [
                    [function () { clickEntry("Backups", "Global Schedule") }, ["Backups", "Global Schedule"]],
                    [function () { clickEntry("Administration", "System") }, ["Administration", "System"]],
                    [function () { menuView().clickSection(sectionNames().indexOf("Tasks")) }, ["Tasks", ""]]] }
            ]
        }
        function test_railMarksTheShownPage(data) {
            loginAs(0x11, [])
            compare(markedEntry(), ["Dashboard", ""])
            for (var i = 0; i < data.steps.length; ++i) {
                data.steps[i][0]()
                var want = data.steps[i][1]
                tryVerify(function () { return JSON.stringify(markedEntry()) === JSON.stringify(want) }, 5000,
                          "step " + i + ": " + JSON.stringify(markedEntry()))
            }
        }

        // Pages that open from a section's tiles or tabs are marked by that section's entry, on
        // whichever stack they lie (the tour's and the status panel's go on the dashboard's);
        // the settings menu's pages have no entry and leave the rail unmarked.
        function test_railMarksTheHomeOfTilePages_data() {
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
                { tag: "a pool's editor", page: "poolProperties", want: ["Storages", "Pools"] }
            ]
        }
        function test_railMarksTheHomeOfTilePages(data) {
            loginAs(0x11, ["users", "user_groups"])
            var sources = pageSources()
            menuView().follow([[String(sources.dashboardPage), null], [String(sources[data.page]), null]])
            compare(markedEntry(), data.want)
        }
        // Every page a registry key names and no header menu opens has an entry to mark.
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
            // Entries hidden from this session: the directory service's and the experimental ones.
            none = none.filter(function (k) {
                return (!/^msAd/.test(k) || GuiConfig.isUsedMsAd()) && (!/^groupRule/.test(k) || GuiConfig.experimentalLogic())
            })
            compare(none, [])
        }
        // The mark follows the page whichever way the user reached it: a status line, a hub
        // tile and the Add button of its list, the section's own list.
        function test_railMarksThePageReachedEveryWay() {
            loginAs(0x11, [])
            var panel = mainMenu().statusPanel
            panel.unauthorizedMediaNumber = 2
            var line = null
            tryVerify(function () {
                line = findShown(panel, function (it) { return it.fullText === "2 unauthorized media servers" })
                return line !== null && line.height > 0
            })
            waitForRendering(line)
            mouseClick(line)
            tryVerify(function () { return String(win().loaderItem.sources).indexOf("UnauthorisedMediaServers") >= 0 })
            tryVerify(function () { return JSON.stringify(markedEntry()) === JSON.stringify(["Administration", "System"]) },
                      5000, "a status line: " + JSON.stringify(markedEntry()))

            clickEntry("Administration", "Maintenance plan")
            tryVerify(function () { return JSON.stringify(markedEntry()) === JSON.stringify(["Administration", "Maintenance plan"]) })
            // The hub's plans group opens the recovery plans; their Add opens the editor.
            win().openFromMenu(pageSources().adminingPage, ["plans"], "")
            var hub = win().loaderItem
            var plans = null
            tryVerify(function () {
                if (hub.topPage === null || hub.topPage.groupRepeater === undefined)
                    return false
                for (var i = 0; i < hub.topPage.groupRepeater.count; ++i) {
                    var g = hub.topPage.groupRepeater.itemAt(i)
                    if (g && g.visible && g.groupMark === "plans")
                        plans = g
                }
                return plans !== null && plans.tiles.count > 0 && plans.tiles.itemAt(0).width > 0
            })
            waitForRendering(hub.topPage)
            mouseClick(plans.tiles.itemAt(0))
            tryCompare(hub, "depth", 2)
            tryVerify(function () { return JSON.stringify(markedEntry()) === JSON.stringify(["Backups", "Disaster recovery plan"]) },
                      5000, "a hub tile: " + JSON.stringify(markedEntry()))
            // The editor needs a client to plan for.
            verify(Catalogue.exec("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('plan-mark', 'plan-mark-hw', 1, now())"))
            var add = null
            tryVerify(function () {
                add = findShown(hub.topPage, function (it) { return it.state === "AddButton" && it.enabled })
                return add !== null && add.width > 0
            }, 10000, "the plans' Add button")
            waitForRendering(add)
            mouseClick(add)
            tryCompare(hub, "depth", 3)
            tryVerify(function () { return JSON.stringify(markedEntry()) === JSON.stringify(["Backups", "Disaster recovery plan"]) },
                      5000, "an editor: " + JSON.stringify(markedEntry()))
            hub.pop()
            verify(Catalogue.exec("DELETE FROM clients WHERE hostname = 'plan-mark'"))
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
        // The global configuration opened from the settings menu, as the user opens it.
        function test_settingsPageLeavesTheRailUnmarked() {
            loginAs(0x11, [])
            compare(markedEntry(), ["Dashboard", ""])
            win().headerMenu.click(0)
            tryCompare(win().loaderItem, "depth", 2)
            tryVerify(function () { return markedEntry().length === 0 }, 5000, JSON.stringify(markedEntry()))
            win().loaderItem.pop()
            tryVerify(function () { return JSON.stringify(markedEntry()) === JSON.stringify(["Dashboard", ""]) })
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

        function test_aboutPageFromSettingsMenu() {
            loginAs(0x11, [])
            win().headerMenu.click(3)
            var stack = win().loaderItem
            tryVerify(function () { return stack.topPage && stack.topPage.versionText !== undefined })
            compare(stack.topPage.versionText, "Version: " + Utils.getVersion())
            compare(stack.topPage.buildText, "Build: " + Utils.getBuild())
            compare(stack.titleText, "About Kestrova")
        }

        function test_serviceSwitchDoubleClickShowsWhatWasWritten() {
            loginAs(0x02, [])
            Catalogue.setRoleFlags(0x02)
            var menu = win().headerMenu
            menu.show()
            tryCompare(menu, "opened", true)
            var sw = menu.serviceSwitch
            var before = sw.checked
            mouseClick(sw)
            compare(sw.checked, !before)
            compare(Catalogue.serviceMode(), before ? "no" : "yes")
            // The toolkit delivers a double click as click, double click and, on some
            // versions, a second click; every order ends with the switch showing what was written.
            var orders = [["click", "click", "double"], ["click", "double", "click"], ["click", "double"]]
            for (var i = 0; i < orders.length; ++i) {
                for (var j = 0; j < orders[i].length; ++j) {
                    if (orders[i][j] === "click") {
                        sw.toggle()
                        sw.clicked()
                    } else {
                        sw.doubleClicked()
                    }
                }
                compare(Catalogue.serviceMode(), sw.checked ? "yes" : "no", orders[i].join(","))
                compare(DataWatcher.isServiceMode(), sw.checked)
            }
            menu.close()
            Catalogue.setRoleFlags(0)
        }

        function test_statusPanelAndHeaderFollowTheCounters() {
            loginAs(0x11, [])
            verify(Catalogue.exec("UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'"))
            verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('q1', 'w1'), ('q2', 'w2')"))
            verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES ('q3', 'w3')"))
            verify(Catalogue.exec("INSERT INTO unauthorised_media_servers (hostname) VALUES ('q3')"))
            verify(Catalogue.exec("INSERT INTO new_rule_requests (client_id, resource_type) VALUES (1, 'File system')"))
            Catalogue.refreshCounters()
            var panel = mainMenu().statusPanel
            var header = win().header
            // The queued signal reaches the panel on the next turn of the event loop.
            tryCompare(panel, "unauthorizedClientNumber", 3)
            compare(panel.unauthorizedMediaNumber, 1)
            compare(panel.clientsRequestsToAdd, 1)
            var texts = []
            for (var i = 0; i < panel.counterLines.count; ++i) {
                var line = panel.counterLines.itemAt(i)
                if (line.visible)
                    texts.push(line.fullText)
            }
            compare(texts, ["3 unauthorized clients", "1 unauthorized media servers", "1 client requests to add rule"])
            compare(panel.isServiceMode, false)
            compare(header.isServiceMode, false)

            verify(Catalogue.exec("UPDATE global_configuration SET value = 'yes' WHERE param = 'service_mode'"))
            Catalogue.refreshCounters()
            tryCompare(panel, "isServiceMode", true)
            tryCompare(header, "isServiceMode", true)
            verify(header.serviceIcon.visible)

            verify(Catalogue.exec("UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'"))
            verify(Catalogue.exec("DELETE FROM unauthorised_clients"))
            verify(Catalogue.exec("DELETE FROM unauthorised_media_servers"))
            verify(Catalogue.exec("DELETE FROM new_rule_requests"))
            Catalogue.refreshCounters()
            tryCompare(panel, "isServiceMode", false)
            tryCompare(header, "isServiceMode", false)
            tryCompare(panel, "unauthorizedClientNumber", 0)
        }

        // The menu keeps the theme's width whatever the counters say, shows icons only in a
        // window below 1000 px, and wraps a counter line rather than cutting off its figure.
        function test_menuWidthFromTheTheme_data() {
            return [
                { tag: "wide window", width: 1200, minimal: false },
                { tag: "just wide enough", width: 1000, minimal: false },
                { tag: "just too narrow", width: 999, minimal: true },
                { tag: "small window", width: 800, minimal: true }
            ]
        }
        function test_menuWidthFromTheTheme(data) {
            loginAs(0x11, [])
            var menu = mainMenu()
            var panel = menu.statusPanel
            verify(Catalogue.exec("DELETE FROM unauthorised_clients"))
            verify(Catalogue.exec("DELETE FROM new_rule_requests"))
            Catalogue.refreshCounters()
            tryCompare(panel, "unauthorizedClientNumber", 0)
            top.width = data.width
            var wanted = data.minimal ? GuiConfig.style.menuSmallWidth : GuiConfig.style.menuWidth
            tryCompare(menu, "isMinimal", data.minimal)
            compare(menu.width, wanted)
            verify(!GuiConfig.hideMainMenu(), "a narrow window does not change the stored choice")

            // Counters arrive.
            var rows = []
            for (var i = 0; i < 12345; i += 500)
                rows.push("('w" + i + "', 'hw" + i + "')")
            try {
                verify(Catalogue.exec("INSERT INTO unauthorised_clients (hostname, hwid) VALUES " + rows.join(", ")))
                verify(Catalogue.exec("INSERT INTO new_rule_requests (client_id, resource_type) VALUES (1, 'File system')"))
                Catalogue.refreshCounters()
                tryCompare(panel, "unauthorizedClientNumber", rows.length)
                waitForRendering(menu)
                compare(menu.width, wanted, "the counters leave the width alone")
                for (var k = 0; k < panel.counterLines.count; ++k) {
                    var line = panel.counterLines.itemAt(k)
                    if (!line.visible)
                        continue
                    var content = line.children[0]
                    var right = content.mapToItem(menu, content.width, 0).x
                    verify(right <= menu.width, line.fullText + " stays inside the menu: " + right + " > " + menu.width)
                }
            } finally {
                Catalogue.exec("DELETE FROM unauthorised_clients")
                Catalogue.exec("DELETE FROM new_rule_requests")
                Catalogue.refreshCounters()
                tryCompare(panel, "unauthorizedClientNumber", 0)
            }
        }

        // A status line narrower than its text wraps it: the count leading it is never cut off.
        function test_statusLineWrapsItsText_data() {
            return [{ tag: "room enough", width: 500, lines: 1 }, { tag: "narrow line", width: 150, lines: 2 }]
        }
        function test_statusLineWrapsItsText(data) {
            var line = createTemporaryObject(statusLine, top, { width: data.width })
            waitForRendering(line)
            var content = line.children[0]
            verify(content.x + content.width <= line.width + 1, (content.x + content.width) + " > " + line.width)
            var label = content.children[1].children[0]
            compare(label.truncated, false)
            compare(label.lineCount >= data.lines, true, "lines: " + label.lineCount)
            verify(line.height >= label.height, "the line grows with its text")
            verify(line.getWidth() > 150, "the line still reports the width its text wants")
        }

        function test_localSettingsWrittenBack() {
            loginAs(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryVerify(function () { return stack.topPage && stack.topPage.recordsBox !== undefined })
            var page = stack.topPage
            var depth = stack.depth
            page.recordsBox.setValue(77)
            page.periodBox.setValue(9)
            page.logsBox.setCurrentIndex(5)
            page.exitSwitch.checked = true
            page.hintsSwitch.checked = !GuiConfig.infoHints()
            page.sslBox.setCurrentText("require")
            page.apply()
            compare(GuiConfig.recordsPerPage(), 77)
            compare(GuiConfig.updateTablePeriod(), 9)
            compare(GuiConfig.getLogsLevel(), 5)
            compare(GuiConfig.getSSLMode(), "require")
            verify(GuiConfig.exitWithoutConfirmation())
            var text = Catalogue.readFile(settingsFile)
            verify(text.indexOf("77") >= 0, "records per page in the settings file")
            verify(text.indexOf("require") >= 0, "SSL mode in the settings file")
        }

        // Settings pages go on the dashboard's stack above its first page: title bar, back
        // button and, on Local configuration, an Apply button inside that bar.
        function test_settingsPagesOpenWithTitleBar_data() {
            return [
                { tag: "local configuration", index: 1, title: "Local configuration", apply: true },
                { tag: "about", index: 3, title: "About Kestrova", apply: false },
                { tag: "global configuration", index: 0, title: "Global configuration", apply: false }
            ]
        }
        function test_settingsPagesOpenWithTitleBar(data) {
            loginAs(0x11, [])
            win().headerMenu.click(data.index)
            var stack = win().loaderItem
            tryCompare(stack, "depth", 2)
            compare(stack.titleText, data.title)
            var page = stack.topPage
            compare(page.applyButton !== null, data.apply)
            if (data.apply) {
                waitForRendering(stack)
                var at = page.applyButton.mapToItem(stack, 0, 0)
                verify(at.y >= 0, "Apply is not cut off above the stack: " + at.y)
                verify(at.y + page.applyButton.height <= page.mapToItem(stack, 0, 0).y,
                       "Apply sits in the title bar, above the page")
                verify(page.applyButton.visible)
            }
            stack.pop()
            compare(stack.depth, 1)
            compare(stack.topPage.pageName, "Dashboard")
        }

        // A language change reloads the current view into its first state; a reload of the same
        // language's texts leaves it as it is.
        function test_retranslatedReloadsOnlyForANewLanguage() {
            loginAs(0x11, [])
            win().headerMenu.click(3)
            tryCompare(win().loaderItem, "depth", 2)
            var before = win()
            GuiConfig.retranslated(false)
            verify(win() === before)
            compare(win().loaderItem.depth, 2)
            GuiConfig.retranslated(true)
            tryVerify(function () { return win() !== null && win() !== before && win().header !== undefined })
            tryVerify(function () { return menuView().count > 0 })
            tryVerify(function () { return win().loaderItem !== null && win().loaderItem.depth === 1 },
                      5000, "the settings page is gone after the reload")
        }

        // Collapsing closes submenus and is remembered in the settings file at once; the old
        // menu replaces the new one when the setting changes, and routes by section index.
        function test_mainMenuState() {
            loginAs(0x11, [])
            var menu = mainMenu()
            var backups = menuView().section(sectionNames().indexOf("Backups"))
            menuView().clickSection(sectionNames().indexOf("Backups"))
            tryCompare(backups, "expanded", true)

            tryVerify(function () { return menu.collapseButton.visible && menu.collapseButton.width > 0 })
            mouseClick(menu.collapseButton)
            compare(menu.isMinimal, true)
            compare(menu.statusPanel.isMinimal, true)
            compare(menu.oldMenu.isMinimal, true)
            compare(backups.expanded, false, "collapsing closes the submenu")
            verify(GuiConfig.hideMainMenu())
            verify(Catalogue.readFile(settingsFile).indexOf("HideMainMenuOnStart=true") >= 0)
            // A collapsed section with a submenu opens its popup, never the submenu.
            menuView().clickSection(sectionNames().indexOf("Backups"))
            compare(backups.expanded, false)
            menu.updateIsMinimal(false)
            compare(menu.isMinimal, false)
            verify(Catalogue.readFile(settingsFile).indexOf("HideMainMenuOnStart=false") >= 0)

            GuiConfig.setOldMenu(true)
            tryCompare(menu, "oldMenuShown", true)
            verify(menu.oldMenu.visible)
            verify(!menu.menuListView.visible)
            verify(win().shows("qrc:/qml/" + win().urlArray[0]), "the old menu opens the dashboard")
            menu.buttonClicked(10)
            verify(win().shows("qrc:/qml/" + win().urlArray[10]))
            ignoreWarning("Wrong main menu index")
            win().openSection(win().urlArray.length)
            compare(win().loaderItem, null)
            ignoreWarning("Wrong main menu index")
            win().openSection(-1)
            compare(win().loaderItem, null)

            GuiConfig.setOldMenu(false)
            tryCompare(menu, "oldMenuShown", false)
            verify(menu.menuListView.visible)
            verify(win().shows(pageSources().dashboardPage) || win().shows("qrc:/qml/" + win().urlArray[0]),
                   "the new menu opens the dashboard again")
        }

        // A settings page taller than a small window scrolls: the scroll view ends inside the
        // window and shows its vertical bar.
        function test_localSettingsScrollsInASmallWindow() {
            top.width = 800
            top.height = 700
            loginAs(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryVerify(function () { return stack.topPage && stack.topPage.scrollView !== undefined })
            var scroll = stack.topPage.scrollView
            waitForRendering(stack)
            verify(scroll.mapToItem(top, 0, scroll.height).y <= top.height, "the scroll view ends inside the window")
            tryVerify(function () { return scroll.flickableItem.contentHeight > scroll.viewport.height },
                      5000, "the page is taller than the window")
            tryCompare(scroll.__verticalScrollBar, "visible", true)
            // The bar narrows the view, and the page follows on the next layout pass.
            tryCompare(scroll.__horizontalScrollBar, "visible", false, 5000, "never sideways")
        }

        function test_urgentBackupTwoClicksPushOnce() {
            loginAs(0x11, [])
            var stack = win().loaderItem
            win().openUrgentBackup()
            win().openUrgentBackup()
            compare(stack.depth, 2)
            compare(stack.topPage.pageName, "Urgent backup")
            compare(stack.titleText, "Urgent backup")
        }

        // Every registry entry is a stack (a section) or a stack page with a title, never a bare
        // item, so pushing and back work before the pages are built.
        // Every page of the registry is made once: in parts, which ctest runs as tests of their own
        // so that each stays well inside its timeout on a loaded machine.
        readonly property int registryParts: 9
        function test_registryTargetsAreStacksOrPages_data() {
            var rows = []
            for (var i = 0; i < registryParts; ++i)
                rows.push({ tag: "part " + (i + 1), part: i })
            return rows
        }
        function test_registryTargetsAreStacksOrPages(data) {
            loginAs(0x11, [])
            var registry = findPageSources()
            var stack = win().loaderItem
            var keys = []
            for (var name in registry)
                keys.push(name)
            for (var k = data.part; k < keys.length; k += registryParts) {
                var key = keys[k]
                var url = registry[key]
                if (typeof url !== "string" || url.indexOf("qrc:/qml/") !== 0)
                    continue
                var page = stack.push(url, key, [])
                verify(page !== null, key)
                if (typeof page.push === "function") {
                    // The bare stack starts empty; a section comes with its first page.
                    verify(page.depth >= (key === "menuStackView" ? 0 : 1), key + " is a section with its first page")
                } else {
                    verify(typeof page.seted === "function", key + " is a stack page")
                    if (page.notBuiltText !== undefined) {
                        verify(page.title !== "" && page.title !== key, key + " has a readable title")
                        verify(!/^[A-Z][a-z]+[A-Z]/.test(page.title), key + " shows no identifier: " + page.title)
                    }
                }
                stack.showInitialItem()
            }
        }

        // A theme change restyles the open pages where they stand: the stack keeps its pages, and
        // the colours bound to the theme, on the page and around it, follow the new theme.
        function test_themeChangeRestylesOpenPages() {
            var previous = GuiConfig.theme()
            GuiConfig.setTheme("default_theme")
            loginAs(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryCompare(stack, "depth", 2)
            var page = stack.topPage
            tryCompare(page, "pageName", "Local configuration")
            waitForRendering(page)
            compare(String(page.background.color), "#f2f2f2")
            compare(String(mainMenu().color), "#00757a")

            GuiConfig.setTheme("dark_theme")
            verify(win().loaderItem === stack, "the section's stack is kept")
            compare(stack.depth, 2)
            verify(stack.topPage === page, "the open page is kept")
            compare(String(page.background.color), "#303030")
            compare(String(mainMenu().color), "#272727")

            GuiConfig.setTheme(previous)
            compare(String(page.background.color), previous === "dark_theme" ? "#303030" : "#f2f2f2")
        }

        // The hint button shows for a page whose hint has a title and a text, and not while hints
        // are off; every hint of the installed file reads back with a body.
        function test_pageHints() {
            var previous = GuiConfig.infoHints()
            GuiConfig.setInfoHints(true)
            loginAs(0x11, [])
            win().headerMenu.click(1)
            var stack = win().loaderItem
            tryCompare(stack, "depth", 2)
            verify(stack.hintButton.visible, "Local configuration has a hint")
            GuiConfig.setInfoHints(false)
            verify(!stack.hintButton.visible, "hidden while hints are off")
            GuiConfig.setInfoHints(true)
            verify(stack.hintButton.visible)
            stack.pop()
            // The dashboard placeholder carries the hint key of the dashboard.
            verify(stack.hintButton.visible, "the dashboard has a hint")
            ;["Local configuration", "Dashboard", "Tasks", "Pools"].forEach(function (name) {
                var info = GuiConfig.getPageInfo(name)
                compare(info.length, 2, name)
                verify(typeof info[1] === "string" && info[1].length > 20, name + " body: " + info[1])
            })
            compare(GuiConfig.getPageInfo("No such page").length, 0)
            GuiConfig.setInfoHints(previous)
        }

        function test_previousLogins() {
            if (!Catalogue.ready)
                skip("no test catalogue")
            var name = "o'brien"
            // An earlier case's login may still have its previous-login dialog on the way (a
            // timer): let it come and close it, or it would swallow the one shown here.
            tryVerify(function () { return !root().needShowPrevLoginDialog }, 5000)
            if (dialog().visible) {
                dialog().close()
                tryCompare(dialog(), "visible", false)
            }
            verify(Catalogue.exec("DELETE FROM ksm_auth_log"))
            GuiConfig.setUsername(name)
            var q = "INSERT INTO ksm_auth_log (data_time, success, username, action) VALUES "
            verify(Catalogue.exec(q + "('2024-03-05 10:07:00', true, 'o''brien', 1), ('2024-03-06 11:00:00', false, 'o''brien', 1), "
                                  + "('2024-03-07 12:30:00', true, 'o''brien', 1), ('2024-03-08 09:00:00', false, 'o''brien', 2)"))
            root().showPrevLogins()
            tryCompare(dialog(), "visible", true)
            compare(dialog().headerText, "Previous login attempts")
            // Year first, whatever the session's date style.
            var text = dialog().mainMessage
            verify(text.indexOf("Last successful authentication: </b>2024.03.05 at 10:07") >= 0, text)
            verify(text.indexOf("Last unsuccessful authentication: </b>2024.03.06 at 11:00") >= 0, text)
            dialog().close()
            tryCompare(dialog(), "visible", false)
            verify(Catalogue.exec("DELETE FROM ksm_auth_log"))
            root().showPrevLogins()
            tryCompare(dialog(), "visible", true)
            text = dialog().mainMessage
            verify(text.indexOf("There were no successful authentication attempts") >= 0, text)
            verify(text.indexOf("There were no unsuccessful authentication attempts") >= 0, text)
        }
    }
}
