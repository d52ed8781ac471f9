import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The virtual machine restore steps: the machines, then their files, on to the restore page.
RepositoryWindow {
    id: top
    RepositoryCase {
        id: testCase
        name: "GranularVirtualMachine"

        // Step 1 of the machine restore goes on to step 2 from the title bar, where the later
        // steps have their button: only with a machine chosen, by a click or by Enter.
        function test_vmResourcesNextInTheTitleBar_data() {
            return [{ tag: "click" }, { tag: "Enter" }]
        }
        function test_vmResourcesNextInTheTitleBar(d) {
            server()
            var p = page("qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMResources.qml", ["vm-b", "vm-a"])
            tryCompare(p.table, "rowCount", 2)
            var next = p.nextButton
            compare(next.state, "Next")
            verify(next.visible)
            verify(next.mapToItem(p, 0, next.height).y <= 0, "in the title bar, above the page")
            compare(p.getApplyButtonWidth(), next.width, "the title keeps clear of it")
            verify(!next.enabled, "nothing chosen yet")
            var cell = null
            tryVerify(function () {
                cell = findBy(p.table, "text", "vm-a")
                return cell !== null && cell.visible && cell.width > 0
            }, 5000)
            waitForRendering(cell)
            mouseClick(cell)
            tryVerify(function () { return next.enabled })
            if (d.tag === "click")
                mouseClick(next)
            else
                keyClick(Qt.Key_Return)
            tryVerify(function () { return stack.depth === 2 }, 5000)
            compare(stack.currentItem.pageName, "Virtual machine files")
        }

        // The file path filter's and the chosen count's labels stay whole on one line in Russian
        // at 800 px, beside their field and count.
        function test_vmFilesLabelsWhole() {
            localized = true
            top.width = 800 - 280
            top.height = 700
            verify(Translations.use("ru"))
            try {
                var p = page("qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMFiles.qml", ["vm-1"])
                var filter = findBy(p, "promt", "#file_path")
                verify(filter !== null)
                waitForRendering(p)
                compare(filter.label, "Фильтр по пути к файлу")
                verify(filter.shownLabelWidth >= filter.getLabelLength(),
                       filter.shownLabelWidth + " for a label of " + filter.getLabelLength())
                verify(filter.textField.width >= 4 * GuiConfig.style.itemHeight, "the field keeps room: " + filter.textField.width)
                var count = findBy(p, "label", "Выбрано файлов: ")
                verify(count !== null && count.visible)
                verify(count.shownLabelWidth >= count.getLabelLength(),
                       count.shownLabelWidth + " for a label of " + count.getLabelLength())
                verify(count.width - count.shownLabelWidth >= GuiConfig.style.itemHeight, "room for the count")
                // Each label is drawn on one line: its margin and the gap to the field fit too.
                ;[filter, count].forEach(function (c) {
                    // A form's label ends in one colon.
                    var shownLabel = c.label.replace(/\s+$/, "").replace(/([^:])$/, "$1:")
                    var drawn = null
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length && drawn === null; ++i) {
                            var k = item.children[i]
                            if (k.text === shownLabel && k.lineCount !== undefined)
                                drawn = k
                            else
                                walk(k)
                        }
                    }
                    walk(c)
                    verify(drawn !== null, c.label)
                    compare(drawn.lineCount, 1, c.label)
                    verify(!drawn.truncated, c.label)
                })
            } finally {
                Translations.use("")
            }
        }

        // Files chosen on the granular page go to the restore page; with the machine's client
        // offline, the restore page closes at once and the file page stays.
        function test_vmFiles_data() {
            return [{ tag: "client online", online: true }, { tag: "client offline", online: false }]
        }
        function test_vmFiles(data) {
            server()
            var f = fixture()
            if (!data.online)
                one("UPDATE clients SET last_online = now() - interval '1 day' WHERE client_id = " + f.client + " RETURNING client_id")
            // Two backups of a machine of this test's own carry the fixture's six files each.
            var vm = "vm-" + f.n + (data.online ? "" : "-off")
            for (var k = 0; k < 2; ++k)
                one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('"
                    + f.host + "', '" + f.hwid + "', 3, '" + vm + "', 1, " + f.poolAId + ") RETURNING record_id")
            var p = page("qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMFiles.qml", [vm])
            var table = p.tableViewAlias
            // The user presses Search, clicks the six files of the first backup and presses Next.
            var search = findBy(p, "buttonText", "Search")
            waitForRendering(search)
            mouseClick(search)
            tryCompare(table, "rowCount", 12)
            if (data.online) {
                shot("vm_files")
                // The search block reads as two columns: the filter's field starts where the
                // window switch below it does.
                var filter = findBy(p, "label", "File path filter")
                var knob = findBy(p, "label", "Window start: ").indicator
                compare(Math.round(filter.textField.mapToItem(p, 0, 0).x), Math.round(knob.mapToItem(p, 0, 0).x))
            }
            var record = String(table.modelApi.get(0, 2))
            for (var r = 0; r < 6; ++r)
                compare(String(table.modelApi.get(r, 2)), record, "the first six rows are one backup's")
            var cells = []
            tryVerify(function () { cells = User.columnCells(table, 0); return cells.length === 12 }, 5000)
            // The first with a plain click, the others with Ctrl held, which adds them.
            User.click(testCase, cells[0])
            for (var c = 1; c < 6; ++c)
                User.ctrlClick(testCase, cells[c])
            var chosen = [0, 1, 2, 3, 4, 5].map(function (row) {
                return String(table.modelApi.get(row, 0)) + "#@SEP@#" + record
            })
            tryCompare(p, "chosenFilesList", chosen)
            // On a busy machine the fetched page may settle after the clicks: they stay chosen.
            p.reselectPending = true
            p.reselect()
            compare(p.chosenFilesList, chosen)
            compare(table.selectionCount, 6)
            verify(p.applyItem.enabled)
            mouseClick(p.applyItem)
            if (!data.online) {
                compare(stack.currentItem, p)
                return
            }
            tryVerify(function () { return stack.currentItem && stack.currentItem.pageName === "Restore" })
            compare(stack.currentItem.granular.getGranularModelData(),
                    ["/vda1/etc/fstab", "/vda1/etc/hosts", "/vda1/var/www", "/vda1/var/www-old/index.html", "/vdb1/data/db.sqlite"])
        }
    }
}
