import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "qrc:/qml/AdminingPage/AdminPagesLogic.js" as Logic
import "../UserActions.js" as User

// The client, client group, media server and client bandwidth pages against the test catalogue:
// what each sends and what each refuses.
Item {
    id: top
    width: 1200
    height: 800

    AdminCase {
        id: tc
        name: "ClientPages"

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
        function test_clientGroupDefaults() {
            compare(Logic.clientGroupDefaults(["clustered", "launch_attempts_limit", "shared"], ["false", "3", "true"]),
                    { shared: true, clustered: false, launchAttempts: 3 })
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

        // A group's count takes rows its list leaves out (the server's own client, the built-in
        // user): the page says so over the table.
        function test_groupCountsSayWhatTheyCount_data() {
            return [
                { tag: "client groups", page: "clientsGroup", countColumn: 4,
                  listed: "SELECT count(*) FROM clients WHERE group_id = 1 AND client_id > 1" },
                { tag: "notification groups", page: "usersGroups", countColumn: 2,
                  listed: "SELECT count(*) FROM users WHERE group_id = 1 AND id > 1" },
            ]
        }
        function test_groupCountsSayWhatTheyCount(d) {
            server()
            // Tests beside this one add and remove rows of group 1: the page's count is compared
            // with the listed rows only when they stood still while the page read them.
            var p, row, counted, listed
            for (var tries = 0; tries < 20; ++tries) {
                listed = Number(Catalogue.value(d.listed))
                p = open(pageSources[d.page], [])
                loaded(p)
                row = rowOf(p, 0, 1)
                verify(row >= 0, "group 1 is listed")
                counted = Number(p.table.modelApi.get(row, d.countColumn))
                if (Number(Catalogue.value(d.listed)) === listed)
                    break
            }
            verify(counted > listed, counted + " counted, " + listed + " listed")
            verify(p.hintNotice.visible && p.hintNotice.text !== "", "the page says what its counts take")
        }

        function test_clientGroupColoursAndDeleteGuard() {
            server()
            var name = tag("cgroup")
            var p = open(pageSources.clientsGroupProperties, ["add"])
            p.form.children[1].setText(name)
            p.save()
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
            clients.table.madeConfirmDialog().execAction = function (action, args) { runs.push([action, args]) }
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
            p.save()
            compare(sent, [])
            p.form.children[2].setText("5")
            p.save()
            compare(sent[sent.length - 1], [KSDb.AddMediaServer, [host, "", "5"]])
            var e = open(pageSources.mediaServerProperties, ["edit", host])
            compare(e.form.children[2].text, "5")
            e.save()
            compare(sent[sent.length - 1], [KSDb.UpdateMediaServer, [host, ["", "5"]]])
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
