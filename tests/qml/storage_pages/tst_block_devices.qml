import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/Storages/StorageLogic.js" as Logic

// The block device pages: the cells' texts, the operations and their requests, a refused
// addition, and the flags the table shows.
StorageWindow {
    id: top
    StorageCase {
        id: testCase
        name: "BlockDevices"

        function test_blockDeviceCells_data() {
            return [
                { tag: "coefficient 0", column: 14, value: 0, text: "Not used" },
                { tag: "coefficient 0.7", column: 14, value: 0.7, text: "Not relevant" },
                { tag: "coefficient 1.5", column: 14, value: 1.5, text: "1.5" },
                { tag: "negative", column: 12, value: -2, text: "Error -2" },
                { tag: "2048 KB", column: 10, value: 2048, text: "2 MB" },
                { tag: "below 1024", column: 11, value: 512, text: "512 KB" },
                { tag: "terabytes", column: 10, value: 1610612736, text: "1.5 TB" },
                { tag: "percentage", column: 13, value: 40, text: "40 %" },
                { tag: "cleaning", column: 8, value: true, text: "on" },
                { tag: "speed", column: 9, value: 12000, text: "12,000 blocks/min" },
                { tag: "blocks", column: 3, value: 8388608, text: "8,388,608" },
                { tag: "few blocks", column: 3, value: 0, text: "0" },
                { tag: "missing", column: 11, value: null, text: "" },
            ]
        }
        function test_blockDeviceCells(d) {
            compare(Logic.blockDeviceCell(d.column, d.value), d.text)
        }
        // A Russian page reads its units, speeds, errors and decimal sign in Russian.
        function test_blockDeviceCellsInRussian_data() {
            return [
                { tag: "negative", column: 12, value: -2, text: "Ошибка -2" },
                { tag: "kilobytes", column: 11, value: 512, text: "512 КБ" },
                { tag: "megabytes", column: 10, value: 2048, text: "2 МБ" },
                { tag: "gigabytes", column: 12, value: 3145728, text: "3 ГБ" },
                { tag: "terabytes", column: 10, value: 1610612736, text: "1,5 ТБ" },
                { tag: "speed", column: 9, value: 12000, text: "12\u00a0000 блоков/мин" },
                { tag: "blocks", column: 3, value: 8388608, text: "8\u00a0388\u00a0608" },
            ]
        }
        function test_blockDeviceCellsInRussian(d) {
            GuiConfig.setLang("Ru")
            try {
                compare(Logic.blockDeviceCell(d.column, d.value), d.text)
            } finally {
                GuiConfig.setLang("En")
            }
        }

        function test_blockDeviceOperations() {
            server()
            var f = fixture()
            var dev = "/dev/sp" + f.n
            var p = page("qrc:/qml/Storages/BlockDevicesProperties.qml", ["add"])
            p.pool.setCurrentText(f.bd)
            p.path.text = dev
            p.overwrite.checked = true
            var from = SimServer.requests().length
            p.save()
            verify(p.dialog.opened || p.dialog.visible)
            compare(sentSince(from, dev).length, 0)
            p.dialog.accept()
            var id = one("SELECT id FROM storage_block_devices WHERE device = '" + dev + "' AND pool = " + f.bdId)
            var size = Number(one("SELECT size FROM storage_block_devices WHERE id = " + id))
            rows("UPDATE storage_block_devices SET clean_in_progress = true WHERE id = " + id)

            var t = page("qrc:/qml/Storages/BlockDevicesTableView.qml", [["storage_block_devices.pool", f.bdId]])
            loaded(t, 1)
            select(t.table, [0])
            verify(t.cleaningOn)
            shot("block-devices-table")
            t.increase()
            compare(Number(one("SELECT size FROM storage_block_devices WHERE id = " + id)), size + Math.floor(size / 10))
            t.stopCleaning()
            t.dialog.accept()
            compare(one("SELECT clean_in_progress FROM storage_block_devices WHERE id = " + id), "false")
            t.table.updateModel()
            tryVerify(function () { return String(t.table.modelApi.get(0, 8)) === "false" }, 15000)
            select(t.table, [0])
            verify(!t.cleaningOn)
            t.remove()
            t.dialog.accept()
            compare(rows("SELECT id FROM storage_block_devices WHERE id = " + id).length, 0)
            var sent = SimServer.requests().slice(from).filter(function (l) { return l.indexOf(dev) !== -1 || l.endsWith(sep + id) })
            compare(sent, [line("ADD BLOCK DEVICE AS STORAGE IN POOL:", [f.bd, dev, "OVERWRITE_FILESYSTEM", ""]),
                           line("INCREASE BLOCK DEVICE SIZE TO ACTUAL:", [id]),
                           line("KILL CLEANING OF BLOCK DEVICE:", [id]),
                           line("DELETE BLOCK DEVICE FROM POOL:", [id])])
        }

        function test_refusedBlockDeviceKeepsTable() {
            server()
            var f = fixture()
            var dev = "/dev/refused" + f.n
            SimServer.reply("ADD BLOCK DEVICE AS STORAGE IN POOL:" + SimServer.user + sep + SimServer.password + sep + f.bd + sep + dev,
                            "KESTROVA BLOCK DEVICE SIGNATURE EXISTS", "", null)
            var t = page("qrc:/qml/Storages/BlockDevicesTableView.qml", [["storage_block_devices.pool", f.bdId]])
            loaded(t)
            var before = t.table.rowCount
            var p = page("qrc:/qml/Storages/BlockDevicesProperties.qml", ["add"])
            p.pool.setCurrentText(f.bd)
            p.path.text = dev
            top.warningTexts = []
            p.save()
            tryVerify(function () { return top.warningTexts.length > 0 }, 5000, "a warning")
            verify(top.warningTexts[top.warningTexts.length - 1].indexOf("It has file system already") !== -1,
                   top.warningTexts.join(" | "))
            compare(rows("SELECT id FROM storage_block_devices WHERE device = '" + dev + "'").length, 0)
            t.table.updateModel()
            loaded(t, before)
        }

        // The note on deduplication coefficients stands above the rows that call for it; nothing
        // pops up on opening the page.
        function test_blockDeviceFlagsOnThePage() {
            server()
            var f = fixture()
            var ids = [true, false].map(function (on) {
                return one("INSERT INTO storage_block_devices (pool, media_server, device, size, clean_in_progress) VALUES ("
                           + f.bdId + ", " + f.ms + ", '/dev/cells" + (on ? "on" : "off") + f.n + "', 1048576, " + on + ") RETURNING id")
            })
            try {
                top.infoTexts = []
                var t = page("qrc:/qml/Storages/BlockDevicesTableView.qml", [["storage_block_devices.pool", f.bdId]])
                loaded(t, 2)
                var cells = []
                tryVerify(function () {
                    cells = []
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length; ++i) {
                            var c = item.children[i]
                            if (c.textAlias !== undefined && c.visible && (c.role === 8 || c.role === 14))
                                cells.push(c.role + ":" + c.textAlias.text)
                            walk(c)
                        }
                    }
                    walk(t.table)
                    return cells.length === 4
                }, 5000, "cleaning and coefficient cells")
                compare(cells.sort(), ["14:Not used", "14:Not used", "8:off", "8:on"])
                tryVerify(function () { return t.notice.indexOf("deduplication coefficients") !== -1 }, 5000, t.notice)
                compare(top.infoTexts, [])
            } finally {
                rows("DELETE FROM storage_block_devices WHERE id IN (" + ids.join(", ") + ")")
            }
        }
    }
}
