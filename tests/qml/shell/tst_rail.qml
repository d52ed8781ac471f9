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
    }
}
