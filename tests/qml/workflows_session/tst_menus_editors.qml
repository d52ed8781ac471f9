import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../UserActions.js" as User

// Menus, dialogs and editors as a newcomer met them in a session, each reached and driven as the
// user does, in the program's root document.
SessionCase {
    id: tc
    name: "SessionMenusAndEditors"

    function cleanup() {
        tc.width = 1400
        tc.height = 900
        if (endCase() && GuiConfig.theme() !== "default_theme")
            GuiConfig.setTheme("default_theme")
    }

    function rail() { return shell.win().mainMenuItem.menuListView }
    function railSection(name) {
        for (var i = 0; i < rail().sectionsModel.count; ++i)
            if (rail().sectionsModel.get(i).name === name)
                return rail().section(i)
        fail("no section " + name)
    }
    // The sections whose button shows the mark.
    function markedButtons() {
        var out = []
        for (var i = 0; i < rail().sectionsModel.count; ++i)
            if (rail().section(i).sectionButton.isCurrent)
                out.push(rail().sectionsModel.get(i).name)
        return out
    }
    // The shown entries of a row menu, by text.
    function menuTexts(menu) {
        var out = []
        for (var i = 0; i < menu.listModel.count; ++i)
            out.push(menu.listModel.get(i).text)
        return out
    }
    function menuPoint(menu, text) {
        var at = menuTexts(menu).indexOf(text)
        verify(at >= 0, text + " in " + menuTexts(menu))
        var line = (menu.height - 2 * menu.padding) / menu.listModel.count
        return { index: at, x: 20, y: (at + 0.5) * line }
    }

    function test_treeSubmenusOpenByClickRestAndKey_data() {
        return [{ tag: "click", how: "click" }, { tag: "rest", how: "rest" }, { tag: "Right key", how: "key" }]
    }
    function test_treeSubmenusOpenByClickRestAndKey(d) {
        server()
        var host = "wf-menu-host-" + d.how.replace(" ", "")
        var group = one("INSERT INTO client_groups (name) VALUES ('wf-menu-group-" + d.how + "') RETURNING id")
        var client = one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + host + "', '" + host
                         + "-hw', " + group + ", now()) RETURNING client_id")
        var before = Catalogue.sql("SELECT client_id, hostname, group_id, description FROM clients ORDER BY client_id")
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = shell.openObjects()
        var tree = p.treeView.tree
        var m = tree.model, groupRow = -1
        for (var r = 0; r < m.rowCount(); ++r)
            if (TreeModel.getText(m.index(r, 0), 0) === "wf-menu-group-" + d.how)
                groupRow = r
        verify(groupRow >= 0, "the group is in the tree")
        tree.expand(m.index(groupRow, 0))
        var cell = null
        tryVerify(function () {
            cell = shell.find(tree, function (i) { return i.parentTree !== undefined && i.text === host })
            return cell !== null && cell.width > 0
        }, 15000)
        waitForRendering(tree)
        mouseClick(cell, 5, cell.height / 2, Qt.RightButton)
        var menu = tree.contextMenu, sub = tree.subMenu
        tryCompare(menu, "opened", true)
        waitForRendering(menu.contentItem)
        var settings = menuPoint(menu, "Settings")
        if (d.how === "key") {
            // Down to the entry, Right opens it, Left goes back, Right again.
            for (var k = 0; k <= settings.index; ++k)
                keyClick(Qt.Key_Down)
            compare(menu.currentIndex, settings.index)
            keyClick(Qt.Key_Right)
            tryCompare(sub, "opened", true)
            keyClick(Qt.Key_Left)
            tryCompare(sub, "opened", false)
            verify(menu.opened, "the menu stays")
            keyClick(Qt.Key_Right)
        } else if (d.how === "click") {
            mouseClick(menu.contentItem, settings.x, settings.y)
        } else {
            mouseMove(menu.contentItem, settings.x, settings.y)
        }
        tryCompare(sub, "opened", true, 5000, "the submenu opens")
        compare(menuTexts(sub).indexOf("Client settings"), 0)
        // Beside the menu, or in a tree too narrow for both, below its entry.
        var line = (menu.height - 2 * menu.padding) / menu.listModel.count
        var top = menu.y + menu.padding + settings.index * line
        verify(sub.x >= menu.x + menu.width || sub.x + sub.width <= menu.x || sub.y >= top + line,
               "the submenu at " + sub.x + "," + sub.y + " stands clear of the menu at " + menu.x + "," + top)
        if (d.how === "key") {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
        } else {
            waitForRendering(sub.contentItem)
            var entry = menuPoint(sub, "Client settings")
            mouseMove(sub.contentItem, entry.x, entry.y)
            mouseClick(sub.contentItem, entry.x, entry.y)
        }
        tryVerify(function () { return shell.stack().depth === 2 }, 10000, "the client's settings open")
        compare(shell.stack().titleText, "Client settings: " + host)
        verify(!menu.opened && !sub.opened)
        compare(Catalogue.sql("SELECT client_id, hostname, group_id, description FROM clients ORDER BY client_id"), before)
    }

    // Folding Storages while one of its lists shows leaves the mark on Storages, on its button now
    // that its entries are hidden, and the list where it is. In a window too low for the unfolded
    // rail the sections slide under the resting pointer as it folds: the one that comes under it
    // shows no hover, as if chosen, until the pointer moves.
    function test_foldedSectionKeepsItsMark_data() {
        return [{ tag: "Clouds", entry: "Clouds", page: "cloudsTableView" },
                { tag: "File systems", entry: "File systems", page: "localFSTableView" }]
    }
    function test_foldedSectionKeepsItsMark(d) {
        server()
        tc.width = 1200
        tc.height = 600
        shell.logIn(Catalogue.user, Catalogue.password)
        var storages = railSection("Storages")
        if (!storages.expanded)
            User.click(tc, storages.sectionButton)
        tryCompare(storages, "expanded", true)
        // Its entries slide out, and the rail scrolls to show them.
        tryCompare(storages, "height", storages.sectionButton.height + storages.entriesModel.count * GuiConfig.style.menuButtonHeight)
        waitForRendering(rail())
        var entry = null
        tryVerify(function () {
            entry = shell.find(storages, function (i) { return i.text === d.entry && i.clicked !== undefined && i.height > 0 })
            return entry !== null
        }, 5000)
        tryVerify(function () { return entry.mapToItem(rail(), 0, entry.height).y <= rail().height })
        User.click(tc, entry)
        tryVerify(function () { return JSON.stringify(rail().markedEntry()) === JSON.stringify(["Storages", d.entry]) }, 10000,
                  "marked: " + JSON.stringify(rail().markedEntry()) + " on " + JSON.stringify(shell.win().shownPages))
        var page = shell.stack().topPage
        verify(String(shell.stack().sources[shell.stack().depth - 1]) === String(rail().pageUrl(d.page)), "the list shows")
        verify(rail().contentY > 0, "the unfolded rail is scrolled")
        var at = storages.sectionButton.mapToItem(tc, storages.sectionButton.width / 2, storages.sectionButton.height / 2)
        User.click(tc, storages.sectionButton)
        tryCompare(storages, "expanded", false)
        tryCompare(rail(), "contentY", 0)
        waitForRendering(rail())
        compare(rail().markedEntry(), ["Storages", d.entry])
        compare(markedButtons(), ["Storages"])
        var shown = function (button) { return button.isCurrent ? "marked" : String(button.color) === String(button.restColor) ? "" : "hovered" }
        for (var i = 0; i < rail().sectionsModel.count; ++i)
            compare(shown(rail().section(i).sectionButton), rail().sectionsModel.get(i).name === "Storages" ? "marked" : "",
                    rail().sectionsModel.get(i).name)
        verify(shell.stack().topPage === page, "the list stays")
        // Moved, the pointer lights what it is over again.
        var under = shell.find(rail(), function (i) { return i.restColor !== undefined && i.hovered !== undefined
                                                      && i.contains(i.mapFromItem(tc, at.x, at.y)) })
        verify(under && !under.isCurrent, "a section slid under the pointer")
        mouseMove(tc, at.x + 3, at.y)
        mouseMove(tc, at.x + 6, at.y)
        tryCompare(under, "hovered", true)
    }

    // Management's "Tasks priorities" on the repository opens the priorities on the repository's
    // stack, and the rail keeps Repository marked.
    function test_tasksPrioritiesFromTheRepositoryKeepItsMark() {
        server()
        shell.logIn(Catalogue.user, Catalogue.password)
        User.click(tc, railSection("Repository").sectionButton)
        tryVerify(function () { return shell.stack() && shell.stack().topPage && shell.stack().topPage.pageName === "Backups" }, 10000)
        var p = shell.stack().topPage
        waitForRendering(p)
        compare(rail().markedEntry(), ["Repository", ""])
        User.chooseInGroup(tc, shell.find(p, function (i) { return i.state === "RepositoryManagementButton" && i.popup !== undefined }),
                           "Tasks priorities")
        tryVerify(function () { return shell.stack().topPage.pageName === "Tasks priorities setting" }, 5000)
        compare(shell.stack().titleText, "Service tasks priorities setting")
        compare(rail().markedEntry(), ["Repository", ""])
        compare(markedButtons(), ["Repository"])
        // Pushed by any other page, it is Tasks' own again.
        shell.win().openSection(0)
        shell.stack().push(rail().pageUrl("tasksPrioritiesSetting"), "", [])
        tryVerify(function () { return shell.stack().topPage.pageName === "Tasks priorities setting" }, 5000)
        tryCompare(rail().markedEntry(), "0", "Tasks")
    }

    // The login page starts in the server field without laying the servers used before over the
    // "Username" label under it; a click on the field lists them, and the one chosen closes the list.
    function test_serverListLeavesTheUsernameLabel() {
        server()
        shell.logIn(Catalogue.user, Catalogue.password)
        verify(GuiConfig.lastHostnames().indexOf("127.0.0.1") >= 0, "the server is remembered")
        Authorizer.logOut()
        tryVerify(shell.onLoginPage, 10000)
        var panel = shell.page().panel
        var field = panel.ipField.input
        tryVerify(function () { return field.activeFocus }, 5000, "the page starts in the server field")
        waitForRendering(shell.page())
        var label = shell.find(panel.userField, function (i) { return i.text === qsTranslate("AuthPanel", "Username") && i.font !== undefined })
        verify(label, "the Username label")
        var covers = function () {
            var list = field.entriesPopup
            if (!list || !list.visible)
                return false
            var a = list.background.mapToItem(null, 0, 0), b = label.mapToItem(null, 0, 0)
            return a.x < b.x + label.width && b.x < a.x + list.background.width
                    && a.y < b.y + label.height && b.y < a.y + list.background.height
        }
        verify(!covers(), "the server list lies over the Username label")
        User.click(tc, field)
        tryCompare(field.entriesPopup, "opened", true)
        var entry = null
        tryVerify(function () {
            return (entry = User.find(field.entriesPopup.contentItem, function (i) { return i.text === "127.0.0.1" && i.width > 0 })) !== null
        })
        User.click(tc, User.listRowOf(entry))
        compare(field.text, "127.0.0.1")
        tryCompare(field.entriesPopup, "opened", false)
        verify(!covers())
    }

    // A toolbar's drop-down stands on a panel of its own in either theme, chosen before the window
    // was made (as after a restart) or while it shows: nothing of the table shows between its entries.
    function test_dropDownStandsOnItsPanel_data() {
        return [
            { tag: "dark, live switch", theme: "dark_theme", live: true },
            { tag: "dark, restart", theme: "dark_theme", live: false },
            { tag: "light, live switch", theme: "default_theme", live: true },
            { tag: "light, restart", theme: "default_theme", live: false }
        ]
    }
    function test_dropDownStandsOnItsPanel(d) {
        server()
        GuiConfig.setTheme(d.live ? (d.theme === "dark_theme" ? "default_theme" : "dark_theme") : d.theme)
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(5)
        var trash = null
        tryVerify(function () {
            trash = shell.find(shell.stack(), function (i) { return i.state === "DeleteButton" && i.popup !== undefined })
            return trash !== null && trash.width > 0
        }, 10000, "the task queue's delete drop-down")
        if (d.live)
            GuiConfig.setTheme(d.theme)
        waitForRendering(shell.stack())
        User.click(tc, trash.button)
        tryCompare(trash.popup, "opened", true)
        var rows = User.groupEntries(trash)
        verify(rows.length > 1)
        waitForRendering(trash.popup.contentItem)
        var path = Catalogue.tempDir + "/drop-down.png"
        var saved = null
        tc.Window.window.contentItem.grabToImage(function (result) { saved = result.saveToFile(path) })
        tryVerify(function () { return saved !== null }, 5000)
        verify(saved)
        var panel = String(GuiConfig.style.backgroundColorOfPageBlock)
        rows.forEach(function (row) {
            // Beyond the entry's text, at its right end.
            var at = row.mapToItem(null, row.width - 4, row.height / 2)
            verify(Catalogue.hasColour(path, panel, Math.round(at.x), Math.round(at.y), 1, 1),
                   row.action[0] + ": no panel at " + at.x + "," + at.y)
        })
        trash.popup.close()
    }
}
