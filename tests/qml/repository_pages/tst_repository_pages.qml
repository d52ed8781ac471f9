import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/RepositoryPage/RepositoryLogic.js" as Logic
import "../UserActions.js" as User
import "../PageTest.js" as Pages
import "../ServerPageTests.js" as Server
import "qrc:/qml/RepositoryPage/RepositoryRecordDetails"

// The repository pages: the granular rules as tables, then the pages against the substitute
// server with a client, pools and records of this test's own in the server's catalogue.
Item {
    id: top
    width: 1200
    height: 800

    StackView { id: stack; anchors.fill: parent }
    // The details page in a catalogue that no superuser has logged in to: the functions behind
    // the computed columns are missing.
    Component {
        id: detailsWithoutFunctions
        RepositoryRecordDetailsTableView { function presentFunctions() { return [] } }
    }
    // What the pages told the user.
    QtObject {
        id: errors
        property int count: 0
        function clear() { count = 0 }
    }
    QtObject {
        id: warnings
        property int count: 0
        property var details: ""
        property var messages: []
        function clear() { count = 0; details = ""; messages = [] }
    }
    Connections {
        target: Notifier
        function onHasError(msg, details, context) { errors.count += 1 }
        function onHasWarning(msg, details, context) {
            warnings.count += 1
            warnings.details = details
            warnings.messages = warnings.messages.concat([String(msg)])
        }
    }

    TestCase {
        id: testCase
        name: "RepositoryPages"
        when: windowShown

        property var fx: null

        function server() { Pages.requirePeers(testCase, SimServer) }
        function one(statement) { return Pages.one(testCase, SimServer, statement) }
        function shot(name) { Server.shot(testCase, top, name) }
        // Pushes a page on the test's stack, as the section's stack would, and gives it its arguments.
        function page(url, args) {
            var c = Qt.createComponent(url)
            compare(c.status, Component.Ready, c.errorString())
            var p = stack.push(c, {}, StackView.Immediate)
            verify(p !== null)
            follow(p)
            p.set(args)
            return p
        }
        // The section's stack pushes what a page opens and pops it when it closes.
        function follow(p) {
            p.seted.connect(function (url, title, a) {
                var child = stack.push(url, {}, StackView.Immediate)
                follow(child)
                child.set(a)
            })
            p.closed.connect(function () { if (stack.depth > 1) stack.pop(StackView.Immediate) })
            if (p.needShowInitialItem)
                p.needShowInitialItem.connect(function () { stack.pop(stack.get(0), StackView.Immediate) })
        }
        property bool localized: false
        function cleanup() {
            stack.clear(StackView.Immediate)
            if (localized) {
                GuiConfig.setLang("En")
                GuiConfig.setTheme("default_theme")
                top.width = 1200
                top.height = 800
                localized = false
            }
        }
        function sentSince(from, marker) { return Server.sentSince(from, marker) }

        // ------------------------------------------------------------ rules without a window
        function test_topPaths_data() {
            return [
                { tag: "a folder takes its files", list: ["/a", "/a/b", "/a/b/c"], out: ["/a"] },
                { tag: "a name prefix is not a parent", list: ["/ab", "/a"], out: ["/ab", "/a"] },
                { tag: "a trailing slash parent", list: ["/var/", "/var/www/index.html"], out: ["/var/"] },
                { tag: "repeats once", list: ["/x", "/x"], out: ["/x"] },
                { tag: "unrelated stay in order", list: ["/etc/hosts", "/data/db"], out: ["/etc/hosts", "/data/db"] },
            ]
        }
        function test_topPaths(d) { compare(Logic.topPaths(d.list), d.out) }

        function test_mailJson_data() {
            var T = Logic.GranularListType
            return [
                { tag: "users", args: { type: T.Users, users: ["a", "b"] },
                  json: '{"info":{"type":"list_of_email_users"},"user":{"email":"a"},"user":{"email":"b"}}' },
                { tag: "folders", args: { type: T.Folders, user: "u@x", folders: { names: ["Inbox"], fullNames: ["INBOX"] } },
                  json: '{"info":{"type":"list_of_mailbox_folders","email":"u@x"},"folder":{"name":"Inbox", "full_name":"INBOX"}}' },
                { tag: "messages", args: { type: T.Messages, user: "u@x", folder: "INBOX", messages: { names: ["m1", "m2"], paths: ["/p1", "/p2"] } },
                  json: '{"info":{"type":"list_of_mailbox_messages","email":"u@x","folder":"INBOX"},"m1":{"path":"/p1"},"m2":{"path":"/p2"}}' },
            ]
        }
        function test_mailJson(d) {
            compare(Logic.granularModelData("RuPost", d.args, false, "", ["ignored"]), [d.json])
        }

        function test_granularRoutes() {
            // Files: row texts without empty ones; tree: the selection file only when chosen.
            compare(Logic.granularModelData("File system", [], false, "", ["/a", "", "/b"]), ["/a", "/b"])
            compare(Logic.granularModelData("Mailion", [], true, "/tmp/sel.json", []), ["/tmp/sel.json"])
            compare(Logic.granularModelData("Mailion", [], false, "/tmp/sel.json", []), [])
            compare(Logic.mergeChosen(["/a"], ["/b", "/a"], false), ["/a", "/b"])
            compare(Logic.mergeChosen(["x"], ["y"], true), ["y"])
        }

        // A detail column calling a catalogue function that only a superuser login creates is
        // left empty while the function is missing, instead of failing the whole table.
        function test_detailExpression_data() {
            var both = ["walinfoparse", "getincrementalsubtype"]
            return [
                { tag: "function there", e: "walInfoParse('TLI', record)", present: both, out: "walInfoParse('TLI', record)" },
                { tag: "function missing", e: "walInfoParse('WAL', record)", present: ["getincrementalsubtype"], out: "NULL" },
                { tag: "other missing", e: "getIncrementalSubtype(record)", present: ["walinfoparse"], out: "NULL" },
                { tag: "plain select", e: "SELECT resource FROM repository WHERE repository.record_id = record", present: [],
                  out: "SELECT resource FROM repository WHERE repository.record_id = record" },
            ]
        }
        function test_detailExpression(d) { compare(Logic.detailExpression(d.e, d.present), d.out) }

        function test_excludeKeepsSelection() {
            var T = Logic.GranularListType
            var folders = { type: T.Folders, user: "u", folders: { names: ["Inbox", "Sent", "Drafts"], fullNames: ["INBOX", "Sent", "Drafts"] } }
            var left = Logic.excludeFromSelection(folders, ["Sent"])
            compare(left.folders.names, ["Inbox", "Drafts"])
            compare(left.folders.fullNames, ["INBOX", "Drafts"])
            compare(Logic.mailSelectionJson(left),
                    '{"info":{"type":"list_of_mailbox_folders","email":"u"},"folder":{"name":"Inbox", "full_name":"INBOX"},"folder":{"name":"Drafts", "full_name":"Drafts"}}')
            compare(Logic.excludeFromSelection({ type: T.Users, users: ["a"] }, ["a"]), [])
            var msgs = Logic.excludeFromSelection({ type: T.Messages, user: "u", folder: "f", messages: { names: ["m1", "m2"], paths: ["/1", "/2"] } }, ["m1"])
            compare(msgs.messages.paths, ["/2"])
        }

        function test_pairsAndRows() {
            var f = Logic.foldersSelection("u", { names: ["n1", "n2", "n3"], fullNames: ["f1", "f2", "f3"] }, ["f3", "f1"])
            compare(f.folders.names, ["n3", "n1"])
            compare(Logic.splitChosen(["/a#@SEP@#5", "/b#@SEP@#5"]), { list: ["/a", "/b"], recordId: 5 })
            verify(Logic.splitChosen(["/a#@SEP@#5", "/b#@SEP@#6"]).mixed)
            var rows = Logic.fileRows(2, ["/x", "root", "10", "2024-01-02", "10:00", "-rw", "/y", "root", "5", "yesterday", "9:00", "-rw"], 6, true, 2)
            compare(rows[0].col2, 10)
            compare(rows[1].col0, "")
            compare(Logic.updateChosen(["a", "b"], ["c", "a"], ["a", "b", "c"]), ["a", "c"])
            compare(Logic.moveMetaFlag(true, false, true), "f")
            compare(Logic.moveMetaFlag(true, true, true), "t")
            compare(Logic.transferBufferBytes(2, 3, 1073741824), 1073741824)
            compare(Logic.transferBufferBytes(64, 2, 1073741824), 67108864)
            compare(Logic.destinationKind("/etc/") + Logic.destinationKind("/") + Logic.destinationKind("/home"), "systemroot")
        }

        // ------------------------------------------------------------ pages on the server
        function fixture() {
            if (fx !== null) {
                // Each case needs the client online, however long the earlier cases took.
                one("UPDATE clients SET last_online = now() WHERE client_id = " + fx.client + " RETURNING client_id")
                return fx
            }
            var n = ("00000" + SimServer.pid).slice(-5)
            var f = { n: n, hwid: "rp-hw-" + n, host: "rp-host-" + n }
            f.client = one("INSERT INTO clients (hostname, hwid, group_id, last_online, centralized_restore) VALUES ('" + f.host + "', '" + f.hwid + "', 1, now(), true) RETURNING client_id")
            one("INSERT INTO filesystem_client_list (client) VALUES (" + f.client + ") RETURNING client")
            f.poolA = "rp-pool-a-" + n
            f.poolB = "rp-pool-b-" + n
            f.poolAId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + f.poolA + "', 1, 1) RETURNING id")
            f.poolBId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + f.poolB + "', 1, 1) RETURNING id")
            one("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.poolAId + ") RETURNING pool")
            one("INSERT INTO pool_file_system_extention (pool) VALUES (" + f.poolBId + ") RETURNING pool")
            var rec = function (resource) {
                return one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) VALUES ('"
                           + f.host + "', '" + f.hwid + "', 1, '" + resource + "', 1, " + f.poolAId + ", 0, 0) RETURNING record_id")
            }
            f.home = rec("/home")
            f.live = rec("/srv/share")
            f.spare = rec("/home")
            fx = f
            return f
        }

        // The texts of the cells shown in a table, row by row.
        function cellTexts(table) {
            var out = {}
            var walk = function (item) {
                for (var i = 0; i < item.children.length; ++i) {
                    var c = item.children[i]
                    if (c.textAlias !== undefined && c.role !== undefined && c.visible)
                        out[c.role + ":" + c.textAlias.text] = c.rightAligned
                    walk(c)
                }
            }
            walk(table)
            return out
        }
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

        function test_restoreFromRecord() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", f.home])
            compare(p.recordId, String(f.home))
            compare(p.chain, [String(f.home)])
            compare(p.clients.field.text, f.host + " (" + f.hwid + ")")
            compare(p.details.getRecordData("chain"), String(f.home))
            // Not an OpenStack record: no platform block, and no platform parameters.
            verify(!p.openstack.visible)
            compare(p.parameters()[11], [])
            // Granular files from the server's list of this record.
            p.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var files = stack.currentItem
            tryCompare(files.tableViewAlias, "rowCount", 5)
            shot("granular_files")
            files.tableViewAlias.selection.select(0, 1)
            files.apply()
            tryVerify(function () { return stack.depth === 1 })
            compare(p.granular.getGranularModelData(), ["/home/anna/reports/2024-q1.ods", "/home/anna/reports/2024-q2.ods"])
            p.destination.text = "/tmp/restore-" + f.n
            shot("restore_page")
            p.apply()
            var rows = SimServer.sql("SELECT client, task_type, arguments FROM task_queue WHERE repository_id = " + f.home + " AND task_type = 8")
            compare(rows, [f.client + "|8|WITHOUT_DEPLOYMENT:THE_LAST:/tmp/restore-" + f.n])
            compare(SimServer.sql("SELECT filename FROM granular_restore_list g JOIN task_queue t ON t.task_id = g.task WHERE t.repository_id = " + f.home + " ORDER BY filename").length, 2)
        }

        // The header of model column `role` of a table view.
        function headerOf(table, role) {
            var found = null
            var walk = function (item) {
                for (var i = 0; i < item.children.length && found === null; ++i) {
                    var c = item.children[i]
                    // The table also keeps a hidden copy of each header for dragging.
                    if (typeof c.applyText === "function" && c.role === role && c.visible)
                        found = c
                    else
                        walk(c)
                }
            }
            walk(table)
            return found
        }
        // A click on a column's header opens its popup. A header scrolled out of sight, or moved
        // by a refit after a sort, is scrolled into view first, as the user would.
        function openHeader(header, table) {
            if (table) {
                var flick = table.flickableItem
                var x = header.mapToItem(flick.contentItem, 0, 0).x
                if (x < flick.contentX || x + header.width > flick.contentX + flick.width)
                    flick.contentX = Math.max(0, Math.min(x - 10, flick.contentWidth - flick.width))
            }
            waitForRendering(header)
            mouseClick(header, header.width / 2, header.height / 2, Qt.LeftButton, Qt.NoModifier, 150)
            tryCompare(header.popup, "opened", true, 15000)
        }
        // Filters a column the way the user does: the header's popup, the text, the pause.
        function filterColumn(table, role, text) {
            var header = headerOf(table, role)
            verify(header !== null, "header " + role)
            openHeader(header, table)
            mouseClick(header.filterField)
            User.typeText(testCase, text)
            return header
        }
        function sortColumn(table, role, ascending) {
            var header = headerOf(table, role)
            openHeader(header, table)
            var button = findBy(header.popup.contentItem, "state", ascending ? "Sort up" : "Sort down")
            verify(button !== null)
            mouseClick(button)
            header.popup.close()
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
            var all = findBy(files, "state", "SelectAllButton")
            verify(all !== null && all.visible)
            mouseClick(all)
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

        // The restore page applies from the title bar like every editor: a click, or Enter
        // straight after typing the destination; each queues one restore of its record.
        function test_restoreAppliesFromTheTitleBar_data() {
            return [{ tag: "a click on Apply", key: false }, { tag: "Enter in the destination", key: true }]
        }
        function test_restoreAppliesFromTheTitleBar(d) {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/title-" + (d.key ? "key" : "click") + "-" + f.n)
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", rec])
            var apply = p.applyButton
            verify(apply !== null && apply.visible && apply.enabled)
            verify(apply.mapToItem(p, 0, apply.height).y <= 0, "the button stands above the page, in the bar")
            compare(findBy(p, "buttonText", "Apply"), null)
            waitForRendering(p)
            mouseClick(p.destination.textField)
            verify(p.destination.textField.activeFocus)
            User.typeText(testCase, "/tmp/t-" + f.n)
            if (d.key)
                keyClick(Qt.Key_Return)
            else
                mouseClick(apply)
            var query = "SELECT task_type, arguments FROM task_queue WHERE repository_id = " + rec
            tryVerify(function () { return SimServer.sql(query).length > 0 }, 5000)
            compare(SimServer.sql(query), ["3|WITHOUT_DEPLOYMENT:THE_LAST:/tmp/t-" + f.n])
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


        function test_mailSelection() {
            server()
            var f = fixture()
            var id = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('" + f.host + "', '" + f.hwid + "', 6, 'kestrova.example', 1, " + f.poolAId + ") RETURNING record_id")
            var host = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", id])
            host.granular.resourceType = "VK WorkMail"
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var emails = stack.currentItem
            tryCompare(emails.table, "rowCount", 3)
            emails.table.selection.select(0, 0)
            emails.sendChosenList("anna@kestrova.example")
            var folders = stack.currentItem
            tryCompare(folders.table, "rowCount", 3)
            shot("mail_folders")
            // WorkMail folders drill down only; messages apply.
            folders.sendChosenList("INBOX")
            var messages = stack.currentItem
            tryCompare(messages.table, "rowCount", 2)
            messages.table.selection.select(1, 1)
            messages.table.selection.select(0, 0)
            compare(messages.chosenElementsList.length, 2)
            messages.sendChosenList(messages.chosenElementsList.slice())
            tryVerify(function () { return stack.currentItem === host })
            var json = host.granular.getGranularModelData()
            compare(json.length, 1)
            verify(json[0].indexOf('{"info":{"type":"list_of_mailbox_messages","email":"anna@kestrova.example","folder":"INBOX"}') === 0, json[0])
            verify(json[0].indexOf('"Invoice March":{"path":"/anna/INBOX/1.eml"}') !== -1, json[0])
        }

        // The mailbox list's "Select folders" waits for one mailbox; disabled, its label still reads
        // on its fill in both themes, and a click on it opens nothing.
        function test_disabledDrillDownReadable_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_disabledDrillDownReadable(d) {
            server()
            var f = fixture()
            localized = true
            GuiConfig.setTheme(d.theme)
            var id = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('" + f.host + "', '" + f.hwid + "', 6, 'kestrova.example', 1, " + f.poolAId + ") RETURNING record_id")
            var host = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", id])
            host.granular.resourceType = "VK WorkMail"
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var emails = stack.currentItem
            tryCompare(emails.table, "rowCount", 3)
            var button = findBy(emails, "buttonText", "Select folders")
            verify(button !== null && button.visible)
            verify(!button.enabled)
            waitForRendering(button)
            var lum = function (c) {
                var ch = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
            }
            var x = lum(button.labelColor), y = lum(button.color)
            var ratio = (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
            verify(ratio >= 4.5, "contrast " + ratio.toFixed(2))
            verify(!Qt.colorEqual(button.color, GuiConfig.style.backgroundColorOfDefaultItem), "set apart from an enabled one")
            mouseClick(button)
            compare(stack.depth, 2)
        }

        // The visible check boxes of a granular tree, top to bottom.
        function statusBoxes(item, out) {
            out = out || []
            for (var i = 0; i < item.children.length; ++i) {
                var c = item.children[i]
                if (c.objectName === "statusBox" && c.visible)
                    out.push(c)
                statusBoxes(c, out)
            }
            return out
        }
        function boxesOf(tree) {
            return statusBoxes(tree).sort(function (a, b) { return a.mapToItem(tree, 0, 0).y - b.mapToItem(tree, 0, 0).y })
        }
        function test_mailionTree() {
            server()
            var f = fixture()
            var id = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool) VALUES ('" + f.host + "', '" + f.hwid + "', 4, 'kestrova.example', 1, " + f.poolAId + ") RETURNING record_id")
            var host = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", id])
            compare(host.granular.resourceType, "Mailion")
            // Visiting the tree without ticking leaves a full restore.
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            stack.pop(StackView.Immediate)
            compare(host.granular.getGranularModelData(), [])
            host.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var p = stack.currentItem
            var tree = p.tree
            tryVerify(function () { return tree.model && tree.model.rowCount() === 2 }, 30000)
            verify(!p.applyButton.visible)
            // anna, her inbox, its Projects folder and letter, boris.
            var anna = tree.model.index(0, 0)
            tree.expand(anna)
            var inbox = tree.model.index(0, 0, anna)
            tree.expand(inbox)
            tryVerify(function () { return boxesOf(tree).length === 5 })
            waitForRendering(tree)
            var boxes = boxesOf(tree)
            mouseClick(boxes[2])
            // The boxes follow the statuses: the folder ticked, its ancestors partly.
            tryCompare(boxes[2], "status", 2)
            compare(boxes.map(function (b) { return b.status }), [1, 1, 2, 0, 0])
            tryVerify(function () { return p.applyButton.visible })
            verify(p.applyButton.mapToItem(p, 0, p.applyButton.height).y <= 0, "Apply stands in the title bar")
            shot("mailion_tree")
            mouseClick(boxes[2])
            tryCompare(boxes[0], "status", 0)
            tryVerify(function () { return !p.applyButton.visible })
            mouseClick(boxes[3])
            tryCompare(boxes[1], "status", 1)
            mouseClick(p.applyButton)
            tryVerify(function () { return stack.currentItem === host }, 30000)
            // The chosen rows: anna, her inbox and the letter, shown without boxes.
            var path = host.granular.mailRestoreGranularPath
            verify(path !== "")
            compare(host.granular.getGranularModelData(), [path])
            var chosen = host.granular.chosenTree
            verify(chosen.visible)
            compare(chosen.model.rowCount(), 1)
            compare(chosen.model.rowCount(chosen.model.index(0, 0)), 1)
            compare(boxesOf(chosen).length, 0)
            var flick = host.scroll.flickableItem
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            shot("mailion_chosen")
            host.granular.clearAll()
            compare(host.granular.getGranularModelData(), [])
            verify(!chosen.visible)
            tryVerify(function () { return TreeModel.getStatus(inbox) === 0 })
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
                    var drawn = null
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length && drawn === null; ++i) {
                            var k = item.children[i]
                            if (k.text === c.label && k.lineCount !== undefined)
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
            for (var c = 0; c < 6; ++c)
                mouseClick(cells[c])
            tryCompare(p, "chosenFilesList", [0, 1, 2, 3, 4, 5].map(function (row) {
                return String(table.modelApi.get(row, 0)) + "#@SEP@#" + record
            }))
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

        // ------------------------------------------------------------ the OpenStack target
        function test_platformRules_data() {
            return [
                { tag: "object id", text: '{"id":"d-1","name":"x"}', id: "d-1" },
                { tag: "first element of an array, any case", text: '[{"ID":"p-2"},{"id":"p-3"}]', id: "p-2" },
                { tag: "the last of several id keys", text: '{"id":"a","Id":"b"}', id: "b" },
                { tag: "no id", text: '{"name":"x"}', id: "null" },
                { tag: "empty id", text: '{"id":""}', id: "null" },
                { tag: "not JSON", text: "d-1", id: "undefined" },
            ]
        }
        function test_platformRules(d) { compare(String(Logic.jsonId(d.text)), d.id) }

        function test_platformReplies() {
            compare(Logic.documentList({ domains: [1] }, "domains"), [1])
            compare(Logic.documentList([{ domains: [1, 2] }], "domains"), [1, 2])
            compare(Logic.documentList({ domains: "x" }, "domains"), [])
            compare(Logic.documentList(null, "domains"), [])
            verify(!Logic.replyDocument(["<html>"]).ok)
            verify(!Logic.replyDocument([]).ok)
            compare(Logic.replyDocument(['{"a":1}']).doc, { a: 1 })
            // The initial project comes from the resource text's project id, its case kept.
            compare(Logic.resourceProject('{"VmName":"w","ProjectID":"Proj-A"}', "ProjectID"), '{"id":"Proj-A"}')
            compare(Logic.resourceProject('[{"projectid":"p1"}]', "ProjectID"), '{"id":"p1"}')
            compare(Logic.resourceProject('{"VmName":"w"}', "ProjectID"), "")
            compare(Logic.resourceProject("/home", "ProjectID"), "")
        }

        // An OpenStack machine's backup on a client of this test's own (tag keeps the clients apart).
        function platformFixture(tag) {
            var f = fixture()
            var o = { hwid: "rp-os-" + tag + "-" + f.n, host: "rp-os-host-" + tag + "-" + f.n, project: "Proj-" + tag }
            o.client = one("INSERT INTO clients (hostname, hwid, group_id, last_online, centralized_restore) VALUES ('" + o.host + "', '" + o.hwid + "', 1, now(), true) RETURNING client_id")
            one("INSERT INTO openstack_client_list (client) VALUES (" + o.client + ") RETURNING client")
            o.record = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) VALUES ('"
                           + o.host + "', '" + o.hwid + "', 3, '{\"VmName\":\"web\",\"VmID\":\"vm-" + tag + "\",\"ProjectName\":\"prod\",\"ProjectID\":\"" + o.project
                           + "\"}', 1, " + f.poolAId + ", 0, 0) RETURNING record_id")
            return o
        }
        function platformWire(hwid, extra) {
            return "GET MODULE RESTORE PARAMETERS LIST:" + SimServer.user + ":PWD_SEPARATE:" + SimServer.password + ":PWD_SEPARATE:"
                    + hwid + ":PWD_SEPARATE:OPENSTACK:PWD_SEPARATE:plain:PWD_SEPARATE:" + extra
        }
        // The extra JSON texts of the client's OpenStack restore parameter requests ("" for none).
        function platformAsks(from, hwid) {
            var marker = ":PWD_SEPARATE:" + hwid + ":PWD_SEPARATE:OPENSTACK:PWD_SEPARATE:plain"
            return sentSince(from, "GET MODULE RESTORE PARAMETERS LIST:").filter(function (l) { return l.indexOf(marker) !== -1 })
                    .map(function (l) { return l.slice(l.indexOf(marker) + marker.length).replace(/^:PWD_SEPARATE:/, "") })
        }
        function platformTargets(record) {
            return SimServer.sql("SELECT e.target_domain_id, e.target_project_id, e.flavor FROM openstack_restore_task_extentions e "
                                 + "JOIN task_queue t ON t.task_id = e.task WHERE t.repository_id = " + record + " ORDER BY e.task")
        }
        // Picks a row of the block's selector the way the user does: the "..." button, a row, OK.
        function choose(block, button, row) {
            findChild(block, button).clicked()
            tryCompare(block.selector, "opened", true)
            block.selector.clickRow(row, 0)
            block.selector.accept()
            tryCompare(block.selector, "visible", false)
        }
        readonly property string platformCheck: "Domain and project data can't be empty and should contain their id if the option \"Restore to initial project\" isn't checked!"

        function test_platformRestore() {
            server()
            var o = platformFixture("a")
            var before = SimServer.requests().length
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", o.record])
            var block = p.openstack
            verify(p.platform)
            verify(block.visible)
            compare(block.domains.length, 2)
            // The initial project: the one the resource text names.
            compare(platformAsks(before, o.hwid), ['{"domain":{}}', '{"project":{"id":"Proj-a"}}'])
            compare(p.moduleSettings.modelCount(), 4)
            verify(!block.domain.visible)
            p.destination.text = "/tmp/os-" + o.hwid
            shot("openstack_initial_project")
            p.apply()
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE repository_id = " + o.record), ["1"])
            compare(platformTargets(o.record), [])

            // Another project: required while the switch is off.
            block.initialProject.checked = false
            compare(p.moduleSettings.modelCount(), 0)
            tryVerify(function () { return block.domain.visible && block.domain.enabled })
            verify(!block.project.enabled)
            warnings.clear()
            p.apply()
            compare(warnings.messages, [platformCheck])
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE repository_id = " + o.record), ["1"])

            findChild(block, "chooseDomain").clicked()
            tryCompare(block.selector, "opened", true)
            compare(block.selector.headerText, "Select domain")
            compare(block.selector.table.count, 2)
            block.selector.clickRow(1, 0)
            shot("openstack_select_domain")
            block.selector.accept()
            tryCompare(block.selector, "visible", false)
            compare(JSON.parse(block.domain.text), { id: "e7b3a9c1-branch", name: "branch-offices" })
            compare(block.projects.length, 1)
            choose(block, "chooseProject", 0)
            compare(block.selector.headerText, "Select project")
            compare(platformAsks(before, o.hwid).slice(2), ['{"domain":{"id":"e7b3a9c1-branch","name":"branch-offices"}}',
                                                          '{"project":{"id":"c4e8f2d1-fin","name":"finance"}}'])
            compare(p.moduleSettings.modelCount(), 4)
            compare(p.parameters()[11], [false, "e7b3a9c1-branch", "c4e8f2d1-fin"])
            shot("openstack_chosen_project")
            p.apply()
            compare(platformTargets(o.record), ["e7b3a9c1-branch|c4e8f2d1-fin|NULL"])
            // With the module's own settings the targets join the row the restore wrote for them.
            p.moduleSettings.useDefaultSettings = false
            p.apply()
            compare(platformTargets(o.record), ["e7b3a9c1-branch|c4e8f2d1-fin|NULL", "e7b3a9c1-branch|c4e8f2d1-fin|m1.small"])

            // Another domain drops the project of the first; switching back on asks for the initial one.
            choose(block, "chooseDomain", 0)
            compare(block.project.text, "")
            compare(block.projects.length, 2)
            compare(p.moduleSettings.modelCount(), 0)
            var back = SimServer.requests().length
            block.initialProject.checked = true
            compare(platformAsks(back, o.hwid), ['{"project":{"id":"Proj-a"}}'])
            compare(p.parameters()[11], [true, "", ""])
        }

        function test_platformRepliesAndErrors() {
            server()
            var o = platformFixture("b")
            var keyword = "LOOK MODULE RESTORE PARAMETERS LIST"
            var domains = platformWire(o.hwid, '{"domain":{}}')
            SimServer.reply(domains, keyword, "text_list", ["<html>"])
            warnings.clear()
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", o.record])
            var block = p.openstack
            verify(warnings.messages.indexOf("Can't parse domains for current backup.") !== -1, JSON.stringify(warnings.messages))
            compare(block.domains, [])
            block.initialProject.checked = false
            verify(!block.domain.enabled)
            SimServer.reply(domains, keyword, "text_list", ['{"domains":[]}'])
            warnings.clear()
            block.loadDomainData(o.hwid)
            compare(warnings.messages, ["There are no domains for current backup."])
            // The reply's array form: the first element holds the list.
            SimServer.reply(domains, keyword, "text_list", ['[{"domains":[{"id":"d-9","name":"nine"}]}]'])
            block.loadDomainData(o.hwid)
            compare(block.domains, [{ id: "d-9", name: "nine" }])
            verify(block.domain.enabled)

            var before = SimServer.requests().length
            var cases = [
                { tag: "domain not JSON", run: function () { block.loadProjectData("d-9") },
                  said: ["Can't get projects for chosen domain for current backup."], asked: [] },
                { tag: "projects not JSON", script: ['{"domain":{"id":"d-bad"}', ["<html>"]],
                  run: function () { block.loadProjectData('{"id":"d-bad"}') },
                  said: ["Can't parse projects for chosen domain."], asked: ['{"domain":{"id":"d-bad"}}'] },
                { tag: "no projects", run: function () { block.loadProjectData('{"id":"d-none"}') },
                  said: ["There are no projects for chosen domain for current backup."], asked: ['{"domain":{"id":"d-none"}}'] },
                { tag: "project not JSON", run: function () { block.loadRestoreParamsData("p-1") },
                  said: ["Can't get restore parameters for chosen project."], asked: [] },
                { tag: "parameters refused", script: ['{"project":{"id":"p-bad"}', ["no separators here"]],
                  run: function () { block.loadRestoreParamsData('{"id":"p-bad"}') },
                  said: ["Can't parse restore parameters for current project."], asked: ['{"project":{"id":"p-bad"}}'] },
                { tag: "no parameters", script: ['{"project":{"id":"p-empty"}', []],
                  run: function () { block.loadRestoreParamsData('{"id":"p-empty"}') },
                  said: [], asked: ['{"project":{"id":"p-empty"}}'] },
            ]
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                if (c.script)
                    SimServer.reply(platformWire(o.hwid, c.script[0]), keyword, "text_list", c.script[1])
                var from = SimServer.requests().length
                warnings.clear()
                c.run()
                // The settings list names its unreadable lines in a warning of its own first.
                compare(warnings.messages.filter(function (m) { return m.indexOf("These restore parameters") !== 0 }), c.said, c.tag)
                compare(platformAsks(from, o.hwid), c.asked, c.tag)
            }
            compare(p.moduleSettings.modelCount(), 0)

            // A domain text that is not JSON has no id: the restore is refused.
            block.domain.text = "d-9"
            p.destination.text = "/tmp/os-" + o.hwid
            warnings.clear()
            verify(!block.checkParameters())
            compare(warnings.messages, ["Can't parse domain data to get its id"])
            warnings.clear()
            p.apply()
            compare(warnings.messages, ["Can't parse domain data to get its id", platformCheck])
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE repository_id = " + o.record), ["0"])
        }

        // The block as a Russian user on the dark theme sees it in a small window.
        function test_platformRussianDark() {
            server()
            var o = platformFixture("c")
            GuiConfig.setLang("Ru")
            GuiConfig.setTheme("dark_theme")
            localized = true
            top.width = 800
            top.height = 700
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", o.record])
            p.openstack.initialProject.checked = false
            choose(p.openstack, "chooseDomain", 0)
            choose(p.openstack, "chooseProject", 1)
            p.destination.text = "/tmp/os-" + o.hwid
            compare(p.parameters()[11], [false, "d1f0c2a4-default", "5c2e8d17-stage"])
            var flick = p.scroll.flickableItem
            flick.contentY = Math.min(p.openstack.mapToItem(flick.contentItem, 0, 0).y - 2 * p.openstack.height,
                                      flick.contentHeight - flick.height)
            shot("openstack_ru_dark_800x700")
        }

        // The item under `item` whose property `key` is `value`, depth first.
        function findBy(item, key, value) {
            var kids = []
            for (var k = 0; item.children && k < item.children.length; ++k)
                kids.push(item.children[k])
            if (item.contentItem && kids.indexOf(item.contentItem) === -1)
                kids.push(item.contentItem)
            for (var i = 0; i < kids.length; ++i) {
                if (kids[i][key] === value)
                    return kids[i]
                var found = findBy(kids[i], key, value)
                if (found)
                    return found
            }
            return null
        }
        // Opens a row-bar menu and clicks its entry number `entry`.
        function menuEntry(button, entry) {
            tryVerify(function () { return button.visible && button.enabled })
            waitForRendering(button)
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            var row = User.groupEntries(button)[entry]
            waitForRendering(row)
            mouseClick(row)
        }
        function recordOfModule(f, type, resource) {
            return one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) VALUES ('"
                       + f.host + "', '" + f.hwid + "', " + type + ", '" + resource + "', 1, " + f.poolAId + ", 0, 0) RETURNING record_id")
        }
        function clickFirstRow(table) {
            tryVerify(function () { return table.__listView.itemAtIndex(0) !== null })
            waitForRendering(table)
            var row = table.__listView.itemAtIndex(0)
            mouseClick(row, 10, row.height / 2)
        }

        // The row bar lists the backed-up PostgreSQL records and opens their module page.
        function test_extraInfoOpensTheModulePage() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "main-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/1A000028 STOP_LSN 0/1A000138') RETURNING record")
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [[["id", [rec]]]])
            var button = findBy(p, "state", "ExtraInfoButton")
            verify(button !== null)
            compare(p.extraInfoModules, ["PostgreSQL universal"])
            menuEntry(button, 0)
            tryVerify(function () { return stack.depth === 2 })
            var details = stack.currentItem
            compare(details.module, "postgresql")
            verify(details.columnTitles.length > 1, JSON.stringify(details.columnTitles))
            var table = findBy(details, "name", "RepositoryRecordDetails")
            verify(table !== null)
            // The page's own query, not the rows of the repository table below it: each value
            // under its column.
            var row = -1
            tryVerify(function () {
                for (var r = 0; r < table.rowCount; ++r)
                    if (String(table.modelApi.get(r, 0)) === String(rec) && table.modelApi.get(r, 1) === f.host)
                        row = r
                return row !== -1
            }, 15000)
            var columns = {}
            details.columnTitles.forEach(function (t, i) { columns[t] = i })
            compare(table.modelApi.get(row, columns["client_hwid"]), f.hwid)
            compare(table.modelApi.get(row, columns["TLI"]), "1")
            compare(table.modelApi.get(row, columns["WAL"]), "01A")
            verify(!details.emptyState.visible, "a table with rows has no empty line over it")
            verify(!details.missingFunctionsNote.visible, "every column is computed: nothing is said to be hidden")
            shot("repository_extra_info")
        }

        // The extra-info table reads in the interface's language: its headers are words, the
        // hardware id waits in the column settings, and each value stands under its own header.
        function test_extraInfoInRussian() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "ru-x-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/1A000028 STOP_LSN 0/1A000138') RETURNING record")
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordDetailsTableView.qml",
                             ["postgresql", [["re.record", [String(rec)]]]])
                var table = findBy(p, "name", "RepositoryRecordDetails")
                verify(table !== null)
                tryVerify(function () { return table.rowCount === 1 }, 15000)
                var roles = {}
                var hidden = []
                table.shownColumns().forEach(function (c) {
                    if (c.visible)
                        roles[table.__columnOfRole(c.column).title] = c.column
                    else
                        hidden.push(p.columnTitles[c.column])
                })
                compare(Object.keys(roles).sort(), ["ID записи", "Имя хоста", "Ресурс", "Тип резервной копии",
                                                    "Подтип инкрементной копии", "Линия времени", "WAL", "Режим WAL",
                                                    "Начальный LSN", "Конечный LSN"].sort())
                compare(hidden, ["client_hwid"])
                compare(table.settingsModel.get(p.columnTitles.indexOf("client_hwid")).value, false)
                // The column settings, where it is shown again, are at hand.
                var settings = findBy(p, "state", "TableSettingsButton")
                verify(settings !== null && settings.visible)
                var expected = { "ID записи": String(rec), "Имя хоста": f.host, "Ресурс": "ru-x-" + f.n,
                                 "Тип резервной копии": "Полная", "Линия времени": "1", "WAL": "01A",
                                 "Начальный LSN": "0/1A000028", "Конечный LSN": "0/1A000138" }
                var shown = {}
                tryVerify(function () {
                    shown = cellTexts(table)
                    return Object.keys(expected).every(function (h) { return shown[roles[h] + ":" + expected[h]] !== undefined })
                }, 5000, JSON.stringify(shown))
                verify(Object.keys(shown).every(function (k) { return k.split(":")[1] !== f.hwid }), JSON.stringify(shown))
                shot("repository_extra_info_ru")
            } finally {
                Translations.use("")
            }
        }

        // Columns that a missing catalogue function would leave empty in every row start hidden,
        // with the hardware id; the column settings list them to show again.
        function test_extraInfoHidesColumnsOfMissingFunctions() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "nofn-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/1A000028 STOP_LSN 0/1A000138') RETURNING record")
            var p = stack.push(detailsWithoutFunctions, {}, StackView.Immediate)
            follow(p)
            p.set(["postgresql", [["re.record", [String(rec)]]]])
            var table = findBy(p, "name", "RepositoryRecordDetails")
            verify(table !== null)
            tryVerify(function () { return table.rowCount === 1 }, 15000)
            var shown = [], hidden = []
            table.shownColumns().forEach(function (c) { (c.visible ? shown : hidden).push(p.columnTitles[c.column]) })
            compare(shown.sort(), ["backup_type", "client_hostname", "record", "resource"])
            compare(hidden.sort(), ["STOP_LSN", "START_LSN", "TLI", "WAL", "WAL_MODE", "client_hwid", "incremental_subtype"].sort())
            compare(table.settingsModel.get(p.columnTitles.indexOf("TLI")).value, false)
            var settings = findBy(p, "state", "TableSettingsButton")
            verify(settings !== null && settings.visible)
            // The page says which columns are hidden and why, above the table.
            var note = findBy(p, "objectName", "missingFunctionsNote")
            verify(note !== null)
            tryVerify(function () { return note.visible && note.height > 0 })
            verify(note.text.indexOf("superuser") !== -1, note.text)
            ;["incremental_subtype", "TLI", "WAL", "WAL_MODE", "START_LSN", "STOP_LSN"].forEach(function (t) {
                verify(note.text.indexOf(p.headers[p.columnTitles.indexOf(t)]) !== -1, t + " in " + note.text)
            })
            verify(note.text.indexOf(p.headers[p.columnTitles.indexOf("client_hwid")]) === -1,
                   "the hardware id is hidden as a key, not for a missing function: " + note.text)
            verify(note.mapToItem(table, 0, note.height).y <= 0, "the note stands above the table")
        }

        // The repository table writes its moments in the session's style and sorts them as
        // moments, not as the shown texts (day first, 02.01.2025 would come before 15.06.2024);
        // a filter on the column keeps its rows.
        function test_repositoryDatesSortAsMoments() {
            server()
            var f = fixture()
            var ids = ["2024-12-31 09:00:00+00", "2025-01-02 10:00:00+00", "2024-06-15 08:30:00+00"].map(function (t) {
                var r = recordOfModule(f, 1, "/dates-" + f.n)
                one("UPDATE repository SET created = '" + t + "' WHERE record_id = " + r + " RETURNING record_id")
                return String(r)
            })
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [[["id", ids]]])
            var table = p.table
            tryVerify(function () { return table.rowCount === 3 }, 15000)
            var created = 22
            var rows = function () {
                var out = []
                for (var r = 0; r < table.rowCount; ++r)
                    out.push(String(table.modelApi.get(r, 0)))
                return out
            }
            // The column in view, as the user scrolls to it.
            var header = headerOf(table, created)
            verify(header !== null)
            table.flickableItem.contentX = Math.max(0, header.mapToItem(table.flickableItem.contentItem, 0, 0).x - 10)
            waitForRendering(table)
            var shown = {}
            tryVerify(function () {
                shown = cellTexts(table)
                return Object.keys(shown).filter(function (k) { return k.indexOf(created + ":") === 0 }).length === 3
            }, 5000, JSON.stringify(shown))
            Object.keys(shown).filter(function (k) { return k.indexOf(created + ":") === 0 }).forEach(function (k) {
                // A table fitted to its view may show the moment to its minutes.
                verify(/^\d\d\.\d\d\.\d{4} \d\d:\d\d(:\d\d)?$/.test(k.substring(3)), k)
                verify(shown[k], k + " stands on the right")
            })
            sortColumn(table, created, true)
            tryVerify(function () { return JSON.stringify(rows()) === JSON.stringify([ids[2], ids[0], ids[1]]) }, 15000, JSON.stringify(rows()))
            sortColumn(table, created, false)
            tryVerify(function () { return JSON.stringify(rows()) === JSON.stringify([ids[1], ids[0], ids[2]]) }, 15000, JSON.stringify(rows()))
            filterColumn(table, created, "2024")
            tryVerify(function () { return JSON.stringify(rows()) === JSON.stringify([ids[0], ids[2]]) }, 15000, JSON.stringify(rows()))
            headerOf(table, created).popup.close()
        }

        // The record pages opened without a record, or with one, never show a blank page: one
        // line says what is missing, and a record's own rows replace it.
        function test_recordPagesSayWhatIsMissing_data() {
            return [
                { tag: "details without a module", url: "RepositoryRecordDetailsTableView.qml", record: false,
                  empty: "Choose a module of the repository to see its backups' extra details" },
                { tag: "properties without a record", url: "RepositoryRecordProperties.qml", record: false,
                  empty: "No backup record chosen" },
                { tag: "properties of a record", url: "RepositoryRecordProperties.qml", record: true, empty: "" }
            ]
        }
        function test_recordPagesSayWhatIsMissing(row) {
            server()
            var args = []
            if (row.record) {
                var f = fixture()
                var rec = recordOfModule(f, 2, "props-" + f.n)
                one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                    + ", 'engine', 'pg_basebackup') RETURNING record")
                args = [String(rec), "PostgreSQL universal"]
            }
            var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/" + row.url, args)
            waitForRendering(p)
            compare(p.emptyState.visible, row.empty !== "")
            if (row.empty !== "")
                compare(p.emptyState.text, row.empty)
            else
                verify(p.recordCard.visible && p.recordCard.height > GuiConfig.style.itemHeight, "the record's rows are shown")
        }

        // A record's properties read in the interface's language: the labels, the module's params,
        // the catalogue's names and the moments, a dash where the record has no value, while the
        // block keeps the stored values for the restore page. A param the program does not know
        // shows as the module stored it.
        function test_recordPropertiesInRussian() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "ru-" + f.n)
            compare(SimServer.sql("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                                  + ", 'engine', 'pg_basebackup'), (" + rec + ", 'incremental_subtype', 'PAGE'), ("
                                  + rec + ", 'vendor_flag', 'x') RETURNING record").length, 3)
            // A record without a policy, as the server writes one: no strategy at all, not 0.
            one("UPDATE repository SET strategy = NULL WHERE record_id = " + rec + " RETURNING record_id")
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordProperties.qml",
                             [String(rec), "PostgreSQL universal"])
                waitForRendering(p)
                var shown = {}
                var rows = []
                ;(function collect(item) {
                    if (item.label !== undefined && item.textFieldElement !== undefined && item.visible) {
                        shown[item.label] = item.text
                        rows.push(item.label)
                    }
                    for (var i = 0; i < item.children.length; ++i)
                        collect(item.children[i])
                })(p)
                compare(shown["Имя хоста"], f.host, JSON.stringify(shown))
                compare(shown["Тип резервной копии"], "Полная", JSON.stringify(shown))
                verify(/^\d\d\.\d\d\.\d{4} \d\d:\d\d/.test(shown["Создана"]), JSON.stringify(shown))
                compare(shown["Имя стратегии"], "\u2014", JSON.stringify(shown))
                compare(shown["Изменена"], "\u2014", JSON.stringify(shown))
                compare(shown["Движок"], "pg_basebackup", JSON.stringify(shown))
                compare(shown["Подтип инкрементной копии"], "PAGE", JSON.stringify(shown))
                compare(shown["vendor_flag"], "x", JSON.stringify(shown))
                compare(rows.filter(function (l) { return /^[A-Za-z ]+$/.test(l) && l !== "HWID" }), [])
                var block = findBy(p.recordCard, "state", "Record")
                compare(block.getRecordData("backup_type"), "full")
                compare(block.getRecordData("strategy"), "")
                shot("record_properties_ru")
            } finally {
                Translations.use("")
            }
        }

        // Read-only values read as clearly as typed ones in both themes, and every group's values
        // start at the page's one field column, beside their labels rather than at the far edge.
        function test_recordValuesReadableAtTheFieldColumn_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_recordValuesReadableAtTheFieldColumn(row) {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "column-" + row.tag + "-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'engine', 'pg_basebackup') RETURNING record")
            localized = true
            GuiConfig.setTheme(row.theme)
            var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordProperties.qml",
                         [String(rec), "PostgreSQL universal"])
            waitForRendering(p)
            var rows = []
            ;(function collect(item) {
                if (item.label !== undefined && item.textFieldElement !== undefined && item.visible && item.text !== "")
                    rows.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    collect(item.children[i])
            })(p)
            verify(rows.some(function (r) { return r.label === "Engine" }), "a group besides the archive's")
            verify(rows.some(function (r) { return r.label === "Host name" }))
            var start = function (r) {
                var e = r.textFieldElement
                return Math.round(e.mapToItem(p, e.positionToRectangle(0).x, 0).x)
            }
            tryVerify(function () {
                var xs = rows.map(start)
                return Math.max.apply(null, xs) - Math.min.apply(null, xs) <= 1
            }, 5000, "one column: " + rows.map(function (r) { return r.label + "@" + start(r) }).join(" "))
            var lum = function (c) {
                var ch = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
            }
            var fill = GuiConfig.style.backgroundColorOfPageBlock
            rows.forEach(function (r) {
                var x = lum(r.textFieldElement.color), y = lum(fill)
                var ratio = (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
                verify(ratio >= 4.5, r.label + ": contrast " + ratio.toFixed(2))
                // Beside the label: the value starts within a field's height of the label column.
                var labelEdge = r.mapToItem(p, r.shownLabelWidth, 0).x
                verify(start(r) - labelEdge < GuiConfig.style.itemHeight, r.label + " starts at " + start(r) + ", labels end at " + labelEdge)
            })
        }

        // The restore page's record reads in the interface's language too: the catalogue's names
        // of the task type, the resource type (also the module's), the backup type and the status.
        function test_restoreRecordInRussian() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/ru-restore-" + f.n)
            one("UPDATE repository SET task_type = 1, verification_status = 1 WHERE record_id = " + rec + " RETURNING record_id")
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", rec])
                waitForRendering(p)
                var shown = {}
                ;(function collect(item) {
                    if (item.label !== undefined && item.textFieldElement !== undefined && item.visible)
                        shown[item.label] = item.text
                    for (var i = 0; i < item.children.length; ++i)
                        collect(item.children[i])
                })(p)
                compare(shown["Тип задания"], "Резервное копирование", JSON.stringify(shown))
                compare(shown["Параметры восстановления модуля:"], "Файловая система", JSON.stringify(shown))
                compare(shown["Тип ресурса"], "Файловая система", JSON.stringify(shown))
                compare(shown["Тип резервной копии"], "Полная", JSON.stringify(shown))
                compare(shown["Состояние архива"], "Не проверена", JSON.stringify(shown))
                // The restore goes on with the stored name.
                compare(p.details.getRecordData("resource_type"), "File system")
            } finally {
                Translations.use("")
            }
        }

        // The chosen moment reaches the catalogue as that moment whatever zone its session is in,
        // and Reset clears it.
        function test_storeUntilKeepsTheMomentAndResets() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/keep-" + f.n)
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [[["id", [rec]]]])
            tryVerify(function () { return p.table.rowCount === 1 }, 15000)
            clickFirstRow(p.table)
            tryCompare(p, "selected", 1)
            var management = findBy(p, "state", "RepositoryManagementButton")
            menuEntry(management, 0)
            var calendar = p.calendar
            tryCompare(calendar, "opened", true)
            var chosen = new Date()
            chosen.setDate(chosen.getDate() + 3)
            chosen = new Date(chosen.getFullYear(), chosen.getMonth(), chosen.getDate(), 13, 45)
            calendar.setDateTime(chosen)
            shot("repository_store_until")
            mouseClick(findBy(calendar.footer, "buttonText", "OK"))
            tryCompare(calendar, "visible", false)
            compare(one("SELECT extract(epoch FROM store_until)::bigint FROM repository WHERE record_id = " + rec),
                    String(Math.round(chosen.getTime() / 1000)))

            menuEntry(management, 0)
            tryCompare(calendar, "opened", true)
            var reset = findBy(calendar.footer, "buttonText", "Reset")
            verify(reset !== null && reset.visible)
            mouseClick(reset)
            tryCompare(calendar, "visible", false)
            compare(one("SELECT coalesce(store_until::text, 'none') FROM repository WHERE record_id = " + rec), "none")
        }

        // Whether the entry `text` of a group button's popup can be clicked, as the popup shows it.
        function popupEntryEnabled(button, text) {
            tryVerify(function () { return button.visible && button.enabled })
            waitForRendering(button)
            mouseClick(button)
            tryCompare(button.popup, "opened", true)
            var found = User.groupEntries(button).filter(function (row) { return row.action[0] === text })[0]
            verify(found !== undefined, text + " in the popup")
            var enabled = found.on
            button.popup.close()
            tryCompare(button.popup, "opened", false)
            return enabled
        }
        // A record that a move took to a block-device pool while it was highlighted: the next
        // refresh reads it again, and the operations offer to move its metadata without another
        // click on it.
        function test_operationsFollowTheHighlightedRecordAcrossRefresh() {
            server()
            var f = fixture()
            var blocks = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('rp-blocks-" + f.n + "', 4, 1) RETURNING id")
            var rec = recordOfModule(f, 1, "/moved-" + f.n)
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [[["id", [rec]]]])
            tryVerify(function () { return p.table.rowCount === 1 }, 15000)
            clickFirstRow(p.table)
            tryCompare(p, "selected", 1)
            var operations = findBy(p, "state", "RepositoryOperationButton")
            verify(!popupEntryEnabled(operations, "Move metadata"), "not in a file-system pool")
            one("UPDATE repository SET pool = " + blocks + " WHERE record_id = " + rec + " RETURNING record_id")
            p.table.updateModel() // the refresh timer's tick, without waiting for it
            tryVerify(function () { return String(p.table.modelApi.get(0, 34)) === "true" }, 15000, "the record read again")
            verify(popupEntryEnabled(operations, "Move metadata"), "in a block-device pool")
        }

        function liveCheck(f) {
            return "GET BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:" + SimServer.user + ":PWD_SEPARATE:" + SimServer.password
                    + ":PWD_SEPARATE:" + f.spare + ":PWD_SEPARATE:" + f.live
        }
        function test_deletionWaitsForTheLiveTaskCheck() {
            server()
            var f = fixture()
            var task = one("INSERT INTO task_queue (task_type, status, client, resource_type, resource, repository_id) VALUES (3, 4, " + f.client + ", 1, '/srv/share', " + f.live + ") RETURNING task_id")
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [[["id", [f.live, f.spare]]]])
            tryVerify(function () { return p.table.rowCount === 2 }, 15000)
            shot("repository_table")
            p.table.selection.selectAll()
            warnings.clear()
            p.deleteSelected()
            compare(warnings.count, 1)
            verify(String(warnings.details).indexOf("Repository ID: " + f.live + " Tasks ID: " + task) !== -1, warnings.details)
            // A failing check stops the deletion too, with the server's text.
            one("UPDATE task_queue SET status = 5 WHERE task_id = " + task + " RETURNING task_id")
            SimServer.reply(liveCheck(f), "INTERNAL SERVER ERROR: QUEUE IS LOCKED", "", null)
            errors.clear()
            warnings.clear()
            p.deleteSelected()
            verify(errors.count + warnings.count > 0)
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE task_type = 6 AND repository_id IN (" + f.live + ", " + f.spare + ")"), ["0"])
            // With the check answering no live task the question comes.
            SimServer.reply(liveCheck(f), "BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:", "", null)
            p.deleteSelected()
            tryVerify(function () { return p.table.customTableDialog.visible })
            shot("delete_question")
            p.table.customTableDialog.close()
        }

        function test_poolManagement() {
            server()
            var f = fixture()
            var before = SimServer.requests().length
            var move = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml", ["move", f.spare])
            verify(move.pools.model.indexOf(f.poolB) !== -1)
            move.pools.setCurrentText(f.poolB, true)
            shot("pool_move")
            move.apply()
            compare(one("SELECT pool FROM repository WHERE record_id = " + f.spare), f.poolBId)
            compare(sentSince(before, "KSM MOVE ARCHIVE:").length, 1)
            verify(sentSince(before, "KSM MOVE ARCHIVE:")[0].indexOf(f.spare + ":PWD_SEPARATE:" + f.poolBId + ":PWD_SEPARATE:f") !== -1)
            stack.clear(StackView.Immediate)
            var copy = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml", ["copy", f.spare])
            copy.pools.setCurrentText(f.poolA, true)
            copy.apply()
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE task_type = 9 AND repository_id = " + f.spare), ["1"])
            warnings.clear()
            stack.clear(StackView.Immediate)
            var empty = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml", ["copy", f.spare])
            empty.pools.field.text = ""
            empty.apply()
            compare(warnings.count, 1)
        }

        function test_urgentBackup() {
            server()
            var f = fixture()
            var before = SimServer.requests().length
            // A first pool whose buffer is no whole number of megabytes.
            var firstPool = "0000-urgent-" + f.n
            var firstId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + firstPool + "', 1, 1) RETURNING id")
            one("INSERT INTO pool_file_system_extention (pool, transfer_buffer_size) VALUES (" + firstId + ", 262144) RETURNING pool")
            // The pool sorts first in every pool list: it goes again, so that the other pages'
            // tests on this catalogue still see their first pool.
            try {
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                compare(p.types.field.text, "File system", JSON.stringify(p.types.model))
                verify(p.crypto.model.length > 0)
                // Before any choice the buffer is the first pool's, in its largest whole unit.
                compare(p.pools.field.text, firstPool)
                compare([p.buffer.spin.value, p.buffer.unitBox.currentIndex], [256, 1])
                p.resource.text = "/srv/urgent-" + f.n
                p.pools.setCurrentText(f.poolB, true)
                p.poolChosen()
                shot("urgent_backup")
                p.apply()
                if (p.archivingVisible && p.dialog.visible)
                    p.dialog.accept()
                var sent = sentSince(before, "KSM CREATE URGENT BACKUP:")
                compare(sent.length, 1)
                verify(sent[0].indexOf(f.client + ":PWD_SEPARATE:File system:PWD_SEPARATE:/srv/urgent-" + f.n) !== -1, sent[0])
                verify(sent[0].indexOf(":PWD_SEPARATE:" + f.poolB + ":PWD_SEPARATE:") !== -1, sent[0])
                compare(SimServer.sql("SELECT t.task_type, t.status, r.client_hwid FROM task_queue t JOIN repository r ON r.task_id = t.task_id WHERE t.resource = '/srv/urgent-" + f.n + "'"),
                        ["2|5|" + f.hwid])
            } finally {
                one("DELETE FROM pool_file_system_extention WHERE pool = " + firstId + " RETURNING pool")
                one("DELETE FROM pool_list WHERE id = " + firstId + " RETURNING id")
            }
        }

        // The form reads as the other editors: the archiving knob starts the field column and turns
        // on where it is drawn; the three numbers keep their "-" "+" at one place, the unit lists
        // after them; the settings button names the modules as the rule editors do.
        function test_urgentBackupLayout_data() {
            return [
                { tag: "En 1200", lang: "", width: 1200 - 280, height: 800, settings: "Common module settings" },
                { tag: "Ru 800", lang: "ru", width: 800 - 40, height: 700, settings: "Общие настройки модулей" }
            ]
        }
        function test_urgentBackupLayout(d) {
            server()
            var f = fixture()
            localized = true
            top.width = d.width
            top.height = d.height
            try {
                verify(Translations.use(d.lang))
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                tryVerify(function () { return p.archivingVisible && p.archiving.visible })
                waitForRendering(p)
                var xOf = function (item) { return item.mapToItem(p, 0, 0).x }
                var fields = xOf(p.clients.field)
                var knob = p.archiving.switchItem.indicator
                fuzzyCompare(xOf(knob), fields, 1)
                verify(!p.archiving.checked)
                mouseClick(knob, knob.width / 2, knob.height / 2)
                tryVerify(function () { return p.archiving.checked })
                var plus = [p.priority, p.duration.spin, p.buffer.spin].map(function (spin) {
                    var b = findBy(spin, "buttonText", "+")
                    verify(b !== null && b.visible)
                    return xOf(b)
                })
                compare(plus[1], plus[0])
                compare(plus[2], plus[0])
                fuzzyCompare(xOf(p.buffer.unitBox), xOf(p.duration.unitBox), 1)
                fuzzyCompare(p.buffer.unitBox.width, p.duration.unitBox.width, 1)
                verify(p.duration.unitBox.width >= p.duration.unitBox.implicitWidth, "the longest unit fits")
                // Every number's field starts with the others.
                ;[p.priority, p.duration, p.buffer].forEach(function (n) { fuzzyCompare(xOf(n) + n.shownLabelWidth, fields, 1) })
                // The resource type's box ends where the resource field ends, its settings mark inside.
                var rightOf = function (item) { return item.mapToItem(p, item.width, 0).x }
                fuzzyCompare(rightOf(p.types.field), rightOf(p.resource.textField), 1)
                var mark = p.types.menuButton
                verify(mark.visible)
                var inside = mark.mapToItem(p.types.field, 0, 0).x
                verify(inside > 0 && inside + mark.width <= p.types.field.width, "the settings mark inside its box")
                var button = findBy(p, "buttonText", d.settings)
                verify(button !== null && button.visible)
                shot("urgent_backup_layout_" + (d.lang || "en"))
            } finally {
                Translations.use("")
            }
        }

        // In Russian the dialog's choices read translated; what the user picks and applies reaches
        // the server and the task as the catalogue's stored keys.
        function test_urgentBackupInRussian() {
            server()
            var f = fixture()
            var before = SimServer.requests().length
            var resource = "/srv/urgent-ru-" + f.n
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                tryVerify(function () { return p.crypto.model.length > 0 })
                waitForRendering(p)
                compare([p.types.field.text, p.types.currentText], ["Файловая система", "File system"])
                compare([p.backupTypes.field.text, p.backupTypes.currentText], ["Полная", "full"])
                compare([p.crypto.field.text, p.crypto.currentText], ["Нет", "None"])
                User.pick(testCase, p.backupTypes, "Инкрементная")
                compare(p.backupTypes.currentText, "incremental")
                User.typeInto(testCase, p.resource.textField, resource)
                mouseClick(p.applyButtonItem)
                if (p.archivingVisible && p.dialog.visible)
                    p.dialog.accept()
                var sent = sentSince(before, "KSM CREATE URGENT BACKUP:")
                compare(sent.length, 1)
                verify(sent[0].indexOf(f.client + ":PWD_SEPARATE:File system:PWD_SEPARATE:" + resource
                                       + ":PWD_SEPARATE:incremental:PWD_SEPARATE:None:PWD_SEPARATE:") !== -1, sent[0])
                compare(SimServer.sql("SELECT t.resource_type, t.backup_type, t.crypto FROM task_queue t WHERE t.resource = '"
                                      + resource + "'"), ["1|2|1"])
            } finally {
                Translations.use("")
            }
        }
    }
}
