import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 1.4 as C1
import modelsView 1.0
import "fakes"
import "../UserActions.js" as User

// How the user chooses rows in the table view, and what a page reads of the chosen rows.
Item {
    id: page
    width: 1000
    height: 600

    // What a page binds to its table's chosen rows.
    Component {
        id: chosenRowFlags
        QtObject {
            property Item view: null
            readonly property bool canDelete: view !== null && view.selectionCount > 0 && !view.containsRestrictedElement(0)
            readonly property var chosen: view !== null ? view.getSelected(0) : []
        }
    }

    // A new page's table over the shared model, which clears it as the catalogue model does, and
    // counts the rows it lays out.
    Component {
        id: countingView
        CustomTableView {
            id: counted
            property int rowsMade: 0
            property string query: ""
            anchors.fill: parent
            columns: ["Id", "Name", "State"]
            fields: ["id", "name", "state"]
            // The list's rows only: the table also makes one row to measure its height.
            rowDelegate: ModelRowDelegate { Component.onCompleted: if (styleData.row !== undefined) ++counted.rowsMade }
        }
    }
    Component {
        id: clearingModel
        FakeModel { function clear() { rows.clear() } }
    }

    TableViewCase {
        name: "TableSelection"

        function rowItem(v, row) {
            var item = v.__listView.itemAtIndex(row)
            verify(item !== null, "row " + row + " is laid out")
            return item
        }
        function clickRow(v, row) {
            var item = rowItem(v, row)
            mouseClick(item, 10, item.height / 2)
        }
        function fiveRows() {
            var v = makeView(fieldView)
            for (var i = 0; i < 5; ++i)
                v.modelApi.rows.append({ col0: 10 + i, col1: "r" + i, col2: "ok" })
            tryCompare(v, "rowCount", 5)
            waitForRendering(v)
            tryVerify(function () { return v.__listView.itemAtIndex(4) !== null })
            v.forceActiveFocus()
            return v
        }
        function selectedRows(v) {
            var out = []
            v.selection.forEach(function (row) { out.push(row) })
            return out.sort()
        }

        // Ctrl adds rows while held, Shift selects the range from the last clicked row, Ctrl then
        // A within half a second selects all, Ctrl+M toggles multi-selection.
        function test_keyboard_selection() {
            var v = fiveRows()
            clickRow(v, 0)
            compare(selectedRows(v), [0])
            keyPress(Qt.Key_Control)
            compare(v.selectionMode, C1.SelectionMode.MultiSelection)
            clickRow(v, 2)
            keyRelease(Qt.Key_Control)
            compare(selectedRows(v), [0, 2])
            compare(v.selectionMode, C1.SelectionMode.SingleSelection)
            // The window for a late A has passed: A alone selects nothing more.
            tryCompare(v, "__ctrlWindow", false, 2000)
            keyClick(Qt.Key_A)
            compare(selectedRows(v), [0, 2])

            clickRow(v, 1)
            compare(selectedRows(v), [1])
            keyPress(Qt.Key_Shift)
            clickRow(v, 3)
            keyRelease(Qt.Key_Shift)
            compare(selectedRows(v), [1, 2, 3])
            compare(v.shiftSelectedRowStart, -1)

            var all = 0
            v.allRowsSelected.connect(function () { ++all })
            clickRow(v, 4)
            keyPress(Qt.Key_Control)
            keyRelease(Qt.Key_Control)
            keyClick(Qt.Key_A)
            compare(selectedRows(v), [0, 1, 2, 3, 4])
            compare(all, 1)

            // Ctrl+M keeps multi-selection on after Ctrl is let go, and clears the selection.
            keyClick(Qt.Key_M, Qt.ControlModifier)
            compare(v.selectionMode, C1.SelectionMode.MultiSelection)
            compare(v.selection.count, 0)
            clickRow(v, 0)
            clickRow(v, 3)
            compare(selectedRows(v), [0, 3])
            keyPress(Qt.Key_Control)
            keyRelease(Qt.Key_Control)
            compare(v.selectionMode, C1.SelectionMode.MultiSelection)
            keyClick(Qt.Key_M, Qt.ControlModifier)
            compare(v.selectionMode, C1.SelectionMode.SingleSelection)
            compare(v.selection.count, 0)
        }

        function test_keyboard_selection_off_without_multi_selection() {
            var v = fiveRows()
            v.multiSelectionAllowed = false
            clickRow(v, 0)
            keyPress(Qt.Key_Control)
            clickRow(v, 2)
            keyRelease(Qt.Key_Control)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_M, Qt.ControlModifier)
            compare(selectedRows(v), [2])
            compare(v.selectionMode, C1.SelectionMode.SingleSelection)
        }

        // The refresh reloads only a shown view; a selection whose rows are gone is dropped, one
        // whose rows remain is kept.
        function test_refresh_skips_hidden_view_and_drops_vanished_selection() {
            var shown = fiveRows()
            var hidden = makeView(fieldView)
            hidden.visible = false
            var hiddenSelects = hidden.modelApi.selects
            var start = shown.modelApi.selects
            tryVerify(function () { return shown.modelApi.selects >= start + 2 }, 10000, "two refreshes of the shown view")
            compare(hidden.modelApi.selects, hiddenSelects, "the hidden view is not reloaded")

            shown.updateTable = false
            shown.selectionMode = C1.SelectionMode.MultiSelection
            shown.selection.select(0, 1)
            shown.updateModel()
            compare(selectedRows(shown), [0, 1], "rows still there keep their selection")
            shown.selection.clear()
            shown.selection.select(3, 4)
            shown.modelApi.rows.remove(2, 3)
            compare(shown.selection.count, 2, "the view itself still holds the vanished rows")
            shown.updateModel()
            compare(shown.selection.count, 0)
        }

        // A hidden table (a page under another) lays out no rows while another page fills the
        // shared model; shown again it lays out the rows the model holds at once, without a swap
        // of its own (local rows get none), and its chosen row stays highlighted and current.
        function test_hidden_table_lays_out_rows_only_when_shown() {
            var v = fiveRows()
            v.updateTable = false
            v.modelApi.modelIsLoaded()
            clickRow(v, 2)
            compare(User.highlighted(v, 0), [12])
            v.visible = false
            v.modelApi.rows.setProperty(0, "col1", "changed")
            v.modelApi.rows.append({ col0: 15, col1: "r5", col2: "ok" })
            compare(v.__listView.itemAtIndex(0), null, "no row laid out while hidden")
            v.visible = true
            compare(v.rowCount, 6)
            tryVerify(function () {
                var cell = User.rowCell(v, 0, 10, 1)
                return cell !== null && cell.textAlias.text === "changed"
            }, 5000, "the rows the model holds")
            verify(rowItem(v, 5) !== null)
            compare(User.highlighted(v, 0), [12])
            compare(v.getSelected(0), [12])
            compare(v.currentRow, 2, "the current row stays")
        }

        // A new page's table finds the shared model still holding the page before's rows: it lays
        // out none of them, since it clears the model first, and lays out its own once they come.
        function test_new_table_lays_out_only_its_own_rows() {
            var m = createTemporaryObject(clearingModel, page)
            for (var i = 0; i < 5; ++i)
                m.rows.append({ col0: 90 + i, col1: "before " + i, col2: "ok" })
            var v = createTemporaryObject(countingView, page, { modelApi: m })
            waitForRendering(v)
            compare(v.rowsMade, 0, "rows of the page before laid out")
            m.refreshWith([{ col0: 1, col1: "own", col2: "ok" }])
            tryVerify(function () {
                var cell = User.rowCell(v, 0, 1, 1)
                return cell !== null && cell.textAlias.text === "own"
            }, 5000, "its own row")
            compare(v.rowsMade, 1)
        }

        // What a page reads when the view says the highlight changed is the row highlighted last,
        // whichever way it was chosen: the table moves its current row before its selection.
        function test_highlighted_rows_as_the_page_reads_them() {
            var v = fiveRows()
            var read = []
            v.highlightedRowsChanged.connect(function () { read.push([v.getSelected(0), v.getCurrent(0)]) })
            clickRow(v, 1)
            clickRow(v, 3)
            compare(read[read.length - 1], [[13], 13], "one click, then another")
            // Taken out of a multiple selection, the clicked row stays current but is no longer
            // what getCurrent reads.
            keyPress(Qt.Key_Control)
            clickRow(v, 0)
            clickRow(v, 0)
            keyRelease(Qt.Key_Control)
            compare(v.currentRow, 0)
            compare(read[read.length - 1], [[13], 13], "after a row was taken out again")
            // New values in the highlighted row are announced once swapped in.
            var before = read.length, names = []
            v.highlightedRowsChanged.connect(function () { names.push(v.getCurrent(1)) })
            v.modelApi.rows.setProperty(3, "col1", "r3 changed")
            v.modelApi.modelIsLoaded()
            compare(read.length, before + 1)
            compare(read[read.length - 1], [[13], 13])
            compare(names, ["r3 changed"])
        }

        // A page binds its menu flags to the chosen rows, as the pools page binds Delete to no
        // built-in pool being chosen: the bindings follow each click, Ctrl+click and refresh, and
        // reading the chosen rows writes nothing they read (a binding loop fails the test).
        function test_page_bindings_over_the_chosen_rows() {
            var v = fiveRows()
            v.updateTable = false
            v.modelApi.modelIsLoaded()
            v.removingRestrictedElements = [11]
            var flags = createTemporaryObject(chosenRowFlags, page, { view: v })
            var steps = [
                { click: 0, chosen: [10], canDelete: true },
                { click: 1, ctrl: true, chosen: [10, 11], canDelete: false },
                { click: 1, ctrl: true, chosen: [10], canDelete: true },
                { click: 1, chosen: [11], canDelete: false },
                { click: 3, chosen: [13], canDelete: true },
                // The built-in row moves onto the highlighted row's place; the highlight follows 13.
                { refresh: [10, 12, 13, 11, 14], chosen: [13], canDelete: true },
                { click: 3, chosen: [11], canDelete: false },
            ]
            steps.forEach(function (step, i) {
                if (step.refresh) {
                    v.modelApi.refreshWith(step.refresh.map(function (id) { return { col0: id, col1: "r" + id, col2: "ok" } }))
                    waitForRendering(v)
                    tryVerify(function () { return v.__listView.itemAtIndex(4) !== null })
                } else {
                    if (step.ctrl)
                        keyPress(Qt.Key_Control)
                    clickRow(v, step.click)
                    if (step.ctrl)
                        keyRelease(Qt.Key_Control)
                }
                compare(flags.chosen, step.chosen, "step " + i)
                compare(flags.canDelete, step.canDelete, "step " + i)
            })
        }

        // Rows come and go around the highlight while the user looks (a refresh's new rows, a
        // sort, a filter): the highlight, the current row and the row clicked last stay on the
        // rows the user chose, by their key; a chosen row that is gone, or whose key is no longer
        // one row's, leaves the highlight. The page hears once, and reads the rows it sees.
        function test_highlight_follows_its_rows_data() {
            return [
                { tag: "a row swapped in above", ids: [20, 10, 11, 12, 13, 14], shown: [11, 13], current: 13 },
                { tag: "a row swapped in below", ids: [10, 11, 12, 13, 14, 15], shown: [11, 13], current: 13 },
                { tag: "a chosen row gone", ids: [14, 10, 12, 13], shown: [13], current: 13, back: true },
                { tag: "the current row gone", ids: [10, 11, 12, 14], shown: [11], current: -1 },
                { tag: "a key on two rows", ids: [13, 10, 11, 13], shown: [11], current: -1 },
                { tag: "every chosen row gone", ids: [10, 12], shown: [], current: -1, back: true },
                { tag: "sorted", sort: true, shown: [11, 13], current: 13 },
                { tag: "filtered", filter: true, shown: [13], current: 13 },
                // Back on the page, the shared model shows another page's rows until this page's
                // own are swapped in; sorting and filtering them leaves the choice as it was.
                { tag: "back on the page", away: true, ids: [20, 10, 11, 12, 13, 14], shown: [11, 13], current: 13 }
            ]
        }
        function test_highlight_follows_its_rows(d) {
            var v = fiveRows()
            v.updateTable = false
            v.modelApi.modelIsLoaded() // the rows are the view's own, as after its first swap
            keyPress(Qt.Key_Control)
            clickRow(v, 1)
            clickRow(v, 3)
            keyRelease(Qt.Key_Control)
            compare(User.highlighted(v, 0), [11, 13])
            var heard = []
            v.highlightedRowsChanged.connect(function () { heard.push(v.getSelected(0)) })

            if (d.sort) {
                v.modelApi.rows.move(4, 0, 1)
                v.modelApi.sorted(0, false)
            } else if (d.filter) {
                v.modelApi.rows.remove(1)
                v.modelApi.filtered()
            } else {
                if (d.away) {
                    v.visible = false
                    v.modelApi.rows.clear()
                    v.modelApi.rows.append([{ col0: 50, col1: "other", col2: "ok" }, { col0: 51, col1: "other", col2: "ok" }])
                    v.visible = true
                }
                v.modelApi.refreshWith(d.ids.map(function (id) { return { col0: id, col1: "r" + id, col2: "ok" } }))
            }
            tryVerify(function () { return JSON.stringify(User.highlighted(v, 0)) === JSON.stringify(d.shown) }, 5000,
                      "drawn highlighted: " + JSON.stringify(User.highlighted(v, 0)))
            compare(v.getSelected(0), d.shown)
            compare(v.selectionCount, d.shown.length)
            compare(heard, [d.shown], "announced once")
            var rowOf = function (id) {
                for (var r = 0; r < v.rowCount; ++r)
                    if (v.modelApi.get(r, 0) === id)
                        return r
                return -1
            }
            compare(v.currentRow, d.current === -1 ? -1 : rowOf(d.current), "the current row")
            compare(v.selectedRow, d.current === -1 ? -1 : rowOf(d.current), "the row clicked last")
            compare(v.getCurrent(0), d.shown.length === 0 ? "" : d.current === -1 ? d.shown[0] : d.current)
            if (!d.back)
                return
            // A row that left the highlight is not highlighted again when it comes back.
            v.modelApi.refreshWith([10, 11, 12, 13, 14].map(function (id) { return { col0: id, col1: "r" + id, col2: "ok" } }))
            tryCompare(v, "rowCount", 5)
            waitForRendering(v)
            compare(v.getSelected(0), d.shown)
            compare(User.highlighted(v, 0), d.shown)
        }
    }
}
