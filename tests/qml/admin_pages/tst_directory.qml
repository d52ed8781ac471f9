import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import customItems 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "qrc:/qml/AdminingPage/AdminPagesLogic.js" as Logic
import "../UserActions.js" as User

// The domain controller connection and group association pages against the test catalogue.
Item {
    id: top
    width: 1200
    height: 800

    Component {
        id: firstPage
        CustomPageInStackView { pageName: "Directory" }
    }
    AdminCase {
        id: tc
        name: "DirectoryPages"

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

        // A page of the registry (by its key, with its arguments), or one made of `page`, shown
        // over another on a stack `width` wide (the window's width when not given), as the program
        // opens it.
        function onStack(key, args, page, width) {
            server()
            var stack = createTemporaryObject(stackComponent, top, { width: width || top.width, height: top.height })
            // Over another page, as the program opens it: the stack shows its title bar.
            stack.push(firstPage, "Directory")
            var p = page ? createTemporaryObject(page, top) : open(pageSources[key])
            if (p.serviceMode !== undefined)
                p.serviceMode = true
            stack.push(p, "", args)
            compare(stack.topPage, p)
            p.width = stack.stack.width
            p.height = stack.stack.height
            waitForRendering(stack)
            return stack
        }

        // A button among a form's fields stands a block's spacing below the last field, at the
        // fields' right end, as wide as its caption; the tour's form measure agrees.
        function test_formButtonsStandApart_data() {
            return [1200, 620].map(function (width) { return { tag: "connect at " + width, width: width } })
        }
        function test_formButtonsStandApart(d) {
            var stack = onStack("msAdConnectionSettings", [], null, d.width)
            var p = stack.topPage
            var button = User.find(p, function (o) { return o.buttonText === "Connect to server" && o.visible })
            verify(button !== null)
            var column = button.parent, above = null
            for (var i = 0; i < column.children.length; ++i) {
                var c = column.children[i]
                if (c !== button && c.visible && c.height > 0 && c.y < button.y && (above === null || c.y > above.y))
                    above = c
            }
            verify(above !== null)
            verify(button.y - (above.y + above.height) >= GuiConfig.style.spacingOfPageBlock - 0.5,
                   "stands " + (button.y - (above.y + above.height)) + " px below the field above")
            var field = User.find(above, function (o) { return o.echoMode !== undefined || o.currentText !== undefined })
            verify(field !== null)
            var edges = function (item) {
                return [Math.round(item.mapToItem(null, 0, 0).x), Math.round(item.mapToItem(null, item.width, 0).x)]
            }
            var caption = User.find(button, function (o) { return o.text === "Connect to server" })
            var natural = caption.implicitWidth + GuiConfig.style.itemHeight
            verify(Math.abs(button.width - natural) <= 1, "as wide as its caption needs: " + button.width + " for " + natural)
            compare(edges(button)[1], edges(field)[1], "ends where the fields end")
            compare(User.frameFaults(stack, "page-msAdConnectionSettings"), [])
        }

        // The association page's wide button reads as the rule editors' add button does, an outline
        // with a plus spanning the field column: a press puts the pair on the list and saves
        // nothing; Apply saves the list.
        function test_associationAddedToTheListThenApplied() {
            var stack = onStack("msAdGroupAssociationProperties", ["add"])
            var p = stack.topPage
            var button = User.find(p, function (o) { return o.objectName === "addResource" && o.visible })
            verify(button !== null)
            compare(button.buttonText, "Add group association")
            var edges = function (item) {
                return [Math.round(item.mapToItem(null, 0, 0).x), Math.round(item.mapToItem(null, item.width, 0).x)]
            }
            compare(edges(button), edges(p.groupField.textField), "spans the field column")
            compare(User.frameFaults(stack, "page-msAdGroupAssociationProperties"), [])
            var group = tag("assoc")
            var stored = "SELECT id_ldap FROM ldap_groups_mapping WHERE id_ldap = (SELECT id FROM ldap_groups WHERE name = '" + group + "')"
            User.typeInto(tc, p.groupField, group)
            User.click(tc, button)
            tryVerify(function () { return p.pending.length === 1 })
            compare(p.pending[0].group, group)
            compare(p.groupField.text, "", "the field is cleared for the next group")
            compare(Catalogue.rows(stored).length, 0, "nothing saved by the add button")
            User.click(tc, p.applyButton)
            tryVerify(function () { return Catalogue.rows(stored).length === 1 }, 10000)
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

        // One control shows a password in clear: the form's "Show password" switch, for every
        // password field of the form; the fields have no eye of their own beside it.
        function test_showPasswordIsTheFormsSwitch_data() {
            return [{ tag: "directory bind password", key: "msAdConnectionSettings", args: [], show: "Show password",
                      fields: ["\"Bind User\" password"] },
                    { tag: "new user", key: "userProperties", args: ["add"], show: "Show password:",
                      fields: ["Password:", "Check password:"] }]
        }
        function test_showPasswordIsTheFormsSwitch(d) {
            server()
            var p = open(pageSources[d.key])
            if (p.serviceMode !== undefined)
                p.serviceMode = true
            p.set(d.args)
            var show = User.find(p, function (o) { return o.label === d.show && o.indicator !== undefined })
            verify(show !== null)
            var fields = d.fields.map(function (l) { return labelled(p, l) })
            User.typeInto(tc, fields[0], "Secret1!")
            fields.forEach(function (f, i) {
                verify(!f.textField.passwordMark.visible, d.fields[i] + " has an eye of its own")
                compare(f.textField.echoMode, TextInput.Password, d.fields[i])
            })
            User.click(tc, show)
            fields.forEach(function (f, i) { tryCompare(f.textField, "echoMode", TextInput.Normal, 1000, d.fields[i]) })
            User.click(tc, show)
            fields.forEach(function (f, i) { tryCompare(f.textField, "echoMode", TextInput.Password, 1000, d.fields[i]) })
        }

        // The bind password is a secret typed as it is: a quote stays in it, the directory
        // accepts it and the catalogue stores it whole, while the server's log masks it. A text
        // the field still refuses says so in a tip that covers nothing below the field.
        function test_directoryBindPasswordTakesAQuote() {
            server()
            var p = open(pageSources.msAdConnectionSettings)
            p.serviceMode = true
            p.set([])
            User.pick(tc, p.protocolField, "LDAP")
            User.typeInto(tc, labelled(p, "Server address"), "dc.corp.test")
            User.typeInto(tc, labelled(p, "\"Bind User\" username"), "corp\\binder")
            User.typeInto(tc, labelled(p, "User search base"), tag("quoted"))
            User.typeInto(tc, labelled(p, "Group search base"), "ou=groups")
            var password = labelled(p, "\"Bind User\" password")
            var show = User.find(p, function (o) { return o.label === "Show password" && o.indicator !== undefined })
            verify(show !== null)

            // The reserved separator is refused as ever; its tip stands in room of its own.
            User.retype(tc, password.textField, "a:PWD_SEPARATE:")
            compare(password.text, "a:PWD_SEPARATE")
            var tip = password.textField.refusalTip
            verify(tip !== null && tip.visible, "the field says why")
            waitForRendering(p)
            var rect = function (item, x, y, w, h) {
                var at = item.mapToItem(p, x, y)
                return { x: at.x, y: at.y, w: w, h: h }
            }
            var tipRect = rect(password.textField, tip.x, tip.y, tip.width, tip.height)
            var showRect = rect(show, 0, 0, show.width, show.height)
            verify(tipRect.y + tipRect.h <= showRect.y || showRect.y + showRect.h <= tipRect.y,
                   "the tip " + JSON.stringify(tipRect) + " covers \"Show password\" " + JSON.stringify(showRect))

            var secret = "Bind-s3cret'\"x"
            User.retype(tc, password.textField, secret)
            compare(password.text, secret)
            var before = Catalogue.sql("SELECT count(*) FROM ldap_configuration WHERE user_search_base = '" + tag("quoted") + "'")
            compare(before, ["0"])
            var connect = User.find(p, function (o) { return o.buttonText === "Connect to server" && o.visible })
            User.click(tc, connect)
            tryVerify(function () { return p.state === "Connected" }, 10000)
            var sent = tc.sent.filter(function (c) { return c[0] === KSDb.ConnectMsAdServer })
            compare(sent.length, 1)
            compare(sent[0][1][3], secret)
            compare(Catalogue.sql("SELECT domain, login, password FROM ldap_configuration WHERE user_search_base = '"
                                   + tag("quoted") + "'"), ["corp|binder|" + secret])
            var logged = Catalogue.requests().filter(function (l) { return l.indexOf("KSM AUTH LDAP TEST:") === 0
                                                                       && l.indexOf(tag("quoted")) !== -1 })
            compare(logged.length, 1)
            verify(logged[0].indexOf("s3cret") === -1, "the server's log masks the bind password: " + logged[0])
            compare(Catalogue.run("DELETE FROM ldap_configuration WHERE user_search_base = '" + tag("quoted") + "'"), "")
        }
    }
}
