import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/Storages/TapeLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/ButtonPresets.js" as Presets
import "qrc:/common_gui/qml/ImageSources"
import "../UserActions.js" as User
import "../ServerPageTests.js" as Server
import "../PageTest.js" as Pages

// The tape library pages: the slot rules as tables, then the pages against the substitute server
// with a library of this test's own in the server's catalogue.
Item {
    id: top
    width: 1200
    height: 800

    readonly property string sep: ":PWD_SEPARATE:"
    // Every notice the pages raise as a dialog.
    property var dialogTexts: []
    Connections {
        target: Notifier
        function onHasWarning(msg) { top.dialogTexts = top.dialogTexts.concat([String(msg)]) }
        function onHasInfo(msg) { top.dialogTexts = top.dialogTexts.concat([String(msg)]) }
    }

    Component { id: slotsPage; Loader { anchors.fill: parent; source: "qrc:/qml/Storages/SlotsProperties.qml" } }

    ImageSources { id: realImages }
    Component { id: iconProbe; Image { sourceSize.width: 16; sourceSize.height: 16 } }

    TestCase {
        id: testCase
        name: "TapePages"
        when: windowShown

        property var fx: null
        // A table fills after its refresh has gone through the server and the catalogue, which a
        // loaded machine may take long for: the wait is for the rows, with room to spare.
        readonly property int refreshTimeout: 60000

        function server() { Pages.requirePeers(testCase, SimServer) }
        function one(statement) { return Pages.one(testCase, SimServer, statement) }
        function run(statement) { return Server.rows(testCase, statement) }
        function line(wire, args) {
            return wire + SimServer.user + sep + "******" + sep + args.join(sep)
        }
        // The request log lines since `from` that hold this test's marker.
        function sentSince(from, marker) { return Server.sentSince(from, marker) }
        function shot(name) { Server.shot(testCase, top, name) }
        function page(url, args) { return Server.page(testCase, top, url, args) }
        function setServiceMode(on) {
            DataWatcher.serviceModeChanged(on)
        }
        function rowOf(table, column, value) { return User.rowOf(table, column, value) }
        function select(table, rows) { Pages.selectRows(table, rows) }

        // ------------------------------------------------------------ the rules of the slots page
        function test_operations_data() {
            var r = function (tag, status, type, slotType) {
                return Logic.slotRow(1, slotType === undefined ? "Storage Element" : slotType, tag, type || "LTO-7", status)
            }
            var ready = r("A1", 1), frozen = r("A2", 2), suspended = r("A3", 3), exported = r("A4", 4)
            var empty = r("Empty", ""), mailEmpty = r("Empty", "", "", Logic.MAIL_SLOT)
            var mailExported = r("A5", 4, "LTO-7", Logic.MAIL_SLOT), mailReady = r("A6", 1, "LTO-7", Logic.MAIL_SLOT)
            //          move format check erase import export inventory
            return [
                { tag: "one ready slot", slots: [ready], loaded: [], on: [1, 1, 1, 1, 0, 0, 1] },
                { tag: "one empty slot", slots: [empty], loaded: [], on: [0, 1, 1, 0, 0, 0, 1] },
                { tag: "one frozen slot", slots: [frozen], loaded: [], on: [1, 1, 1, 0, 0, 0, 1] },
                { tag: "one suspended slot", slots: [suspended], loaded: [], on: [1, 1, 1, 0, 0, 0, 1] },
                { tag: "one exported slot", slots: [exported], loaded: [], on: [0, 1, 1, 0, 0, 0, 1] },
                { tag: "two slots, one frozen", slots: [ready, frozen], loaded: [], on: [0, 1, 1, 1, 0, 0, 1] },
                { tag: "one loaded tape", slots: [], loaded: [ready], on: [0, 1, 1, 1, 0, 0, 1] },
                { tag: "one frozen loaded tape", slots: [], loaded: [frozen], on: [0, 1, 1, 0, 0, 0, 1] },
                { tag: "empty mail slot", slots: [mailEmpty], loaded: [], on: [0, 1, 1, 0, 1, 0, 1] },
                { tag: "mail slot, exported", slots: [mailExported], loaded: [], on: [0, 1, 1, 0, 1, 0, 1] },
                { tag: "mail slot, ready", slots: [mailReady], loaded: [], on: [1, 1, 1, 1, 0, 1, 1] },
                { tag: "nothing selected", slots: [], loaded: [], on: [0, 0, 0, 0, 0, 0, 0] },
                { tag: "no permission", slots: [ready], loaded: [], denied: true, on: [0, 0, 0, 0, 0, 0, 0] },
            ]
        }
        // With service mode off the same selection offers only what does not need it: Format,
        // Import, Export and Inventory, not Move, Check or Erase.
        function test_operations(d) {
            var offered = function (serviceMode) {
                var e = Logic.enabledOperations({ serviceMode: serviceMode, permitted: !d.denied, slots: d.slots, loaded: d.loaded })
                return [e.move, e.format, e.check, e.erase, e.importCartridge, e.exportCartridge, e.inventory]
                    .map(function (b) { return b ? 1 : 0 })
            }
            var needsServiceMode = [1, 0, 1, 1, 0, 0, 0]
            compare(offered(true), d.on, "service mode on")
            compare(offered(false), d.on.map(function (on, i) { return needsServiceMode[i] ? 0 : on }), "service mode off")
        }

        function test_eligibility_data() {
            var r = function (tag, status, type) { return Logic.slotRow(1, "", tag, type || "LTO-7", status) }
            return [
                { tag: "ready ones all go", rows: [r("A1", 1), r("A2", 0)], op: "format", tags: ["A1", "A2"], warn: false },
                { tag: "empty slot warns", rows: [r("A1", 1), r("Empty", "")], op: "format", tags: ["A1"], warn: true },
                { tag: "cleaning cartridge warns", rows: [r("A1", 1), r("CLN1L1", 1, "CLEAN")], op: "check", tags: ["A1"], warn: true },
                { tag: "exported warns", rows: [r("A4", 4)], op: "inventory", tags: [], warn: true },
                { tag: "erase skips frozen quietly", rows: [r("A1", 1), r("A2", 2)], op: "erase", tags: ["A1"], warn: false },
                { tag: "erase skips suspended quietly", rows: [r("A3", 3)], op: "erase", tags: [], warn: false },
                { tag: "erase with a cleaning cartridge warns", rows: [r("A2", 2), r("C1", 1, "CLEAN")], op: "erase", tags: [], warn: true },
                { tag: "format keeps frozen", rows: [r("A2", 2)], op: "format", tags: ["A2"], warn: false },
            ]
        }
        function test_eligibility(d) {
            var p = Logic.eligibleTags(d.rows, d.op)
            compare(p.tags, d.tags)
            compare(p.warn, d.warn)
        }

        function test_listing() {
            var reply = [[1, ["[3:0:0:1]", "mediumx", "HPE", "MSL", "J5AW", "-", "/dev/sg3", "SER1"]],
                         [3, ["SER1", "[3:0:0:0]", "tape", "HPE", "U7", "J5AW", "/dev/st0", "/dev/sg2", "D0", "0",
                              "SER1", "[3:0:0:2]", "tape", "HPE", "U7", "J5AW", "/dev/st3", "/dev/sg4", "D1", "1",
                              "OTHER", "[4:0:0:0]", "tape", "HPE", "U7", "J5AW", "/dev/st9", "/dev/sg9", "D9", "0"]]]
            var nst = function (p) { return p.replace("/dev/st", "/dev/nst") }
            var changers = Logic.changerRows(reply)
            compare(changers.length, 1)
            compare([changers[0].id, changers[0].sgPath, changers[0].serial], [1, "/dev/sg3", "SER1"])
            var auto = Logic.drivesOfChanger(Logic.driveRows(reply, false, nst), "SER1")
            compare(auto.map(function (d) { return d.element + " " + d.devicePath }), ["0 /dev/nst0", "1 /dev/nst3"])
            // Manual mode takes the element from the device path: /dev/st3 is element 3.
            var manual = Logic.driveRows(reply, true, nst)
            compare(manual[1].element, "3")
            compare(Logic.drivesOfChanger(manual, "robot_serial_number0").length, 3)
            compare(Logic.drivesNotPresent(manual, ["D0", "D9"]).map(function (d) { return d.serial }), ["D1"])
            compare(Logic.driveValues(auto[1], "7"), ["[3:0:0:2]", "HPE", "U7", "/dev/sg4", "/dev/nst3", 1, "7", 1, "D1"])
            compare(Logic.changerValues(changers[0]), ["[3:0:0:1]", "HPE", "MSL", "/dev/sg3", 0, "", "SER1"])
            compare(Logic.driveCount(reply), 3)
            compare(Logic.changerRows(undefined), [])
        }

        function test_poolCheck_data() {
            return [
                { tag: "no libraries", rows: [], type: 6, kind: "none" },
                { tag: "a library of the same type", rows: [{ type: 6, lib: 3 }, { type: 2, lib: 4 }, { type: 6, lib: 3 }], type: 6,
                  kind: "inform", ids: ["3"] },
                { tag: "only libraries of the other type", rows: [{ type: 2, lib: 4 }], type: 6, kind: "ask" },
            ]
        }
        function test_poolCheck(d) {
            var c = Logic.poolCheck(d.rows, d.type)
            compare(c.kind, d.kind)
            if (d.ids)
                compare(c.ids, d.ids)
            compare(Logic.poolKind(2, false) + " " + Logic.poolKind(6, false) + " " + Logic.poolKind(6, true), "LTFS native LTFS")
        }

        // ------------------------------------------------------------ pages on the server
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

        // Once a table of the slots page has its rows, its busy indicator no longer covers them,
        // also after the robot is chosen again.
        function test_busyIndicatorGoesOnceRowsAreIn() {
            server()
            var f = fixture()
            var p = openSlots(f)
            var busyOf = function (table) {
                for (var i = 0; i < table.children.length; ++i)
                    if (table.children[i].percentOn !== undefined)
                        return table.children[i]
                return null
            }
            var tables = [p.slots, p.loaded]
            verify(tables.every(function (t) { return busyOf(t) !== null }))
            tryVerify(function () { return tables.every(function (t) { return !busyOf(t).running }) }, 15000,
                      "the busy indicators stop over loaded rows")
            p.chooseRobot(f.dev)
            tryVerify(function () { return p.slots.rowCount === 6 && !busyOf(p.slots).running }, refreshTimeout)
        }

        // Every operation the slots page offers, one after another: the requests in order, with
        // their arguments, only for the eligible cartridges; the server's task rows follow them.
        function test_slotOperationsSendRequests() {
            server()
            var f = fixture()
            var p = openSlots(f)
            setServiceMode(true)
            compare(p.changerDevice, f.dev)
            shot("slots-page")
            var from = SimServer.requests().length
            var expected = []
            var lib = String(f.lib), t = f.tags

            // Format over ready, frozen, cleaning and empty slots: the last two are left out.
            selectSlots(p, [1, 2, 3, 4])
            p.format()
            verify(p.dialog.opened || p.dialog.visible)
            p.dialog.accept()
            expected.push(line("FORMAT CARTRIGE:", [lib, f.dev, t.ready]), line("FORMAT CARTRIGE:", [lib, f.dev, t.frozen]))
            // Check of one slot.
            selectSlots(p, [1])
            p.check()
            p.dialog.accept()
            expected.push(line("LTFSCK CARTRIGE:", [lib, f.dev, t.ready]))
            // Long erase of ready and frozen: the frozen one is skipped.
            selectSlots(p, [1, 2])
            p.erase()
            p.longErase.checked = true
            p.eraseDialog.accept()
            expected.push(line("ERASE CARTRIGE:LONG" + sep, [lib, f.dev, t.ready]))
            // Erase of the loaded tape (short).
            p.slots.selection.clear()
            select(p.loaded, [0])
            p.updateRows()
            p.erase()
            p.eraseDialog.accept()
            expected.push(line("ERASE CARTRIGE:SHORT" + sep, [lib, f.dev, t.loaded]))
            // Move slot 1 into the first empty slot (4).
            selectSlots(p, [1])
            p.move()
            compare(p.targetSlot.model, ["4", "6"])
            p.moveDialog.accept()
            expected.push(line("MOVE CARTRIGE TO SLOT:", [lib, f.dev, t.ready, "4"]))
            // Import into the empty mail slot, export of an exported one is not offered.
            selectSlots(p, [6])
            p.importCartridge()
            compare(p.importPool.model, [f.pool])
            p.importDialog.accept()
            expected.push(line("IMPORT CARTRIGE:", [lib, f.dev, "6", f.pool]))
            selectSlots(p, [5])
            verify(!p.enabled_.exportCartridge)
            verify(p.enabled_.importCartridge)
            // Inventory of slots 1 to 3 with non-critical errors ignored: the cleaning one is left out.
            selectSlots(p, [1, 2, 3])
            p.inventory()
            p.ignoreErrors.checked = true
            p.inventoryDialog.accept()
            expected.push(line("CREATE SERVICE TASK:", ["10", "true", t.ready, t.frozen]))

            compare(sentSince(from, f.n), expected)
            compare(one("SELECT string_agg(type::text, ',' ORDER BY id) FROM tl_task_queue WHERE cartrige = " + f.ids.ready),
                    "1,2,3,7,10")
            compare(one("SELECT string_agg(type::text, ',' ORDER BY id) FROM tl_task_queue WHERE cartrige = " + f.ids.frozen),
                    "1,10")
            compare(one("SELECT count(*) FROM tl_task_queue WHERE type = 6 AND argument = '6 " + f.pool + "'"), "1")
            setServiceMode(false)
        }

        // A move the server refuses leaves the slot table as it was.
        function test_refusedMoveKeepsTheTable() {
            server()
            var f = fixture()
            var p = openSlots(f)
            setServiceMode(true)
            SimServer.reply("MOVE CARTRIGE TO SLOT:" + SimServer.user + sep + SimServer.password + sep + f.lib + sep + f.dev
                            + sep + f.tags.frozen,
                            "TAPE LIBRARY SERVICE TASK WAS DECLINED", "", null)
            var before = []
            for (var i = 0; i < p.slots.rowCount; ++i)
                before.push(p.slots.modelApi.get(i, 0) + ":" + p.slots.modelApi.get(i, 2))
            selectSlots(p, [2])
            p.move()
            p.moveDialog.accept()
            wait(Math.max(50, p.loaded.timerInterval / 3 + 200))
            var after = []
            for (var j = 0; j < p.slots.rowCount; ++j)
                after.push(p.slots.modelApi.get(j, 0) + ":" + p.slots.modelApi.get(j, 2))
            compare(after, before)
            setServiceMode(false)
        }

        // The toolbar button (or group button) of `item` that a preset `state` names.
        function button(item, state) {
            return User.find(item, function (o) {
                return o.state === state && (o.popup !== undefined || (o.preset !== undefined && typeof o.clicked === "function"))
            })
        }

        // The server moves the cartridge in a task after the request: the slot table follows
        // until it shows the cartridge in its new slot, without the user refreshing it.
        function test_movedCartridgeShowsInItsNewSlot() {
            server()
            var f = fixture()
            var p = openSlots(f)
            setServiceMode(true)
            var tagAt = function (slot) {
                var row = rowOf(p.slots, 0, slot)
                return row < 0 ? "" : String(p.slots.modelApi.get(row, 2))
            }
            // The fixture is shared: the move's task goes again at the end.
            var lastTask = one("SELECT coalesce(max(id), 0) FROM tl_task_queue")
            selectSlots(p, [1])
            User.click(testCase, button(p, "MoveButton"))
            tryVerify(function () { return p.moveDialog.visible })
            compare(p.targetSlot.currentText, "4")
            User.click(testCase, p.moveDialog.okButton)
            // The table was read again once after the request, before the task ran.
            tryVerify(function () { return p.pendingMove !== null && p.pendingMove.left < 40 }, refreshTimeout)
            compare(tagAt(1), f.tags.ready)
            var swap = function (from, to) {
                run("UPDATE library_slots SET cartrige = CASE sys_slot_number WHEN " + from + " THEN NULL ELSE " + f.ids.ready
                    + " END WHERE medium_changer = " + f.changer + " AND sys_slot_number IN (" + from + ", " + to + ")")
            }
            swap(1, 4)
            tryVerify(function () { return tagAt(4) === f.tags.ready && tagAt(1) === "Empty" }, refreshTimeout,
                      "slot 1: " + tagAt(1) + ", slot 4: " + tagAt(4))
            tryCompare(p, "pendingMove", null)
            swap(4, 1)
            run("DELETE FROM tl_task_queue WHERE id > " + lastTask)
            setServiceMode(false)
        }

        // Outside service mode the pages offer what the tape tables allow without it, and those
        // actions reach the server: Format, Import, Export and Inventory on the slots page, Sync on
        // the library page, "Change status" on the cartridges page. Move, Check, Erase, the library
        // and drive changes and the cartridge Add, Edit and Delete are withheld and send nothing.
        function test_serviceModeGatesWhatTheTablesSay() {
            server()
            var f = fixture()
            setServiceMode(false)
            var from = SimServer.requests().length
            var p = openSlots(f)
            verify(p.serviceNotice.visible)
            // The loaded tape, clicked: Format and Inventory are offered, Check and Erase are not.
            User.clickRow(testCase, p.loaded, 0)
            tryVerify(function () { return p.loadedRows.length === 1 && p.slotRows.length === 0 })
            compare([p.enabled_.format, p.enabled_.inventory, p.enabled_.check, p.enabled_.erase], [true, true, false, false])
            compare([button(p, "FormatButton").enabled, button(p, "CheckButton").enabled, button(p, "EraseButton").enabled],
                    [true, false, false])
            User.click(testCase, button(p, "FormatButton"))
            tryVerify(function () { return p.dialog.visible })
            User.click(testCase, p.dialog.okButton)
            User.clickRow(testCase, p.loaded, 0)
            tryVerify(function () { return p.loadedRows.length === 1 })
            User.chooseInGroup(testCase, button(p, "CartridgesOperationsButton"), "Inventory")
            tryVerify(function () { return p.inventoryDialog.visible })
            User.click(testCase, p.inventoryDialog.okButton)
            // A ready cartridge in a slot: no Move, Check or Erase, and asking for them opens nothing.
            tryVerify(function () { return !p.dialog.visible && !p.inventoryDialog.visible })
            selectSlots(p, [1])
            compare([p.enabled_.move, p.enabled_.check, p.enabled_.erase, p.enabled_.format], [false, false, false, true])
            p.move(); p.check(); p.erase()
            verify(!p.dialog.visible && !p.moveDialog.visible && !p.eraseDialog.visible)
            // The empty mail slot takes an import; the question is declined here.
            selectSlots(p, [6])
            verify(p.enabled_.importCartridge)
            User.chooseInGroup(testCase, button(p, "CartridgesOperationsButton"), "Import")
            tryVerify(function () { return p.importDialog.visible })
            User.click(testCase, p.importDialog.cancelButton)
            p.destroy()
            wait(0)

            var libs = page("qrc:/qml/Storages/TapeLibrariesTableView.qml", [])
            tryVerify(function () { return rowOf(libs.libraries, 0, f.lib) >= 0 }, refreshTimeout, "library row")
            select(libs.libraries, [rowOf(libs.libraries, 0, f.lib)])
            libs.selectLibrary()
            tryVerify(function () { return libs.changers.rowCount === 1 && libs.drives.rowCount === 2 }, refreshTimeout)
            tryVerify(function () { return libs.canWorkWithSlots }, 5000, "reading stays open")
            select(libs.changers, [0])
            select(libs.drives, [0])
            compare([libs.canSync, libs.canAddLib, libs.canDeleteLib, libs.canEditChanger, libs.canAddDrive,
                     libs.canDeleteDrive, libs.canClean, libs.canEditDrive], [true, false, false, false, false, false, false, false])
            User.click(testCase, button(libs, "SyncTapeLib"))
            libs.deleteLibrary(); libs.clean(); libs.addDrive()
            verify(!libs.dialog.visible)
            // The libraries and cartridges tables share the shell's one "Model", as the pages in a stack do.
            libs.destroy()
            wait(0)

            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            tryVerify(function () { return carts.table.rowCount === 5 }, refreshTimeout)
            select(carts.table, [rowOf(carts.table, 7, f.tags.loaded)])
            compare([carts.canChangeStatus, carts.canAdd, carts.canEdit, carts.canDelete], [true, false, false, false])
            User.chooseInGroup(testCase, button(carts, "ChangeStatusButton"), "Freeze")
            tryVerify(function () { return carts.dialog.visible })
            User.click(testCase, carts.dialog.okButton)
            tryVerify(function () { return !carts.dialog.visible })
            carts.deleteCartridges()
            verify(!carts.dialog.visible)

            compare(sentSince(from, f.n), [line("FORMAT CARTRIGE:", [String(f.lib), f.dev, f.tags.loaded]),
                                           line("CREATE SERVICE TASK:", ["10", "false", f.tags.loaded]),
                                           line("SYNC TAPE LIBRARY:", [String(f.lib), f.dev]),
                                           line("KSM MSG FREEZE TAPE LIBRARY CARTRIDGE:", [f.tags.loaded])])
            var later = SimServer.requests().slice(from)
            for (var w of [line("DELETE TAPE LIBRARY:", [String(f.lib)]), line("CLEAN TAPE DRIVE:", [String(f.drive0)]),
                           line("KSM MSG REMOVE TAPE CARTRIDGES:", [String(f.ids.loaded)])])
                verify(later.indexOf(w) === -1, w)
            run("UPDATE tape_cartriges SET status = 1 WHERE tc_id = " + f.ids.loaded) // as the other cases expect

            // Turned on, the cartridge changes are offered too.
            setServiceMode(true)
            verify(carts.canChangeStatus && carts.canDelete && carts.canEdit && carts.canAdd)
            setServiceMode(false)
        }

        // The cartridge page's status menu names each entry's icon by a button preset whose image
        // exists among the manager's own icons (this test's image map is a stand-in without files).
        function test_cartridgeStatusMenuIcons() {
            server()
            var f = fixture()
            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            setServiceMode(true)
            tryVerify(function () { return carts.table.rowCount === 5 }, refreshTimeout)
            select(carts.table, [0])
            var find = function (item) {
                if (item.state === "ChangeStatusButton" && item.popup !== undefined)
                    return item
                for (var i = 0; i < item.children.length; ++i) {
                    var got = find(item.children[i])
                    if (got)
                        return got
                }
                return null
            }
            var group = find(carts)
            verify(group !== null)
            tryVerify(function () { return group.enabled && group.visible })
            waitForRendering(group)
            mouseClick(group.button)
            tryCompare(group.popup, "opened", true)
            var rows = []
            for (var r = 0; r < group.popup.contentItem.children.length; ++r)
                if (group.popup.contentItem.children[r].action !== undefined)
                    rows.push(group.popup.contentItem.children[r])
            compare(rows.map(function (row) { return row.action[0] }), ["Freeze", "Unfreeze", "Suspend", "Unsuspend"])
            for (var i = 0; i < rows.length; ++i) {
                var preset = Presets.labelledPreset(rows[i].action[1])
                verify(preset !== null, rows[i].action[1])
                var image = createTemporaryObject(iconProbe, top, { source: realImages[preset.icon] })
                tryCompare(image, "status", Image.Ready)
            }
            group.popup.close()
            setServiceMode(false)
        }

        // Capacities read in the common size texts, as every size does, on the right.
        function test_cartridgeCapacitiesInSizeTexts() {
            server()
            var f = fixture()
            run("UPDATE tape_cartriges SET free_capacity = 1610612736 WHERE tc_id = " + f.ids.frozen)
            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            tryVerify(function () { return carts.table.rowCount === 5 }, refreshTimeout)
            var cells = []
            var walk = function (item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var c = item.children[i]
                    if (c.textAlias !== undefined && c.role === 5 && c.textAlias.text === "1.50 GiB")
                        cells.push(c)
                    walk(c)
                }
            }
            tryVerify(function () { cells = []; walk(carts.table); return cells.length === 1 }, 5000)
            verify(cells[0].rightAligned)
            run("UPDATE tape_cartriges SET free_capacity = 0 WHERE tc_id = " + f.ids.frozen)
        }

        // The library page's own requests and the cartridge page's status changes and deletion.
        function test_libraryAndCartridgeRequests() {
            server()
            var f = fixture()
            setServiceMode(true)
            var from = SimServer.requests().length
            var libs = page("qrc:/qml/Storages/TapeLibrariesTableView.qml", [])
            setServiceMode(true)
            tryVerify(function () { return rowOf(libs.libraries, 0, f.lib) >= 0 }, refreshTimeout)
            select(libs.libraries, [rowOf(libs.libraries, 0, f.lib)])
            libs.selectLibrary()
            tryVerify(function () { return libs.changers.rowCount === 1 && libs.drives.rowCount === 2 }, refreshTimeout)
            shot("libraries-page")
            select(libs.changers, [0])
            libs.sync()
            select(libs.drives, [rowOf(libs.drives, 0, f.drive1)])
            libs.clean()
            libs.dialog.accept()
            // The media server lists the demo changer's two drives and the library has two: nothing to add.
            var seted = []
            libs.seted.connect(function (url, title, args) { seted.push([url, args]) })
            libs.addDrive()
            compare(seted.length, 0)
            libs.destroy()
            wait(0)

            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            setServiceMode(true)
            tryVerify(function () { return carts.table.rowCount === 5 }, refreshTimeout)
            shot("cartridges-page")
            select(carts.table, [rowOf(carts.table, 7, f.tags.frozen)])
            carts.changeStatus(308, "Unfreeze")
            verify(carts.dialog.message.indexOf("Some backups could be deleted.") !== -1)
            carts.dialog.accept()

            compare(sentSince(from, f.n), [line("SYNC TAPE LIBRARY:", [String(f.lib), f.dev]),
                                           line("GET MEDIA_SERVER EXT LSSCSI:", [f.ms, f.dev]),
                                           line("KSM MSG UNFREEZE TAPE LIBRARY CARTRIDGE:", [f.tags.frozen])])
            verify(SimServer.requests().slice(from).indexOf(line("CLEAN TAPE DRIVE:", [String(f.drive1)])) !== -1)
            compare(one("SELECT status FROM tape_cartriges WHERE tc_id = " + f.ids.frozen), "1")
            run("UPDATE tape_cartriges SET status = 2 WHERE tc_id = " + f.ids.frozen) // as the other cases expect
            setServiceMode(false)
        }

        // A library added from the page against the fixture changer status; a scripted failure of
        // the changer status leaves nothing behind.
        function test_addLibrary() {
            server()
            setServiceMode(true)
            var n = ("00000" + SimServer.pid).slice(-5)
            var hosts = ["tape-add-" + n, "tape-fail-" + n]
            var ms = [], pools = []
            for (var i = 0; i < 2; ++i) {
                ms.push(one("INSERT INTO media_servers (hostname) VALUES ('" + hosts[i] + "') RETURNING id"))
                pools.push("Add " + i + " " + n)
                run("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + pools[i] + "', 6, " + ms[i] + ")")
            }
            SimServer.reply("GET MTX STATUS:" + SimServer.user + sep + SimServer.password + sep + ms[1] + sep,
                            "TAPE LIBRARY SYNC MTX STATUS IS EMPTY", "", null)

            for (var k = 0; k < 2; ++k) {
                var p = page("qrc:/qml/Storages/TapeLibrariesProperties.qml", [])
                var closed = false
                p.closed.connect(function () { closed = true })
                verify(p.mediaServer.model.indexOf(hosts[k]) !== -1)
                p.mediaServer.setCurrentText(hosts[k])
                p.chooseMediaServer(hosts[k])
                compare(p.pool.model, [pools[k]])
                compare(p.changerTable.rows.length, 1)
                p.chooseChanger(0)
                compare(p.slotCount.text, k === 0 ? "8" : "")
                compare(p.mailSlots.text, k === 0 ? "8" : "")
                compare(p.driveTable.rows.length, 2)
                tryCompare(p.driveTable, "rowCount", 2)
                tryCompare(p.changerTable, "rowCount", 1)
                p.changerTable.selection.select(0, 0)
                p.driveTable.selection.select(0, 1)
                verify(p.canApply)
                if (k === 0)
                    shot("library-addition-page")
                p.apply()
                compare(closed, k === 0)
                verify(!p.busy)
            }
            compare(one("SELECT count(*) FROM library_slots s JOIN medium_changers c ON c.changer_id = s.medium_changer "
                        + "JOIN tape_libraries l ON l.lib_id = c.library WHERE l.media_server = " + ms[0]), "8")
            compare(one("SELECT count(*) FROM library_tape_drives d JOIN tape_libraries l ON l.lib_id = d.library WHERE l.media_server = " + ms[0]), "2")
            compare(one("SELECT count(*) FROM library_slots s JOIN medium_changers c ON c.changer_id = s.medium_changer "
                        + "JOIN tape_libraries l ON l.lib_id = c.library WHERE l.media_server = " + ms[0] + " AND s.slot_type = 2"), "1")
            compare(one("SELECT count(*) FROM tape_libraries WHERE media_server = " + ms[1]), "0")
            var log = SimServer.requests()
            verify(log.indexOf(line("GET MEDIA_SERVER EXT LSSCSI:", [ms[0]])) !== -1)
            verify(log.indexOf(line("GET MTX STATUS:", [ms[0], "/dev/sg3"])) !== -1)
            setServiceMode(false)
        }
        // ------------------------------------------------------------ how the cells read
        // The shown cells of `role` in `table` (the rows a window shows are made).
        function cellsOf(table, role) {
            return findAll(table, function (o) { return o.textAlias !== undefined && o.role === role && o.visible })
        }
        function texts(cells) { return cells.map(function (c) { return c.textAlias.text }) }

        // One look per column: statuses are pills whatever the status, the used amount a plain size
        // on the right, a cleaning cartridge's type a word. Service mode off is a line on the page,
        // never a dialog, and goes when the mode comes on.
        function test_cartridgeCellsReadable() {
            server()
            var f = fixture()
            top.dialogTexts = []
            setServiceMode(false)
            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            tryVerify(function () { return carts.table.rowCount === 5 }, refreshTimeout)
            tryVerify(function () { return cellsOf(carts.table, 3).length === 5 }, 5000, "status cells")
            compare(texts(cellsOf(carts.table, 1)).sort(), ["Cleaning", "LTO-7", "LTO-7", "LTO-7", "LTO-7"])
            var statuses = cellsOf(carts.table, 3)
            compare(texts(statuses).sort(), ["Exported", "Frozen", "Ready", "Ready", "Ready"])
            statuses.forEach(function (c) { verify(c.keptWhole, c.textAlias.text + " is a pill") })
            cellsOf(carts.table, 6).forEach(function (c) {
                verify(!c.keptWhole && c.rightAligned, c.textAlias.text + " is a plain size on the right")
            })
            // The coloured mark beside a used amount says what it stands for where the user points:
            // the share of the type's space in use; a cleaning cartridge has neither mark nor share.
            var shares = [[f.tags.ready, "25 % of the cartridge's space is in use"], [f.tags.clean, ""]]
            run("UPDATE tape_cartriges SET free_capacity = 4500000000000 WHERE tc_id = " + f.ids.ready)
            try {
                carts.table.updateModel()
                shares.forEach(function (s) {
                    var used = null
                    tryVerify(function () {
                        used = User.rowCell(carts.table, 7, s[0], 6)
                        return used !== null && (s[1] === "" || used.usageTip !== "")
                    }, refreshTimeout, "the used amount of " + s[0])
                    waitForRendering(used)
                    // Over the cell and along it, as a pointer comes to rest there.
                    mouseMove(used, used.width / 2 - 4, used.height / 2)
                    mouseMove(used, used.width / 2, used.height / 2)
                    if (s[1] === "") {
                        compare(used.usageTip, "")
                        return
                    }
                    tryVerify(function () {
                        return findAll(used, function (o) { return o.item !== undefined && o.item !== null && o.active })
                            .some(function (l) { return l.item.data[0].visible && String(l.item.data[0].text) === s[1] })
                    }, 5000, s[1])
                })
                mouseMove(carts, 1, 1)
            } finally {
                run("UPDATE tape_cartriges SET free_capacity = 0 WHERE tc_id = " + f.ids.ready)
            }
            waitForRendering(carts)
            verify(carts.serviceNotice.visible)
            compare(top.dialogTexts, [])
            setServiceMode(true)
            verify(!carts.serviceNotice.visible)
            // The cartridge's page names the type too, and keeps the stored one to send.
            var e = page("qrc:/qml/Storages/TapeCartridgesProperties.qml", ["edit", [f.ids.clean]])
            compare([e.type.field.text, e.type.currentText], ["Cleaning", "CLEAN"])
            setServiceMode(false)
            compare(top.dialogTexts, [])
        }

        // On the slots page too: statuses of both tables as pills, an empty slot's "Empty" as text
        // beside the volume tags, the cleaning cartridge by name; service mode off is a line.
        function test_slotCellsReadable() {
            server()
            var f = fixture()
            top.dialogTexts = []
            setServiceMode(false)
            var p = openSlots(f)
            tryVerify(function () { return cellsOf(p.slots, 4).length === 6 }, 5000, "slot status cells")
            var statuses = cellsOf(p.slots, 4).concat(cellsOf(p.loaded, 4)).filter(function (c) { return c.textAlias.text !== "" })
            compare(texts(statuses).sort(), ["Exported", "Frozen", "Ready", "Ready", "Ready"])
            statuses.forEach(function (c) { verify(c.keptWhole, c.textAlias.text + " is a pill") })
            // An empty slot's status is no pill at all, not an empty one.
            compare(cellsOf(p.slots, 4).filter(function (c) { return c.textAlias.text === "" && !c.keptWhole }).length, 2)
            cellsOf(p.slots, 2).forEach(function (c) { verify(!c.keptWhole, c.textAlias.text + " is plain text") })
            compare(texts(cellsOf(p.slots, 3)).filter(function (t) { return t !== "" && t !== "LTO-7" }), ["Cleaning"])
            verify(p.serviceNotice.visible)
            compare(top.dialogTexts, [])
            // The stored type still decides: a cleaning cartridge is left out of a format.
            setServiceMode(true)
            verify(!p.serviceNotice.visible)
            selectSlots(p, [3])
            compare(Logic.eligibleTags(p.slotRows, "format").tags, [])
            setServiceMode(false)
        }

        // The drive addition page: the device type in words, every value whole, each cell's text under its header's,
        // a hint while no drive is chosen; a click on a drive and on Apply add it to the library.
        function test_addDrivePage() {
            server()
            var f = fixture()
            var serial = "DN" + f.n
            var listing = [2, [f.changer, "[9:0:0:0]", "tape", "HPE", "U7", "J5AW", "/dev/st0", f.d0, "D0" + f.n, "0",
                               f.changer, "[9:0:0:5]", "tape", "HPE", "Ultrium 7-SCSI", "J5AW", "/dev/st5", "/dev/sg-new-" + f.n, serial, "5"]]
            var p = page("qrc:/qml/Storages/TapeDrivesProperties.qml", [f.lib, ["D0" + f.n], listing])
            var t = p.driveTable
            tryCompare(t, "rowCount", 1)
            waitForRendering(t)
            var cells = []
            tryVerify(function () { cells = findAll(t, function (o) { return o.textAlias !== undefined && o.visible }); return cells.length === 9 })
            compare(cells.filter(function (c) { return c.textAlias.text === "Tape drive" }).length, 1)
            verify(cells.every(function (c) { return c.textAlias.text !== "tape" }))
            verify(cells.every(function (c) { return !c.textAlias.truncated }), "every value whole")
            // Its scroll bars are the theme's, not the platform's near-white strip.
            verify(findAll(t, function (o) { return o.part === "track" }).length > 0, "themed scroll bar parts")
            var headers = findAll(t, function (o) { return o.text === "SCSI path" && o.elide !== undefined && o.visible })
            var first = cells.filter(function (c) { return c.textAlias.text === "[9:0:0:5]" })[0]
            compare(headers.length, 1)
            verify(Math.abs(headers[0].mapToItem(t, 0, 0).x - first.textAlias.mapToItem(t, 0, 0).x) <= 1,
                   "header text at " + headers[0].mapToItem(t, 0, 0).x + ", cell text at " + first.textAlias.mapToItem(t, 0, 0).x)
            // The non-rewinding path stands under "NST device path", the SG path under its own title.
            var under = function (title, text) {
                var h = findAll(t, function (o) { return o.text === title && o.elide !== undefined && o.visible })
                var c = cells.filter(function (c) { return c.textAlias.text === text })
                return h.length === 1 && c.length === 1
                        && Math.abs(h[0].mapToItem(t, 0, 0).x - c[0].textAlias.mapToItem(t, 0, 0).x) <= 1
            }
            verify(under("NST device path", "/dev/nst5"), "NST device path over /dev/nst5")
            verify(under("SG Device path", "/dev/sg-new-" + f.n), "SG Device path over the SG path")
            // On a narrower page the table scrolls sideways rather than cut its values to their
            // first letters, and nothing else is out of place; back on the wide page it fits again.
            p.width = 700
            var besides = function () {
                return User.layoutFaults(t).filter(function (f) { return f.indexOf("sideways:") !== 0 })
            }
            tryVerify(function () { return t.__horizontalScrollBar.visible && besides().length === 0 }, 5000, besides().join("\n"))
            verify(cells.every(function (c) { return !c.textAlias.truncated }), "every value whole while it scrolls")
            p.width = top.width
            tryVerify(function () { return User.layoutFaults(t).length === 0 }, 5000, User.layoutFaults(t).join("\n"))
            verify(cells.every(function (c) { return !c.textAlias.truncated }), "whole again")
            waitForRendering(t)
            verify(p.pickHint.visible && !p.applyEnabled)
            mouseClick(first)
            tryVerify(function () { return t.selectedCount === 1 })
            verify(!p.pickHint.visible && p.applyEnabled)
            var before = one("SELECT count(*) FROM library_tape_drives WHERE library = " + f.lib)
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            compare(one("SELECT count(*) FROM library_tape_drives WHERE library = " + f.lib), String(Number(before) + 1))
            compare(one("SELECT nst_path || ' ' || sys_transfer_element FROM library_tape_drives WHERE lun = '" + serial + "'"),
                    "/dev/nst5 5")
            run("DELETE FROM library_tape_drives WHERE lun = '" + serial + "'") // as the other cases expect
        }

        // Adding a cartridge in Russian: the user picks the type by its word ("Чистящий"), and the
        // server stores the catalogue's type, CLEAN.
        function test_addCleaningCartridgeInRussian() {
            server()
            var f = fixture()
            var tag = "N" + f.n + "L1"
            compare(one("SELECT count(*) FROM tape_cartriges WHERE volume_tag = '" + tag + "'"), "0")
            // The page offers the pools of media servers that are clients too.
            var mac = "02:00:00:" + f.n.slice(0, 2) + ":" + f.n.slice(2, 4) + ":0" + f.n.slice(4)
            run("UPDATE media_servers SET mac = '" + mac + "' WHERE id = " + f.ms)
            var client = one("INSERT INTO clients (hostname, hwid, group_id, mac) VALUES ('" + f.host + "', '" + f.host
                             + "-cart', 1, '" + mac + "') RETURNING client_id")
            setServiceMode(true)
            try {
                inRussianSmall(function () {
                    var p = page("qrc:/qml/Storages/TapeCartridgesProperties.qml", ["add"])
                    waitForRendering(p)
                    User.typeInto(testCase, p.volumeTag.textField, tag)
                    User.pick(testCase, p.pool, f.pool)
                    User.pick(testCase, p.type, "Чистящий")
                    waitForRendering(p.applyButtonItem)
                    mouseClick(p.applyButtonItem)
                })
                var stored = "SELECT t.type FROM tape_cartriges c JOIN tape_types t ON t.tt_id = c.type WHERE c.volume_tag = '" + tag + "'"
                tryVerify(function () { return one("SELECT count(*) FROM tape_cartriges WHERE volume_tag = '" + tag + "'") === "1" },
                          10000, "the cartridge is added")
                compare(one(stored), "CLEAN")
            } finally {
                run("DELETE FROM tape_cartriges WHERE volume_tag = '" + tag + "'")
                run("DELETE FROM clients WHERE client_id = " + client)
                setServiceMode(false)
            }
        }

            // ------------------------------------------------------------ in Russian at 800x700
        function inRussianSmall(body) {
            GuiConfig.setLang("Ru")
            top.width = 800
            top.height = 700
            try {
                body()
            } finally {
                GuiConfig.setLang("En")
                top.width = 1200
                top.height = 800
            }
        }
        function findAll(item, test, out) {
            out = out || []
            if (test(item))
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, out)
            return out
        }

        // An empty slot reads translated; clicking it, the page still knows it as empty by the
        // stored value and offers nothing that needs a cartridge.
        function test_emptySlotShownTranslated() {
            server()
            var f = fixture()
            inRussianSmall(function () {
                var p = openSlots(f)
                setServiceMode(true)
                var row = rowOf(p.slots, 0, 4)
                compare(String(p.slots.modelApi.get(row, 2)), "Empty")
                var cells = function (role, text) {
                    return findAll(p.slots, function (o) {
                        return o.textAlias !== undefined && o.role === role && o.visible && o.textAlias.text === text
                    })
                }
                // Slots 4 and 6 are empty.
                tryVerify(function () { return cells(2, "Пусто").length === 2 }, 5000, "empty slots read translated")
                compare(cells(2, "Empty").length, 0)
                var slot4 = cells(0, "4")[0]
                waitForRendering(slot4)
                mouseClick(slot4)
                tryVerify(function () { return p.slots.selection.contains(row) })
                verify(!p.enabled_.move && !p.enabled_.erase, "an empty slot has nothing to move or erase")
                verify(p.enabled_.format, "but may be formatted")
                compare(cells(2, f.tags.ready).length, 1, "volume tags as they are")
                setServiceMode(false)
            })
        }

        // The robot and drive boxes give their labels the room they need: in Russian in a small
        // window "Ленточный привод:" stays on one line beside its box, at 1200 too.
        function test_deviceLabelsOnOneLine() {
            server()
            var f = fixture()
            inRussianSmall(function () {
                var p = openSlots(f)
                var labels = findAll(p, function (o) { return o.textWidth !== undefined && o.rowHeight !== undefined && o.visible
                                                              && (o.text === "Робот:" || o.text === "Ленточный привод:") })
                compare(labels.length, 2)
                var check = function () {
                    return labels.every(function (l) {
                        return l.rowHeight === GuiConfig.style.itemHeight
                                && l.width - l.leftMargin - GuiConfig.style.itemSpacing >= l.textWidth
                    })
                }
                tryVerify(check, 5000, "labels on one line at 800")
                p.width = 1200
                tryVerify(check, 5000, "labels on one line at 1200")
            })
        }

        // The library form sits clear of the page's scrollbar, and each table's heading sits
        // above its table, in Russian in a small window.
        function test_libraryFormClearOfTheScrollbar() {
            server()
            inRussianSmall(function () {
                var p = page("qrc:/qml/Storages/TapeLibrariesProperties.qml", [])
                var scroll = findAll(p, function (o) { return o.flickableItem !== undefined && o.viewport !== undefined })[0]
                verify(scroll !== undefined)
                waitForRendering(p)
                tryVerify(function () { return scroll.flickableItem.contentHeight > scroll.viewport.height }, 5000,
                          "the page is taller than the window")
                tryCompare(scroll.__verticalScrollBar, "visible", true)
                var fields = [p.mediaServer, p.pool, p.vendor, p.model, p.slotCount, p.mailSlots, p.description]
                tryVerify(function () {
                    return fields.every(function (f) {
                        return f.mapToItem(scroll.viewport, f.width, 0).x <= scroll.viewport.width
                    })
                }, 5000, "every field ends left of the scrollbar")
                var group = p.formGroup.mapToItem(scroll.viewport, 0, 0)
                verify(group.x >= 0 && group.x + p.formGroup.width <= scroll.viewport.width, "the group too")
                var headings = findAll(p, function (o) { return o.title !== undefined && o.buttons !== undefined })
                compare(headings.length, 2)
                var tables = [p.changerTable, p.driveTable]
                for (var i = 0; i < 2; ++i) {
                    var bottom = headings[i].mapToItem(p, 0, headings[i].height).y
                    verify(bottom <= tables[i].mapToItem(p, 0, 0).y, headings[i].title + " above its table")
                }
                verify(p.formGroup.mapToItem(p, 0, p.formGroup.height).y <= headings[0].mapToItem(p, 0, 0).y,
                       "the form ends above the first heading")
                shot("library-addition-ru-800x700")
            })
        }

        // A table's heading reads whole and its buttons stand right after it, in both languages
        // and at both widths: placed halfway along the row, they belonged to neither the heading
        // nor the table's own controls, and moved with the window.
        function test_headingThenItsTableButtons() {
            server()
            var f = fixture()
            var check = function (p, what) {
                var headings = findAll(p, function (o) { return o.title !== undefined && o.buttons !== undefined
                                                                && o.title !== "" && o.visible })
                verify(headings.length > 0, what)
                waitForRendering(p)
                headings.forEach(function (heading) {
                    var title = findAll(heading, function (o) { return o.text === heading.title && o.truncated !== undefined })[0]
                    var flick = findAll(heading, function (o) { return o.flicking !== undefined })[0]
                    var first = Array.prototype.filter.call(flick.contentItem.children[0].children, function (c) {
                        return c.visible && c.width > 0
                    })[0]
                    verify(title !== undefined, what + ": " + heading.title)
                    tryVerify(function () {
                        var gap = first ? first.mapToItem(heading, 0, 0).x - (title.x + title.contentWidth) : 0
                        return !title.truncated && gap >= 0 && gap <= 2 * GuiConfig.style.itemSpacing + 1
                    }, 5000, what + ": \"" + heading.title + "\" whole, its buttons after it")
                })
            }
            var p = openSlots(f)
            check(p, "slots at 1200x800")
            var libs = page("qrc:/qml/Storages/TapeLibrariesTableView.qml", [])
            check(libs, "libraries at 1200x800")
            inRussianSmall(function () {
                p.width = libs.width = top.width
                p.height = libs.height = top.height
                check(p, "slots in Russian at 800x700")
                check(libs, "libraries in Russian at 800x700")
                p.width = libs.width = 1200
                check(libs, "libraries in Russian at 1200x800")
            })
        }
    }
}
