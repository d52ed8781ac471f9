import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// Client groups and clients through their table and property pages: a new group, a client moved
// into it, and a group name of hostile text.
WorkflowCase {
    name: "Clients"

    readonly property var tables: ["client_groups", "clients"]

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

    // A quota reads as the capacity switch makes it: "Unlimited" in the clients table and in the
    // client's editor while the switch is off, and Apply there keeps the quota; with the switch
    // on, the figure as a size on the right, and the quota typed is stored.
    function test_capacityFollowsTheSwitch() {
        var host = "wf-quota-" + Catalogue.pid
        var cid = wf.one("INSERT INTO clients (hostname, hwid, group_id, storage_capacity, description) VALUES ('" + host
                         + "', 'hw-" + host + "', 1, 40, '') RETURNING client_id")
        var capacity = "SELECT storage_capacity FROM clients WHERE client_id = " + cid
        var steps = [
            { limits: "false", cell: "Unlimited", right: false, field: "Unlimited", readOnly: true, typed: "", stored: "40",
              after: "Unlimited" },
            { limits: "true", cell: "40.00 GiB", right: true, field: "40", readOnly: false, typed: "55", stored: "55",
              after: "55.00 GiB" }
        ]
        try {
            for (var i = 0; i < steps.length; ++i) {
                var s = steps[i]
                wf.run("UPDATE global_configuration SET value = '" + s.limits + "' WHERE param = 'clients_capacity_limits'")
                var list = wf.open("qrc:/qml/AdminingPage/Clients.qml", [])
                var cell = null
                tryVerify(function () { cell = User.rowCell(list.table, 1, host, 14); return cell !== null }, 15000)
                compare(cell.textAlias.text, s.cell, s.limits)
                compare(cell.rightAligned, s.right, s.limits)
                // Sorting and filters keep the stored figure.
                compare(String(list.table.modelApi.get(wf.rowOf(list.table, 1, host), 14)), "40")

                // The client's own page, over the list as the objects tree opens it over its page.
                wf.stack.push("qrc:/qml/ObjectsPage/ObjectProperties.qml", "", [2, cid, host])
                wf.settled()
                var field = wf.find("Storage capacity")
                compare(wf.input(field).text, s.field, s.limits)
                compare(wf.input(field).readOnly, s.readOnly)
                if (s.typed !== "")
                    wf.fill(field, s.typed)
                var before = wf.snapshot(["clients"])
                wf.toggle(wf.find("Local schedule enable"))
                wf.applyAndClose(list)
                compare(wf.changedTables(before, wf.snapshot(["clients"])), ["clients"])
                compare(String(wf.one("SELECT lsf_flag FROM clients WHERE client_id = " + cid)), String(i === 0))
                compare(String(wf.one(capacity)), s.stored, s.limits)
                // The list the editor returns to reads the stored quota.
                tryVerify(function () {
                    cell = User.rowCell(list.table, 1, host, 14)
                    return cell !== null && cell.textAlias.text === s.after
                }, 15000, s.after)
            }
        } finally {
            wf.run("UPDATE global_configuration SET value = 'false' WHERE param = 'clients_capacity_limits'")
        }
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
