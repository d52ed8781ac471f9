import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../workflows_session"
import "../UserActions.js" as User

// An administrator's first week in a window of 800×700, through the program's root document:
// the narrow menu, a warning and a list that stay inside what holds them, the client tree, typed
// bandwidth windows, the password rule, and what the table export and Execute tell. Each is
// pressed and typed as the user does, with the catalogue compared before and after where
// something is stored.
SessionCase {
    id: tc
    name: "NarrowWindow"
    width: 800
    height: 700

    property var fx: null

    // A group of two online clients with names of one length and one with a long name, and
    // enough groups for a list longer than the room under a field.
    function seed() {
        if (fx)
            return fx
        var f = { group: "nw-group", alpha: "nw-alpha-host", beta: "nw-betaa-host" }
        f.groupId = one("INSERT INTO client_groups (name) VALUES ('" + f.group + "') RETURNING id")
        for (var i = 1; i <= 6; ++i)
            one("INSERT INTO client_groups (name) VALUES ('nw-more-" + i + "') RETURNING id")
        f.alphaId = one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + f.alpha
                        + "', 'nw-alpha-hw', " + f.groupId + ", now()) RETURNING client_id")
        f.betaId = one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + f.beta
                       + "', 'nw-beta-hw', " + f.groupId + ", now()) RETURNING client_id")
        // A name longer than the title bar with no blank to wrap at.
        f.long = "nwverylongclienthostname.branchofficenumberseventeen.regionnorthwest.corporatenetwork.example.org"
        one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + f.long
            + "', 'nw-long-hw', " + f.groupId + ", now()) RETURNING client_id")
        fx = f
        return f
    }
    function cleanup() {
        if (endCase() && GuiConfig.hideMainMenu())
            GuiConfig.setHideMainMenu(false)
    }
    // Rows as texts without the time the server stamps on hosts it keeps on line while a test runs.
    function rows(table) {
        return Catalogue.sql("SELECT (to_jsonb(t) - 'last_online')::text AS r FROM " + table + " t ORDER BY r")
    }
    function added(before, after) { return after.filter(function (r) { return before.indexOf(r) < 0 }) }

    // Whether `item` is drawn whole inside the window.
    function inWindow(item) {
        var p = item.mapToItem(null, 0, 0)
        return p.x >= 0 && p.y >= 0 && p.x + item.width <= tc.Window.window.width + 0.5
                && p.y + item.height <= tc.Window.window.height + 0.5
    }
    function mainMenu() {
        var kids = shell.win().children
        for (var i = 0; i < kids.length; ++i)
            if (kids[i].menuListView !== undefined)
                return kids[i]
        return null
    }
    function section(name) {
        var list = mainMenu().menuListView
        for (var i = 0; i < list.sectionsModel.count; ++i)
            if (list.sectionsModel.get(i).name === name)
                return list.section(i)
        verify(false, "no section " + name)
    }
    function objects() {
        var p = shell.openObjects()
        var tree = p.treeView.tree
        var m = tree.model
        for (var r = 0; r < m.rowCount(); ++r)
            tree.expand(m.index(r, 0))
        waitForRendering(p)
        return p
    }
    function treeCell(tree, text) {
        var c = null
        tryVerify(function () {
            c = shell.find(tree, function (i) { return i.parentTree !== undefined && i.text === text && i.width > 0 })
            return c !== null
        }, 5000, "no " + text + " in the tree")
        return c
    }
    // The middle of a tree row's name, where the user points.
    function onName(c) { return { x: c.implicitWidth / 2, y: c.height / 2 } }
    function menuEntry(menu, text) {
        var e = null
        tryVerify(function () {
            e = shell.find(menu.contentItem, function (i) { return i.text === text && i.width > 0 })
            return e !== null
        }, 5000, "no entry " + text)
        return e
    }

    // Collapsed by the narrow window, a section's icon clicked shows its entries beside it, and
    // one of them opens its page. Widened, a section near the rail's end shows every entry.
    function test_a_menu() {
        server()
        shell.logIn(Catalogue.user, Catalogue.password)
        var menu = mainMenu()
        tryCompare(menu, "isMinimal", true)
        var storages = section("Storages")
        waitForRendering(menu)
        // On the icon, the one part of the button the collapsed menu shows.
        var icon = { x: menu.width / 2, y: storages.sectionButton.height / 2 }
        mouseMove(storages.sectionButton, icon.x, icon.y)
        mouseClick(storages.sectionButton, icon.x, icon.y)
        tryCompare(storages.popup, "opened", true)
        waitForRendering(storages.popup.contentItem)
        verify(storages.popup.opened, "the entries closed again")
        var pools = menuEntry(storages.popup, "Pools")
        mouseMove(pools)
        mouseClick(pools)
        tryVerify(function () { return shell.stack() && shell.stack().sources.indexOf("qrc:/qml/Storages/PoolTableView.qml") >= 0 },
                  5000, "the pools page did not open")

        mouseClick(menu.collapseButton)
        tryCompare(menu, "isMinimal", false)
        waitForRendering(menu)
        User.click(tc, storages.sectionButton)
        tryCompare(storages, "expanded", true)
        var list = menu.menuListView
        var entries = shell.findAll(storages, function (i) { return typeof i.getCurrent === "function" })
        compare(entries.length, storages.entriesModel.count)
        // Clear of the band that shades the rail's end while more lies below.
        var shade = menu.railEdge(1)
        tryVerify(function () {
            var end = list.height - (shade.visible ? shade.height : 0)
            return entries.every(function (e) {
                var y = e.mapToItem(list, 0, 0).y
                return y >= -0.5 && y + e.height <= end + 0.5
            })
        }, 3000, "entries outside the rail: " + entries.map(function (e) { return e.text + "@" + e.mapToItem(list, 0, 0).y })
                 + " of " + list.height)
        var last = entries[entries.length - 1]
        compare(last.text, "Client defined storages")
        mouseClick(last)
        tryVerify(function () { return shell.stack().sources.indexOf("qrc:/qml/Storages/ClientDefinedStoragesTableView.qml") >= 0 },
                  5000, "the last entry's page did not open")
    }

    // A client's name takes the click, with either button, while its hardware id shows.
    function test_b_clientNameTakesTheClick() {
        server()
        var f = seed()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = objects()
        var tree = p.treeView.tree
        var alpha = treeCell(tree, f.alpha)
        mouseMove(alpha, onName(alpha).x, onName(alpha).y)
        tryCompare(alpha, "tooltipVisible", true)
        waitForRendering(tree)
        mouseClick(alpha, onName(alpha).x, onName(alpha).y)
        tryCompare(p.treeView, "clientButtonsVisible", true)
        compare(String(tree.args[1]), f.alphaId)

        var beta = treeCell(tree, f.beta)
        mouseMove(beta, onName(beta).x, onName(beta).y)
        tryCompare(beta, "tooltipVisible", true)
        waitForRendering(tree)
        mouseClick(beta, onName(beta).x, onName(beta).y, Qt.RightButton)
        tryCompare(tree.contextMenu, "opened", true)
        compare(String(tree.args[1]), f.betaId)
        var properties = menuEntry(tree.contextMenu, "Properties")
        mouseClick(properties)
        tryVerify(function () { return shell.stack().topPage.pageName === "Object properties" }, 5000)
        compare(shell.stack().titleText, "Properties: " + f.beta)
    }

    // A refused export names a long path without blanks: the warning keeps it inside its
    // dialog, broken over lines, and gives the system's reason; nothing is written.
    function test_c_longPathInAWarning() {
        server()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = shell.openSection(3)
        tryVerify(function () { return p.table !== undefined && p.table.modelIsLoaded }, 15000)
        waitForRendering(p)
        User.click(tc, shell.find(p, function (i) { return i.state === "Download" && i.clicked !== undefined }))
        var exporter = p.table.exportDialog
        tryCompare(exporter, "opened", true)
        waitForRendering(exporter.contentItem)
        // No folder can be made under a device.
        var path = "/dev/null/nw"
        while (path.length < 160)
            path += "exportfolder"
        User.retype(tc, exporter.fileField.textField, path)
        User.click(tc, shell.find(exporter.footer, function (i) { return i.buttonText === exporter.acceptButtonText }))
        tryCompare(exporter, "visible", false)
        var dialog = shell.dialog()
        tryCompare(dialog, "opened", true)
        compare(dialog.mainMessage, "Unable to export table to file " + path + ".csv")
        verify(dialog.description !== "", "no reason")
        waitForRendering(dialog.contentItem)
        var message = shell.find(dialog.contentItem, function (i) { return i.text === dialog.mainMessage && i.selectByMouse !== undefined })
        verify(message, "no message")
        verify(message.contentWidth <= message.width + 0.5, "the message runs out of the dialog: "
               + message.contentWidth + " in " + message.width)
        verify(inWindow(dialog.background))
    }

    // A list opened near the window's bottom edge stays inside the window, and the entry
    // clicked in it is what Apply stores.
    function test_d_listNearTheBottomEdge() {
        server()
        var f = seed()
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(2)
        var page = shell.push("qrc:/qml/ObjectsPage/ObjectProperties.qml", "Properties: " + f.alpha, [2, Number(f.alphaId), f.alpha])
        var box = shell.find(page, function (i) { return i.label === "Group" && i.popup !== undefined })
        verify(box, "no group list")
        tryVerify(function () { return box.model.length >= 8 }, 5000)
        // Scrolled until the list's field is just inside the window, as a user brings it in.
        shell.reveal(box)
        var room = tc.height - box.mapToItem(null, 0, box.height).y
        verify(room < box.popup.height, "the field has room for its list below: " + room)
        var before = rows("clients")
        User.click(tc, box.field)
        tryCompare(box.popup, "opened", true)
        waitForRendering(box.popup.contentItem)
        verify(inWindow(box.popup.background), "the list runs past the window: at "
               + JSON.stringify(box.popup.background.mapToItem(null, 0, 0)) + ", " + box.popup.height + " high")
        var entry = shell.find(box.popup.contentItem, function (i) { return i.text === "nw-more-1" && i.width > 0 })
        verify(entry, "no entry nw-more-1")
        mouseClick(entry)
        tryCompare(box, "currentText", "nw-more-1")
        shell.apply(page)
        tryVerify(function () { return shell.stack().topPage !== page }, 10000, "the page did not close " + JSON.stringify(shell.notes))
        var changed = added(before, rows("clients"))
        compare(changed.length, 1)
        compare(one("SELECT group_id FROM clients WHERE client_id = " + f.alphaId),
                one("SELECT id FROM client_groups WHERE name = 'nw-more-1'"))
        one("UPDATE clients SET group_id = " + f.groupId + " WHERE client_id = " + f.alphaId + " RETURNING 1")
    }

    // Typed times of a bandwidth window are stored, and a time typed only in part is put back.
    function test_e_typedBandwidthWindow() {
        server()
        var f = seed()
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(2)
        var page = shell.push("qrc:/qml/ObjectsPage/ClientBandwidthProperties.qml", "Add client bandwidth",
                              ["add", Number(f.betaId)])
        var before = rows("client_bandwidth")
        var start = shell.find(page, function (i) { return i.label === "Window start" && i.textField !== undefined })
        var end = shell.find(page, function (i) { return i.label === "Window end" && i.textField !== undefined })
        var backup = shell.find(page, function (i) { return i.label === "Backup bandwidth" && i.input !== undefined })
        User.retype(tc, backup.input.field, "40")
        User.retype(tc, end.textField, "6:1")
        User.retype(tc, start.textField, "22:30")
        compare(start.textField.text, "22:30")
        // Left with a part of a time, a field shows the time the page holds again.
        compare(end.textField.text, "00:00")
        User.retype(tc, end.textField, "6:15")
        shell.apply(page)
        tryVerify(function () { return shell.stack().topPage !== page }, 10000, "the page did not close " + JSON.stringify(shell.notes))
        var stored = added(before, rows("client_bandwidth"))
        compare(stored.length, 1)
        compare(Catalogue.sql("SELECT client, backup_bandwidth, to_char(window_start::time, 'HH24:MI'), "
                              + "to_char(window_end::time, 'HH24:MI') FROM client_bandwidth WHERE client = " + f.betaId),
                [f.betaId + "|40|22:30|06:15"])
    }

    // The password rule stands beside the field before Apply, turns to a warning while the
    // typed password breaks it, and a changed password is said to be changed.
    function test_f_passwordRuleAndChange() {
        server()
        var name = "nwuser" + Catalogue.pid
        compare(Catalogue.run("DROP ROLE IF EXISTS " + name), "")
        compare(Catalogue.run("CREATE ROLE " + name + " LOGIN PASSWORD 'Nw-First-pass1!'"), "")
        one("INSERT INTO users (username, email) VALUES ('" + name + "', '" + name + "@example.org') RETURNING id")
        var secret = "SELECT rolpassword FROM pg_authid WHERE rolname = '" + name + "'"
        var old = one(secret)
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(6)
        var users = shell.push("qrc:/qml/AdminingPage/Users.qml", "Users", [])
        var cell = null
        tryVerify(function () { cell = User.rowCell(users.table, 1, name, 1); return cell !== null }, 15000)
        mouseClick(cell)
        tryCompare(users.table, "selectionCount", 1)
        User.click(tc, shell.presetButton(users, "ChangePasswordButton"))
        tryVerify(function () { return shell.stack().topPage.pageName === "User properties" })
        var form = shell.stack().topPage
        waitForRendering(form)
        var rule = shell.find(form, function (i) { return i.objectName === "passwordRule" })
        verify(rule, "no rule beside the password")
        verify(inWindow(rule) && rule.text.indexOf("12") > 0, rule.text)
        verify(!rule.broken)
        var password = shell.field(form, "UserProperties", "Password:")
        User.retype(tc, password, "short")
        verify(rule.broken, "a short password keeps the rule quiet")
        User.retype(tc, password, "Nw-Second-pass2!")
        verify(!rule.broken)
        User.retype(tc, shell.field(form, "UserProperties", "Check password:"), "Nw-Second-pass2!")
        shell.apply(form)
        tryVerify(function () { return shell.stack().topPage === users }, 10000, "the page did not close " + JSON.stringify(shell.notes))
        tryCompare(shell.dialog(), "opened", true)
        compare(shell.dialog().mainMessage, "The password of user " + name + " is changed")
        verify(one(secret) !== old, "the password is as it was")
    }

    // In Russian, the export of the rules writes the statuses the catalogue stores, not the words
    // the table shows, into the documents folder that does not exist yet, and says where; Execute
    // says the rule went to the server.
    function test_g_exportAndExecuteSay() {
        server()
        var f = seed()
        var waiting = one("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource, status) VALUES ('nw-rule-wait', "
                          + f.alphaId + ", 1, 1, '/nw-wait', 1) RETURNING id")
        one("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource, status) VALUES ('nw-rule-run', "
            + f.alphaId + ", 1, 1, '/nw-run', 2) RETURNING id")
        GuiConfig.setLang("Ru")
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = shell.openSection(3)
        tryVerify(function () { return p.table !== undefined && p.table.modelIsLoaded && p.table.rowCount >= 2 }, 15000)
        var row = null
        tryVerify(function () { row = User.rowCell(p.table, 0, waiting, 2); return row !== null }, 5000)
        compare(row.textAlias.text, "Ожидает")

        User.click(tc, shell.find(p, function (i) { return i.state === "Download" && i.clicked !== undefined }))
        var exporter = p.table.exportDialog
        tryCompare(exporter, "opened", true)
        waitForRendering(exporter.contentItem)
        // The documents folder of a new user's home, which is not there yet.
        var path = exporter.fileField.text
        verify(/\/Documents\/rules\.csv$/.test(path), path)
        User.click(tc, shell.find(exporter.footer, function (i) { return i.buttonText === exporter.acceptButtonText }))
        tryCompare(exporter, "visible", false)
        tryCompare(shell.dialog(), "opened", true)
        compare(shell.dialog().mainMessage, "Таблица экспортирована в файл " + path)
        shell.closeDialog()
        var xhr = new XMLHttpRequest()
        xhr.open("GET", "file://" + path, false)
        xhr.send()
        var lines = xhr.responseText.split("\n")
        var line = lines.filter(function (l) { return l.indexOf("\"nw-rule-wait\"") >= 0 })[0]
        verify(line && line.indexOf("\"wait\"") >= 0, line)
        verify(lines.some(function (l) { return l.indexOf("\"nw-rule-run\"") >= 0 && l.indexOf("\"run\"") >= 0 }),
               xhr.responseText)
        verify(xhr.responseText.indexOf("\"Ожидает\"") < 0, xhr.responseText)
        // The table shows the word and keeps the stored value, by which it sorts and filters.
        var stored = []
        for (var r = 0; r < p.table.rowCount; ++r)
            if (String(p.table.modelApi.get(r, 0)) === waiting)
                stored.push(p.table.modelApi.get(r, 2))
        compare(stored, ["wait"])

        mouseClick(row)
        tryCompare(p.table, "selectionCount", 1)
        var asked = Catalogue.requests().length
        User.click(tc, shell.presetButton(p, "ExecuteButton"))
        var confirm = p.table.customTableDialog
        tryCompare(confirm, "opened", true)
        User.click(tc, confirm.firstButton)
        tryCompare(shell.dialog(), "opened", true)
        var sent = Catalogue.requests().slice(asked).filter(function (l) { return l.indexOf("EXEC GLOBAL SCHEDULE:") === 0 })
        compare(sent.length, 1)
        // The page's line, then the task the server queued.
        var task = Catalogue.value("SELECT max(task_id) FROM task_queue WHERE rule = " + waiting)
        compare(shell.dialog().mainMessage, "Выбранные правила отправлены на выполнение\n"
                + qsTranslate("QObject", "Task %1 was added to a queue").arg(task))
        verify(new RegExp("[^0-9]" + waiting + "$").test(sent[0]), sent[0])
    }

    // An editor opened on a long name without blanks keeps its title between Back and Apply,
    // broken over the bar's two lines and elided.
    function test_h_longNameInAnEditorsTitle() {
        server()
        var f = seed()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = objects()
        var tree = p.treeView.tree
        var c = treeCell(tree, f.long)
        // On the part of the name the tree's narrow pane shows.
        mouseClick(c, Math.min(c.implicitWidth, tree.mapToItem(c, tree.width, 0).x) / 2, c.height / 2, Qt.RightButton)
        tryCompare(tree.contextMenu, "opened", true)
        mouseClick(menuEntry(tree.contextMenu, "Properties"))
        var stack = shell.stack()
        tryVerify(function () { return stack.topPage.pageName === "Object properties" }, 5000)
        compare(stack.titleText, "Properties: " + f.long)
        var page = stack.topPage
        var title = shell.find(stack, function (i) { return i.text === stack.titleText && i.maximumLineCount === 2 })
        var back = shell.find(stack, function (i) { return String(i).indexOf("BackButton") === 0 })
        verify(title && back && page.applyButtonItem.visible)
        // The lines drawn, centred in the title's box, however far they run past it; with the
        // menu collapsed and widened.
        function between(menu) {
            waitForRendering(stack)
            var left = back.mapToItem(null, back.width, 0).x
            var right = page.applyButtonItem.mapToItem(null, 0, 0).x
            var middle = title.mapToItem(null, title.width / 2, 0).x
            verify(middle - title.contentWidth / 2 >= left && middle + title.contentWidth / 2 <= right,
                   menu + ": the title runs from " + (middle - title.contentWidth / 2) + " to "
                   + (middle + title.contentWidth / 2) + ", Back ends at " + left + ", Apply starts at " + right)
            verify(title.truncated, menu + ": the long title is not elided")
        }
        between("collapsed")
        mouseClick(mainMenu().collapseButton)
        tryCompare(mainMenu(), "isMinimal", false)
        between("widened")
    }
}
