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
