import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/TasksPage/TasksLogic.js" as TL

// The task queue's rules as tables: traffic texts, status kinds, the actions a selection
// allows, log pages, status pills and priority moves.
TaskWindow {
    id: harness

    TaskCase {
        id: tc
        name: "TaskRules"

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
    }
}
