import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The repository table: its moments, the keep-until calendar, the operations' menu and
// the deletion's check for live tasks.
RepositoryWindow {
    RepositoryCase {
        id: testCase
        name: "RepositoryTable"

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
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [["id", ids]])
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

        // The chosen moment reaches the catalogue as that moment whatever zone its session is in,
        // and Reset clears it.
        function test_storeUntilKeepsTheMomentAndResets() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/keep-" + f.n)
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [["id", [rec]]])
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
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [["id", [rec]]])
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
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [["id", [f.live, f.spare]]])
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

        // Verify asks in the middle of the window, and once confirmed says which task it queued for
        // each chosen backup, as the restore does; the catalogue holds those tasks.
        function test_verifyAsksCentredAndNamesItsTasks() {
            server()
            var f = fixture()
            var a = recordOfModule(f, 1, "/verify-a-" + f.n), b = recordOfModule(f, 1, "/verify-b-" + f.n)
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [["id", [String(a), String(b)]]])
            var table = p.table
            tryVerify(function () { return table.rowCount === 2 }, 15000)
            clickFirstRow(table)
            User.ctrlClick(testCase, table.__listView.itemAtIndex(1), 10)
            tryCompare(table, "selectionCount", 2)
            infos.clear()
            var verifyButton = User.findShown(p, function (i) { return i.state === "VerifyButton" && i.clicked !== undefined })
            User.click(testCase, verifyButton)
            var dialog = table.customTableDialog
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
            var window = testCase.Window.window.contentItem
            var at = dialog.contentItem.mapToItem(window, dialog.contentItem.width / 2, 0)
            verify(Math.abs(at.x - window.width / 2) < 2, "the question stands in the middle, not at " + at.x)
            var box = dialog.background.mapToItem(window, 0, 0)
            verify(Math.abs(box.y + dialog.background.height / 2 - window.height / 2) < 2, "and half way down, not at " + box.y)
            User.click(testCase, dialog.firstButton)
            tryCompare(dialog, "visible", false)
            var tasks = SimServer.sql("SELECT repository_id || ':' || task_id FROM task_queue WHERE task_type = 5 AND repository_id IN ("
                                      + a + ", " + b + ") ORDER BY repository_id")
            compare(tasks.length, 2)
            tryVerify(function () { return infos.messages.length > 0 }, 5000, "nothing is said")
            compare(infos.messages.length, 1)
            compare(infos.messages[0].split("\n").sort(), tasks.map(function (t) {
                var parts = t.split(":")
                return "The verification of backup " + parts[0] + " is queued as task " + parts[1]
            }).sort())
        }
    }
}
