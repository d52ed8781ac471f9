import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../UserActions.js" as User

// Faults a newcomer met in a session: the objects tree and its tables, the messages of a wrong
// password and of a refused command, and the texts of the two languages. Each is reached and
// driven as the user does, in the program's root document.
SessionCase {
    id: tc
    name: "SessionFaults"

    property bool seeded: false
    property var fx: ({})

    // Two client groups, one without a description, each with an online client that has a
    // task of its own in the queue.
    function seed() {
        if (seeded)
            return fx
        var f = {}
        f.bare = "wf-bare-group"
        f.described = "wf-described-group"
        f.description = "Racks of the basement"
        f.bareId = one("INSERT INTO client_groups (name) VALUES ('" + f.bare + "') RETURNING id")
        f.describedId = one("INSERT INTO client_groups (name, description) VALUES ('" + f.described + "', '"
                            + f.description + "') RETURNING id")
        f.clientA = one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('wf-host-a', 'wf-hw-a', "
                        + f.bareId + ", now()) RETURNING client_id")
        f.clientB = one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('wf-host-b', 'wf-hw-b', "
                        + f.describedId + ", now()) RETURNING client_id")
        one("INSERT INTO filesystem_client_list (client) VALUES (" + f.clientA + ") RETURNING client")
        one("INSERT INTO filesystem_client_list (client) VALUES (" + f.clientB + ") RETURNING client")
        f.taskA = one("INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool) VALUES (1, 5, "
                      + f.clientA + ", 1, '/wf-a', 1) RETURNING task_id")
        f.taskB = one("INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool) VALUES (1, 5, "
                      + f.clientB + ", 1, '/wf-b', 1) RETURNING task_id")
        fx = f
        seeded = true
        return f
    }

    // The objects page with its tree loaded.
    function objects() { return shell.openObjects() }
    function topRow(tree, text) {
        var m = tree.model
        for (var r = 0; r < m.rowCount(); ++r)
            if (TreeModel.getText(m.index(r, 0), 0) === text)
                return r
        return -1
    }
    // The shown cells of the tree's first column, keyed by their text.
    function cells(tree) {
        var out = {}
        shell.findAll(tree, function (i) { return i.parentTree !== undefined && i.text !== undefined && i.text !== "" })
            .forEach(function (i) { out[i.text] = i })
        return out
    }
    function labelOf(cell) { return shell.find(cell, function (i) { return i.elide !== undefined && i.text === cell.text }) }
    // A cell shows its whole text, and the next column starts after it.
    function verifyShown(tree, name, description) {
        // The cells are made after the rows arrive; on a loaded machine that takes a while.
        tryVerify(function () { var c = cells(tree); return c[name] !== undefined
                                && (description === undefined || c[description] !== undefined) },
                  15000, "no cell shows " + name + " among " + Object.keys(cells(tree)))
        var all = cells(tree)
        var cell = all[name]
        var label = labelOf(cell)
        tryVerify(function () { return cell.width >= label.implicitWidth }, 5000,
                  name + ": column " + cell.width + " for a text of " + label.implicitWidth)
        verify(!label.truncated, name + " cut: cell " + cell.width + " label " + label.width + " of " + label.implicitWidth + " x " + label.x)
        if (description !== undefined) {
            var desc = all[description]
            verify(desc, "no cell shows " + description)
            var nameEnd = label.mapToItem(tree, label.implicitWidth, 0).x
            verify(desc.mapToItem(tree, 0, 0).x >= nameEnd, "the description is drawn over " + name)
        }
    }
    // Whether the arrow colour is painted in the branch area of a top-level row, in the
    // window as it is drawn.
    function arrowDrawn(tree, row) {
        var path = Catalogue.tempDir + "/tree.png"
        var saved = null
        tc.Window.window.contentItem.grabToImage(function (result) { saved = result.saveToFile(path) })
        tryVerify(function () { return saved !== null }, 5000)
        verify(saved)
        var h = GuiConfig.style.tableViewRowHeight
        var at = tree.mapToItem(null, 0, row * h)
        return Catalogue.hasColour(path, String(GuiConfig.style.backgroundColorOfDefaultItem), at.x, at.y, h, h)
    }

    function test_objectsTreeShowsArrowsAndNamesAndFiltersItsTables() {
        server()
        var f = seed()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = objects()
        var tree = p.treeView.tree
        // Groups with clients show their arrow as soon as the tree is drawn.
        var bareRow = topRow(tree, f.bare)
        verify(bareRow >= 0)
        tryVerify(function () { return arrowDrawn(tree, bareRow) }, 3000, "no arrow beside " + f.bare)
        // The name is shown, with or without a description, and the description beside it.
        verifyShown(tree, f.bare)
        verifyShown(tree, f.described, f.description)

        // A client chosen in the tree: the Tasks tab holds its tasks only.
        mouseClick(cells(tree)[f.bare])
        tree.expand(tree.model.index(bareRow, 0))
        tryVerify(function () { return cells(tree)["wf-host-a"] !== undefined })
        waitForRendering(tree)
        mouseClick(cells(tree)["wf-host-a"])
        var tasks = p.tables.loader.item
        tryVerify(function () { return tasks && tasks.table && tasks.table.modelIsLoaded }, 15000)
        tryVerify(function () {
            var m = tasks.table.modelApi, ids = []
            for (var r = 0; r < tasks.table.rowCount; ++r)
                ids.push(String(m.get(r, 0)))
            return ids.length === 1 && ids[0] === f.taskA
        }, 15000, "the Tasks tab is not filtered by the chosen client")

        // Back from a client's form, the names are still whole and apart from the descriptions.
        waitForRendering(p)
        User.click(tc, p.treeView.propertiesButton)
        tryVerify(function () { return shell.stack().depth === 2 })
        waitForRendering(shell.stack().topPage)
        var back = shell.find(shell.stack(), function (i) { return String(i).indexOf("BackButton") === 0 })
        User.click(tc, back)
        tryVerify(function () { return shell.stack().depth === 1 && tree.visible })
        waitForRendering(tree)
        verifyShown(tree, f.bare)
        verifyShown(tree, f.described, f.description)
    }

    function test_jobPrioritiesOpenFromTheRepositoryPage() {
        server()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = shell.openSection(1)
        waitForRendering(p)
        var manage = shell.presetButton(p, "RepositoryManagementButton")
        User.click(tc, manage)
        var entry = null
        tryVerify(function () {
            entry = shell.findInWindow(function (i) { return i.action !== undefined && i.action[0] === "Tasks priorities" })
            return entry !== null && entry.width > 0
        }, 5000, "no Tasks priorities entry")
        mouseClick(entry)
        tryVerify(function () { return shell.stack().topPage && shell.stack().topPage.pageName === "Tasks priorities setting" }, 5000)
    }

    function test_wrongPasswordSaysSoInTheUsersLanguage() {
        server()
        GuiConfig.setLang("En")
        shell.typeLogin(Catalogue.user, "not-" + Catalogue.password)
        tryCompare(shell.dialog(), "visible", true, 15000)
        compare(shell.dialog().mainMessage, "The user name or password is wrong")
        verify(shell.dialog().headerText !== "Assert")
        verify(shell.onLoginPage())
        shell.closeDialog()
        GuiConfig.setLang("Ru")
        tryVerify(shell.onLoginPage)
        shell.typeLogin(Catalogue.user, "not-" + Catalogue.password)
        tryCompare(shell.dialog(), "visible", true, 15000)
        compare(shell.dialog().mainMessage, "Неверное имя пользователя или пароль")
    }

    // A refused command: its reason is the message, the command is in the details.
    function test_duplicateClientGroupShowsTheReasonFirst() {
        server()
        one("INSERT INTO client_groups (name) VALUES ('wf-twin') RETURNING id")
        var before = Catalogue.sql("SELECT id, name, description FROM client_groups ORDER BY id")
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(6)
        var list = shell.push("qrc:/qml/AdminingPage/ClientsGroup.qml", "Client groups", [])
        tryVerify(function () { return list.table.modelIsLoaded }, 15000)
        User.click(tc, shell.presetButton(list, "AddButton"))
        tryVerify(function () { return shell.stack().topPage.pageName === "Client group properties" })
        var form = shell.stack().topPage
        waitForRendering(form)
        User.retype(tc, shell.field(form, "ClientsGroupProperties", "Client group's name:"), "wf-twin")
        shell.apply(form)
        tryCompare(shell.dialog(), "visible", true, 15000)
        compare(shell.dialog().description, "Command: 54 [AddClientGroups]")
        verify(shell.dialog().mainMessage !== "" && shell.dialog().mainMessage.indexOf("Command:") !== 0,
               shell.dialog().mainMessage)
        compare(Catalogue.sql("SELECT id, name, description FROM client_groups ORDER BY id"), before)
    }

    // The password rule in Russian, and the misspellings mended where only users read them.
    function test_textsOfBothLanguages() {
        server()
        GuiConfig.setLang("Ru")
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(6)
        var users = shell.push("qrc:/qml/AdminingPage/Users.qml", "Users", [])
        tryVerify(function () { return users.table.modelIsLoaded }, 15000)
        var count = Catalogue.value("SELECT count(*) FROM users")
        User.click(tc, shell.presetButton(users, "AddButton"))
        tryVerify(function () { return shell.stack().topPage.pageName !== users.pageName })
        var form = shell.stack().topPage
        waitForRendering(form)
        User.retype(tc, shell.field(form, "UserProperties", "User name:"), "wfweak")
        User.retype(tc, shell.field(form, "UserProperties", "Password:"), "short")
        User.retype(tc, shell.field(form, "UserProperties", "E-mail:"), "wfweak@example.org")
        shell.apply(form)
        tryCompare(shell.dialog(), "visible", true, 10000)
        compare(shell.dialog().mainMessage, "Пароль должен быть не короче 12 символов и содержать хотя бы одну "
                + "заглавную букву, один специальный символ и одну цифру")
        compare(Catalogue.value("SELECT count(*) FROM users"), count)
        shell.closeDialog()

        GuiConfig.setLang("En")
        tryVerify(shell.onMainWindow)
        shell.win().openSettingsPage(1)
        tryVerify(function () { return shell.stack().topPage.pageName === "Local configuration" })
        var local = shell.stack().topPage
        waitForRendering(local)
        // The English interface shows the system's own texts as it spells them, misspellings and
        // all; only a count still picks the singular where the text is an ordinary plural.
        compare(shell.find(local.exitSwitch, function (i) { return i.text === "Exit without confirmaiton:" }) !== null, true)
        var shown = [["LocalSettings", "Exit without confirmaiton", "Exit without confirmaiton"],
                     ["AuthPanel", "Authentification type", "Authentification type"],
                     ["GlobalSettingsLogic", "Authentification settings", "Authentification settings"],
                     ["QObject", "LDAP authentification failed: %1", "LDAP authentification failed: %1"],
                     ["TasksTableView", "Delete all obsoleted tasks?", "Delete all obsoleted tasks?"],
                     ["Diagnostics", "Availability of modules extentions tables", "Availability of modules extentions tables"],
                     ["RuleExtraScheduleTableView", "min", "min"],
                     ["PolicyExtraScheduleTableView", "dow", "dow"],
                     ["RoutMaintPlanTableView", "Dom", "Dom"],
                     ["TapeCartridgesTableView", "Free capacity, GB", "Free capacity, GB"],
                     ["StatusPanel", "%n obsoleted rules", "1 obsoleted rules", 1],
                     ["StatusPanel", "%n client requests to add rule", "2 client requests to add rule", 2],
                     ["StatusPanel", "%n unauthorized clients", "1 unauthorized client", 1],
                     ["Utils", "%n years", "2 years", 2]]
        shown.forEach(function (t) {
            compare(t[3] === undefined ? qsTranslate(t[0], t[1]) : qsTranslate(t[0], t[1], "", t[3]), t[2], t[1])
        })
    }
}
