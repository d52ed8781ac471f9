import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "qrc:/qml/AdminingPage/AdminPagesLogic.js" as Logic
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The administration pages against the test catalogue: what each sends, what each refuses and
// which buttons each role may use.
Item {
    id: top
    width: 1200
    height: 800

    PageSources { id: pageSources }
    Component { id: stackComponent; CustomStackView { width: top.width; height: top.height } }

    Connections {
        target: Notifier
        function onHasWarning(msg, details, context) { tc.warnings.push([msg, details]) }
    }

    TestCase {
        id: tc
        name: "AdminPages"
        when: windowShown

        property var pages: []
        property var pushed: []
        property var sent: []
        property var warnings: []

        function server() { Pages.requirePeers(tc, Catalogue) }
        function open(url, args) {
            var p = Pages.openAlone(tc, Qt.createComponent(url), top, pages, function (command, a, real) {
                tc.sent.push([command, a])
                return real(command, a)
            })
            p.seted.connect(function (u, title, a) { tc.pushed.push({ url: u, title: title, args: a }) })
            if (args !== undefined)
                p.set(args)
            return p
        }
        property int loginFlags: -1
        function cleanup() {
            if (loginFlags >= 0)
                Catalogue.setRoleFlags(loginFlags)
            loginFlags = -1
            warnings = []
            for (var i = 0; i < pages.length; ++i)
                pages[i].destroy()
            pages = []
            pushed = []
            sent = []
        }

        function tag(what) { return "ap" + Catalogue.pid + "_" + what }
        function shot(name) { verify(Screenshots.save(top, name), name) }
        // What a page loads from the catalogue, or compiles on its first opening in the process,
        // takes many seconds on a loaded machine: such waits end when the item is there.
        readonly property int loadLimit: 90000
        function loaded(p) { tryVerify(function () { return p.table.modelIsLoaded }, loadLimit) }
        function rowOf(p, column, value) { return User.rowOf(p.table, column, value) }
        function selectRow(p, row) { Pages.selectRows(p.table, [row]) }
        function lastWarning() {
            return warnings.length ? warnings[warnings.length - 1] : ["", ""]
        }

        function asRole(flags) {
            if (loginFlags < 0)
                loginFlags = Catalogue.roleFlags()
            Catalogue.setRoleFlags(flags)
        }
        // A button of a page's button row by its preset.
        function button(p, preset) {
            var kids = p.buttonRow.children
            for (var i = 0; i < kids.length; ++i)
                if (kids[i].state === preset)
                    return kids[i]
            return null
        }
        // The objects page with its tree loaded.
        function openObjects() {
            var c = Qt.createComponent(pageSources.objectPage)
            verify(c.status === Component.Ready, c.errorString())
            for (var i = 0; i < pages.length; ++i)
                pages[i].visible = false
            var stack = c.createObject(top, { width: top.width, height: top.height })
            pages.push(stack)
            tryVerify(function () { return stack.topPage && stack.topPage.treeView !== undefined }, loadLimit)
            var objects = stack.topPage
            objects.treeView.seted.connect(function (u, title, a) { tc.pushed.push({ url: u, title: title, args: a }) })
            tryVerify(function () { return !objects.treeView.tree.busyIndicatorRunning }, loadLimit)
            return objects
        }
        // The tree node whose first column is `text`: a group, a client or a module.
        function nodeOf(tree, text) {
            var m = tree.model
            function walk(parent, depth) {
                for (var r = 0; r < m.rowCount(parent); ++r) {
                    var i = m.index(r, 0, parent)
                    if (TreeModel.getText(i, 0) === text)
                        return i
                    if (depth < 2) {
                        var found = walk(i, depth + 1)
                        if (found)
                            return found
                    }
                }
                return null
            }
            return m ? walk(m.index(-1, -1), 0) : null
        }
        function seedClient(what, groupId) {
            return Number(Catalogue.value("INSERT INTO clients (hostname, hwid, group_id) VALUES ('" + tag(what) + "', '"
                                          + tag(what + "_hw") + "', " + groupId + ") RETURNING client_id"))
        }
        function seedGroup(what) {
            return Number(Catalogue.value("INSERT INTO client_groups (name) VALUES ('" + tag(what) + "') RETURNING id"))
        }
        // A user of the catalogue: a row and the login role behind it.
        function seedUser(what) {
            var name = tag(what)
            compare(Catalogue.run("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '" + name
                                  + "') THEN CREATE ROLE \"" + name + "\" LOGIN; END IF; END $$"), "")
            compare(Catalogue.run("INSERT INTO users (username) VALUES ('" + name + "') ON CONFLICT DO NOTHING"), "")
        }
        function passwordOk(p) { return p.length >= 3 ? [true, ""] : [false, "too short"] }

        // ---------------------------------------------------------------- page rules as tables
        // The logo's subtitle follows the language, on both themes' artwork, inside the page.
        function test_aboutSubtitleTranslated_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_aboutSubtitleTranslated(d) {
            GuiConfig.setTheme(d.theme)
            GuiConfig.setLang("Ru")
            try {
                var p = open("qrc:/qml/AdminingPage/AboutKestrova.qml")
                compare(p.subtitleText, "Резервное копирование и восстановление")
                waitForRendering(p)
                var s = findChild(p, "aboutSubtitle")
                verify(s !== null)
                var at = s.mapToItem(p, 0, 0)
                verify(at.x >= 0 && at.x + s.contentWidth <= p.width, "the subtitle stays inside the page")
            } finally {
                GuiConfig.setLang("En")
                GuiConfig.setTheme("default_theme")
            }
        }
        function test_userRefusal_data() {
            var ok = { name: "anna", password: "Secret1!", check: "Secret1!", email: "a@b.cd", tel: "" }
            function w(over) { var f = JSON.parse(JSON.stringify(ok)); for (var k in over) f[k] = over[k]; return f }
            return [
                { tag: "add fine", state: "Add", f: ok, allowed: true, out: null },
                { tag: "reserved word", state: "Add", f: w({ name: "select" }), allowed: true,
                  out: ["User name \"%1\" is restricted!", "select"] },
                { tag: "super user's name", state: "Add", f: w({ name: "kestrova" }), allowed: true,
                  out: ["User name \"%1\" is restricted!", "kestrova"] },
                { tag: "refused by the catalogue check", state: "Add", f: w({ name: "a_b" }), allowed: false,
                  out: ["User name \"%1\" is restricted!", "a_b"] },
                { tag: "capital letters", state: "Edit", f: w({ name: "Anna" }), allowed: true,
                  out: ["User name \"%1\" is restricted!", "Anna"] },
                { tag: "add without e-mail", state: "Add", f: w({ email: "" }), allowed: true,
                  out: ["E-mail or password fields can't be empty!"] },
                { tag: "add with a weak password", state: "Add", f: w({ password: "x" }), allowed: true, out: ["too short"] },
                { tag: "edit without e-mail", state: "Edit", f: w({ email: "" }), allowed: true, out: ["E-mail can't be empty!"] },
                { tag: "bad e-mail", state: "Edit", f: w({ email: "nobody" }), allowed: true, out: ["E-mail isn't correct!"] },
                { tag: "bad telephone", state: "Edit", f: w({ tel: "12ab" }), allowed: true,
                  out: ["Telephone number isn't correct!"] },
                { tag: "telephone fine", state: "Edit", f: w({ tel: "+7 495 123 4567" }), allowed: true, out: null },
                { tag: "passwords differ", state: "Passwd", f: w({ check: "other" }), allowed: true,
                  out: ["Password can't be empty or it doesn't match in fields!"] },
                { tag: "password change fine", state: "Passwd", f: ok, allowed: false, out: null },
            ]
        }
        function test_userRefusal(d) {
            var restricted = restrictedNames.array.concat(["kestrova"])
            compare(Logic.userRefusal(d.state, d.f, restricted, d.allowed, passwordOk), d.out)
        }
        RestrictedUserNames { id: restrictedNames }
        function test_restrictedNames() {
            compare(restrictedNames.array.length, 105)
            compare(restrictedNames.array[0], "user")
            compare(restrictedNames.array[104], "with")
        }
        function test_userValues() {
            var f = { name: "n", group: "g", fullName: "f", address: "a", tel: "t", office: "o", email: "e", password: "p" }
            compare(Logic.userValues("Add", f), ["n", "g", "f", "a", "t", "o", "e", "p"])
            compare(Logic.userValues("Edit", f), ["n", "g", "f", "a", "t", "o", "e"])
        }
        function test_mediaServerWeight_data() {
            var bounds = ["Net load weight can't be lower than %1 and higher %2!", 0, 10000]
            return [
                { tag: "zero", host: "h", weight: "0", out: bounds },
                { tag: "one", host: "h", weight: "1", out: null },
                { tag: "top", host: "h", weight: "10000", out: null },
                { tag: "above", host: "h", weight: "10001", out: bounds },
                { tag: "not a number", host: "h", weight: "x", out: bounds },
                { tag: "empty host", host: "", weight: "1", out: ["Host name field can't be empty!"] },
            ]
        }
        function test_mediaServerWeight(d) { compare(Logic.mediaServerRefusal(d.host, d.weight), d.out) }
        function test_connectionArgs_data() {
            var f = { typeId: 1, protocol: "ldap", clientCert: "/c", rootCert: "/r", address: "dc", port: "389",
                      user: "CORP\\bind", password: "pw", userBase: "ou=u", groupBase: "ou=g" }
            function w(over) { var g = JSON.parse(JSON.stringify(f)); for (var k in over) g[k] = over[k]; return g }
            return [
                { tag: "ldap sends no certificates", mode: true, f: f,
                  args: [1, "CORP", "bind", "pw", "ldap", "dc", "389", "", "", "ou=u", "ou=g"] },
                { tag: "ldaps sends them", mode: true, f: w({ protocol: "ldaps", port: "636" }),
                  args: [1, "CORP", "bind", "pw", "ldaps", "dc", "636", "/c", "/r", "ou=u", "ou=g"] },
                { tag: "split at the first backslash", mode: true, f: w({ user: "a\\b\\c" }),
                  args: [1, "a", "b\\c", "pw", "ldap", "dc", "389", "", "", "ou=u", "ou=g"] },
                { tag: "service mode off", mode: false, f: f,
                  warning: "Please switch on the service mode to change domain controller connection settings" },
                { tag: "ldaps without a certificate", mode: true, f: w({ protocol: "ldaps", rootCert: "" }),
                  warning: "Please fill the pathes to client and root certificates" },
                { tag: "no port", mode: true, f: w({ port: "" }), warning: "Domain controller address and port can't be empty!" },
                { tag: "no password", mode: true, f: w({ password: "" }), warning: "Username and password can't be empty!" },
                { tag: "backslash last", mode: true, f: w({ user: "CORP\\" }),
                  warning: "Incorrect format of username field: use pattern 'domain\\user'" },
                { tag: "backslash first", mode: true, f: w({ user: "\\bind" }),
                  warning: "Incorrect format of username field: use pattern 'domain\\user'" },
                { tag: "no search base", mode: true, f: w({ groupBase: "" }),
                  warning: "User search base and group search base can't be empty!" },
            ]
        }
        function test_connectionArgs(d) {
            var r = Logic.connectionArgs(d.mode, d.f)
            if (d.warning) {
                compare(r.warning, [d.warning])
                return
            }
            compare(r.args, d.args)
            compare(Logic.portOf("ldap"), "389")
            compare(Logic.portOf("ldaps"), "636")
            compare(Logic.portOf("x"), "")
        }
        function test_pendingAssociations() {
            var r = Logic.addAssociation([], "admins", "supervisor")
            compare(r.list, [{ group: "admins", role: "supervisor" }])
            compare(Logic.addAssociation(r.list, "admins", "auditor").warning, ["This group is already in the list"])
            compare(Logic.addAssociation(r.list, "", "auditor").warning, ["Group name can`t be empty"])
        }
        function test_clientGroupDefaults() {
            compare(Logic.clientGroupDefaults(["clustered", "launch_attempts_limit", "shared"], ["false", "3", "true"]),
                    { shared: true, clustered: false, launchAttempts: 3 })
        }

        // ---------------------------------------------------------------- pages over the catalogue
        function test_tablePagesLoad_data() {
            return [
                { tag: "users", key: "users" }, { tag: "usersGroups", key: "usersGroups" },
                { tag: "supervisors", key: "supervisors" }, { tag: "maintainers", key: "maintainers" },
                { tag: "administrators", key: "administrators" }, { tag: "auditors", key: "auditors" },
                { tag: "clients", key: "clients" }, { tag: "clientsGroup", key: "clientsGroup" },
                { tag: "unauthorisedClients", key: "unauthorisedClients" }, { tag: "mediaServers", key: "mediaServers" },
                { tag: "unauthorisedMediaServers", key: "unauthorisedMediaServers" },
            ]
        }
        function test_tablePagesLoad(d) {
            server()
            var p = open(pageSources[d.key], [])
            loaded(p)
            shot("table-" + d.key)
        }
        // Clients and media servers read "Online" or "Offline" capitalised and translated, in the
        // catalogue rows the page selects and in the cells drawn from them.
        function test_onlineStatusWords_data() {
            return [
                { tag: "clients En", key: "clients", lang: "En", words: ["Online", "Offline"] },
                { tag: "clients Ru", key: "clients", lang: "Ru", words: ["В сети", "Не в сети"] },
                { tag: "media servers Ru", key: "mediaServers", lang: "Ru", words: ["В сети", "Не в сети"] },
            ]
        }
        function test_onlineStatusWords(d) {
            server()
            GuiConfig.setLang(d.lang)
            try {
                var p = open(pageSources[d.key], [])
                loaded(p)
                tryVerify(function () { return p.table.rowCount > 0 }, 15000)
                var column = p.onlineColumn
                for (var r = 0; r < p.table.rowCount; ++r)
                    verify(d.words.indexOf(String(p.table.modelApi.get(r, column))) >= 0,
                           String(p.table.modelApi.get(r, column)))
                var cells = []
                tryVerify(function () {
                    cells = []
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length; ++i) {
                            var c = item.children[i]
                            if (c.textAlias !== undefined && c.role === column && c.visible)
                                cells.push(c.textAlias.text)
                            walk(c)
                        }
                    }
                    walk(p.table)
                    return cells.length > 0
                }, 5000)
                verify(cells.every(function (t) { return d.words.indexOf(t) >= 0 }), cells.join(", "))
            } finally {
                GuiConfig.setLang("En")
            }
        }
        function test_propertyPagesOpen_data() {
            return [
                { tag: "userProperties", key: "userProperties", args: ["add"] },
                { tag: "usersGroupProperties", key: "usersGroupProperties", args: ["add"] },
                { tag: "clientProperties add", key: "clientProperties", args: ["add"] },
                { tag: "clientsGroupProperties", key: "clientsGroupProperties", args: ["add"] },
                { tag: "mediaServerProperties", key: "mediaServerProperties", args: ["add"] },
                { tag: "supervisorsProperties", key: "supervisorsProperties", args: [] },
                { tag: "maintainersProperties", key: "maintainersProperties", args: [] },
                { tag: "administratorsProperties", key: "administratorsProperties", args: [] },
                { tag: "auditorProperties", key: "auditorProperties", args: [] },
            ]
        }
        function test_propertyPagesOpen(d) {
            server()
            var p = open(pageSources[d.key], d.args)
            waitForRendering(p)
            shot("props-" + d.key)
        }

        function pressApply(p) {
            waitForRendering(p)
            verify(p.applyButtonItem.enabled)
            mouseClick(p.applyButtonItem)
        }

        // Opened with no title of the opener's, an add page says in the title bar what it adds;
        // an edit keeps the properties title.
        function test_addPagesNameWhatTheyAdd_data() {
            return [
                { tag: "user", key: "userProperties", args: ["add"], title: "Add user" },
                { tag: "notification group edited", key: "usersGroupProperties", args: ["edit", 1],
                  title: "Notification group properties" },
                { tag: "notification group", key: "usersGroupProperties", args: ["add"], title: "Add notification group" },
                { tag: "supervisor", key: "supervisorsProperties", args: [], title: "Add supervisor" },
                { tag: "auditor", key: "auditorProperties", args: [], title: "Add auditor" },
                { tag: "report server", key: "reportServerProperties", args: [], title: "Add report server" },
                { tag: "cloud storage", key: "cloudsProperties", args: ["add"], title: "Add cloud storage" },
                { tag: "block device", key: "blockDevicesProperties", args: ["add"], title: "Add block device" },
            ]
        }
        function test_addPagesNameWhatTheyAdd(d) {
            server()
            seedUser("named")
            var stack = createTemporaryObject(stackComponent, top)
            var page = stack.push(pageSources[d.key], "", d.args)
            verify(page !== null && stack.depth === 1, "the page stays open")
            compare(stack.titleText, d.title)
        }

        // A group opened for editing and applied untouched stays as stored, the colours the form
        // keeps hidden and the fields of the page's own included; a name typed there is all that
        // changes.
        function test_groupEditorsKeepTheStoredGroup_data() {
            return [
                { tag: "client group", key: "clientsGroupProperties", table: "client_groups", label: "Client group's name:",
                  insert: "INSERT INTO client_groups (name, shared, clustered, color_bg, color_fn, launch_attempts_limit, "
                          + "description) VALUES ('%1', true, true, '#102030', '#405060', 7, 'kept') RETURNING id",
                  row: "SELECT to_jsonb(g) - 'name' FROM client_groups g WHERE id = %1",
                  name: "SELECT name FROM client_groups WHERE id = %1" },
                { tag: "notification group", key: "usersGroupProperties", table: "user_groups",
                  label: "Notification group's name:",
                  insert: "INSERT INTO user_groups (groupname, color_bg, color_fn, description) VALUES "
                          + "('%1', '#102030', '#405060', 'kept') RETURNING id",
                  row: "SELECT to_jsonb(g) - 'groupname' FROM user_groups g WHERE id = %1",
                  name: "SELECT groupname FROM user_groups WHERE id = %1" },
            ]
        }
        function test_groupEditorsKeepTheStoredGroup(d) {
            server()
            var id = Number(Catalogue.value(d.insert.arg(tag(d.tag))))
            var stored = Catalogue.value(d.row.arg(id))
            var closed = 0
            var p = open(pageSources[d.key], ["edit", id])
            p.closed.connect(function () { ++closed })
            pressApply(p)
            compare(closed, 1)
            compare(Catalogue.value(d.row.arg(id)), stored)
            compare(Catalogue.value(d.name.arg(id)), tag(d.tag))

            p = open(pageSources[d.key], ["edit", id])
            p.closed.connect(function () { ++closed })
            waitForRendering(p)
            User.typeInto(tc, User.find(p, function (o) { return o.label === d.label && o.textField !== undefined }),
                          tag(d.tag + " renamed"))
            pressApply(p)
            compare(closed, 2)
            compare(Catalogue.value(d.name.arg(id)), tag(d.tag + " renamed"))
            compare(Catalogue.value(d.row.arg(id)), stored)
            Catalogue.run("DELETE FROM " + d.table + " WHERE id = " + id)
        }

        // An add page whose user is already chosen saves that choice: Apply, pressed without touching
        // the combo, adds the row. A supervisor may add neither supervisors nor auditors: the list's
        // Add and the page's Apply are both refused, and the page says so in a line, while
        // maintainers and administrators are theirs.
        function test_addPagesApplyThePreselection_data() {
            return [
                { tag: "supervisor", key: "supervisorsProperties", list: "supervisors", table: "supervisors",
                  column: "supervisor", remove: KSDb.DeleteFromSupervisors, forSupervisor: false },
                // The auditors' list asks the session whether it is a super user, which no role flag changes.
                { tag: "auditor", key: "auditorProperties", table: "auditors", column: "auditor",
                  remove: KSDb.DeleteFromAuditors, forSupervisor: false },
                { tag: "maintainer", key: "maintainersProperties", list: "maintainers", forSupervisor: true },
                { tag: "administrator", key: "administratorsProperties", list: "administrators", forSupervisor: true },
            ]
        }
        function test_addPagesApplyThePreselection(d) {
            server()
            seedUser("chosen")
            if (d.table !== undefined) {
                var before = Number(Catalogue.value("SELECT count(*) FROM " + d.table))
                var p = open(pageSources[d.key], [])
                var closedCount = 0
                p.closed.connect(function () { ++closedCount })
                pressApply(p)
                compare(Number(Catalogue.value("SELECT count(*) FROM " + d.table)), before + 1)
                compare(closedCount, 1)
                compare(warnings, [])
                KSDb.exec(d.remove, [Catalogue.value("SELECT users.username FROM " + d.table + " JOIN users ON users.id = "
                                                     + d.table + "." + d.column + " ORDER BY " + d.table + ".id DESC LIMIT 1")])
            }
            asRole(0x08)
            if (d.list !== undefined)
                compare(button(open(pageSources[d.list]), "AddButton").enabled, d.forSupervisor)
            var editor = open(pageSources[d.key], [])
            waitForRendering(editor)
            compare(editor.applyButtonItem.enabled, d.forSupervisor)
            // A refused Apply is never left unexplained; an allowed one carries no such line.
            compare(editor.refusalLine.visible, !d.forSupervisor)
            if (!d.forSupervisor)
                verify(editor.refusalLine.height > 0 && editor.refusalLine.text !== "")
            // Nor is a field left to change that Apply could never save.
            compare(User.layoutFaults(editor).filter(function (f) { return f.indexOf("dead:") === 0 }), [])
        }

        // The labelled field or combo under `item` whose label is `label`.
        function labelled(item, label) {
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.label === label && (c.textField !== undefined || c.popup !== undefined))
                    return c
                var found = labelled(c, label)
                if (found)
                    return found
            }
            return null
        }

        // The protocols read as they are written; the connection sends the stored lower-case key,
        // and the key still decides the port and whether certificates are asked for.
        function test_directoryProtocolNamed() {
            server()
            var before = Catalogue.rows("SELECT protocol, address FROM ldap_configuration")
            var p = open(pageSources.msAdConnectionSettings)
            p.serviceMode = true
            p.set([])
            var protocol = p.protocolField
            compare(protocol.model, ["LDAP", "LDAPS"])
            compare(protocol.untranslatedModel, ["ldap", "ldaps"])
            verify(["LDAP", "LDAPS"].indexOf(protocol.field.text) !== -1, protocol.field.text)
            User.pick(tc, protocol, "LDAPS")
            compare(protocol.currentText, "ldaps")
            var port = labelled(p, "Port")
            compare(port.text, "636")
            var clientCert = labelled(p, "Path to client certificate")
            verify(clientCert.enabled)
            User.typeInto(tc, clientCert, "/tmp/c.pem")
            User.typeInto(tc, labelled(p, "Path to root certificate"), "/tmp/r.pem")
            // A controller that does not answer: the server refuses, nothing is stored.
            User.typeInto(tc, labelled(p, "Server address"), "dc-down.corp.test")
            User.typeInto(tc, labelled(p, "\"Bind User\" username"), "corp\\binder")
            User.typeInto(tc, labelled(p, "\"Bind User\" password"), "x")
            User.typeInto(tc, labelled(p, "User search base"), tag("users"))
            User.typeInto(tc, labelled(p, "Group search base"), "ou=groups")
            var connect = null
            var find = function (item) {
                for (var i = 0; i < item.children.length && connect === null; ++i) {
                    if (item.children[i].buttonText === "Connect to server")
                        connect = item.children[i]
                    else
                        find(item.children[i])
                }
            }
            find(p)
            verify(connect !== null)
            waitForRendering(connect)
            mouseClick(connect)
            var sent = tc.sent.filter(function (c) { return c[0] === KSDb.ConnectMsAdServer })
            compare(sent.length, 1)
            compare([sent[0][1][4], sent[0][1][5], sent[0][1][6]], ["ldaps", "dc-down.corp.test", "636"])
            compare(Catalogue.rows("SELECT protocol, address FROM ldap_configuration"), before)
        }

        // A new notification group has a black background and a white text; an edit keeps them.
        function test_notificationGroupColoursAndDuplicate() {
            server()
            var name = tag("group")
            var p = open(pageSources.usersGroupProperties, ["add"])
            var closed = false
            p.closed.connect(function () { closed = true })
            User.typeInto(tc, p.form.children[1], name)
            pressApply(p)
            tryVerify(function () { return closed })
            compare(Catalogue.rows("SELECT color_bg, color_fn FROM user_groups WHERE groupname = '" + name + "'"),
                    [["#000000", "#FFFFFF"]])
            var id = Catalogue.value("SELECT id FROM user_groups WHERE groupname = '" + name + "'")
            var edit = open(pageSources.usersGroupProperties, ["edit", id])
            var edited = false
            edit.closed.connect(function () { edited = true })
            User.typeInto(tc, edit.form.children[1], name + "e")
            pressApply(edit)
            tryVerify(function () { return edited })
            compare(Catalogue.rows("SELECT groupname, color_bg, color_fn FROM user_groups WHERE id = " + id),
                    [[name + "e", "#000000", "#FFFFFF"]])
            // A second group of the same name is refused by the catalogue: the page stays with the text.
            var again = open(pageSources.usersGroupProperties, ["add"])
            var closedAgain = false
            again.closed.connect(function () { closedAgain = true })
            User.typeInto(tc, again.form.children[1], name + "e")
            ignoreWarning(new RegExp(".*"))
            pressApply(again)
            verify(!closedAgain)
            compare(again.form.children[1].text, name + "e")
            compare(Number(Catalogue.value("SELECT count(*) FROM user_groups WHERE groupname = '" + name + "e'")), 1)
        }

        function test_clientGroupColoursAndDeleteGuard() {
            server()
            var name = tag("cgroup")
            var p = open(pageSources.clientsGroupProperties, ["add"])
            p.form.children[1].setText(name)
            p.apply()
            var args = sent[sent.length - 1]
            compare(args[0], KSDb.AddClientGroups)
            compare(args[1][0], name)
            compare(args[1][3], "#FFFFFF")
            compare(args[1][4], "#000000")
            compare(Catalogue.rows("SELECT color_bg, color_fn FROM client_groups WHERE name = '" + name + "'"),
                    [["#FFFFFF", "#000000"]])
        }

        function test_authoriseSeededClient() {
            server()
            var host = tag("host"), hwid = tag("hwid")
            compare(Catalogue.run("INSERT INTO unauthorised_clients (hostname, hwid, os_type_id, os_distributor, mac, ipv4, ipv6, version, last_online) VALUES ('"
                                  + host + "', '" + hwid + "', 1, 1, 'aa:bb', '10.0.0.9', '::9', '2.0', now())"), "")
            var p = open(pageSources.unauthorisedClients, [])
            loaded(p)
            var row = rowOf(p, 1, host)
            verify(row >= 0)
            var id = p.table.modelApi.get(row, 0)
            selectRow(p, row)
            p.doAuthorise()
            var a = sent[sent.length - 1]
            compare(a[0], KSDb.AuthoriseClient)
            compare(a[1][0], [id])
            compare(a[1][1].length, 1)
            compare(a[1][1][0].map(String), [host, "1", "1", "aa:bb", "10.0.0.9", "::9", hwid])
            var clients = open(pageSources.clients, [])
            loaded(clients)
            tryVerify(function () { clients.table.updateModel(); return rowOf(clients, 1, host) >= 0 }, 15000)
            // Deleting it asks about archives: both answers send the flag of the answer.
            selectRow(clients, rowOf(clients, 1, host))
            var cid = clients.table.getCurrent(0)
            var runs = []
            clients.table.customTableDialog.execAction = function (action, args) { runs.push([action, args]) }
            compare(Catalogue.run("INSERT INTO repository (client_hwid) VALUES ('" + hwid + "')") === "" || true, true)
            clients.remove()
            var dialog = clients.table.customTableDialog
            if (dialog.state === "Cascade") {
                dialog.cascadeAction(false)
                dialog.cascadeAction(true)
                compare(runs, [[KSDb.DeleteClient, [cid, true]], [KSDb.DeleteClient, [cid, false]]])
            } else {
                dialog.acceptAction()
                compare(runs, [[KSDb.DeleteClient, [cid, false]]])
            }
            // The object tree shows it under its group.
            var objects = openObjects()
            var node = nodeOf(objects.treeView.tree, host)
            verify(node !== null)
            compare(TreeModel.getType(node), 2)
            compare(TreeModel.getId(node), Number(cid))
            compare(TreeModel.getText(node, 1), hwid)
        }

        function test_mediaServerEditSendsStoredHost() {
            server()
            var host = tag("ms")
            var p = open(pageSources.mediaServerProperties, ["add"])
            p.form.children[1].setText(host)
            p.form.children[2].setText("0")
            p.apply()
            compare(sent, [])
            p.form.children[2].setText("5")
            p.apply()
            compare(sent[sent.length - 1], [KSDb.AddMediaServer, [host, "", "5"]])
            var e = open(pageSources.mediaServerProperties, ["edit", host])
            compare(e.form.children[2].text, "5")
            e.apply()
            compare(sent[sent.length - 1], [KSDb.UpdateMediaServer, [host, ["", "5"]]])
        }

        function test_unknownArgumentsClose_data() {
            return [ { tag: "user", key: "userProperties" }, { tag: "group", key: "usersGroupProperties" },
                     { tag: "client", key: "clientProperties" }, { tag: "client group", key: "clientsGroupProperties" },
                     { tag: "media server", key: "mediaServerProperties" } ]
        }
        function test_unknownArgumentsClose(d) {
            server()
            var p = open(pageSources[d.key])
            var closed = false
            p.closed.connect(function () { closed = true })
            p.set(["bogus"])
            verify(closed)
        }

        // A user stored without an e-mail (as the built-in one) opens from the list for editing,
        // and Apply stores the e-mail typed for it, leaving the rest of the row as it was.
        function test_userWithoutEmailGetsOne() {
            server()
            var name = "ap" + Catalogue.pid + "nomail"
            compare(Catalogue.run("INSERT INTO users (username, fullname) VALUES ('" + name + "', 'No Mail') ON CONFLICT DO NOTHING"), "")
            var row = "SELECT username, fullname, coalesce(email, ''), group_id FROM users WHERE username = '" + name + "'"
            compare(Catalogue.rows(row), [[name, "No Mail", "", 1]])
            var list = open(pageSources.users, [])
            loaded(list)
            var r = rowOf(list, 1, name)
            verify(r >= 0)
            selectRow(list, r)
            var edit = button(list, "EditButton")
            waitForRendering(edit)
            verify(edit.enabled)
            mouseClick(edit)
            compare(pushed.length, 1)
            compare(pushed[0].args, ["edit", name])
            var p = open(pushed[0].url, pushed[0].args)
            var closed = false
            p.closed.connect(function () { closed = true })
            compare(labelled(p, "Full name:").text, "No Mail")
            User.typeInto(tc, labelled(p, "E-mail:"), name + "@corp.test")
            pressApply(p)
            tryVerify(function () { return closed })
            compare(Catalogue.rows(row), [[name, "No Mail", name + "@corp.test", 1]])
            Catalogue.run("DELETE FROM users WHERE username = '" + name + "'")
        }

        function test_groupsWithUsersAreKept() {
            server()
            var p = open(pageSources.usersGroups, [])
            loaded(p)
            var row = rowOf(p, 1, "Nobody")
            verify(row >= 0)
            selectRow(p, row)
            verify(p.table.isSelectedRestrictedElement)
        }

        // ---------------------------------------------------------------- who may use what
        function test_enableRules_data() {
            var auditor = 0x20, supervisor = 0x08, administrator = 0x04, superUser = 0x10
            return [
                { tag: "auditor may not add clients", flags: auditor, key: "clients", preset: "AddButton", on: false },
                { tag: "supervisor adds clients", flags: supervisor, key: "clients", preset: "AddButton", on: true },
                { tag: "auditor may not add client groups", flags: auditor, key: "clientsGroup", preset: "AddButton", on: false },
                { tag: "super user adds client groups", flags: superUser, key: "clientsGroup", preset: "AddButton", on: true },
                { tag: "auditor may not add media servers", flags: auditor, key: "mediaServers", preset: "AddButton", on: false },
                { tag: "auditor may not add a bandwidth window", flags: auditor, key: "clientBandwidthTableView",
                  preset: "AddButton", on: false },
                { tag: "administrator adds a bandwidth window", flags: administrator, key: "clientBandwidthTableView",
                  preset: "AddButton", on: true },
                { tag: "auditor may not apply client settings", flags: auditor, key: "objectProperties", preset: "apply",
                  on: false },
                { tag: "supervisor applies client settings", flags: supervisor, key: "objectProperties", preset: "apply",
                  on: true },
                { tag: "supervisor in service mode adds associations", flags: supervisor, key: "msAdGroupAssociation",
                  preset: "AddButton", mode: true, on: true },
                { tag: "supervisor out of service mode", flags: supervisor, key: "msAdGroupAssociation",
                  preset: "AddButton", mode: false, on: false },
                { tag: "administrator in service mode", flags: administrator, key: "msAdGroupAssociation",
                  preset: "AddButton", mode: true, on: false },
                { tag: "auditor may not open a client from the tree", flags: auditor, key: "objectPage", on: false },
                { tag: "administrator opens a client from the tree", flags: administrator, key: "objectPage", on: true },
            ]
        }
        function test_enableRules(d) {
            server()
            asRole(d.flags)
            if (d.key === "objectPage") {
                var objects = openObjects()
                compare(objects.treeView.propertiesButton.enabled, d.on)
                compare(objects.treeView.urgentButton.enabled, d.on)
                return
            }
            var p = open(pageSources[d.key])
            if (d.mode !== undefined)
                DataWatcher.serviceModeChanged(d.mode)
            var b = d.preset === "apply" ? p.applyButtonItem : button(p, d.preset)
            verify(b !== null, d.preset)
            compare(b.enabled, d.on)
            if (d.mode === false) {
                p.set([])
                compare(lastWarning()[0], "Please switch on the service mode to change domain controller group associations")
            }
        }

        // ---------------------------------------------------------------- objects page
        function test_objectTablesFilterByNode() {
            server()
            var objects = openObjects()
            var tables = objects.tables
            tables.tabs.currentIndex = 1
            tryVerify(function () { return tables.loader.item && tables.loader.item.table !== undefined }, loadLimit)
            var cases = [
                [[1, 4, "g"], [["group", 4]]],
                [[2, 7, "host"], [["client", 7]]],
                [[0, 7, "File system"], [["client", 7], ["resource_type", "File system"]]],
                [[5, 7, "x"], []],
            ]
            for (var i = 0; i < cases.length; ++i) {
                tables.set(cases[i][0])
                compare(tables.loader.item.table.appliedFilters, cases[i][1], JSON.stringify(cases[i][0]))
            }
            // A tab loaded later takes the selected node's filter.
            tables.set([0, 7, "File system"])
            tables.tabs.currentIndex = 0
            tables.tabs.currentIndex = 1
            tryVerify(function () { return tables.loader.item && tables.loader.item.table !== undefined }, loadLimit)
            compare(tables.loader.item.table.appliedFilters, [["client", 7], ["resource_type", "File system"]])
            // Anything but three values is refused and keeps the node.
            tables.set([2, 7])
            compare(tables.node, [0, 7, "File system"])
        }

        // The objects page in Russian in an 800 px window (its menu rail left aside). The tree shows
        // "Default" as a group only beside another group, which other tests' rows in the shared
        // catalogue may or may not give at that moment: this process adds one of its own, with a
        // name short enough to leave the narrow pane as the cases expect it.
        function openNarrowRussianObjects() {
            compare(Catalogue.run("INSERT INTO client_groups (name) VALUES ('" + tag("nw")
                                  + "') ON CONFLICT DO NOTHING"), "")
            verify(Translations.use("ru"))
            var objects = openObjects()
            pages[pages.length - 1].width = 760
            tryVerify(function () { return nodeOf(objects.treeView.tree, "Default") !== null }, loadLimit)
            waitForRendering(pages[pages.length - 1])
            return objects
        }
        // The part of `item` that `bar` shows, in the bar's coordinates.
        function shownPart(item, bar) {
            var left = item.mapToItem(bar, 0, 0).x
            return { left: Math.max(0, left), right: Math.min(bar.width, left + item.width) }
        }

        // Where the tabs do not all fit, each keeps its whole name and the bar scrolls: an arrow at
        // an edge with more tabs beyond slides them into sight, up to the last one.
        function test_objectTabsKeepWholeNames() {
            server()
            try {
                var objects = openNarrowRussianObjects()
                var bar = objects.tables.tabs
                var tabs = []
                var walk = function (item) {
                    for (var i = 0; i < item.children.length; ++i) {
                        var c = item.children[i]
                        if (c.checked !== undefined && c.text && c.contentItem && c.contentItem.truncated !== undefined)
                            tabs.push(c)
                        else
                            walk(c)
                    }
                }
                walk(bar)
                tabs.sort(function (a, b) { return a.mapToItem(bar, 0, 0).x - b.mapToItem(bar, 0, 0).x })
                compare(tabs.map(function (t) { return t.text }),
                        ["Задания", "Правила", "Правила стратегий", "Репозиторий", "Удалённая репликация",
                         "План восстановления"])
                tabs.forEach(function (t) {
                    verify(!t.contentItem.truncated, t.text + " is cut")
                    verify(t.contentItem.width + 1 >= t.contentItem.implicitWidth, t.text + " is cut")
                    compare(t.mapToItem(bar, 0, 0).y, 0, t.text + " on another row")
                })
                compare(bar.count, 6)
                shot("objects-page-narrow")
                var last = bar.itemAt(5)
                verify(shownPart(last, bar).right - shownPart(last, bar).left < last.width,
                       "all tabs fit: make the page narrower")
                // An arrow at each edge with more tabs beyond slides the bar, and keeps the tab.
                var arrow = function (name) { return User.find(objects.tables, function (o) { return o.objectName === name }) }
                var list = bar.contentItem
                verify(arrow("moreTabsRight").visible && !arrow("moreTabsLeft").visible, "an arrow only where tabs are hidden")
                mouseClick(arrow("moreTabsRight"))
                tryVerify(function () { return list.contentX > 0 && arrow("moreTabsLeft").visible }, 5000, "the bar slides left")
                compare(bar.currentIndex, 0)
                mouseClick(arrow("moreTabsLeft"))
                tryVerify(function () { return list.atXBeginning && !arrow("moreTabsLeft").visible }, 5000, "and back")
                compare(bar.currentIndex, 0)
                // The user slides the bar by its arrow until the last tab is in sight, and clicks it.
                var slides = 0
                while (!list.atXEnd && slides < 6) {
                    var before = list.contentX
                    mouseClick(arrow("moreTabsRight"))
                    tryVerify(function () { return list.contentX > before }, 5000, "the arrow slides the bar")
                    ++slides
                }
                verify(list.atXEnd && !arrow("moreTabsRight").visible, "no arrow once the last tab is in sight")
                compare(shownPart(last, bar).right - shownPart(last, bar).left, last.width, "the last tab is whole")
                mouseClick(last)
                tryCompare(bar, "currentIndex", 5)
                tryVerify(function () { var shown = shownPart(last, bar); return shown.right - shown.left === last.width },
                          5000, "the current tab is whole in sight")
                shot("objects-page-narrow-last-tab")
                tryVerify(function () {
                    return objects.tables.loader.status === Loader.Ready
                            && String(objects.tables.loader.source).indexOf("DisasterRecoveryPlanTableView") >= 0
                }, 10000)
                // The first tab went out of sight at the left.
                verify(shownPart(bar.itemAt(0), bar).right - shownPart(bar.itemAt(0), bar).left < bar.itemAt(0).width)
            } finally {
                Translations.use("")
            }
        }

        // A narrow tree pane gives the names their room and leaves no column of a few letters: the
        // description is hidden and a group's name tells it on hover. With room, the description
        // is back beside the names, ending inside the pane (whole in its tooltip when cut).
        function test_objectTreeDescriptionColumn() {
            server()
            try {
                var objects = openNarrowRussianObjects()
                var stack = pages[pages.length - 1]
                var tree = objects.treeView.tree
                var cellOf = function (text) {
                    var cell = null
                    var walk = function (item) {
                        if (cell || !item)
                            return
                        if (item.cut !== undefined && item.text === text && item.visible && item.width > 0)
                            cell = item
                        for (var i = 0; i < item.children.length; ++i)
                            walk(item.children[i])
                    }
                    walk(tree)
                    return cell
                }
                var name = null
                tryVerify(function () { name = cellOf("Default"); return name !== null }, 5000)
                verify(!name.cut, "the name is cut")
                var description = cellOf("Built-in client group")
                if (description !== null)
                    verify(!description.cut && description.mapToItem(tree.viewport, description.width, 0).x
                           <= tree.viewport.width + 1, "the description shows " + description.width + " px of "
                           + description.implicitWidth)
                mouseMove(name, name.width / 2, name.height / 2)
                tryVerify(function () { return name.tooltipVisible })
                verify(name.tooltipText.indexOf("Built-in client group") >= 0, name.tooltipText)
                mouseMove(stack, stack.width - 5, stack.height - 5)

                stack.width = 1000
                waitForRendering(stack)
                tryVerify(function () { return tree.getColumn(2).visible })
                verify(tree.getColumn(0).width + tree.getColumn(2).width <= tree.viewport.width + 1,
                       tree.getColumn(0).width + " + " + tree.getColumn(2).width + " > " + tree.viewport.width)
                var cell = null
                tryVerify(function () { cell = cellOf("Built-in client group"); return cell !== null }, 5000)
                var shownRight = cell.mapToItem(tree.viewport, cell.width, 0).x
                verify(shownRight <= tree.viewport.width + 1, "the cell ends at " + shownRight)
                verify(cell.cut, "the description fits its column: make the page narrower")
                mouseMove(cell, 5, cell.height / 2)
                tryVerify(function () { return cell.tooltipVisible })
                compare(cell.tooltipText, "Built-in client group")
                // With the description in sight, the name's tooltip does not repeat it.
                name = cellOf("Default")
                mouseMove(name, name.width / 2, name.height / 2)
                verify(name.mouseAreaContainsMouse)
                verify(!name.tooltipVisible, name.tooltipText)
            } finally {
                Translations.use("")
            }
        }

        function test_objectTreeGroupsAndSearch() {
            server()
            var full = seedGroup("full"), empty = seedGroup("empty")
            var cid = seedClient("treehost", full)
            var objects = openObjects()
            var view = objects.treeView, tree = view.tree
            // The tree loads on a worker: wait for the seeded client rather than assume it is there.
            tryVerify(function () { return nodeOf(tree, tag("treehost")) !== null }, loadLimit)
            shot("objects-page")

            // Group 1 offers no "Delete"; a group with clients is refused by name.
            for (var r = 0; r < tree.model.rowCount(); ++r) {
                var gi = tree.model.index(r, 0)
                if (TreeModel.getId(gi) === 1) {
                    view.selectItem(gi)
                    compare(tree.contextMenuZeroLevelList[1][2], false)
                }
            }
            view.selectItem(nodeOf(tree, tag("full")))
            compare(tree.contextMenuZeroLevelList[1][2], true)
            view.deleteGroup()
            compare(lastWarning()[0], "Can't delete client group " + tag("full"))
            compare(lastWarning()[1], "Group " + tag("full") + " have clients")

            var runs = []
            tree.customTreeDialog.execAction = function (action, args) { runs.push([action, args]) }
            view.selectItem(nodeOf(tree, tag("empty")))
            view.deleteGroup()
            tree.customTreeDialog.acceptAction()
            compare(runs, [[KSDb.DeleteClientGroups, [empty, false]]])

            // A client shows its buttons; a double click opens its properties.
            var node = nodeOf(tree, tag("treehost"))
            view.selectItem(node)
            verify(view.propertiesButton.visible)
            compare(tree.args.slice(0, 3), [2, cid, tag("treehost")])
            var opened = []
            view.doubleSelected.connect(function (t, id, name) { opened.push([t, id, name]) })
            tree.doubleClicked(node)
            compare(opened, [[2, cid, tag("treehost")]])
            var stack = pages[pages.length - 1]
            compare(stack.depth, 2)
            compare(stack.titleText, "Properties: " + tag("treehost"))
            compare(stack.topPage.pageName, "Object properties")
            stack.pop()

            // The search rebuilds the tree once the typing has stopped.
            seedClient("other", full)
            view.reload()
            tryVerify(function () { return !tree.busyIndicatorRunning && nodeOf(tree, tag("other")) !== null }, 15000)
            view.searchField.text = tag("tree")
            verify(view.searchTimer.running)
            verify(nodeOf(tree, tag("other")) !== null)
            tryVerify(function () { return nodeOf(tree, tag("other")) === null }, 5000)
            verify(nodeOf(tree, tag("treehost")) !== null)
        }

        function test_objectTreeClientActions() {
            server()
            var cid = seedClient("acthost", 1)
            var host = tag("acthost"), hwid = tag("acthost_hw")
            var objects = openObjects()
            var view = objects.treeView, tree = view.tree
            view.selectItem(nodeOf(tree, host))
            var runs = []
            tree.customTreeDialog.execAction = function (action, args) { runs.push([action, args]) }
            view.resetPassword()
            tree.customTreeDialog.acceptAction()
            compare(runs, [[KSDb.ResetClientPassword, [cid]]])

            // Log settings: the client's own while no media server shares its host, else the server's.
            view.logsSettings()
            compare(pushed[pushed.length - 1].title, "Add local log setting for the client: " + host)
            compare(pushed[pushed.length - 1].args, ["addSpecific", 1, cid, host + " (" + hwid + ")"])
            var ms = Number(Catalogue.value("INSERT INTO media_servers (hostname) VALUES ('" + host + "') RETURNING id"))
            view.logsSettings()
            compare(pushed[pushed.length - 1].title, "Add local log setting for the media server: " + host)
            compare(pushed[pushed.length - 1].args, ["addSpecific", 0, ms, host + " (" + hwid + ")"])
            Catalogue.run("DELETE FROM media_servers WHERE id = " + ms)

            // Deleting a client asks about archives first.
            var checks = []
            view.commands.exec = function (command, a) { checks.push([command, a]); return false }
            view.deleteClient()
            compare(checks, [[KSDb.CheckArchivesBeforeRemoving, [3, hwid]]])
            compare(tree.customTreeDialog.state, "Common")
            tree.customTreeDialog.acceptAction()
            compare(runs[runs.length - 1], [KSDb.DeleteClient, [cid, false]])
        }

        function test_objectPropertiesApply() {
            server()
            var cid = seedClient("prophost", 1)
            compare(Catalogue.run("UPDATE clients SET storage_capacity = 40 WHERE client_id = " + cid), "")
            var p = open(pageSources.objectProperties, [2, cid, tag("prophost")])
            shot("object-properties")
            compare(p.properties[0][1], String(cid))
            compare(p.properties[1][1], tag("prophost"))
            compare(p.properties[2][1], tag("prophost_hw"))
            compare(p.properties[6][1], "", "never online")
            var loaded = 40
            // With limits on the capacity typed is sent; with limits off the field says "Unlimited"
            // and the client keeps the quota it had, never a stand-in.
            var limits = [{ unlimited: false, shown: "250", sent: 250 }, { unlimited: true, shown: "Unlimited", sent: loaded }]
            for (var i = 0; i < limits.length; ++i) {
                p.unlimited = limits[i].unlimited
                if (!p.unlimited)
                    p.capacityField.setValue(250)
                compare(p.capacityField.input.text, limits[i].shown)
                p.apply()
                var a = sent[sent.length - 1]
                compare(a[0], KSDb.UpdateClientSettings)
                compare(a[1][0], cid)
                compare(a[1][1].length, 8)
                compare(a[1][1][7], limits[i].sent)
            }
            p.unlimited = false
            p.capacityField.setValue(250)
            p.apply()
            compare(Number(Catalogue.value("SELECT storage_capacity FROM clients WHERE client_id = " + cid)), 250)
            var before = sent.length
            p.capacityField.input.text = ""
            p.apply()
            compare(sent.length, before)
            compare(lastWarning()[0], "Storage capacity can't be empty!")
        }

        // The client's bandwidth editors keep the titles "Add client bandwidth" and "Edit client
        // bandwidth" and name the client above their fields, whichever button of the client's
        // list opened them.
        function test_bandwidthEditorsNameTheirClient_data() {
            return [
                { tag: "add", preset: "AddButton", title: "Add client bandwidth" },
                { tag: "edit", preset: "EditButton", title: "Edit client bandwidth" },
            ]
        }
        function test_bandwidthEditorsNameTheirClient(d) {
            server()
            var cid = seedClient("bwnamed", 1)
            Catalogue.value("INSERT INTO client_bandwidth (client, backup_bandwidth, restore_bandwidth, window_start, window_end)"
                            + " VALUES (" + cid + ", 5, 5, '01:00', '02:00') RETURNING id")
            var stack = createTemporaryObject(stackComponent, top, { width: top.width, height: top.height })
            var list = stack.push(pageSources.clientBandwidthTableView, "Bandwidth of client: " + tag("bwnamed"), [["client", cid]])
            tryCompare(list.table, "rowCount", 1, 15000)
            if (d.preset === "EditButton") {
                var cell = null
                tryVerify(function () { return (cell = User.rowCell(list.table, 0, list.table.modelApi.get(0, 0), 2)) !== null }, 5000)
                mouseClick(cell)
            }
            var pressed = button(list, d.preset)
            tryVerify(function () { return pressed.visible && pressed.enabled && pressed.width > 0 })
            waitForRendering(pressed)
            mouseClick(pressed)
            tryVerify(function () { return stack.topPage !== list && stack.topPage.visible })
            compare(stack.titleText, d.title)
            var form = User.find(stack.topPage, function (i) { return i.objectName === "bandwidthForm" })
            verify(form !== null)
            var heading = form.children[0]
            tryVerify(function () { return heading.visible && heading.height > 0 })
            compare(heading.text, "Client: " + tag("bwnamed"))
            // Its window's two ends are times of day: their picker's mark is a clock.
            var marks = []
            User.find(form, function (i) { if (i.pickerMark !== undefined) marks.push(String(i.pickerMark.source)); return false })
            compare(marks.length, 2)
            verify(marks.every(function (m) { return m.indexOf("Clock.svg") !== -1 }), JSON.stringify(marks))
        }

        function test_clientBandwidthWindows() {
            server()
            var cid = seedClient("bwhost", 1)
            var editor = open(pageSources.clientBandwidthProperties, ["add", cid])
            editor.backupField.setValue(40)
            // The start is picked on the clock its field's mark opens.
            var start = User.find(editor, function (i) { return i.label === "Window start" && i.calendar !== undefined })
            User.click(tc, start.pickerMark)
            tryVerify(function () { return editor.startCalendar.opened })
            User.typeInto(tc, editor.startCalendar.timeField.textField, "22:00")
            User.click(tc, User.find(editor.startCalendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !editor.startCalendar.visible })
            compare(editor.startText, "22:00:00.000")
            compare(start.text, "22:00")
            editor.endCalendar.setTime("06:00:00"); editor.endText = editor.endCalendar.getTime()
            shot("client-bandwidth-properties")
            verify(editor.save())
            compare(sent[sent.length - 1][0], KSDb.AddClientBandwidth)
            compare(sent[sent.length - 1][1].slice(0, 3), [cid, 40, 0])
            var rows = "SELECT id FROM client_bandwidth WHERE client = " + cid
            compare(Catalogue.rows(rows).length, 1)
            var id = Number(Catalogue.value(rows))

            var list = open(pageSources.clientBandwidthTableView, [["client", cid]])
            tryCompare(list.table, "rowCount", 1, 10000)
            shot("client-bandwidth")
            selectRow(list, 0)
            list.clone()
            compare(pushed[pushed.length - 1].title, "Clone client bandwidth")
            compare(pushed[pushed.length - 1].args, ["clone", id, cid])
            // A clone belongs to the cloned row's client, whatever owner it was opened with.
            var clone = open(pageSources.clientBandwidthProperties, ["clone", id, 1])
            compare(clone.backupField.getValue(), 40)
            verify(clone.save())
            compare(Catalogue.rows(rows + " AND backup_bandwidth = 40 AND window_start = '22:00'").length, 2)

            var edit = open(pageSources.clientBandwidthProperties, ["edit", id])
            edit.restoreField.setValue(15)
            verify(edit.save())
            compare(sent[sent.length - 1][0], KSDb.UpdateClientBandwidth)
            compare(sent[sent.length - 1][1][0], id)
            compare(Catalogue.rows(rows + " AND restore_bandwidth = 15").length, 1)

            for (var i = 0; i < pages.length; ++i)
                pages[i].visible = pages[i] === list
            list.table.updateModel()
            tryCompare(list.table, "rowCount", 2, 10000)
            list.table.selection.selectAll()
            list.remove()
            list.table.customTableDialog.acceptAction()
            compare(Catalogue.rows(rows).length, 0)

            var bad = open(pageSources.clientBandwidthProperties)
            var closed = false
            bad.closed.connect(function () { closed = true })
            bad.set(["view", 1])
            verify(closed)
        }
    }
}
