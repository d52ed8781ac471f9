import QtQuick 2.15
import QtTest 1.15

// Client groups and clients through their table and property pages: a new group, a client moved
// into it, and a group name of hostile text.
Item {
    id: top
    width: 1200
    height: 800

    Workflow { id: wf; tc: tc }

    TestCase {
        id: tc
        name: "Clients"
        when: windowShown

        readonly property var tables: ["client_groups", "clients"]
        function init() {
            if (!Catalogue.loggedIn)
                skip("no substitute server or catalogue")
        }
        function cleanup() { wf.finish() }

        function addGroup(name) {
            var list = wf.open("qrc:/qml/AdminingPage/ClientsGroup.qml", [])
            tryVerify(function () { return list.table.modelIsLoaded }, 15000)
            wf.click(wf.find("AddButton"))
            wf.settled()
            var field = wf.find("Client group's name:")
            wf.fill(field, name)
            var typed = field.text
            wf.applyAndClose(list)
            return typed
        }

        function test_groupAndMoveClient() {
            var group = "WF group " + Catalogue.pid
            var host = "wf-host-" + Catalogue.pid
            var cid = wf.one("INSERT INTO clients (hostname, hwid, group_id, storage_capacity, description) VALUES ('" + host
                             + "', 'hw-" + host + "', 1, 0, '') RETURNING client_id")
            // Capacity limits off: the page once sent a stand-in capacity then.
            wf.run("UPDATE global_configuration SET value = 'false' WHERE param = 'clients_capacity_limits'")

            var before = wf.snapshot(tables)
            addGroup(group)
            var d = wf.diff(before, wf.snapshot(tables))
            compare(Object.keys(d), ["client_groups"])
            compare(d.client_groups.removed, [])
            compare(d.client_groups.added.length, 1)
            var gid = wf.one("SELECT id FROM client_groups WHERE name = '" + group + "'")

            var client = wf.one("SELECT (to_jsonb(c) - 'group_id')::text FROM clients c WHERE client_id = " + cid)
            before = wf.snapshot(tables)
            var list = wf.open("qrc:/qml/AdminingPage/Clients.qml", [])
            wf.selectRow(list.table, 1, host)
            wf.click(wf.find("EditButton"))
            var page = wf.settled()
            compare(wf.find("Storage capacity:").getValue(), 0)
            wf.choose(wf.find("Group:"), group)
            wf.applyAndClose(list)
            d = wf.diff(before, wf.snapshot(tables))
            compare(Object.keys(d), ["clients"])
            // The group is what changed; the quota and everything else stay as they were.
            compare(wf.one("SELECT group_id FROM clients WHERE client_id = " + cid), gid)
            compare(wf.one("SELECT (to_jsonb(c) - 'group_id')::text FROM clients c WHERE client_id = " + cid), client)
        }

        // A quote is refused where it is typed and the field says why; what the field shows, and
        // only that, is stored: backslash, "%1", Cyrillic and 300 characters unchanged.
        function test_hostileGroupName() {
            var name = "Лаб'grp \\ %1 Кириллица " + Catalogue.pid + " "
            while (name.length < 300)
                name += "я"
            var expected = name.replace("'", "")
            var list = wf.open("qrc:/qml/AdminingPage/ClientsGroup.qml", [])
            tryVerify(function () { return list.table.modelIsLoaded }, 15000)
            var before = wf.snapshot(tables)
            wf.click(wf.find("AddButton"))
            wf.settled()
            var field = wf.find("Client group's name:")
            wf.fill(field, name)
            compare(field.text, expected)
            compare(field.textField.refusal, "Single quotes (') are not accepted here")
            verify(field.textField.refusalTip.visible)
            wf.applyAndClose(list)
            var d = wf.diff(before, wf.snapshot(tables))
            compare(Object.keys(d), ["client_groups"])
            compare(Catalogue.sql("SELECT name FROM client_groups WHERE name LIKE 'Лаб%'"), [expected])
            // Shown back as stored.
            wf.rowOf(list.table, 1, expected)
        }
    }
}
