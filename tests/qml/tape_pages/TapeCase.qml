import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User
import "../ServerPageTests.js" as Server
import ".."

// The test case of a tape page document, in a TapeWindow (its parent): a library of this test's own
// in the server's catalogue (device paths and volume tags carry the process id).
ServerPageCase {
    id: testCase
    // A table fills after its refresh has gone through the server and the catalogue, which a
    // loaded machine may take long for: the wait is for the rows, with room to spare.
    readonly property int refreshTimeout: 60000

    function run(statement) { return Server.rows(testCase, statement) }
    function setServiceMode(on) {
        DataWatcher.serviceModeChanged(on)
    }

    function fixture() {
        if (fx !== null)
            return fx
        var n = ("00000" + SimServer.pid).slice(-5)
        var f = { n: n, dev: "/dev/sg-t40-" + n, d0: "/dev/sg-t40d0-" + n, d1: "/dev/sg-t40d1-" + n }
        f.host = "tape-pages-" + n
        f.ms = one("INSERT INTO media_servers (hostname) VALUES ('" + f.host + "') RETURNING id")
        f.pool = "Tapes " + n
        f.poolId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + f.pool + "', 6, " + f.ms + ") RETURNING id")
        f.lib = one("INSERT INTO tape_libraries (vendor_id, model, media_server, description) VALUES ('HPE', 'MSL', " + f.ms + ", '') RETURNING lib_id")
        f.changer = one("INSERT INTO medium_changers (scsi_path, vendor_id, product_id, device, library, description, lun) VALUES ('[9:0:0:1]', 'HPE', 'MSL G3', '" + f.dev + "', " + f.lib + ", '', 'SER" + n + "') RETURNING changer_id")
        f.drive0 = one("INSERT INTO library_tape_drives (scsi_path, vendor_id, product_id, device, nst_path, library, sys_transfer_element, lun) VALUES ('[9:0:0:0]', 'HPE', 'U7', '" + f.d0 + "', '/dev/nst0', " + f.lib + ", 0, 'D0" + n + "') RETURNING lt_id")
        f.drive1 = one("INSERT INTO library_tape_drives (scsi_path, vendor_id, product_id, device, nst_path, library, sys_transfer_element, lun) VALUES ('[9:0:0:2]', 'HPE', 'U7', '" + f.d1 + "', '/dev/nst1', " + f.lib + ", 1, 'D1" + n + "') RETURNING lt_id")
        f.tags = { ready: "Q" + n + "L7", frozen: "R" + n + "L7", clean: "C" + n + "L1", exported: "E" + n + "L7", loaded: "D" + n + "L7" }
        var cart = function (tag, type, status) {
            return one("INSERT INTO tape_cartriges (type, pool, volume_tag, status) VALUES ((SELECT tt_id FROM tape_types WHERE type = '" + type + "'), " + f.poolId + ", '" + tag + "', " + status + ") RETURNING tc_id")
        }
        f.ids = { ready: cart(f.tags.ready, "LTO-7", 1), frozen: cart(f.tags.frozen, "LTO-7", 2),
                  clean: cart(f.tags.clean, "CLEAN", 1), exported: cart(f.tags.exported, "LTO-7", 4),
                  loaded: cart(f.tags.loaded, "LTO-7", 1) }
        // Slots 1-3 hold cartridges, 4 is empty, 5 is a mail slot with the exported one, 6 an empty mail slot.
        run("INSERT INTO library_slots (medium_changer, sys_slot_number, slot_type, cartrige) VALUES (" + [
                [f.changer, 1, 1, f.ids.ready], [f.changer, 2, 1, f.ids.frozen], [f.changer, 3, 1, f.ids.clean],
                [f.changer, 4, 1, "NULL"], [f.changer, 5, 2, f.ids.exported], [f.changer, 6, 2, "NULL"]]
            .map(function (r) { return r.join(", ") }).join("), (") + ")")
        run("INSERT INTO loaded_cartriges (lt_id, library, sys_transfer_element, sys_slot_number, volume_tag, current_mount_point) VALUES ("
            + f.drive0 + ", " + f.lib + ", 0, 7, '" + f.tags.loaded + "', '/mnt/ltfs/" + f.tags.loaded + "')")
        fx = f
        return f
    }
    function openSlots(f) {
        var p = page("qrc:/qml/Storages/SlotsProperties.qml", [f.lib, [f.dev], [f.d0, f.d1]])
        tryVerify(function () { return p.slots.rowCount === 6 && p.loaded.rowCount === 1 }, refreshTimeout, "slot and loaded rows")
        return p
    }
    function selectSlots(p, numbers) {
        select(p.slots, numbers.map(function (s) { return rowOf(p.slots, 0, s) }))
        p.loaded.selection.clear()
        p.updateRows()
    }

    // The toolbar button (or group button) of `item` that a preset `state` names.
    function button(item, state) {
        return User.find(item, function (o) {
            return o.state === state && (o.popup !== undefined || (o.preset !== undefined && typeof o.clicked === "function"))
        })
    }
    function inRussianSmall(body) {
        GuiConfig.setLang("Ru")
        frame.width = 800
        frame.height = 700
        try {
            body()
        } finally {
            GuiConfig.setLang("En")
            frame.width = 1200
            frame.height = 800
        }
    }
    function findAll(item, test) { return User.findAll(item, test) }

    // The shown cells of `role` in `table` (the rows a window shows are made).
    function cellsOf(table, role) {
        return findAll(table, function (o) { return o.textAlias !== undefined && o.role === role && o.visible })
    }
    function texts(cells) { return cells.map(function (c) { return c.textAlias.text }) }
}
