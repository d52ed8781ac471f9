import QtQuick 2.15
import QtTest 1.15
import modelsView 1.0

// The widths follow the rows whenever they change (a slow first read, an added row, a value its
// column is too narrow for), move nothing for a value that changes within its room, wait while the
// user holds a divider, and leave a column the user sized as sized.
Item {
    id: page
    width: 1000
    height: 600

    TableViewCase {
        name: "TableColumnRefit"

        readonly property string longName: "Accounting department archive copy"

        function narrowView() {
            var v = makeView(fieldView, { width: 420 })
            v.anchors.fill = undefined
            v.height = 300
            return v
        }
        function rows(names) {
            return names.map(function (n, i) { return { col0: i + 1, col1: n, col2: "ok" } })
        }
        function widths(v) {
            var out = []
            for (var i = 0; i < v.columnCount; ++i)
                out.push(v.getColumn(i).width)
            return out
        }
        function cellOf(v, text) {
            var cells = cellsOf(v, text).filter(function (c) { return c.visible && c.width > 0 })
            return cells.length === 1 ? cells[0] : null
        }
        function shownWhole(v, text) {
            var c = cellOf(v, text)
            return c !== null && !c.textAlias.truncated
        }
        // The view after its first swap, fitted to `names`.
        function loaded(names) {
            var v = narrowView()
            v.modelApi.refreshWith(rows(names))
            tryVerify(function () { return v.modelIsLoaded && (names.length === 0 || cellOf(v, names[0]) !== null) })
            waitForRendering(v)
            return v
        }

        function test_rows_that_come_later_are_fitted_data() {
            return [
                { tag: "a slow first read", first: [], then: ["a", longName] },
                { tag: "an added row", first: ["a", "b"], then: ["a", "b", longName] },
                { tag: "a longer value in the same rows", first: ["a", "b"], then: ["a", longName] },
            ]
        }
        function test_rows_that_come_later_are_fitted(d) {
            var v = loaded(d.first)
            v.modelApi.refreshWith(rows(d.then))
            tryVerify(function () { return shownWhole(v, longName) }, 5000, "the long value has its room: " + widths(v))
            verify(shownWidth(v) <= v.width, "the columns still fit: " + widths(v))
        }

        // A value that changes within its room, in the same rows, moves no column.
        function test_a_value_within_its_room_moves_nothing() {
            var v = loaded(["alpha", "beta"])
            var before = widths(v)
            v.modelApi.refreshWith(rows(["alpha", "bet"]))
            tryVerify(function () { return cellOf(v, "bet") !== null })
            waitForRendering(v)
            compare(widths(v), before)
        }

        // While the user holds a divider the columns stay; once they let go the rows that came
        // meanwhile are fitted.
        function test_no_fit_while_a_divider_is_held() {
            var v = loaded(["a", "b"])
            var before = widths(v)
            var header = headers(v)[2]
            verify(header.resizeHandle !== null)
            // On the divider at the column's right edge.
            mousePress(header, header.width - 2, header.height / 2)
            verify(header.resizeHandle.pressed)
            v.modelApi.refreshWith(rows(["a", longName]))
            tryVerify(function () { return cellOf(v, longName) !== null })
            waitForRendering(v)
            compare(widths(v), before)
            mouseRelease(header, header.width - 2, header.height / 2)
            tryVerify(function () { return shownWhole(v, longName) }, 5000, "fitted once let go: " + widths(v))
        }

        // A column the user dragged narrower keeps that width when rows come; the others share
        // the rest.
        function test_a_column_the_user_sized_stays_as_sized() {
            var v = loaded(["a", "b"])
            var header = headers(v)[2]
            var state = v.getColumn(2).width
            // To about a hundred pixels: room enough for the long value beside it. The header's
            // left edge stays where it is while its width follows the pointer.
            var by = Math.max(0, state - 100), x = header.width - 2, y = header.height / 2
            mousePress(header, x, y)
            mouseMove(header, x - by / 2, y)
            mouseMove(header, x - by, y)
            mouseRelease(header, x - by, y)
            tryVerify(function () { return v.getColumn(2).width < state })
            var sized = v.getColumn(2).width
            verify(v.userSizedColumns[2] === true)
            v.modelApi.refreshWith(rows(["a", "b", longName]))
            tryVerify(function () { return shownWhole(v, longName) }, 5000, "the others are fitted: " + widths(v))
            compare(v.getColumn(2).width, sized)
        }
    }
}
