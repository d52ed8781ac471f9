import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The libraries page, the library and drive addition pages and their requests, and the
// headings of their tables.
TapeWindow {
    id: top
    TapeCase {
        id: testCase
        name: "TapeLibraries"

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
            // Its titles too, those its columns hold on two lines on two lines.
            var titles = findAll(t, function (o) {
                return o.elide !== undefined && o.visible && t.titles.indexOf(String(o.text).replace(/\n/g, " ")) !== -1
            })
            compare(titles.length, t.titles.length)
            verify(titles.every(function (o) { return !o.truncated }), "every title whole while it scrolls")
            verify(titles.some(function (o) { return o.lineCount === 2 }), "some on two lines")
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

        // A device list under Russian titles that begin alike, at widths from a narrow page to a
        // wide one: no two titles cut to the same letters, none cut where its column holds it, no
        // value cut beside room to spare.
        function test_deviceListTitlesAtEveryWidth() {
            var list = createTemporaryObject(Qt.createComponent("qrc:/qml/Storages/TapeDeviceTable.qml"), top, {
                height: 200, keys: ["scsiPath", "deviceType", "vendor", "product", "revision", "devicePath", "sgPath",
                                    "serial", "element"],
                titles: ["Путь SCSI", "Тип устройства", "Производитель", "Модель", "Ревизия", "Устройство nst",
                         "Устройство sg", "Серийный номер", "Номер элемента привода"] })
            list.setRows([0, 2].map(function (n) {
                return { scsiPath: "[3:0:0:" + n + "]", deviceType: "tape", vendor: "HPE", product: "Ultrium 7-SCSI",
                         revision: "J5AW", devicePath: "/dev/nst" + n, sgPath: "/dev/sg" + (n + 2),
                         serial: "HU1234ABC" + n, element: String(n) }
            }))
            var faults = function () {
                return User.layoutFaults(list).filter(function (f) { return f.indexOf("sideways:") !== 0 })
            }
            for (var width = 600; width <= 1000; width += 20) {
                list.width = width
                waitForRendering(list)
                tryVerify(function () { return faults().length === 0 }, 5000, width + " px: " + faults().join("\n"))
            }
        }

        // The library form sits clear of the page's scrollbar, and each table's heading sits
        // above its table, which spans the page, in Russian in a small window.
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
                    // Nine columns need the page's width: a list held to the card's scrolls sideways.
                    compare(Math.round(tables[i].width), Math.round(p.groupsLayout.width), headings[i].title + " across the page")
                    verify(tables[i].width > p.formGroup.width, headings[i].title + " wider than the form's card")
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
