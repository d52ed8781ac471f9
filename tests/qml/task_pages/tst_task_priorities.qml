import QtQuick 2.15
import QtTest 1.15
import KSServ 1.0
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The task priorities page: chosen by a click, sent only when changed, its kinds in Russian.
TaskWindow {
    id: harness

    TaskCase {
        id: tc
        name: "TaskPriorities"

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
            // The header reads on its fill, in the tables' headers' plain weight.
            var titles = []
            var findTitles = function (item) {
                if (item.font !== undefined && item.visible && (item.text === "Priority" || item.text === "Description"))
                    titles.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    findTitles(item.children[i])
            }
            findTitles(page)
            compare(titles.length, 2)
            titles.forEach(function (t) {
                verify(ThemeLogic.contrast(GuiConfig.style.tableViewHeaderColor, t.color) >= 4.5, t.text + " on the header fill")
                verify(!t.font.bold, t.text + " is not bold")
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
    }
}
