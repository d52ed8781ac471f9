import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// Tasks of an administrator's first day, each through the program's root document as a user
// does them (login typed, pages reached through the window, fields typed, buttons pressed), with
// the catalogue rows compared before and after: what the user set is stored, nothing else changed.
SessionCase {
    id: tc
    name: "SessionWorkflows"

    property var fx: null

    // An online client with a file-system module in a group of its own, a pool on the
    // media server and a backup record of the client.
    function seed() {
        if (fx)
            return fx
        var f = { host: "wf-flow-host", hwid: "wf-flow-hw", group: "wf-flow-group" }
        f.groupId = one("INSERT INTO client_groups (name) VALUES ('" + f.group + "') RETURNING id")
        f.client = one("INSERT INTO clients (hostname, hwid, group_id, last_online, centralized_restore) VALUES ('"
                       + f.host + "', '" + f.hwid + "', " + f.groupId + ", now(), true) RETURNING client_id")
        one("INSERT INTO filesystem_client_list (client) VALUES (" + f.client + ") RETURNING client")
        f.pool = "wf-flow-pool"
        f.poolId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + f.pool + "', 1, 1) RETURNING id")
        one("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.poolId + ") RETURNING pool")
        f.record = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) "
                       + "VALUES ('" + f.host + "', '" + f.hwid + "', 1, '/wf-flow-records', 1, " + f.poolId + ", 0, 0) RETURNING record_id")
        fx = f
        return f
    }
    function online() { one("UPDATE clients SET last_online = now() WHERE hwid = 'wf-flow-hw' RETURNING 1") }
    function cleanup() {
        if (endCase() && GuiConfig.theme() !== "default_theme")
            GuiConfig.setTheme("default_theme")
    }

    // The rows of the tables a task may touch, to see that nothing else changed.
    function snapshot() {
        return {
            groups: Catalogue.sql("SELECT id, name, description, shared, clustered, launch_attempts_limit FROM client_groups ORDER BY id"),
            clients: Catalogue.sql("SELECT client_id, hostname, group_id, storage_capacity, description FROM clients ORDER BY client_id"),
            pools: Catalogue.sql("SELECT id, pool_name, pool_type FROM pool_list ORDER BY id"),
            users: Catalogue.sql("SELECT id, username, email, group_id FROM users ORDER BY id"),
            admins: Catalogue.sql("SELECT administrator, client_group FROM administrators ORDER BY 1, 2"),
            tasks: Catalogue.sql("SELECT task_id, task_type, client, resource, arguments FROM task_queue ORDER BY task_id"),
            config: Catalogue.sql("SELECT param, value FROM global_configuration ORDER BY param")
        }
    }
    function added(before, after) { return after.filter(function (r) { return before.indexOf(r) < 0 }) }
    // Everything but `changed` as it was.
    function sameExcept(before, after, changed) {
        for (var k in before)
            if (changed.indexOf(k) < 0)
                compare(after[k], before[k], k)
    }
    function button(page, text) {
        var b = shell.find(page, function (i) { return i.buttonText === text && i.clicked !== undefined })
        verify(b, "no button " + text)
        return b
    }
    // Types into a choice list until the one entry left is chosen.
    function choose(form, context, label, text) {
        var shown = qsTranslate(context, label)
        var box = shell.find(form, function (i) { return i.label === shown && i.popup !== undefined })
        verify(box, "no list " + shown)
        User.retype(tc, box.field, text)
        tryCompare(box, "currentText", text, 5000)
        keyClick(Qt.Key_Escape)
    }
    function objects() { return shell.openObjects() }
    function cell(tree, text) {
        return shell.find(tree, function (i) { return i.parentTree !== undefined && i.text === text })
    }

    function test_a_urgentBackupQueuesItsTask() {
        server()
        var f = seed()
        online()
        var before = snapshot()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = objects()
        var tree = p.treeView.tree
        var m = tree.model
        for (var r = 0; r < m.rowCount(); ++r)
            if (TreeModel.getText(m.index(r, 0), 0) === f.group)
                tree.expand(m.index(r, 0))
        tryVerify(function () { return cell(tree, f.host) !== null }, 5000,
                  "no " + f.host + " among " + shell.findAll(tree, function (i) { return i.parentTree !== undefined }).map(function (i) { return i.text }))
        waitForRendering(tree)
        mouseClick(cell(tree, f.host))
        // The client's buttons come into the bar: pressed once it is laid out again.
        tryVerify(function () { return p.treeView.urgentButton.visible })
        waitForRendering(p)
        User.click(tc, p.treeView.urgentButton)
        tryVerify(function () { return shell.stack().topPage.pageName === "Urgent backup" }, 5000,
                  "on " + shell.stack().topPage.pageName + " " + shell.stack().depth + " " + JSON.stringify(shell.notes))
        var form = shell.stack().topPage
        tryCompare(form.clients.field, "text", f.host + " (" + f.hwid + ")", 10000)
        tryVerify(function () { return form.crypto.model.length > 0 && form.pools.model.length > 0 }, 10000)
        waitForRendering(form)
        User.retype(tc, form.resource.textField, "/srv/wf-urgent")
        choose(form, "UrgentBackup", "Pool", f.pool)
        // Apply is in the title bar of the frame.
        User.click(tc, form.applyButtonItem)
        tryVerify(function () { return shell.stack().depth === 1 }, 15000, "the page did not close: " + JSON.stringify(shell.notes))
        var after = snapshot()
        var queued = added(before.tasks, after.tasks)
        compare(queued.length, 1, JSON.stringify(queued))
        var task = queued[0].split("|")
        compare([task[1], task[2], task[3]], ["2", f.client, "/srv/wf-urgent"])
        sameExcept(before, after, ["tasks"])
        // The task is in the queue page.
        shell.openSection(5)
        var tasks = shell.find(shell.stack().topPage, function (i) { return i.modelIsLoaded !== undefined && i.rowCount !== undefined })
        tryVerify(function () {
            for (var r = 0; r < tasks.rowCount; ++r)
                if (String(tasks.modelApi.get(r, 0)) === task[0])
                    return true
            return false
        }, 15000, "task " + task[0] + " is not in the queue page")
    }

    function test_b_restoreARecordToAFolder() {
        server()
        var f = seed()
        online()
        var before = snapshot()
        shell.logIn(Catalogue.user, Catalogue.password)
        var p = shell.openSection(1)
        tryVerify(function () { return p.table.modelIsLoaded && p.table.rowCount > 0 }, 15000)
        waitForRendering(p)
        var row = null
        tryVerify(function () {
            row = shell.find(p.table, function (i) { return i.text === "/wf-flow-records" && i.width > 0 })
            return row !== null
        }, 10000, "the record is not shown")
        mouseClick(row)
        tryCompare(p, "oneSelected", true)
        User.click(tc, shell.presetButton(p, "RestoreButton"))
        tryVerify(function () { return shell.stack().depth === 2 && shell.stack().topPage.chain !== undefined })
        var form = shell.stack().topPage
        tryVerify(function () { return form.chain.length > 0 }, 10000)
        waitForRendering(form)
        User.retype(tc, form.destination.textField, "/tmp/wf-restored")
        // Apply stands in the title bar.
        User.click(tc, form.applyButton)
        tryVerify(function () { return shell.stack().depth === 1 }, 15000, "the page did not close: " + JSON.stringify(shell.notes))
        var after = snapshot()
        var queued = added(before.tasks, after.tasks)
        compare(queued.length, 1, JSON.stringify(queued))
        var task = queued[0].split("|")
        compare(task[1], "3")
        compare(task[2], f.client)
        verify(task[4].indexOf(":/tmp/wf-restored") > 0, task[4])
        sameExcept(before, after, ["tasks"])
    }

    function test_c_userWithARoleLogsIn() {
        server()
        var f = seed()
        var name = "wfadmin" + Catalogue.pid
        var password = "Wf-Strong-pass1!"
        var before = snapshot()
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(6)
        var users = shell.push("qrc:/qml/AdminingPage/Users.qml", "Users", [])
        tryVerify(function () { return users.table.modelIsLoaded }, 15000)
        User.click(tc, shell.presetButton(users, "AddButton"))
        tryVerify(function () { return shell.stack().topPage.pageName !== users.pageName })
        var form = shell.stack().topPage
        waitForRendering(form)
        User.retype(tc, shell.field(form, "UserProperties", "User name:"), name)
        User.retype(tc, shell.field(form, "UserProperties", "Password:"), password)
        User.retype(tc, shell.field(form, "UserProperties", "E-mail:"), name + "@example.org")
        shell.apply(form)
        tryVerify(function () { return shell.stack().topPage === users }, 15000, "the user page did not close")
        var userId = Catalogue.value("SELECT id FROM users WHERE username = '" + name + "'")
        verify(userId !== undefined, "no users row")
        compare(Catalogue.sql("SELECT username, email FROM users WHERE id = " + userId), [name + "|" + name + "@example.org"])

        var admins = shell.push("qrc:/qml/AdminingPage/Administrators.qml", "Administrators", [])
        waitForRendering(admins)
        User.click(tc, shell.presetButton(admins, "AddButton"))
        tryVerify(function () { return shell.stack().topPage.pageName === "Administrator properties" })
        var roleForm = shell.stack().topPage
        waitForRendering(roleForm)
        choose(roleForm, "AdministratorsProperties", "Client group: ", f.group)
        choose(roleForm, "AdministratorsProperties", "User name: ", name)
        shell.apply(roleForm)
        tryVerify(function () { return shell.stack().topPage !== roleForm }, 15000, "the role page did not close")
        var after = snapshot()
        compare(added(before.users, after.users).length, 1)
        compare(added(before.admins, after.admins), [userId + "|" + f.groupId])
        sameExcept(before, after, ["users", "admins"])

        // The new user logs in through the login page and gets the administrator's window.
        shell.logIn(name, password)
        compare(Authorizer.getUsernameWithDomain(), name)
        verify(Authorizer.checkUserPermission(0x04), "not an administrator")
    }

    // A user made on the Add user page holds no role, so the catalogue refuses their login:
    // the page says so before Apply, and the login says what the catalogue said instead of
    // blaming the password.
    function test_c_userWithoutARoleIsToldWhy() {
        server()
        GuiConfig.setLang("En")
        var name = "wfnorole" + Catalogue.pid
        var password = "Wf-Strong-pass1!"
        var before = snapshot()
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(6)
        var users = shell.push("qrc:/qml/AdminingPage/Users.qml", "Users", [])
        tryVerify(function () { return users.table.modelIsLoaded }, 15000)
        User.click(tc, shell.presetButton(users, "AddButton"))
        tryVerify(function () { return shell.stack().topPage.pageName !== users.pageName })
        var form = shell.stack().topPage
        waitForRendering(form)
        var notice = shell.find(form, function (i) { return i.objectName === "pageNotice" && i.visible })
        verify(notice, "Add user says nothing of the role a login needs")
        compare(notice.text, "The new user can log in once given a role: supervisor, maintainer, administrator or auditor.")
        User.retype(tc, shell.field(form, "UserProperties", "User name:"), name)
        User.retype(tc, shell.field(form, "UserProperties", "Password:"), password)
        User.retype(tc, shell.field(form, "UserProperties", "E-mail:"), name + "@example.org")
        shell.apply(form)
        tryVerify(function () { return shell.stack().topPage === users }, 15000, "the user page did not close")
        var after = snapshot()
        compare(added(before.users, after.users).length, 1)
        sameExcept(before, after, ["users"])
        compare(Catalogue.sql("SELECT rolcanlogin FROM pg_roles WHERE rolname = '" + name + "'"), ["false"])

        shell.typeLogin(name, password)
        tryCompare(shell.dialog(), "visible", true, 15000)
        compare(shell.dialog().mainMessage, "User " + name + " has no role yet, so the catalogue does not let them log in. "
                                            + "A user can log in once given a role.")
        compare(shell.dialog().description, "role \"" + name + "\" is not permitted to log in")
        verify(shell.onLoginPage())
        sameExcept(after, snapshot(), [])
    }

    function test_d_languageAndThemeSwitchAndWorkOn() {
        server()
        GuiConfig.setLang("En")
        var before = snapshot()
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.win().openSettingsPage(1)
        tryVerify(function () { return shell.stack().topPage.pageName === "Local configuration" })
        var local = shell.stack().topPage
        waitForRendering(local)
        User.retype(tc, local.langBox.field, "Ru")
        tryCompare(local.langBox, "currentText", "Ru", 5000)
        User.retype(tc, local.themeBox.field, "dark")
        tryCompare(local.themeBox, "currentText", "dark_theme", 5000)
        shell.apply(local)
        tryVerify(function () { return GuiConfig.lang() === "Ru" && GuiConfig.theme() === "dark_theme" })
        // The window comes back in Russian and keeps working: a client group added in it.
        tryVerify(shell.onMainWindow, 10000)
        waitForRendering(shell.win())
        shell.openSection(6)
        var list = shell.push("qrc:/qml/AdminingPage/ClientsGroup.qml", qsTranslate("AdminingPage", "Client groups"), [])
        tryVerify(function () { return list.table.modelIsLoaded }, 15000)
        compare(list.table.columns[1], "Имя")
        User.click(tc, shell.presetButton(list, "AddButton"))
        tryVerify(function () { return shell.stack().topPage.pageName === "Client group properties" })
        var form = shell.stack().topPage
        waitForRendering(form)
        User.retype(tc, shell.field(form, "ClientsGroupProperties", "Client group's name:"), "wf-after-switch")
        shell.apply(form)
        tryVerify(function () { return shell.stack().topPage === list }, 15000, "the group page did not close")
        var after = snapshot()
        var rows = added(before.groups, after.groups)
        compare(rows.length, 1)
        compare(rows[0].split("|")[1], "wf-after-switch")
        sameExcept(before, after, ["groups"])
    }
}
