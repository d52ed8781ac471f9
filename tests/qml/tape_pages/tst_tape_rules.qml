import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/Storages/TapeLogic.js" as Logic

// The tape pages' rules as tables: the slot operations a selection allows, the eligible
// cartridges, the media server's device listing and the pool check.
TapeWindow {
    TapeCase {
        id: testCase
        name: "TapeRules"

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
    }
}
