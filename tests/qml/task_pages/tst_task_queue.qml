import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import KSServ 1.0
import "qrc:/qml/TasksPage/TasksLogic.js" as TL
import "qrc:/qml/CatalogueNames.js" as CN
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The task queue page and its task log against the test's own catalogue and server:
// kill, pause, continue, restart and delete, and what the rows say.
TaskWindow {
    id: harness

    TaskCase {
        id: tc
        name: "TaskQueue"

        function test_logPagingAndSearch() {
            server()
            var id = task(4, 0, "log-lines=2000")
            var page = openTasks([id])
            var opened = spy(page, "seted")
            page.openLog(false)
            compare(opened.count, 1)
            compare(opened.signalArguments[0][1], "Server logs by task: " + id)
            var log = createTemporaryObject(logComp, harness)
            log.set(opened.signalArguments[0][2])
            compare(log.allLines.length, 2000)
            compare(log.pageCount, 2)
            verify(log.allLines.every(function (l) { return l.indexOf("\u001b") === -1 }), "colour sequences removed")
            // Warning and error lines read on the page block as body text does.
            var block = GuiConfig.style.backgroundColorOfPageBlock
            var kinds = [[GuiConfig.style.textColorOfWarningFigure, "warning:"], [GuiConfig.style.textColorOfErrorFigure, "error:"]]
            for (var k = 0; k < kinds.length; ++k) {
                verify(log.textItem.text.indexOf(String(kinds[k][0])) !== -1, kinds[k][1] + " coloured")
                verify(ThemeLogic.contrast(block, kinds[k][0]) >= 4.5, kinds[k][1] + " readable")
            }
            shot(log, "task-log")
            tryVerify(function () { return log.verticalBar.visible && log.verticalBar.policy === ScrollBar.AlwaysOn },
                      5000, "the bar shows while the lines run past the view")
            log.searchField.text = "step 1999 "
            tryCompare(log, "pageCount", 1, 3000)
            compare(log.lines.length, 1)
            tryCompare(log.verticalBar, "policy", ScrollBar.AlwaysOff, 5000, "one line fits: no bar")
            verify(!log.emptyState.visible)
            log.searchField.text = "no such words"
            tryCompare(log, "pageCount", 0, 3000)
            compare(log.shownLines(), [])
            compare(log.emptyState.visible, true, "a search without matches says so")
            compare(log.emptyState.text, "No log lines match the search")
            log.searchField.text = ""
            tryCompare(log, "pageCount", 2, 3000)
            verify(!log.emptyState.visible)
            // A task without a log says so instead of showing an empty box.
            log.set([""])
            compare(log.emptyState.visible, true)
            compare(log.emptyState.text, "The task has written no log lines")
        }

        function test_killPauseContinue() {
            server()
            var warnings = spy(Notifier, "hasWarning")
            var live = task(4), done = task(5)
            var page = openTasks([live])
            page.togglePause()
            compare(statusOf(live), 13)
            tryVerify(function () { page.refreshSelection(); return page.actions.resume }, 10000,
                      "a paused task offers continue")
            verify(!page.actions.pause, "and not pause")
            page.togglePause()
            compare(statusOf(live), 4)
            sql("UPDATE task_queue SET progress = 42 WHERE task_id = " + live + " RETURNING 1 AS v").get("v")
            compare(KSServ.exec(KSServ.GET_TASKS_PROGRESS, [String(live)]), live + ":42")
            page.kill()
            page.confirm.acceptAction()
            compare(statusOf(live), 14)

            page = openTasks([done])
            page.kill()
            page.confirm.acceptAction()
            compare(warnings.signalArguments[warnings.count - 1][0],
                    "There is no reason to kill this task. It was completed earlier with the status: Done")
            compare(statusOf(done), 5)
            page.table.selection.selectAll()
            page.refreshSelection()
            verify(!page.actions.pause && !page.actions.resume, "a done task is neither paused nor continued")
        }

        // In Russian beside the menu of an 800 px window the status column is on screen without
        // scrolling, however long a resource path is; the table scrolls sideways only for the rest.
        function test_statusOnScreenInASmallWindow() {
            server()
            var id = task(8, 0, null)
            sql("UPDATE task_queue SET resource = '/srv/" + new Array(40).join("long-directory/") + "' WHERE task_id = " + id
                + " RETURNING 1 AS v").get("v")
            GuiConfig.setLang("Ru")
            harness.width = 760
            harness.height = 700
            try {
                var page = openTasks([id])
                var v = page.table
                var statusHeader = function () {
                    var found = null
                    var walk = function (item) {
                        for (var i = 0; i < item.children.length; ++i) {
                            var c = item.children[i]
                            if (typeof c.applyText === "function" && c.role === TL.COL.status && c.visible)
                                found = c
                            walk(c)
                        }
                    }
                    walk(v)
                    return found
                }
                tryVerify(function () {
                    var h = statusHeader()
                    return h !== null && h.width > 0 && h.mapToItem(v.viewport, h.width, 0).x <= v.viewport.width
                }, 5000, "the status header ends inside the view")
                var h = statusHeader()
                compare(h.titleLabel.text, "Статус")
                verify(v.viewport.width <= 760, "the view is as wide as the page")
                compare(v.__horizontalScrollBar.value, 0)
            } finally {
                GuiConfig.setLang("En")
                harness.width = 1200
                harness.height = 800
            }
        }

        function test_restartOnlyFinalTasks() {
            server()
            var live = task(4), failed = task(8)
            var before = count("SELECT task_id FROM task_queue")
            var page = openTasks([live])
            page.restart()
            page.confirm.acceptAction()
            compare(count("SELECT task_id FROM task_queue"), before, "only live tasks: nothing restarted")
            page = openTasks([live, failed])
            page.restart()
            page.confirm.acceptAction()
            compare(count("SELECT task_id FROM task_queue"), before + 1)
            compare(page.table.selectionCount, 0)
        }

        function test_deleteByStatusAndChosen() {
            server()
            var warnings = spy(Notifier, "hasWarning"), infos = spy(Notifier, "hasInfo")
            sql("DELETE FROM task_queue WHERE status IN (5, 14) RETURNING 1 AS v").get("v")
            var a = task(5), b = task(5), c = task(5)
            var page = openTasks([a, b, c])
            page.deleteByStatus(14, "Killed", "Delete all tasks with killed status?")
            page.confirm.acceptAction()
            compare(warnings.signalArguments[warnings.count - 1][0], "No tasks for delete.")
            compare(infos.count, 0)
            page.deleteByStatus(5, "Done", "Delete all obsoleted tasks?")
            page.confirm.acceptAction()
            compare(infos.count, 1)
            compare(infos.signalArguments[0][0],
                    "All tasks with status \"Done\" were deleted from the queue. Number of deleted tasks: 3")

            var live1 = task(4), live2 = task(1), fin = task(8)
            page = openTasks([live1, live2, fin])
            page.deleteChosen()
            page.confirm.acceptAction()
            compare(warnings.signalArguments[warnings.count - 1][0], "Only finished tasks can be deleted from the queue")
            verify(warnings.signalArguments[warnings.count - 1][1].indexOf(String(live1)) !== -1, "the kept tasks are listed")
            compare(count("SELECT task_id FROM task_queue WHERE task_id IN (" + [live1, live2, fin].join(",") + ")"), 2)
            compare(count("SELECT task_id FROM task_queue WHERE task_id = " + fin), 0)
        }

        function test_clientLogOfServerTask() {
            server()
            var own = task(4, 1)
            var page = openTasks([own])
            verify(!page.actions.clientLog, "no client log for client 1")
            verify(page.actions.serverLog)
            verify(!page.transitions.some(function (e) { return e[0] === "Client log" }), "not listed")
        }

        // A queue row without a backup-server task (the catalogue writes 0) shows an empty Task
        // cell; a row with one shows its number.
        // A task without a rule reads an empty Rule ID, not the catalogue's 0 for none.
        function test_taskWithoutRuleShowsNoRuleId() {
            server()
            var none = task(5), owned = task(5)
            sql("UPDATE task_queue SET rule = 0 WHERE task_id = " + none + " RETURNING 1 AS v").get("v")
            sql("UPDATE task_queue SET rule = 4242 WHERE task_id = " + owned + " RETURNING 1 AS v").get("v")
            var page = openTasks([none, owned])
            var column = page.table.columns.indexOf("Rule ID")
            verify(column !== -1)
            taskColumnShowsNoZero(page.table, column, "a task without a rule reads 0")
        }

        // Every status and type name the catalogue gives the task table, the side queues and the
        // backup records is shown in Russian, and in English without the catalogue's underscores.
        function test_catalogueNamesShownTranslated() {
            server()
            var names = sql("SELECT status AS name FROM task_status UNION SELECT type FROM task_types "
                            + "UNION SELECT status FROM notification_status UNION SELECT type FROM tl_task_status_types "
                            + "UNION SELECT type FROM tl_task_types UNION SELECT status FROM s3_cloud_task_status "
                            + "UNION SELECT type FROM s3_cloud_task_types UNION SELECT status FROM verification_status "
                            + "UNION SELECT backup_type FROM backup_types "
                            + "UNION SELECT check_status FROM disaster_recovery_record_status").get(["name"])
            verify(names.length > 30, names.join(","))
            try {
                verify(Translations.use("ru"))
                var untranslated = names.filter(function (n) { return CN.shownName(n) === n })
                compare(untranslated.join(", "), "")
                verify(Translations.use("en"))
                compare(CN.shownName("Done_With_Defect"), "Done with defect")
                compare(names.filter(function (n) { return CN.shownName(n).indexOf("_") !== -1 }).join(", "), "")
            } finally {
                Translations.use("")
            }
            compare(CN.shownName("Done_With_Defect"), "Done_With_Defect")
            compare(CN.shownName("/srv/share"), "/srv/share")
        }
    }
}
