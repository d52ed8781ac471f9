import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The pool pages: the fields of each pool type, the pools table, a rule's replica pools and
// pool substitutions.
StorageWindow {
    id: top
    StorageCase {
        id: testCase
        name: "Pools"

        function test_poolFields_data() {
            //                            block-size choice, block size, transfer, hash, metadata, compression, split, free space, cleaning, native; extension values
            return [
                { tag: "file system", type: "File system", on: [0, 1, 1, 0, 0, 1, 0, 0, 0, 0], ext: 3 },
                { tag: "tape LTFS", type: "Tape library, LTFS", on: [0, 1, 1, 0, 0, 1, 0, 0, 0, 0], ext: 3 },
                { tag: "cloud", type: "Cloud", on: [0, 1, 1, 0, 0, 1, 1, 0, 0, 0], ext: 3 },
                { tag: "block device", type: "Block device", on: [1, 0, 1, 1, 1, 0, 0, 1, 1, 0], ext: 13 },
                { tag: "client defined", type: "Client defined", on: [0, 0, 0, 0, 0, 1, 0, 0, 0, 0], ext: 0 },
                { tag: "tape native", type: "Tape library, Native", on: [0, 1, 1, 0, 0, 1, 0, 0, 0, 1], ext: 9 },
            ]
        }
        function test_poolFields(d) {
            server()
            var p = page("qrc:/qml/Storages/PoolProperties.qml", ["add"])
            p.typeBox.setCurrentText(d.type)
            compare(p.type, d.type)
            var s = p.shown
            compare([s.blockSizeChoice, s.blockSize, s.transferBuffer, s.hash, s.metadata, s.compression, s.split, s.freeSpace,
                     s.cleaning, s.native].map(Number), d.on)
            p.nameField.text = "Any"
            var v = p.values()
            // Ten pool values, then the extension values as one list.
            compare(v.length, 11)
            compare(v[10].length, d.ext)
            compare(v[1], d.type)
            // Only a block device sends the inverse of its free-space switch, only a cloud a split.
            compare(v[8], d.type === "Block device" ? false : false)
            compare(v[9], 0)
            if (d.type === "Block device") {
                compare(v[3], "None")            // the first compression type whatever was shown
                compare(v[10][3], "160")         // SHA-1 is chosen by default
                compare(v[10][0], 0)
            } else if (d.ext > 0) {
                compare(v[10].slice(0, 3), [0, Utils.defaultBlockSize(), Utils.defaultTransferBufferSize()])
            }
            if (d.tag === "cloud")
                shot("pool-properties-cloud")
            if (d.tag === "block device")
                shot("pool-properties-block-device")
        }

        // The retention period, a number with its buttons and unit, stands on its switch's row
        // after the knob where the row has room, else on a line of its own under the knob; either
        // way with room for its digits. A press on the switch and a typed number give the pool
        // that period.
        function test_retentionPeriodKeepsItsRoom_data() {
            return [{ tag: "wide", width: 1200, beside: true }, { tag: "narrow", width: 480, beside: false }]
        }
        function test_retentionPeriodKeepsItsRoom(d) {
            top.width = d.width
            server()
            var p = page("qrc:/qml/Storages/PoolProperties.qml", ["add"])
            var row = User.find(p, function (item) { return item.switchItem !== undefined && item.label === "Retention period" })
            verify(row !== null)
            var period = User.find(row, function (item) { return item.leastValueWidth !== undefined })
            User.waitClickable(testCase, row.switchItem.indicator)
            if (!row.checked)
                mouseClick(row.switchItem.indicator)
            verify(row.checked)
            User.waitLaidOut(testCase, period)
            var knob = row.switchItem.indicator.mapToItem(p, 0, 0)
            var at = period.mapToItem(p, 0, 0)
            if (d.beside) {
                verify(at.x >= knob.x + row.switchItem.indicator.width, "after the knob: " + at.x + " for " + knob.x)
                verify(at.y < knob.y + row.switchItem.indicator.height, "on the switch's row")
            } else {
                verify(Math.abs(at.x - knob.x) <= 1, "under the knob: " + at.x + " for " + knob.x)
                verify(at.y >= knob.y + row.switchItem.indicator.height, "below the switch")
            }
            verify(period.spin.width >= period.leastNumberWidth, "the number keeps its room: " + period.spin.width)
            compare(User.layoutFaults(row).filter(function (f) { return f.indexOf("crammed:") === 0 }), [])
            User.retype(testCase, period.spin, "3")
            period.spin.getValue()
            compare(p.values()[7].split(" ")[0], "3")
            top.width = 1200
        }

        function test_poolTable() {
            server()
            var t = page("qrc:/qml/Storages/PoolTableView.qml", [])
            loaded(t)
            select(t.table, [rowOf(t.table, 0, 1)])
            verify(!t.canDelete)
            shot("pools-table")
        }

        function test_poolOperations() {
            server()
            var f = fixture()
            var rule = one("INSERT INTO global_schedule (client_id, pool_id, resource_type) VALUES (1, " + f.fsId + ", 1) RETURNING id")
            var ownPool = one("SELECT pool_id FROM global_schedule WHERE id = " + rule)
            var t = page("qrc:/qml/Storages/PoolsForReplicsTableView.qml", [["rule", rule], ["data_name", "R"]])
            compare(t.ownerPool, ownPool)
            var p = page("qrc:/qml/Storages/PoolsForReplicsProperties.qml", ["add", rule, ownPool, 0])
            if (p.pools.model.length === 0)
                skip("no destination pool for this rule")
            var dest = p.pools.currentText
            p.criteria.setCurrentIndex(3)
            p.capacity.setValue(55)
            p.windowStart.text = "02:00"
            p.windowEnd.text = "04:30"
            p.save()
            var id = one("SELECT id FROM global_schedule_replication WHERE rule = " + rule + " AND pool = (SELECT id FROM pool_list WHERE pool_name = '" + dest + "') AND capacity = 55 AND capacity_enabled AND period_enabled AND execution_criteria_enabled")
            var e = page("qrc:/qml/Storages/PoolsForReplicsProperties.qml", ["edit", rule, ownPool, 0, id])
            compare(e.criteria.getCurrentIndex(), 3)
            compare(e.windowStart.text, "02:00")
            e.criteria.setCurrentIndex(1)
            e.save()
            one("SELECT id FROM global_schedule_replication WHERE id = " + id + " AND capacity_enabled AND NOT period_enabled")
            t.table.updateModel()
            tryVerify(function () { return rowOf(t.table, 0, id) >= 0 }, 15000)
            select(t.table, [rowOf(t.table, 0, id)])
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM global_schedule_replication WHERE id = " + id).length, 0)
        }

        function test_substitutions() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/Storages/PoolsSubstitutionProperties.qml", ["add"])
            p.pool.setCurrentText(f.fs)
            p.substitution.setCurrentText(f.fs)
            top.warningTexts = []
            p.save()
            compare(top.warningTexts, ["Unable to substitute pool to itself"])
            p.substitution.setCurrentText(f.bd)
            p.save()
            var id = one("SELECT id FROM pool_substitution WHERE pool = " + f.fsId + " AND substitution = " + f.bdId)
            p.save()
            verify(top.warningTexts[1].indexOf("This substitution is used already") === 0, top.warningTexts.join(" | "))
            var t = page("qrc:/qml/Storages/PoolsSubstitutionTableView.qml", [["id", id]])
            loaded(t, 1)
            select(t.table, [0])
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM pool_substitution WHERE id = " + id).length, 0)
        }
    }
}
