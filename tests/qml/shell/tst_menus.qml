import QtQuick 2.15
import "../UserActions.js" as User

// The main window's menus, header and hub after a login, by role flags and table privileges,
// and its page stack.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "Menus"

        // The super user's tables; the cases that need no fresh login share one session of each
        // role (session()), the data rows ordered so that a role's cases follow each other.
        readonly property var superUserTables: ["users", "user_groups", "supervisors", "maintainers", "administrators",
                                                "auditors", "export_rules", "secret_storages"]

        // Each row logs in afresh: what a login gives is the case.
        function test_menusByRole_data() {
            return [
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
                  security: ["Logs"], infra: ["Servers", "Clients"], admin: ["System", "Maintenance plan", "Reports"], urgent: true, service: false },
                { tag: "super user", flags: 0x11, tables: superUserTables,
                  sections: ["Dashboard", "Tasks", "Backups", "Remote Replication", "Repository", "Infrastructure", "Security", "Storages", "Administration"],
                  security: ["Logs", "Users", "Secret strorages"], infra: ["Servers", "Clients"],
                  admin: ["System", "Export/import", "Maintenance plan", "Reports"], urgent: true, service: true }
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
                { tag: "queues for auditor", flags: 0x20, tables: [], mark: "queues",
                  tiles: ["Task queue", "Tape Libraries Tasks Queue", "Clouds Tasks Queue", "Notifications Queue",
                          "Export/Import task queue", "Service tasks priorities setting"] },
                { tag: "objects without media servers", flags: 0x02, tables: [], mark: "objects", tiles: ["Clients", "Client groups"] },
                { tag: "queues for maintainer", flags: 0x02, tables: [], mark: "queues",
                  tiles: ["Tape Libraries Tasks Queue", "Clouds Tasks Queue", "Notifications Queue"] }
            ]
        }
        function test_hubTilesByPrivilege(data) {
            session(data.flags, data.tables)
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
            // The group stands in the middle of the page, its logo clear of the card.
            waitForRendering(page)
            compare(User.layoutFaults(page).filter(function (f) { return f.indexOf("hub:") === 0 }), [])
        }

        // The storages section is a hub of its own: the storage lists and the repository, each
        // tile opening its table page on the section's stack.
        function test_hubWithStorageTiles() {
            session(0x02, [])
            win().openSection(win().urlArray.indexOf("Storages/StoragesPage.qml"))
            var hub = win().loaderItem
            tryVerify(function () { return hub.topPage !== null && hub.topPage.group !== undefined })
            var page = hub.topPage
            compare(page.pageName, "Storages")
            compare(page.group.visibleTileNames(), ["Pools", "Pools groups", "Pools substitution", "File systems", "Block devices",
                                                    "Clouds", "Tape cartridges", "Tape libraries", "Repository"])
            waitForRendering(page)
            compare(User.layoutFaults(page).filter(function (f) { return f.indexOf("hub:") === 0 }), [])
            var tiles = page.group.tiles
            // Four tiles a row at most.
            verify(tiles.itemAt(4).y > tiles.itemAt(0).y)
            mouseClick(tiles.itemAt(3))
            tryCompare(hub, "depth", 2, 15000)
            compare(hub.titleText, "File system")
            hub.pop()
            tryCompare(hub, "depth", 1, 15000)
            mouseClick(tiles.itemAt(8))
            tryVerify(function () { return hub.depth >= 2 })
            compare(hub.stack.get(1).pageName, "Backups")
            compare(hub.titles[1], "Repository")
            hub.showInitialItem()
        }

        function test_hubWithoutUserTablesHasNoUsersGroup() {
            session(0x02, [])
            win().openFromMenu(pageSources().adminingPage, ["objects"], "")
            var page = win().loaderItem.topPage
            verify(page.tabView.marks.indexOf("users") < 0)
            compare(page.tabView.marks[0], "objects")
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
            session(0x11, superUserTables)
            win().openFromMenu(findPageSources().poolTableView, ["page"], "Pools")
            var stack = win().loaderItem
            tryCompare(stack, "depth", 1, 15000)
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

        // A page the user opens is made while the event loop runs: the page shown hides at once,
        // the new one goes on the stack with its title and arguments once made. Going back
        // before then drops it; a made page popped goes for good, not back to where it was made
        // (where its table would still take the shared model's rows).
        property Item madePage: null
        function test_openMakesThePageInSteps() {
            session(0x11, superUserTables)
            win().openFromMenu(findPageSources().poolTableView, ["page"], "Pools")
            var stack = win().loaderItem
            tryCompare(stack, "depth", 1, 15000)
            var below = stack.topPage
            tryVerify(function () { return below.visible })
            verify(stack.asynchronous)

            var mark = findShown(stack, function (it) { return it.objectName === "openingMark" })
            verify(mark !== null && !mark.running, "no busy mark while no page is being made")
            stack.open(stepPage, "Pools", ["y"])
            compare(stack.depth, 1, "not on the stack before it is made")
            verify(!below.visible, "the page shown hides at once")
            verify(mark.running, "the busy mark stands in the hidden page's place")
            stack.pop()
            compare(stack.depth, 1)
            verify(below.visible, "going back before the page is made shows the page below again")
            verify(!mark.running)

            stack.open(stepPage, "Pools", ["y"])
            stack.open(stepPage, "Pools", ["z"])
            tryCompare(stack, "depth", 2, 15000)
            verify(!mark.running, "the made page ends the busy mark")
            madePage = stack.topPage
            compare(madePage.got, ["z"])
            compare(stack.titleText, "2 / 3 :  Pools")
            compare(stack.titles, ["Pools", "2 / 3 :  Pools"])
            verify(madePage.visible && !below.visible)

            stack.pop()
            compare(stack.depth, 1)
            verify(below.visible)
            tryVerify(function () { return madePage === null }, 5000, "the popped page is destroyed")
        }

        // A list page opened from a submenu has the entry's name in its title bar, whether or not
        // the page names itself.
        function test_menuEntryNamesItsPage_data() {
            return [{ tag: "pools", section: "Storages", entry: "Pools" },
                    { tag: "reports", section: "Administration", entry: "Reports" }]
        }
        function test_menuEntryNamesItsPage(data) {
            session(0x11, superUserTables)
            var names = sectionNames()
            var section = menuView().section(names.indexOf(data.section))
            menuView().clickSection(names.indexOf(data.section))
            tryCompare(section, "expanded", true)
            var entry = null
            tryVerify(function () {
                entry = findShown(section, function (it) { return it.text === data.entry && it.isCurrent !== undefined })
                // The submenu slides open while the section closing above moves it: press the
                // entry once it stands still, inside the rail's view and under nothing else.
                if (entry === null || entry.height <= 0 || entry.parent.height <= 0
                        || Math.abs(entry.parent.parent.height - entry.parent.height) >= 0.5)
                    return false
                var c = entry.mapToItem(menuView(), entry.width / 2, entry.height / 2)
                return c.y >= 0 && c.y < menuView().height && User.coverOf(entry, entry.width / 2, entry.height / 2) === null
            })
            mouseClick(entry)
            // A page's first load may take long on a busy machine.
            tryVerify(function () { return win().loaderItem && win().loaderItem.depth === 1 && win().loaderItem.topPage.visible
                                           && win().shows("qrc:/qml/Menu/MenuStackView.qml") }, 60000,
                      "the page of " + data.entry + " shows after its entry is clicked")
            compare(win().loaderItem.titleText, data.entry)
        }


        // Collapsing closes submenus and is remembered in the settings file at once; the old
        // menu replaces the new one when the setting changes, and routes by section index.
        function test_mainMenuState() {
            session(0x11, superUserTables)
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

        function test_urgentBackupTwoClicksPushOnce() {
            session(0x11, superUserTables)
            var stack = win().loaderItem
            win().openUrgentBackup()
            win().openUrgentBackup()
            tryCompare(stack, "depth", 2, 15000)
            compare(stack.topPage.pageName, "Urgent backup")
            compare(stack.titleText, "Urgent backup")
        }
    }
}
