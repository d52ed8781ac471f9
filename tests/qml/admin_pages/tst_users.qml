import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "qrc:/qml/AdminingPage/AdminPagesLogic.js" as Logic
import "../UserActions.js" as User

// The user, notification group and role pages against the test catalogue: what each sends and
// what each refuses.
Item {
    id: top
    width: 1200
    height: 800

    AdminCase {
        id: tc
        name: "UserPages"

        function passwordOk(p) { return p.length >= 3 ? [true, ""] : [false, "too short"] }
        function test_userRefusal_data() {
            var ok = { name: "anna", password: "Secret1!", check: "Secret1!", email: "a@b.cd", tel: "" }
            function w(over) { var f = JSON.parse(JSON.stringify(ok)); for (var k in over) f[k] = over[k]; return f }
            return [
                { tag: "add fine", state: "add", f: ok, allowed: true, out: null },
                { tag: "reserved word", state: "add", f: w({ name: "select" }), allowed: true,
                  out: ["User name \"%1\" is restricted!", "select"] },
                { tag: "super user's name", state: "add", f: w({ name: "kestrova" }), allowed: true,
                  out: ["User name \"%1\" is restricted!", "kestrova"] },
                { tag: "refused by the catalogue check", state: "add", f: w({ name: "a_b" }), allowed: false,
                  out: ["User name \"%1\" is restricted!", "a_b"] },
                { tag: "capital letters", state: "edit", f: w({ name: "Anna" }), allowed: true,
                  out: ["User name \"%1\" is restricted!", "Anna"] },
                { tag: "add without e-mail", state: "add", f: w({ email: "" }), allowed: true,
                  out: ["E-mail or password fields can't be empty!"] },
                { tag: "add with a weak password", state: "add", f: w({ password: "x" }), allowed: true, out: ["too short"] },
                { tag: "edit without e-mail", state: "edit", f: w({ email: "" }), allowed: true, out: ["E-mail can't be empty!"] },
                { tag: "bad e-mail", state: "edit", f: w({ email: "nobody" }), allowed: true, out: ["E-mail isn't correct!"] },
                { tag: "bad telephone", state: "edit", f: w({ tel: "12ab" }), allowed: true,
                  out: ["Telephone number isn't correct!"] },
                { tag: "telephone fine", state: "edit", f: w({ tel: "+7 495 123 4567" }), allowed: true, out: null },
                { tag: "passwords differ", state: "passwd", f: w({ check: "other" }), allowed: true,
                  out: ["Password can't be empty or it doesn't match in fields!"] },
                { tag: "password change fine", state: "passwd", f: ok, allowed: false, out: null },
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
            compare(Logic.userValues("add", f), ["n", "g", "f", "a", "t", "o", "e", "p"])
            compare(Logic.userValues("edit", f), ["n", "g", "f", "a", "t", "o", "e"])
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

        // Whether a user may be added is one grant's: the users list's Add and the user editor's
        // Apply follow it alike, for the super user and for a supervisor whose login the
        // catalogue lets make users; neither is offered where the other is refused.
        function test_addUserFollowsOneGrant_data() {
            return [
                { tag: "super user", superUser: true, flags: 0x11 },
                { tag: "supervisor", superUser: false, flags: 0x08 }
            ]
        }
        function test_addUserFollowsOneGrant(d) {
            server()
            var name = Catalogue.superUserName()
            asRole(d.flags)
            if (!d.superUser)
                Catalogue.setSuperUserName(tag("not_me"))
            try {
                var granted = KSDb.checkUsersPermissions(KSDb.AddUser)
                var add = button(open(pageSources.users, []), "AddButton")
                var editor = open(pageSources.userProperties, ["add"])
                waitForRendering(editor)
                compare(add.enabled, granted)
                compare(editor.applyButtonItem.enabled, granted)
                // A refused Add says who may.
                compare(add.refusal !== "", !granted)
            } finally {
                Catalogue.setSuperUserName(name)
            }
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
            // Crowded, every row's cells keep the room beside their text that the column keeps.
            var wide = list.width
            var fitted = function () {
                var t = list.table, sum = 0
                for (var i = 0; i < t.columnCount; ++i)
                    sum += t.getColumn(i).visible ? t.getColumn(i).width : 0
                return t.__horizontalScrollBar.visible || sum <= t.viewport.width
            }
            for (var w = 0; w < 3; ++w) {
                list.width = [wide, 900, 760][w]
                tryVerify(fitted, loadLimit, "fitted at " + list.width)
                waitForRendering(list)
                compare(User.layoutFaults(list).filter(function (f) { return f.indexOf("widths:") === 0 }), [], list.width)
            }
            list.width = wide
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
    }
}
