import QtQuick 2.15
import QtTest 1.15
import modelsView 1.0
import "qrc:/common_gui/qml/ImageSources"
import "qrc:/common_gui/qml/customItems/ButtonPresets.js" as Presets
import "../UserActions.js" as User

// The cartridges page and the cartridge editor: the status menu, the cells, and a
// cleaning cartridge added in Russian.
TapeWindow {
    id: top
    ImageSources { id: realImages }
    Component { id: iconProbe; Image { sourceSize.width: 16; sourceSize.height: 16 } }

    TapeCase {
        id: testCase
        name: "TapeCartridges"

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
                // However crowded the list, the mark stays clear of the free capacity before it.
                var wide = carts.width
                var fitted = function () {
                    var t = carts.table, sum = 0
                    for (var i = 0; i < t.columnCount; ++i)
                        sum += t.getColumn(i).visible ? t.getColumn(i).width : 0
                    return t.__horizontalScrollBar.visible || sum <= t.viewport.width
                }
                var widths = [wide, 1000, 920, 840]
                for (var w = 0; w < widths.length; ++w) {
                    carts.width = widths[w]
                    tryVerify(fitted, 5000, "fitted at " + carts.width)
                    var used = User.rowCell(carts.table, 7, f.tags.ready, 6)
                    waitForRendering(used)
                    var mark = findAll(used, function (o) {
                        return o.radius !== undefined && o.visible && o.width > 0 && o.width === o.height && o.width < used.height / 2
                    })[0]
                    verify(mark !== undefined, "the mark at " + carts.width)
                    // Into the room the cell before keeps beside its value at the most.
                    verify(mark.x > -TableViewLogic.leastInset, "the mark starts at " + mark.x + " in its cell at " + carts.width)
                    // And a spacing before its own figure: right against it, it reads as part of it.
                    var figure = used.textAlias.mapToItem(used, 0, 0).x
                    verify(figure - mark.x - mark.width >= GuiConfig.style.itemSpacing - 0.5,
                           "the mark ends at " + (mark.x + mark.width) + ", the figure starts at " + figure + " at " + carts.width)
                }
                carts.width = wide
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

        // Rows that come while the list is open are fitted as the first ones were: the type column
        // widens for a longer type, nothing is cut while another column has room and cells stand
        // 12 px apart. A value that changes within its room moves no column.
        function test_rowsAddedWhileOpenAreFitted() {
            server()
            var f = fixture()
            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            var t = carts.table
            tryVerify(function () { return t.rowCount === 5 && !t.fitPending }, refreshTimeout)
            var typeColumn = null
            for (var i = 0; i < t.columnCount; ++i)
                if (t.getColumn(i).role === "col1")
                    typeColumn = t.getColumn(i)
            var before = typeColumn.width
            var widths = function () {
                var out = []
                for (var i = 0; i < t.columnCount; ++i)
                    out.push(t.getColumn(i).width)
                return out
            }
            var type = "Ultrium 8 data " + f.n
            var typeId = one("INSERT INTO tape_types (type, total_space) VALUES ('" + type + "', 12000000000000) RETURNING tt_id")
            var tag = "W" + f.n + "L8"
            // Listed with a capacity as wide as the one it changes to below.
            run("INSERT INTO tape_cartriges (type, pool, volume_tag, status, free_capacity) VALUES (" + typeId + ", " + f.poolId
                + ", '" + tag + "', 1, 1073741824)")
            try {
                tryVerify(function () { return t.rowCount === 6 }, refreshTimeout, "the added cartridge is listed")
                tryVerify(function () {
                    var cells = findAll(t, function (o) { return o.textAlias !== undefined && o.convertedText === type && o.visible })
                    return cells.length === 1 && !cells[0].textAlias.truncated && !t.fitPending
                }, 10000, "the new type shown whole: " + typeColumn.width)
                verify(typeColumn.width > before, "the type column follows the rows: " + before + " -> " + typeColumn.width)
                waitForRendering(t)
                compare(User.layoutFaults(t).filter(function (f) { return /^(widths|gaps):/.test(f) }), [])
                // A capacity that changes within its column's room moves nothing.
                var fitted = widths()
                run("UPDATE tape_cartriges SET free_capacity = 1610612736 WHERE volume_tag = '" + tag + "'")
                tryVerify(function () { return findAll(t, function (o) { return o.convertedText === "1.50 GiB" && o.visible }).length === 1 },
                          refreshTimeout, "the changed capacity is shown")
                waitForRendering(t)
                compare(widths(), fitted)
            } finally {
                run("DELETE FROM tape_cartriges WHERE volume_tag = '" + tag + "'")
                run("DELETE FROM tape_types WHERE tt_id = " + typeId)
            }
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
    }
}
