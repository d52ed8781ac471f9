import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import ".."
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/TasksPage"
import "qrc:/qml/QueuesPage"
import "qrc:/qml/DisasterRecoveryPlan"
import "qrc:/qml/DRPSettings"
import "qrc:/qml/RoutMaintPlan"
import "qrc:/qml/modelsView"
import "qrc:/qml/TasksPage/TasksLogic.js" as TL
import "qrc:/qml/CatalogueNames.js" as CN
import "qrc:/qml/RoutMaintPlan/RmpLogic.js" as RL
import "qrc:/qml/DisasterRecoveryPlan/PlanLogic.js" as PL
import "qrc:/qml/StatusColours.js" as SC
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The task queue pages and the plan pages: their rules as tables, then the pages against the
// test's own catalogue and substitute server.
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    property int clientId: 0
    // The table page on screen: the pages share one model, and as in the shell's page stack only
    // the page on screen takes its loads.
    property var shownPage: null

    Component { id: tasksComp; TasksTableView { width: harness.width; height: harness.height } }
    Component { id: logComp; TaskLogsView { width: harness.width; height: harness.height } }
    Component { id: prioComp; TasksPrioritiesSetting { width: harness.width; height: harness.height } }
    Component { id: cloudComp; CloudTasksQueue { width: harness.width; height: harness.height } }
    Component { id: tlComp; TLTasksQueue { width: harness.width; height: harness.height } }
    Component { id: notifComp; NotificationsQueue { width: harness.width; height: harness.height } }
    Component { id: drpListComp; DisasterRecoveryPlanTableView { width: harness.width; height: harness.height } }
    Component { id: drpComp; DisasterRecoveryPlanProperties { width: harness.width; height: harness.height } }
    Component { id: drpSettingsComp; DRPSettingsProperties { width: harness.width; height: harness.height } }
    Component { id: rmpListComp; RoutMaintPlanTableView { width: harness.width; height: harness.height } }
    Component { id: rmpComp; RoutMaintPlanProperties { width: harness.width; height: harness.height } }
    Component { id: rmpGroupsPickerComp; RoutMaintPlanAllClientGroupsTableView { width: harness.width; height: harness.height } }
    Component { id: rmpTypesPickerComp; RoutMaintPlanAllResourceTypesTableView { width: harness.width; height: harness.height } }
    Component { id: rmpClientsPickerComp; RoutMaintPlanAllClientsTableView { width: harness.width; height: harness.height } }
    Component { id: spyComp; SignalSpy {} }

    PageCase {
        id: tc
        name: "TaskPages"

        function spy(target, signalName) {
            return createTemporaryObject(spyComp, harness, { target: target, signalName: signalName })
        }
        function server() {
            Pages.requirePeers(tc, SimServer)
            if (harness.clientId === 0)
                harness.clientId = Pages.onlineClient(tc, SimServer, "tp-client", "tp-hw", ["filesystem"])
            Pages.keepOnline(tc, SimServer, [harness.clientId])
        }
        // A task of the test's client (or client 1) in a status; its id.
        function task(status, client, parameters) {
            return Number(sql("INSERT INTO task_queue (task_type, status, client, resource_type, resource, pool, parameters) "
                              + "VALUES (1, " + status + ", " + (client || harness.clientId) + ", 1, '/tp', 1, "
                              + (parameters ? "'" + parameters + "'" : "NULL") + ") RETURNING task_id").get("task_id"))
        }
        function statusOf(id) { return Number(scalar("SELECT status FROM task_queue WHERE task_id = " + id)) }
        function shot(item, name) {
            if (screenshotDir === "")
                return
            var ok = Screenshots.save(item, name)
            verify(ok, name)
        }
        function show(page) {
            if (harness.shownPage && harness.shownPage !== page)
                harness.shownPage.visible = false
            harness.shownPage = page
            return page
        }
        // The task table showing only the given tasks, all of them selected.
        function openTasks(ids) {
            var page = show(createTemporaryObject(tasksComp, harness))
            page.table.whereConditions = ["task_queue.task_id IN (" + ids.join(",") + ")"]
            page.table.updateQuery()
            page.set([])
            tryCompare(page.table, "rowCount", ids.length, 10000)
            page.table.selection.selectAll()
            page.table.currentRow = 0
            page.refreshSelection()
            return page
        }

        // ---------------------------------------------------------------- rules as tables
        function test_trafficText_data() {
            return [
                { tag: "bytes", v: "512", s: "Execution", p: 0, text: "512 Bps" },
                { tag: "kilobytes", v: "1536", s: "Execution", p: 0, text: "1.5 KBps" },
                { tag: "megabytes", v: "73400320", s: "Transmission", p: 0, text: "70 MBps" },
                { tag: "gigabytes", v: String(3 * 1024 * 1024 * 1024), s: "At_Client", p: 0, text: "3 GBps" },
                { tag: "terabytes", v: String(2 * Math.pow(1024, 4)), s: "At_Client", p: 0, text: "2 TBps" },
                { tag: "final status hides it", v: "1536", s: "Done", p: 0, text: "" },
                { tag: "empty", v: "", s: "Execution", p: 0, text: "" },
                { tag: "stage shows progress", v: "Transmission", s: "Transmission", p: 42, text: "42%" },
                { tag: "no progress yet", v: "Execution", s: "Execution", p: -1, text: "0%" },
                { tag: "other text, first line", v: "waiting\nfor drive", s: "Execution", p: 0, text: "waiting" },
            ]
        }
        function test_trafficText(d) {
            compare(TL.trafficText(d.v, d.s, d.p), d.text)
        }

        function test_statusKinds() {
            var kinds = {}
            ;["Done", "Broken", "Error", "Killed", "Wrong status", "On pause", "Transmission", "Execution",
              "Done_With_Defect", "New"].forEach(function (s) { kinds[s] = TL.statusKind(s) })
            compare(kinds, { "Done": "success", "Broken": "error", "Error": "error", "Killed": "error",
                             "Wrong status": "error", "On pause": "off", "Transmission": "progress",
                             "Execution": "progress", "Done_With_Defect": "defect", "New": "" })
        }

        function test_actions_data() {
            function row(status, client, rule) { return { id: 1, status: status, client: client, rule: rule || 0 } }
            return [
                { tag: "nothing selected", rows: [], on: [] },
                { tag: "one live task", rows: [row("Execution", 5, 3)],
                  on: ["kill", "pause", "remove", "single", "clientLog", "serverLog", "rule"] },
                { tag: "a task of client 1 has no client log", rows: [row("Execution", 1)],
                  on: ["kill", "pause", "remove", "single", "serverLog"] },
                { tag: "one paused task", rows: [row("On pause", 5)],
                  on: ["kill", "resume", "remove", "single", "clientLog", "serverLog"] },
                { tag: "paused and live: continue only", rows: [row("On pause", 5), row("New", 5)],
                  on: ["kill", "resume", "remove"] },
                { tag: "final and live", rows: [row("Done", 5), row("New", 5)], on: ["kill", "pause", "restart", "remove"] },
            ]
        }
        function test_actions(d) {
            var a = TL.actions(d.rows)
            var names = ["kill", "pause", "resume", "restart", "remove", "single", "clientLog", "serverLog", "rule",
                         "strategy", "replication", "repository"]
            compare(names.filter(function (n) { return a[n] }), d.on)
        }

        function test_selectionsForRestartAndDelete() {
            var rows = [{ id: 7, status: "Execution", clientName: "a", hwid: "h1" },
                        { id: 8, status: "Done", clientName: "b", hwid: "h2" },
                        { id: 9, status: "Killed", clientName: "c", hwid: "h3" },
                        { id: 10, status: "On pause", clientName: "d", hwid: "h4" }]
            compare(TL.restartIds(rows), [8, 9])
            compare(TL.restartIds([rows[0], rows[3]]), [])
            compare(TL.chosenForDelete(rows), { entries: [[8, "b", "h2"], [9, "c", "h3"]], kept: [7, 10] })
            compare([TL.toggleCommand("On pause"), TL.toggleCommand("New"), TL.toggleCommand("Done")],
                    ["continue", "pause", ""])
        }

        function test_logLines() {
            var lines = []
            for (var i = 1; i <= 2000; ++i)
                lines.push("line " + i)
            compare(TL.pageCount(lines.length), 2)
            compare(TL.pageLines(lines, 1)[0], "line 1001")
            compare(TL.pageCount(1000), 1)
            compare(TL.pageCount(1001), 2)
            compare(TL.filterLines(lines, "LINE 200$").length, 1)
            compare(TL.filterLines(lines, "[unclosed").length, 0)
            compare(TL.filterLines(lines, "").length, 2000)
            compare(TL.splitLines("a\nb\n"), ["a", "b"])
            compare(TL.lineParts("x [2026-01-02 03:04:05] ERROR: broke"),
                    { before: "x ", marked: "[2026-01-02 03:04:05] ERROR: broke", kind: "error" })
            compare(TL.lineParts("[2026-01-02 03:04:05] warning: slow").kind, "warning")
            compare(TL.lineParts("[2026-01-02 03:04:05] info: fine").kind, "")
            verify(TL.pageHtml(["<b>"], "red", "yellow", "black").indexOf("&lt;b&gt;") !== -1, "markup is escaped")
        }

        // Each kind of task status draws its theme's pill colours; a status of no kind draws none.
        function test_taskStatusColours_data() {
            return [
                { tag: "done", status: "Done", border: "borderColorOfSuccessStatus", fill: "colorOfSuccessStatus" },
                { tag: "broken", status: "Broken", border: "borderColorOfErrorStatus", fill: "colorOfErrorStatus" },
                { tag: "paused", status: "On pause", border: "borderColorOfOFFStatus", fill: "colorOfOFFStatus" },
                { tag: "running", status: "Execution", border: "borderColorOfProcessStatus", fill: "colorOfProcessStatus1" },
                { tag: "with defects", status: "Done_With_Defect", border: "borderColorOfWarningStatus", fill: "colorOfWarningStatus" },
                { tag: "new", status: "New", border: "", fill: "" }
            ]
        }
        function test_taskStatusColours(d) {
            var page = createTemporaryObject(tasksComp, harness)
            var want = function (name) { return String(name === "" ? "transparent" : GuiConfig.style[name]) }
            compare([String(page.statusColours(0, 0, d.status)), String(page.statusColours(1, 0, d.status))],
                    [want(d.border), want(d.fill)])
        }

        function test_priorityMoves() {
            var t = ["1", "2", "3"]
            compare(TL.moved(t, 0, 1), ["2", "1", "3"])
            compare(TL.moved(t, 2, -1), ["1", "3", "2"])
            verify(TL.moved(t, 0, -1) === t, "no move above the first")
            verify(TL.sameOrder(t, ["1", "2", "3"]))
            verify(!TL.sameOrder(t, ["2", "1", "3"]))
        }

        function test_planLogic() {
            compare(["Protected", "Fine protected", "Unprotected", "Schrodinger's cat", "Unknown resource", "Unchecked", "", null]
                    .map(function (s) { return SC.kindOf(PL.CHECK_STATUS_KINDS, s) }),
                    ["success", "success", "error", "error", "warning", "off", "", ""])
            compare([PL.stateOf(["add", []]), PL.stateOf(["edit", 3]), PL.stateOf(["clone"]), PL.stateOf([])],
                    ["add", "edit", "", ""])
            compare(PL.refusal(0, "/a", "/b"), "Current client has no available modules.")
            compare(PL.refusal(1, " ", "/b"), "Resource's paths can`t be empty!")
            compare(PL.refusal(1, "/a", "/b"), "")
            compare([PL.settingsClient([5]), PL.settingsClient([]), PL.settingsClient([5, 6]), PL.settingsClient(["x"])],
                    [5, 0, 0, 0])
        }

        function test_maintenanceDuration_data() {
            return [
                { tag: "hours", text: "03:00:00", d: { unit: 1, number: 3 }, back: "3 hours" },
                { tag: "minutes", text: "01:30:00", d: { unit: 0, number: 90 }, back: "90 mins" },
                { tag: "days", text: "2 days", d: { unit: 2, number: 2 }, back: "2 days" },
                { tag: "seconds are refused", text: "00:00:30", d: null },
                { tag: "days with a time are refused", text: "1 day 02:00:00", d: null },
            ]
        }
        function test_maintenanceDuration(d) {
            var f = RL.fieldsOf(["p", 999, 5, 999, 3, 999, d.text, true, null, null, 2, null])
            compare(f.duration, d.d)
            compare([f.min.on, f.hour.on, f.hour.value, f.mon.on, f.mon.index, f.dow.on, f.enabled, f.description],
                    [false, true, 5, true, 2, false, true, ""])
            if (d.d === null) {
                compare(RL.refusal("p", null, null, false, d.text)[1], d.text)
                return
            }
            f.durationNumber = d.d.number
            f.durationUnit = d.d.unit
            compare(RL.valuesOf(f)[6], d.back)
            compare(RL.valuesOf(f).slice(1, 6), [999, 5, 999, 3, 999])
        }

        // ---------------------------------------------------------------- against the server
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

        // The arrows stay greyed until a row is clicked, and a line says so; a clicked row moves
        // down with the arrow and Apply sends the new order.
        function test_prioritiesChosenByClick() {
            server()
            // Room above the page for Apply, which sits in the stack's title bar.
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = show(createTemporaryObject(prioComp, harness, { y: bar, height: harness.height - bar }))
            waitForRendering(page)
            verify(page.types.length > 1)
            verify(page.chooseLine.visible && page.chooseLine.height > 0)
            var cells = []
            var walk = function (item) {
                if (item.objectName === "priority" && item.visible)
                    cells.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(page)
            compare(cells.length, page.types.length)
            // The header reads on its fill, as the tables' headers do.
            var titles = []
            var findTitles = function (item) {
                if (item.font !== undefined && item.font.bold && (item.text === "Priority" || item.text === "Description"))
                    titles.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    findTitles(item.children[i])
            }
            findTitles(page)
            compare(titles.length, 2)
            titles.forEach(function (t) {
                verify(ThemeLogic.contrast(GuiConfig.style.tableViewHeaderColor, t.color) >= 4.5, t.text + " on the header fill")
            })
            var arrows = []
            var findArrows = function (item) {
                if (item.state === "PriorityDown" || item.state === "PriorityUp")
                    arrows.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    findArrows(item.children[i])
            }
            findArrows(page)
            var down = arrows.filter(function (a) { return a.state === "PriorityDown" })[0]
            verify(!down.enabled)
            var first = page.types[0], second = page.types[1]
            mouseClick(cells[0].parent.parent)
            tryCompare(page.chooseLine, "visible", false)
            verify(down.enabled)
            mouseClick(down)
            compare(page.types.slice(0, 2), [second, first])
            var closed = spy(page, "closed")
            mouseClick(page.applyButtonItem)
            compare(closed.count, 1)
            compare(String(scalar("SELECT service_task_type FROM service_task_settings ORDER BY priority DESC LIMIT 1")), second)
            // Back as it was for the other cases.
            KSServ.exec(KSServ.MSG_SET_SERVICE_TASKS_PRIORITIES, [first, second].concat(page.types.slice(2)))
        }

        function test_prioritiesSentOnlyWhenChanged() {
            server()
            var warnings = spy(Notifier, "hasWarning")
            function sent() {
                return SimServer.requests().filter(function (l) { return l.indexOf("KSM SET SERVICE TASKS PRIORITIES:") === 0 })
            }
            var before = sent().length
            var page = createTemporaryObject(prioComp, harness)
            var closed = spy(page, "closed")
            compare(page.types.length, 6)
            shot(page, "task-priorities")
            page.applyClicked()
            compare(closed.count, 1)
            compare(sent().length, before, "an unchanged order sends nothing")

            page = createTemporaryObject(prioComp, harness)
            var first = page.types[0], second = page.types[1]
            page.current = 0
            page.move(1)
            compare(page.current, 1)
            page.applyClicked()
            compare(sent().length, before + 1)
            verify(sent()[before].indexOf(":" + [second, first].concat(page.types.slice(2)).join(":PWD_SEPARATE:")) !== -1,
                   sent()[before])
            compare(String(scalar("SELECT service_task_type FROM service_task_settings ORDER BY priority DESC LIMIT 1")), second)

            KSServ.exec(KSServ.MSG_SET_SERVICE_TASKS_PRIORITIES, ["1", "1"])
            compare(warnings.signalArguments[warnings.count - 1][0], "Wrong arguments for service tasks priorities request.")
        }

        // The service task kinds read in Russian as the kinds they are, nouns all of them.
        function test_priorityKindsInRussian() {
            server()
            try {
                verify(Translations.use("ru"))
                var page = createTemporaryObject(prioComp, harness)
                waitForRendering(page)
                var shown = []
                var walk = function (item) {
                    if (item.visible && typeof item.text === "string")
                        shown.push(item.text)
                    for (var i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(page)
                var kinds = page.types.map(function (t) { return page.descriptions[t] })
                compare(kinds.slice().sort(),
                        ["Проверка", "Удаление", "Перемещение", "Копирование", "Перемещение метаданных", "Экспорт/импорт"].sort())
                kinds.forEach(function (k) { verify(shown.indexOf(k) >= 0, k + " is shown") })
            } finally {
                Translations.use("")
            }
        }

        function test_sideQueues() {
            server()
            sql("INSERT INTO tl_task_queue (type, status, priority) VALUES (10, 4, 1), (2, 5, 1) RETURNING id").get("id")
            sql("INSERT INTO notifications (status_id, user_group_id, message) VALUES (2, 1, 'sent'), (3, 1, 'failed') "
                + "RETURNING id").get("id")
            var tl = show(createTemporaryObject(tlComp, harness))
            tl.set([])
            tryVerify(function () { return tl.table.rowCount >= 2 }, 10000)
            verify(tl.statusNames.indexOf("Out of library") !== -1)
            var found = []
            for (var r = 0; r < tl.table.rowCount; ++r)
                found.push(Model.get(r, 1) + "/" + Model.get(r, 3))
            verify(found.indexOf("Inventory/Done") !== -1 && found.indexOf("Check/Error") !== -1, found.join(","))
            var n = show(createTemporaryObject(notifComp, harness))
            n.set([])
            tryVerify(function () { return n.table.rowCount >= 2 }, 10000)

            sql("INSERT INTO s3_clouds (name, access_key_id, secret_key_access) VALUES ('tp-cloud', 'k', 's') RETURNING id").get("id")
            sql("INSERT INTO s3_cloud_task_queue (cloud, task_type, status) SELECT id, 1, s FROM s3_clouds, "
                + "(VALUES (3), (4), (4)) v(s) WHERE name = 'tp-cloud' RETURNING task_id").get("task_id")
            var cloud = show(createTemporaryObject(cloudComp, harness))
            cloud.set([])
            tryVerify(function () { return cloud.table.rowCount >= 3 }, 10000)
            cloud.confirm.acceptAction()
            compare(count("SELECT task_id FROM s3_cloud_task_queue WHERE status = 4"), 0)
            compare(count("SELECT task_id FROM s3_cloud_task_queue WHERE status = 3"), 1)
        }

        // Every status a side queue or the plan table can show is a pill, in Russian as in the
        // catalogue: none of them reads as plain text among the coloured ones.
        function test_everyStatusIsAPill_data() {
            return [
                { tag: "cloud queue", comp: cloudComp, statuses: "SELECT status FROM s3_cloud_task_status ORDER BY id",
                  seed: "INSERT INTO s3_cloud_task_queue (cloud, task_type, status) SELECT c.id, 1, s.id FROM s3_clouds c, "
                        + "s3_cloud_task_status s WHERE c.name = 'tp-pills'",
                  drop: "DELETE FROM s3_cloud_task_queue WHERE cloud = (SELECT id FROM s3_clouds WHERE name = 'tp-pills')" },
                { tag: "tape library queue", comp: tlComp, statuses: "SELECT type FROM tl_task_status_types ORDER BY id",
                  seed: "INSERT INTO tl_task_queue (type, status, priority) SELECT 2, id, 77 FROM tl_task_status_types",
                  drop: "DELETE FROM tl_task_queue WHERE priority = 77" },
                { tag: "notification queue", comp: notifComp, statuses: "SELECT status FROM notification_status ORDER BY id",
                  seed: "INSERT INTO notifications (status_id, user_group_id, message) SELECT id, 1, 'tp-pills' FROM notification_status",
                  drop: "DELETE FROM notifications WHERE message = 'tp-pills'" },
                { tag: "disaster recovery plans", comp: drpListComp,
                  statuses: "SELECT check_status FROM disaster_recovery_record_status ORDER BY id",
                  seed: "INSERT INTO disaster_recovery_plan (client, resource_type, resource, check_status) SELECT c.client_id, 1, "
                        + "'/tp/' || s.id, s.id FROM clients c, disaster_recovery_record_status s WHERE c.hostname = 'tp-pills'",
                  drop: "DELETE FROM disaster_recovery_plan WHERE client = (SELECT client_id FROM clients WHERE hostname = 'tp-pills')" },
            ]
        }
        function test_everyStatusIsAPill(d) {
            server()
            compare(SimServer.run("INSERT INTO s3_clouds (name, access_key_id, secret_key_access) SELECT 'tp-pills', 'k', 's' "
                                  + "WHERE NOT EXISTS (SELECT 1 FROM s3_clouds WHERE name = 'tp-pills')"), "")
            compare(SimServer.run("INSERT INTO clients (hostname, hwid, group_id) SELECT 'tp-pills', 'tp-pills-hw', 1 "
                                  + "WHERE NOT EXISTS (SELECT 1 FROM clients WHERE hostname = 'tp-pills')"), "")
            var statuses = SimServer.rows(d.statuses).map(function (r) { return r[0] })
            verify(statuses.length > 2, JSON.stringify(statuses))
            compare(SimServer.run(d.seed), "")
            try {
                verify(Translations.use("ru"))
                var page = show(createTemporaryObject(d.comp, harness))
                page.set([])
                tryVerify(function () { return page.table.rowCount >= statuses.length }, 10000)
                var plain = []
                for (var i = 0; i < statuses.length; ++i) {
                    var shown = CN.shownName(statuses[i])
                    verify(shown !== statuses[i], statuses[i] + " has a Russian name")
                    var cell = null
                    tryVerify(function () { return (cell = cellShowing(page.table, shown)) !== null }, 10000, shown)
                    if (!(cell.textAlias.parent.color.a > 0 && cell.textAlias.parent.border.color.a > 0))
                        plain.push(statuses[i])
                }
                compare(plain.join(", "), "", "statuses shown as plain text")
                shot(page, "pills-" + d.tag.replace(/ /g, "-"))
            } finally {
                Translations.use("")
                compare(SimServer.run(d.drop), "")
            }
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

        function test_queueRowWithoutTask_data() {
            return [
                { tag: "cloud queue", comp: cloudComp, title: "Task",
                  seed: "INSERT INTO s3_cloud_task_queue (cloud, task_type, status, ks_task) SELECT id, 1, 3, k FROM s3_clouds, "
                        + "(VALUES (0), (4242)) v(k) WHERE name = 'tp-pills'",
                  drop: "DELETE FROM s3_cloud_task_queue WHERE ks_task IN (0, 4242) "
                        + "AND cloud = (SELECT id FROM s3_clouds WHERE name = 'tp-pills')" },
                { tag: "tape library queue", comp: tlComp, title: "Task",
                  seed: "INSERT INTO tl_task_queue (type, status, priority, ks_task) VALUES (2, 4, 79, 0), (2, 4, 79, 4242)",
                  drop: "DELETE FROM tl_task_queue WHERE priority = 79" },
                { tag: "notification queue", comp: notifComp, title: "Task",
                  seed: "INSERT INTO notifications (status_id, user_group_id, message, ks_task) VALUES "
                        + "(2, 1, 'tp-task', 0), (2, 1, 'tp-task', 4242)",
                  drop: "DELETE FROM notifications WHERE message = 'tp-task'" },
            ]
        }
        function test_queueRowWithoutTask(d) {
            server()
            compare(SimServer.run("INSERT INTO s3_clouds (name, access_key_id, secret_key_access) SELECT 'tp-pills', 'k', 's' "
                                  + "WHERE NOT EXISTS (SELECT 1 FROM s3_clouds WHERE name = 'tp-pills')"), "")
            compare(SimServer.run(d.seed), "")
            try {
                var page = show(createTemporaryObject(d.comp, harness))
                page.set([])
                var column = page.columns.indexOf(d.title)
                verify(column !== -1)
                tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount >= 2 }, 10000)
                taskColumnShowsNoZero(page.table, column, "a task column reads 0")
            } finally {
                compare(SimServer.run(d.drop), "")
            }
        }

        // The tape server's task arguments read in the interface's words; other texts as written.
        function test_tapeArgumentsInWords() {
            server()
            var args = { "drive 0": "Привод 0", "slot 8": "Слот 8", "library 1": "Библиотека 1", "Library 12": "Библиотека 12",
                         "slot": "slot", "drive 0 of 2": "drive 0 of 2", "/dev/nst0": "/dev/nst0" }
            var values = Object.keys(args).map(function (a) { return "(1, 1, 78, '" + a + "')" }).join(", ")
            compare(SimServer.run("INSERT INTO tl_task_queue (type, status, priority, argument) VALUES " + values), "")
            try {
                verify(Translations.use("ru"))
                var page = show(createTemporaryObject(tlComp, harness))
                page.set([])
                tryVerify(function () { return page.table.rowCount >= Object.keys(args).length }, 10000)
                for (var a in args) {
                    var shown = args[a]
                    tryVerify(function () { return cellShowing(page.table, shown) !== null }, 10000, a + " -> " + shown)
                }
                compare(cellShowing(page.table, "drive 0"), null)
                compare(page.table.modelApi.get(rowWith(page.table, 6, "drive 0"), 6), "drive 0", "the stored argument")
            } finally {
                Translations.use("")
                compare(SimServer.run("DELETE FROM tl_task_queue WHERE priority = 78"), "")
            }
        }
        function rowWith(table, column, value) {
            for (var r = 0; r < table.rowCount; ++r)
                if (String(table.modelApi.get(r, column)) === value)
                    return r
            return -1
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

        // A plan added and edited with the keys and the mouse: the typed paths, then the switched
        // autorun and the typed description, reach the catalogue through Apply.
        function test_disasterRecoveryPlanByHand() {
            server()
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = show(createTemporaryObject(drpComp, harness, { y: bar, height: harness.height - bar }))
            page.set(["add", [["client", harness.clientId]]])
            waitForRendering(page)
            User.typeInto(tc, page.resourceField.textField, "/srv/by-hand")
            User.typeInto(tc, page.destinationField.textField, "/restore/by-hand")
            mouseClick(page.applyButtonItem)
            var id = Number(scalar("SELECT id FROM disaster_recovery_plan WHERE resource = '/srv/by-hand'"))
            verify(id > 0, "the plan is stored")
            compare(KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id]).slice(1, 6), ["File system", "/srv/by-hand", "/restore/by-hand",
                                                                              "Unchecked", true])

            page = show(createTemporaryObject(drpComp, harness, { y: bar, height: harness.height - bar }))
            page.set(["edit", id])
            waitForRendering(page)
            verify(page.lockedLine.visible)
            mouseClick(page.autorunSwitch)
            tryCompare(page.autorunSwitch, "checked", false)
            User.typeInto(tc, page.descriptionArea.customTextArea.textArea, "edited by hand")
            mouseClick(page.applyButtonItem)
            var v = KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id])
            compare([v[2], v[5], v[7]], ["/srv/by-hand", false, "edited by hand"])
            // The other cases count the client's plans.
            sql("DELETE FROM disaster_recovery_plan WHERE id = " + id + " RETURNING id").get("id")
        }

        function test_disasterRecoveryPlans() {
            server()
            var page = createTemporaryObject(drpComp, harness)
            var closed = spy(page, "closed")
            page.set(["add", [["client", harness.clientId]]])
            compare(page.moduleBox.currentText, "File system")
            verify(!page.lockedLine.visible, "a new plan has no locked fields")
            page.resourceField.text = "/srv/tp"
            page.destinationField.text = ""
            var warnings = spy(Notifier, "hasWarning")
            page.applyClicked()
            compare(warnings.signalArguments[0][0], "Resource's paths can`t be empty!")
            compare(closed.count, 0)
            page.destinationField.text = "/restore/tp"
            page.prioritySpin.forceValue(300)
            shot(page, "drp-add")
            page.applyClicked()
            compare(closed.count, 1)
            var id = Number(scalar("SELECT max(id) FROM disaster_recovery_plan WHERE client = " + harness.clientId))
            compare(KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id]),
                    [harness.clientId, "File system", "/srv/tp", "/restore/tp", "Unchecked", true, 300, ""])

            // Edited in Russian: the module is shown translated and saved as stored.
            try {
                verify(Translations.use("ru"))
                page = createTemporaryObject(drpComp, harness)
                closed = spy(page, "closed")
                page.set(["edit", id])
                compare(page.resourceField.text, "/srv/tp")
                compare(page.moduleBox.field.text, "Файловая система")
                // The greyed fields of an edited plan have a line that says why.
                verify(!page.clientBox.enabled && !page.moduleBox.enabled && !page.resourceField.enabled)
                verify(page.lockedLine.visible)
                compare(page.lockedLine.text, "В существующем плане можно изменить только автозапуск, приоритет и описание.")
                page.autorunSwitch.checked = false
                page.descriptionArea.text = "edited"
                page.applyClicked()
            } finally {
                Translations.use("")
            }
            compare(closed.count, 1)
            var v = KSDb.exec(KSDb.GetDisaterRecoveryPlan, [id])
            compare([v[1], v[5], v[7]], ["File system", false, "edited"])

            // The check status reads in the interface's language; the catalogue keeps its name.
            try {
                verify(Translations.use("ru"))
                var list = show(createTemporaryObject(drpListComp, harness))
                list.set([["client", harness.clientId]])
                tryCompare(list.table, "rowCount", 1, 10000)
                compare(list.table.modelApi.get(0, 7), "Unchecked")
                tryVerify(function () { return cellShowing(list.table, "Не проверен") !== null }, 10000)
                compare(cellShowing(list.table, "Unchecked"), null)
                shot(list, "drp-list")
            } finally {
                Translations.use("")
            }
        }
        // The first shown cell of `table` whose text is `text`, or null.
        function cellShowing(table, text) {
            return User.findShown(table, function (i) { return i.textAlias !== undefined && i.textAlias.text === text })
        }
        // The task 4242 shows in `column` of `table`, and no row there reads 0: a row without a
        // task leaves the cell empty.
        function taskColumnShowsNoZero(table, column, message) {
            var shown = null
            tryVerify(function () { return (shown = cellShowing(table, "4242")) !== null }, 10000)
            compare(shown.role, column)
            var zeros = User.drawnCells(table).filter(function (c) { return c.role === column && c.textAlias.text === "0" })
            compare(zeros.length, 0, message)
        }

        function test_i_autocheckSettings() {
            server()
            sql("DELETE FROM disaster_recovery_plan_clients_autocheck_settings WHERE client = " + harness.clientId
                + " RETURNING 1 AS v").get("v")
            var infos = spy(Notifier, "hasInfo")
            var page = createTemporaryObject(drpSettingsComp, harness)
            var closed = spy(page, "closed")
            page.set([harness.clientId])
            compare(infos.count, 1)
            compare(infos.signalArguments[0][0], "Autocheck settings for client was added")
            compare(count("SELECT id FROM disaster_recovery_plan_clients_autocheck_settings WHERE client = " + harness.clientId), 1)
            page.autocheckSwitch.checked = true
            page.notifyBox.setCurrentText("Nobody")
            page.notifyCcField.text = "ops@example.org"
            shot(page, "drp-settings")
            page.applyClicked()
            compare(closed.count, 1)
            var v = KSDb.exec(KSDb.GetCheckDisaterRecPlan, [harness.clientId])
            compare([v[1], v[4], v[5]], [true, "Nobody", "ops@example.org"])

            page = createTemporaryObject(drpSettingsComp, harness)
            page.set([harness.clientId])
            compare(infos.count, 1, "opened again: nothing created")
            compare(page.autocheckSwitch.checked, true)
        }

        // The check's time of day is picked with the clock inside its field, which ends on the
        // form's edge with the other fields; the picked time is what Apply stores.
        function test_i_autocheckTimePickedWithTheClock() {
            server()
            var page = createTemporaryObject(drpSettingsComp, harness)
            page.set([harness.clientId])
            var field = page.runtimeField
            var mark = field.pickerMark
            tryVerify(function () { return mark.visible && mark.width > 0 })
            verify(String(mark.source).indexOf("Clock.svg") !== -1, String(mark.source))
            var right = function (i) { return Math.round(i.mapToItem(page, i.width, 0).x) }
            compare(right(field.textField), right(page.notifyCcField))
            waitForRendering(mark)
            mouseClick(mark)
            var dialog = page.runtimePicker
            tryCompare(dialog, "opened", true)
            dialog.setTime("04:45:00")
            dialog.accept()
            tryCompare(field, "text", "04:45:00")
            var closed = spy(page, "closed")
            mouseClick(page.applyButtonItem)
            compare(closed.count, 1)
            compare(String(scalar("SELECT autocheck_runtime::text FROM disaster_recovery_plan_clients_autocheck_settings WHERE client = "
                                  + harness.clientId)), "04:45:00")
        }

        function test_j_maintenancePlans() {
            server()
            var page = createTemporaryObject(rmpComp, harness)
            var closed = spy(page, "closed")
            page.set(["add"])
            page.nameField.text = "tp window"
            page.hourSwitch.checked = true
            page.hourSpin.forceValue(4)
            page.enableSwitch.checked = true
            shot(page, "rmp-add")
            page.applyClicked()
            compare(closed.count, 1)
            var id = Number(scalar("SELECT id FROM routine_maintenance_plan WHERE name = 'tp window'"))
            var v = KSDb.exec(KSDb.GetRoutMaintPlan, [id])
            compare([v[1], v[2], v[6], v[10]], [999, 4, "03:00:00", 2])

            // An interval opened and saved unchanged.
            sql("UPDATE routine_maintenance_plan SET duration = '01:30:00' WHERE id = " + id + " RETURNING 1 AS v").get("v")
            page = createTemporaryObject(rmpComp, harness)
            closed = spy(page, "closed")
            page.set(["edit", id])
            compare(page.durationSpin.value, 90)
            page.applyClicked()
            compare(closed.count, 1)
            compare(String(scalar("SELECT duration::text FROM routine_maintenance_plan WHERE id = " + id)), "01:30:00")

            // One the editor cannot show is refused with its text.
            sql("UPDATE routine_maintenance_plan SET duration = '00:00:30' WHERE id = " + id + " RETURNING 1 AS v").get("v")
            var warnings = spy(Notifier, "hasWarning")
            page = createTemporaryObject(rmpComp, harness)
            closed = spy(page, "closed")
            page.set(["edit", id])
            page.applyClicked()
            compare(closed.count, 0)
            verify(warnings.signalArguments[0][0].indexOf("00:00:30") !== -1, warnings.signalArguments[0][0])

            var list = show(createTemporaryObject(rmpListComp, harness))
            list.set([])
            tryVerify(function () { return list.table.rowCount >= 1 }, 10000)
            shot(list, "rmp-list")
            // A schedule field in words lines up as text; the hour it keeps as a figure, on the right.
            var words = null, hour = null
            tryVerify(function () {
                words = cellShowing(list.table, "Every minute")
                hour = cellShowing(list.table, "4")
                return words !== null && hour !== null
            }, 10000)
            compare([words.rightAligned, hour.rightAligned], [false, true])
            // Its status and schedule in words, in both languages; the status filter offers the words
            // of the language the list was opened in.
            var cells = [[2, "run", "Running", "Работает"], [2, "wait", "Waiting", "Ожидает"],
                         [3, 999, "Every minute", "Каждую минуту"], [4, 4, "4", "4"], [6, 3, "March", "Март"]]
            try {
                ["en", "ru"].forEach(function (language) {
                    verify(Translations.use(language))
                    cells.forEach(function (c) {
                        compare(list.cell(c[0], c[1]), c[language === "en" ? 2 : 3], language + " " + c[1])
                    })
                })
                var ruList = createTemporaryObject(rmpListComp, harness)
                compare(ruList.table.statusMap[2].map(function (c) { return c.status + "=" + c.statusAlias }).join("|"),
                        "run=Работает|wait=Ожидает")
            } finally {
                Translations.use("")
            }
        }

        // The plan editor: every group's fields start in one column; the schedule the user switches
        // on and types reads in words beside its cron text, in both languages, and Apply stores
        // the numbers with 999 for a field left off.
        function test_maintenancePlanScheduleInWords() {
            server()
            // The Apply button sits above the page, in the stack's title bar.
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = createTemporaryObject(rmpComp, harness, { y: bar, height: harness.height - bar })
            var closed = spy(page, "closed")
            page.set(["add"])
            waitForRendering(page)
            var x = function (item) { return Math.round(item.mapToItem(page, 0, 0).x) }
            var column = function () { return x(page.nameField.textField) }
            var starts = [page.durationSpin.input.field, page.minuteSwitch.switchItem.indicator,
                          page.enableSwitch.switchItem.indicator, page.perpetuallySwitch.switchItem.indicator,
                          page.startRow.textField, page.endRow.textField]
            tryVerify(function () { return starts.every(function (s) { return x(s) === column() }) }, 5000,
                      "fields start at " + column() + ": " + starts.map(x))
            compare(page.template.words, "every day every minute")
            // The period's start is picked on a calendar, opened by its icon in the field as
            // elsewhere: the user types the day and the time there and presses OK.
            var calendarIcon = User.find(page.startRow, function (o) {
                return o.source !== undefined && String(o.source).indexOf("Calendar") !== -1
            })
            verify(calendarIcon !== null && calendarIcon.visible, "a calendar icon in the start field")
            mouseClick(calendarIcon)
            var calendar = page.startCalendar
            tryVerify(function () { return calendar.opened })
            User.typeInto(tc, calendar.dateField.textField, "01.02.27")
            User.typeInto(tc, calendar.timeField.textField, "06:30")
            mouseClick(User.find(calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !calendar.visible })
            compare(page.startRow.text, "01.02.2027 06:30")

            mouseClick(page.minuteSwitch.switchItem.indicator)
            User.retype(tc, page.minuteSpin, "30")
            keyClick(Qt.Key_Tab)
            mouseClick(page.hourSwitch.switchItem.indicator)
            User.retype(tc, page.hourSpin, "1")
            keyClick(Qt.Key_Tab)
            mouseClick(page.dayOfMonthSwitch.switchItem.indicator)
            compare(page.template.cronTemplateString, "30 1 1 * *")
            compare(page.template.words, "every month on day 1 at 01:30")
            mouseClick(page.nameField.textField)
            User.typeText(tc, "tp words")
            var row = "SELECT id FROM routine_maintenance_plan WHERE name = 'tp words'"
            compare(count(row), 0)
            mouseClick(page.applyButton)
            tryCompare(closed, "count", 1)
            compare(count(row + " AND min = 30 AND hour = 1 AND dom = 1 AND mon = 999 AND dow = 999"
                          + " AND start_period = '2027-02-01 06:30:00'"), 1)

            try {
                verify(Translations.use("ru"))
                var ru = createTemporaryObject(rmpComp, harness)
                ru.set(["edit", Number(scalar(row))])
                compare(ru.template.words, "каждый месяц 1-го числа в 01:30")
            } finally {
                Translations.use("")
            }
        }

        // The window's length reads in the interface's language and is stored by its unit.
        function test_maintenanceDurationUnitsTranslated() {
            server()
            try {
                verify(Translations.use("ru"))
                var page = createTemporaryObject(rmpComp, harness)
                page.set(["add"])
                compare(page.durationUnitBox.model, ["мин", "ч", "дн."])
                compare(page.durationUnitBox.field.text, "ч")
                compare(page.formFields().durationUnit, 1)
            } finally {
                Translations.use("")
            }
        }

        // The pickers of a plan's client groups, modules and clients show what a person picks by: the
        // name, never the catalogue's key or a module in capitals; keys a person does not read are
        // hidden by default. Apply still adds the picked row's key.
        function test_maintenancePlanPickersShowNames_data() {
            return [
                { tag: "client groups", comp: rmpGroupsPickerComp, title: "Name", value: "Default" },
                { tag: "resource types", comp: rmpTypesPickerComp, title: "Resource type", value: "OpenStack",
                  stored: "OPENSTACK", hidden: "Resource alias", table: "routine_maintenance_resource_types",
                  column: "resource_type", key: 3 },
                // The test's client is in group 1, with the default local-schedule pool 1.
                { tag: "clients", comp: rmpClientsPickerComp, title: "Group ID", value: "Default" },
                { tag: "client pools", comp: rmpClientsPickerComp, title: "Pool",
                  valueSql: "SELECT pool_name FROM pool_list WHERE id = 1" }
            ]
        }
        function test_maintenancePlanPickersShowNames(d) {
            server()
            var value = d.valueSql !== undefined ? String(scalar(d.valueSql)) : d.value
            var plan = Number(sql("INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration) "
                                  + "VALUES ('tp picker " + d.tag + "', 0, 1, 999, 999, 999, '01:00:00') RETURNING id").get("id"))
            verify(Translations.use("en"))
            try {
                var page = show(createTemporaryObject(d.comp, harness))
                page.set([plan])
                tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount > 0 }, 10000)
                // Shown until the user hides it: the window's default columns keep it.
                var defaults = createTemporaryObject(Qt.createComponent("qrc:/qml/ViewParamsData.qml"), harness).params[page.table.name]
                verify(defaults !== undefined, page.table.name)
                var at = page.table.columns.indexOf(d.title)
                verify(at !== -1 && (defaults.length === 0 || defaults[at] === true), JSON.stringify(defaults))
                if (d.hidden !== undefined)
                    compare(defaults[page.table.columns.indexOf(d.hidden)], false, d.hidden)
                verify(page.table.getColumn(at).visible)
                var cell = null
                tryVerify(function () {
                    cell = cellShowing(page.table, value)
                    return cell !== null && cell.role === at
                }, 10000, value)
                if (d.stored !== undefined)
                    compare(cellShowing(page.table, d.stored), null)
                shot(page, "rmp-picker-" + d.tag.replace(" ", "-"))
                if (d.table === undefined)
                    return
                mouseClick(cell)
                tryCompare(page.table, "selectionCount", 1)
                mouseClick(page.applyButton)
                compare(count("SELECT id FROM " + d.table + " WHERE plan = " + plan + " AND " + d.column + " = " + d.key), 1)
            } finally {
                Translations.use("")
            }
        }

        // The clients picker reads a client's online test as the clients page does: an "Online" or
        // "Offline" pill in either language (a client never seen online is offline), while the rows
        // keep the catalogue's true and false for sorting and filters; the pick filter names them alike.
        function test_maintenancePlanClientsOnlinePills_data() {
            return [
                { tag: "En", lang: "en", online: "Online", offline: "Offline" },
                { tag: "Ru", lang: "ru", online: "В сети", offline: "Не в сети" }
            ]
        }
        function test_maintenancePlanClientsOnlinePills(d) {
            server()
            var hosts = { online: String(scalar("SELECT hostname FROM clients WHERE client_id = " + harness.clientId)),
                          offline: "tp-offline-" + d.tag + SimServer.pid, never: "tp-never-" + d.tag + SimServer.pid }
            sql("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('" + hosts.offline + "', '"
                + hosts.offline + "', 1, now() - interval '1 day'), ('" + hosts.never + "', '" + hosts.never
                + "', 1, NULL) RETURNING 1 AS v").get("v")
            var plan = Number(sql("INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration) "
                                  + "VALUES ('tp pills " + d.tag + "', 0, 1, 999, 999, 999, '01:00:00') RETURNING id").get("id"))
            verify(Translations.use(d.lang))
            try {
                var page = show(createTemporaryObject(rmpClientsPickerComp, harness))
                page.set([plan])
                tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount > 2 }, 10000)
                var cases = [[hosts.online, d.online, true], [hosts.offline, d.offline, false], [hosts.never, d.offline, false]]
                cases.forEach(function (c) {
                    var cell = null
                    tryVerify(function () { cell = User.rowCell(page.table, 1, c[0], 6); return cell !== null }, 10000, c[0])
                    compare(cell.textAlias.text, c[1], c[0])
                    verify(cell.keptWhole && cell.textAlias.parent.color.a > 0, c[0] + " is a pill")
                    var row = -1
                    for (var r = 0; r < page.table.rowCount; ++r)
                        if (String(page.table.modelApi.get(r, 1)) === c[0])
                            row = r
                    compare(page.table.modelApi.get(row, 6), c[2], "stored for " + c[0])
                })
                compare(page.table.statusMap[6].map(function (s) { return s.status + "=" + s.statusAlias }),
                        ["true=" + d.online, "false=" + d.offline])
                shot(page, "rmp-picker-status-" + d.tag)
            } finally {
                Translations.use("")
            }
        }
    }
}
