import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/Storages/TapeLogic.js" as Logic
import "../UserActions.js" as User

// The slots page of a library of this test's own: its operations and their requests, a
// refused and a finished move, and how its cells and labels read.
TapeWindow {
    id: top
    TapeCase {
        id: testCase
        name: "Slots"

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
            top.dialogTexts = []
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
            // Import into the empty mail slot: the changer reports no cartridge there, so the
            // server refuses it. Export of an exported one is not offered.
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
            // Move slot 1 into the first empty slot (4), last: the server carries it out, and the
            // slots read again after it.
            selectSlots(p, [1])
            p.move()
            compare(p.targetSlot.model, ["4", "6"])
            p.moveDialog.accept()
            expected.push(line("MOVE CARTRIGE TO SLOT:", [lib, f.dev, t.ready, "4"]))

            compare(sentSince(from, f.n), expected)
            compare(one("SELECT string_agg(type || ':' || status, ',' ORDER BY id) FROM tl_task_queue WHERE cartrige = "
                        + f.ids.ready), "1:4,2:4,3:4,10:4,7:4")
            compare(one("SELECT string_agg(type || ':' || status, ',' ORDER BY id) FROM tl_task_queue WHERE cartrige = "
                        + f.ids.frozen), "1:4,10:4")
            compare(one("SELECT string_agg(sys_slot_number || ':' || coalesce(cartrige::text, '-'), ',' ORDER BY sys_slot_number) "
                        + "FROM library_slots WHERE medium_changer = " + f.changer),
                    "1:-,2:" + f.ids.frozen + ",3:" + f.ids.clean + ",4:" + f.ids.ready + ",5:" + f.ids.exported + ",6:-")
            compare(top.dialogTexts.filter(function (t) { return t.indexOf("queued") !== -1 }),
                    ["Formatting is queued for " + t.ready + ", " + t.frozen, "Checking is queued for " + t.ready,
                     "Erasing is queued for " + t.ready, "Erasing is queued for " + t.loaded,
                     "Inventory is queued for " + t.ready + ", " + t.frozen,
                     "The move of cartridge " + t.ready + " to slot 4 is queued"])
            // The fixture is shared: the cartridge goes back.
            run("UPDATE library_slots SET cartrige = CASE sys_slot_number WHEN 4 THEN NULL ELSE " + f.ids.ready
                + " END WHERE medium_changer = " + f.changer + " AND sys_slot_number IN (1, 4)")
            setServiceMode(false)
        }

        // A library whose changer the server knows (/dev/sg-mail-slots): slots 1 and 4 hold
        // cartridges, 5 and 6 are mail slots, and the changer reports B00006L9 in slot 6, put there
        // by the operator but not imported yet.
        property var mail: null
        function mailLibrary(f) {
            if (mail !== null)
                return mail
            var m = { dev: "/dev/sg-mail-slots", drive: "/dev/sg-mail-drive" }
            m.lib = one("INSERT INTO tape_libraries (vendor_id, model, media_server, description) VALUES ('HPE', 'MSL', "
                        + f.ms + ", 'mail') RETURNING lib_id")
            m.changer = one("INSERT INTO medium_changers (device, library, lun) VALUES ('" + m.dev + "', " + m.lib
                            + ", 'MAIL') RETURNING changer_id")
            one("INSERT INTO library_tape_drives (device, nst_path, library, sys_transfer_element, lun) VALUES ('" + m.drive
                + "', '/dev/nst9', " + m.lib + ", 0, 'MAILD') RETURNING lt_id")
            var cart = function (tag, type) {
                return one("INSERT INTO tape_cartriges (type, pool, volume_tag, status) VALUES ((SELECT tt_id FROM tape_types "
                           + "WHERE type = '" + type + "'), " + f.poolId + ", '" + tag + "', 1) RETURNING tc_id")
            }
            run("INSERT INTO library_slots (medium_changer, sys_slot_number, slot_type, cartrige) VALUES ("
                + [[m.changer, 1, 1, cart("B00001L6", "LTO-6")], [m.changer, 2, 1, "NULL"], [m.changer, 3, 1, "NULL"],
                   [m.changer, 4, 1, cart("B00004L8", "LTO-8")], [m.changer, 5, 2, "NULL"], [m.changer, 6, 2, "NULL"]]
                .map(function (r) { return r.join(", ") }).join("), (") + ")")
            mail = m
            return m
        }
        // Where the mail library's cartridges are: its slots, the cartridges with their type, pool
        // and status, and the tape tasks of them.
        function mailCatalogue(m) {
            return [one("SELECT string_agg(sys_slot_number || ':' || coalesce((SELECT volume_tag FROM tape_cartriges WHERE "
                        + "tc_id = cartrige), '-'), ',' ORDER BY sys_slot_number) FROM library_slots WHERE medium_changer = "
                        + m.changer),
                    one("SELECT string_agg(volume_tag || '|' || (SELECT type FROM tape_types WHERE tt_id = c.type) || '|' || "
                        + "(SELECT pool_name FROM pool_list WHERE id = c.pool) || '|' || status, ',' ORDER BY volume_tag) FROM "
                        + "tape_cartriges c WHERE volume_tag LIKE 'B0000%'"),
                    one("SELECT coalesce(string_agg(type || ':' || (SELECT volume_tag FROM tape_cartriges WHERE tc_id = cartrige) "
                        + "|| ':' || status, ',' ORDER BY id), '') FROM tl_task_queue WHERE cartrige IN (SELECT tc_id FROM "
                        + "tape_cartriges WHERE volume_tag LIKE 'B0000%')")]
        }

        // Import through the mail slot and the export that follows it, as a user does them: the
        // server carries both out, the slot table shows each, and the page says what happened.
        // A mail slot the changer reports empty imports nothing.
        function test_importThenExportThroughTheMailSlot() {
            server()
            var f = fixture()
            var m = mailLibrary(f)
            var p = page("qrc:/qml/Storages/SlotsProperties.qml", [m.lib, [m.dev], [m.drive]])
            tryVerify(function () { return p.slots.rowCount === 6 }, refreshTimeout, "slot rows")
            setServiceMode(true)
            var from = SimServer.requests().length
            var tagAt = function (slot) {
                var row = rowOf(p.slots, 0, slot)
                return row < 0 ? "" : String(p.slots.modelApi.get(row, 2))
            }
            var chooseSlot = function (slot) {
                User.clickRow(testCase, p.slots, rowOf(p.slots, 0, slot))
                tryVerify(function () { return p.slotRows.length === 1 && String(p.slotRows[0].slot) === String(slot) })
            }
            var extra = button(p, "CartridgesOperationsButton")
            var start = mailCatalogue(m)
            compare(start, ["1:B00001L6,2:-,3:-,4:B00004L8,5:-,6:-", "B00001L6|LTO-6|" + f.pool + "|1,B00004L8|LTO-8|"
                            + f.pool + "|1", ""])

            // Slot 5 is empty in the changer too: refused, nothing changes.
            top.dialogTexts = []
            chooseSlot(5)
            User.chooseInGroup(testCase, extra, "Import")
            tryVerify(function () { return p.importDialog.visible })
            User.click(testCase, p.importDialog.okButton)
            tryVerify(function () { return top.dialogTexts.length >= 1 })
            compare(top.dialogTexts, ["Tape library import\x1bxport slot is empty"])
            compare(mailCatalogue(m), start)

            // Slot 6 holds the operator's cartridge: it comes into the pool chosen, ready.
            top.dialogTexts = []
            chooseSlot(6)
            verify(!p.enabled_.exportCartridge, "nothing to export from an empty slot")
            User.chooseInGroup(testCase, extra, "Import")
            tryVerify(function () { return p.importDialog.visible })
            compare(p.importPool.currentText, f.pool)
            User.click(testCase, p.importDialog.okButton)
            tryVerify(function () { return top.dialogTexts.length >= 1 })
            compare(top.dialogTexts, ["The cartridge was imported successfully"])
            var imported = ["1:B00001L6,2:-,3:-,4:B00004L8,5:-,6:B00006L9",
                            "B00001L6|LTO-6|" + f.pool + "|1,B00004L8|LTO-8|" + f.pool + "|1,B00006L9|LTO-9|" + f.pool + "|1",
                            "6:B00006L9:4"]
            compare(mailCatalogue(m), imported)
            tryVerify(function () { return tagAt(6) === "B00006L9" }, refreshTimeout, "slot 6 shows the imported cartridge")

            // The export the import makes possible.
            top.dialogTexts = []
            chooseSlot(6)
            verify(p.enabled_.exportCartridge)
            verify(!p.enabled_.importCartridge)
            User.chooseInGroup(testCase, extra, "Export")
            tryVerify(function () { return p.dialog.visible })
            User.click(testCase, p.dialog.okButton)
            tryVerify(function () { return top.dialogTexts.length >= 1 })
            compare(top.dialogTexts, ["The export of cartridge B00006L9 is queued"])
            compare(mailCatalogue(m), ["1:B00001L6,2:-,3:-,4:B00004L8,5:-,6:-",
                                       "B00001L6|LTO-6|" + f.pool + "|1,B00004L8|LTO-8|" + f.pool + "|1,B00006L9|LTO-9|"
                                       + f.pool + "|4", "6:B00006L9:4,5:B00006L9:4"])
            tryVerify(function () { return tagAt(6) === "Empty" }, refreshTimeout, "slot 6 empty again")

            compare(sentSince(from, "mail-slots"),
                    [line("IMPORT CARTRIGE:", [m.lib, m.dev, "5", f.pool]), line("IMPORT CARTRIGE:", [m.lib, m.dev, "6", f.pool]),
                     line("EXPORT CARTRIGE:", [m.lib, m.dev, "B00006L9"])])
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

        // A server that moves the cartridge a while after it answered (this one's answer is
        // scripted, so it moves nothing itself): the page says the move is queued, and the slot
        // table follows until it shows the cartridge in its new slot, without the user refreshing it.
        function test_movedCartridgeShowsInItsNewSlot() {
            server()
            var f = fixture()
            var p = openSlots(f)
            setServiceMode(true)
            var tagAt = function (slot) {
                var row = rowOf(p.slots, 0, slot)
                return row < 0 ? "" : String(p.slots.modelApi.get(row, 2))
            }
            // Into slot 6: the scripted answer stays for the document, and no other case moves there.
            SimServer.reply("MOVE CARTRIGE TO SLOT:" + SimServer.user + sep + SimServer.password + sep + f.lib + sep + f.dev
                            + sep + f.tags.ready + sep + "6", "TAPE LIBRARY SERVICE TASK WAS CREATED IN THE QUEUE", "", null)
            top.dialogTexts = []
            // The fixture is shared: the move's task goes again at the end.
            var lastTask = one("SELECT coalesce(max(id), 0) FROM tl_task_queue")
            selectSlots(p, [1])
            User.click(testCase, button(p, "MoveButton"))
            tryVerify(function () { return p.moveDialog.visible })
            compare(p.targetSlot.currentText, "4")
            User.pick(testCase, p.targetSlot, "6")
            User.click(testCase, p.moveDialog.okButton)
            compare(top.dialogTexts, ["The move of cartridge " + f.tags.ready + " to slot 6 is queued"])
            // The table was read again once after the request, before the task ran.
            tryVerify(function () { return p.pendingMove !== null && p.pendingMove.left < 40 }, refreshTimeout)
            compare(tagAt(1), f.tags.ready)
            var swap = function (from, to) {
                run("UPDATE library_slots SET cartrige = CASE sys_slot_number WHEN " + from + " THEN NULL ELSE " + f.ids.ready
                    + " END WHERE medium_changer = " + f.changer + " AND sys_slot_number IN (" + from + ", " + to + ")")
            }
            swap(1, 6)
            tryVerify(function () { return tagAt(6) === f.tags.ready && tagAt(1) === "Empty" }, refreshTimeout,
                      "slot 1: " + tagAt(1) + ", slot 6: " + tagAt(6))
            tryCompare(p, "pendingMove", null)
            swap(6, 1)
            run("DELETE FROM tl_task_queue WHERE id > " + lastTask)
            setServiceMode(false)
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
            var statuses = cellsOf(p.slots, 4).concat(cellsOf(p.loaded, 4)).filter(function (c) { return c.convertedText !== "" })
            compare(texts(statuses).sort(), ["Exported", "Frozen", "Ready", "Ready", "Ready"])
            statuses.forEach(function (c) { verify(c.keptWhole, c.textAlias.text + " is a pill") })
            // An empty slot's status is no pill at all, not an empty one.
            compare(cellsOf(p.slots, 4).filter(function (c) { return c.convertedText === "" && !c.keptWhole }).length, 2)
            cellsOf(p.slots, 2).forEach(function (c) { verify(!c.keptWhole, c.textAlias.text + " is plain text") })
            compare(texts(cellsOf(p.slots, 3)).filter(function (t) { return t !== "" && t !== "\u2014" && t !== "LTO-7" }), ["Cleaning"])
            verify(p.serviceNotice.visible)
            compare(top.dialogTexts, [])
            // The stored type still decides: a cleaning cartridge is left out of a format.
            setServiceMode(true)
            verify(!p.serviceNotice.visible)
            selectSlots(p, [3])
            compare(Logic.eligibleTags(p.slotRows, "format").tags, [])
            setServiceMode(false)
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
    }
}
