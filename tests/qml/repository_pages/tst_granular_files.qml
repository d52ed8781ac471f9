import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "../UserActions.js" as User

// The granular file lists of the restore page: their cells, header sort and filter, the
// chosen items' table and its export, Apply, and a record the server does not know.
RepositoryWindow {
    RepositoryCase {
        id: testCase
        name: "GranularFiles"

        // The file lists show sizes in the common size texts and dates in the session's style,
        // on the right; names, times and permissions stay as the server sent them.
        function test_fileListsShowSizesAndDates_data() {
            return [
                { tag: "file backup", url: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/GranularRestoreTableCommon.qml",
                  args: [2, ["/home/anna/a.ods", "anna", "48213", "2024-04-02", "10:14", "-rw-r--r--",
                             "/home/boris/s.pdf", "boris", "1048576", "2024-05-15", "13:27", "-rw-r-----"]],
                  shown: { "2:47.08 KiB": true, "2:1.00 MiB": true, "3:02.04.2024": true, "3:15.05.2024": true,
                           "4:10:14": false, "5:-rw-r--r--": false, "0:/home/anna/a.ods": false } },
                { tag: "virtual machine", url: "qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMFiles.qml",
                  args: ["vm-1"], rows: [1, ["/vda1/etc/fstab", "7", "12", "2048", "2", "root",
                                             "2026-12-12 09:26:08", "2026-12-13T10:00:00.5+03", "-rw-r--r--"]],
                  shown: { "3:2.00 KiB": true, "6:12.12.2026 09:26:08": true, "7:13.12.2026 10:00:00": true,
                           "1:7": true, "4:file": false } },
            ]
        }
        function test_fileListsShowSizesAndDates(d) {
            var p = page(d.url, d.args)
            if (d.rows)
                p.fillGranularRestorationModel(d.rows[0], d.rows[1])
            var table = p.tableViewAlias
            tryCompare(table, "rowCount", d.rows ? d.rows[0] : d.args[0])
            var shown = {}
            tryVerify(function () {
                shown = cellTexts(table)
                return Object.keys(d.shown).every(function (k) { return shown[k] !== undefined })
            }, 2000, JSON.stringify(shown))
            for (var k in d.shown)
                compare(shown[k], d.shown[k], k)
        }

        // The file lists keep the server's order: no header carries a sort mark (the filler right
        // of the last column neither) until the user sorts a column, and then only that column's.
        function test_granularHeadersMarkOnlyTheSortedColumn_data() {
            return [
                { tag: "file backup", url: "qrc:/qml/RepositoryPage/RepositoryCommonRestore/GranularRestoreTableCommon.qml",
                  args: [1, ["/home/anna/a.ods", "anna", "48213", "2024-04-02", "10:14", "-rw-r--r--"]], rows: 1 },
                { tag: "virtual machines", url: "qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMResources.qml",
                  args: ["vm-b", "vm-a"], rows: 2 }
            ]
        }
        function test_granularHeadersMarkOnlyTheSortedColumn(d) {
            var p = page(d.url, d.args)
            var table = p.tableViewAlias || p.table
            tryCompare(table, "rowCount", d.rows)
            waitForRendering(table)
            var marked = function () {
                var out = []
                var walk = function (item) {
                    for (var i = 0; i < item.children.length; ++i) {
                        var c = item.children[i]
                        if (c.objectName === "columnHeader" && c.visible && c.marks.sorted)
                            out.push(c.role)
                        walk(c)
                    }
                }
                walk(table)
                return out
            }
            compare(marked(), [])
            sortColumn(table, 0, true)
            tryVerify(function () { return marked().length === 1 }, 2000, JSON.stringify(marked()))
            compare(marked(), [0])
        }
        function contextEntry(table, row, text) {
            // What a right click on the row does (the table view's own test covers the click).
            table.__rightClick(row)
            tryCompare(table.contextMenu, "opened", true)
            var entry = null
            for (var i = 0; i < table.contextMenu.listModel.count; ++i)
                if (table.contextMenu.listModel.get(i).text === text)
                    entry = i
            verify(entry !== null, text + " in the menu")
            waitForRendering(table.contextMenu.contentItem)
            mouseClick(table.contextMenu.contentItem, 10, (entry + 0.5) * GuiConfig.style.itemHeightWithSpacings)
        }

        // The file list and the chosen items are the shared table: header filter and sort, the
        // context menu's Add and Exclude, and the export of what was chosen.
        function test_granularTablesFilterSortExport() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", f.home])
            p.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var files = stack.currentItem
            var table = files.tableViewAlias
            tryCompare(table, "rowCount", 5)
            filterColumn(table, 0, "boris")
            tryCompare(table, "rowCount", 2, 5000)
            headerOf(table, 0).popup.close()
            // Sizes sort as numbers: the megabyte file before the folder's 4096.
            sortColumn(table, 2, false)
            tryVerify(function () { return String(table.modelApi.get(0, 0)) === "/home/boris/contracts/supply.pdf" })
            shot("granular_files_filtered")
            // Several rows are chosen in multi-selection (Ctrl+M), where the select-all button shows.
            mouseClick(User.columnCells(table, 0)[0])
            keyClick(Qt.Key_M, Qt.ControlModifier)
            var all = findBy(files, "state", "SelectAllButton")
            tryVerify(function () { return all !== null && all.visible })
            // Once the toolbar has laid out the buttons that came with the mode, or the press
            // lands where another button stood.
            User.click(testCase, all)
            tryCompare(table, "selectionCount", 2)
            mouseClick(files.applyButton)
            tryVerify(function () { return stack.depth === 1 })
            compare(p.granular.getGranularModelData(), ["/home/boris/contracts/supply.pdf", "/home/boris/contracts"])

            var chosen = p.granular.chosenFilesTableViewAlias
            tryCompare(chosen, "rowCount", 2)
            // The block is further down the restore page.
            var flick = p.scroll.flickableItem
            flick.contentY = Math.min(p.granular.mapToItem(flick.contentItem, 0, 0).y, flick.contentHeight - flick.height)
            waitForRendering(p)
            shot("granular_chosen")
            // A filter on the chosen items does not limit what is restored.
            filterColumn(chosen, 0, "pdf")
            tryCompare(chosen, "rowCount", 1, 5000)
            headerOf(chosen, 0).popup.close()
            compare(p.granular.getGranularModelData().length, 2)
            contextEntry(chosen, 0, "Exclude items")
            compare(p.granular.getGranularModelData(), ["/home/boris/contracts"])
            tryCompare(chosen, "rowCount", 0)
            var header = headerOf(chosen, 0)
            openHeader(header)
            mouseClick(findBy(header.popup.contentItem, "state", "Reset filters"))
            header.popup.close()
            tryCompare(chosen, "rowCount", 1)

            // Export what is chosen, to a file the user names.
            mouseClick(p.granular.exportButton)
            var exporter = chosen.exportDialog
            tryCompare(exporter, "opened", true)
            verify(exporter.fileField.text.endsWith("/chosenfilesforgranularrestoration.csv"), exporter.fileField.text)
            var path = "/tmp/ksm-granular-" + f.n + "-" + Date.now()
            exporter.fileField.setText(path)
            mouseClick(findBy(exporter.footer, "buttonText", "OK"))
            tryCompare(exporter, "visible", false)
            var xhr = new XMLHttpRequest()
            xhr.open("GET", "file://" + path + ".csv", false)
            xhr.send()
            compare(xhr.responseText, "\"Selected items\"\n\"/home/boris/contracts\"\n")

            contextEntry(chosen, 0, "Add items")
            tryVerify(function () { return stack.depth === 2 })
        }

        // The file list applies from the title bar, as every editor does, by a click or by Enter;
        // the read-only list of the record properties has no Apply and Enter does nothing there.
        function test_granularApplyFromTheTitleBar_data() {
            return [
                { tag: "a click on Apply", key: false, readOnly: false },
                { tag: "Enter", key: true, readOnly: false },
                { tag: "Enter on the read-only list", key: true, readOnly: true },
            ]
        }
        function test_granularApplyFromTheTitleBar(d) {
            server()
            var f = fixture()
            var p = null, files = null
            if (d.readOnly) {
                files = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/GranularRestoreTableCommon.qml",
                             [1, ["/home/anna/a.ods", "anna", "48213", "2024-04-02", "10:14", "-rw-r--r--"], "readOnly"])
            } else {
                p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", f.home])
                var add = findBy(p.granular, "state", "AddButton")
                verify(add !== null)
                // The block is further down the restore page.
                var flick = p.scroll.flickableItem
                flick.contentY = Math.min(p.granular.mapToItem(flick.contentItem, 0, 0).y, flick.contentHeight - flick.height)
                waitForRendering(p)
                mouseClick(add)
                tryVerify(function () { return stack.depth === 2 })
                files = stack.currentItem
            }
            var table = files.tableViewAlias
            tryVerify(function () { return table.rowCount > 0 })
            // No Apply among the table's own buttons.
            compare(findBy(files, "buttonText", "Apply"), null)
            var apply = files.applyButton
            if (d.readOnly) {
                verify(apply === null || !apply.visible)
                compare(files.getApplyButtonWidth(), 0)
            } else {
                verify(apply !== null && apply.visible)
                verify(apply.mapToItem(files, 0, apply.height).y <= 0, "the button stands above the page, in the bar")
                verify(files.getApplyButtonWidth() > 0)
                verify(!apply.enabled)
            }
            clickFirstRow(table)
            tryCompare(table, "selectionCount", 1)
            var first = String(table.modelApi.get(0, 0))
            var depth = stack.depth
            if (d.key)
                keyClick(Qt.Key_Return)
            else
                mouseClick(apply)
            if (d.readOnly) {
                compare(stack.depth, depth)
                return
            }
            tryVerify(function () { return stack.depth === 1 })
            compare(p.granular.getGranularModelData(), [first])
        }

        // The virtual machine's files are listed once the user searches: until then the list
        // shows no wait mark and nothing on the page is on its way.
        function test_vmFilesWaitForTheSearch() {
            var p = page("qrc:/qml/RepositoryPage/GranularVMRestore/GranularRestoreVMFiles.qml", ["vm-1"])
            var table = p.tableViewAlias
            waitForRendering(p)
            compare(ShellLogic.pendingViews(p), [])
            verify(!table.modelIsLoaded)
            p.fillGranularRestorationModel(1, ["/vda1/etc/fstab", "7", "12", "2048", "2", "root",
                                               "2026-12-12 09:26:08", "2026-12-13 10:00:00", "-rw-r--r--"])
            tryVerify(function () { return table.modelIsLoaded && table.rowCount === 1 })
            compare(ShellLogic.pendingViews(p), [])
        }

        function test_fileListOfWrongRecord() {
            server()
            var f = fixture()
            SimServer.reply("GET FILE LIST RECORD ID:" + SimServer.user + ":PWD_SEPARATE:" + SimServer.password + ":PWD_SEPARATE:" + f.spare, "WRONG RECORD ID:" + f.spare, "", null)
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", f.spare])
            errors.clear()
            warnings.clear()
            p.granular.addItems()
            compare(stack.depth, 1)
            // The interpreter's error reaches the user (as the server channel's warning).
            verify(errors.count + warnings.count > 0)
            compare(p.granular.granularModelSize, -1)
        }
    }
}
