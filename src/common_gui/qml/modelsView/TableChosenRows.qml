import QtQuick 2.15

// The rows a user chose in a table, kept by the values of the table's key columns: when new rows
// are swapped in, sorted or filtered, the highlight, the current row, the row clicked last and the
// Shift anchor follow the rows the user chose, never their row numbers. Also reads the chosen
// rows for the page.
QtObject {
    id: chosen
    // The table whose choice is kept.
    property Item view: null
    // The keys of what the user chose: the highlighted rows, the current row, the row clicked last
    // and the Shift anchor. Taken when the user changes them, kept while rows move under them.
    property var chosenKeys: []
    property string currentKey: ""
    property string clickedKey: ""
    property string anchorKey: ""
    // True while follow() moves the selection, so the change is not taken as the user's.
    property bool following: false

    // The values of the key columns of `row` as one text; "" when the row has no key (no such
    // row, or key cells that are all empty, as a hidden column that is not loaded is).
    function keyOf(row) {
        if (!view.modelApi || row < 0)
            return ""
        var values = [], known = false
        for (var i = 0; i < view.keyColumns.length; ++i) {
            var v = view.modelApi.get(row, view.keyColumns[i])
            if (v === undefined)
                v = null
            known = known || (v !== null && v !== "")
            values.push(v)
        }
        return known ? JSON.stringify(values) : ""
    }
    // Takes the keys of the selected and current rows as the user's choice.
    function remember() {
        chosenKeys = selectedRows().map(function (r) { return keyOf(r) }).filter(function (k) { return k !== "" })
        currentKey = keyOf(view.currentRow)
    }
    // Highlights the rows of the chosen keys wherever they stand now and moves the current row,
    // the row clicked last and the Shift anchor with them. A chosen row that is not shown leaves
    // the highlight, and so does one whose key is on several rows: no row is highlighted that
    // the user did not choose. True when the highlight changed (and was announced).
    function follow() {
        if (chosenKeys.length === 0 && currentKey === "" && clickedKey === "" && anchorKey === "")
            return false
        var at = {}
        for (var r = 0; r < view.__listView.count; ++r) {
            var k = keyOf(r)
            if (k !== "")
                at[k] = at.hasOwnProperty(k) ? -1 : r
        }
        var rowOf = function (key) { return key !== "" && at.hasOwnProperty(key) ? at[key] : -1 }
        var rows = chosenKeys.map(rowOf).filter(function (row) { return row >= 0 })
        rows.sort(function (a, b) { return a - b })
        var ranges = [], count = 0
        for (var i = 0; i < rows.length; ++i) {
            var last = ranges.length > 0 ? ranges[ranges.length - 1] : null
            if (last && rows[i] <= last[1])
                continue
            ++count
            if (last && rows[i] === last[1] + 1)
                last[1] = rows[i]
            else
                ranges.push([rows[i], rows[i]])
        }
        // What is not shown leaves the choice for good: it is not highlighted again when a later
        // refresh brings it back.
        var shownKey = function (key) { return rowOf(key) >= 0 ? key : "" }
        chosenKeys = chosenKeys.filter(function (key) { return rowOf(key) >= 0 })
        currentKey = shownKey(currentKey)
        clickedKey = shownKey(clickedKey)
        anchorKey = shownKey(anchorKey)
        following = true
        // Set even when the number is the same: the list applies its pending row changes first,
        // which may have moved its current row.
        view.currentRow = rowOf(currentKey)
        view.selectedRow = rowOf(clickedKey)
        view.shiftSelectedRowStart = rowOf(anchorKey)
        var changed = JSON.stringify(ranges) !== JSON.stringify(view.selection.__ranges)
        if (changed) {
            // Set at once, as the table's own keyboard selection does: one announcement of the
            // new highlight rather than one per row.
            view.selection.__ranges = ranges
            view.selection.__dirty = true
            view.selection.count = count
            view.selection.selectionChanged()
        }
        following = false
        return changed
    }

    // The current row when it is highlighted, else the first highlighted row: a click that takes
    // a row out of the selection leaves the current row on it. Read from the selection's sorted
    // ranges: its forEach writes to the selection, which a binding that calls this must not do.
    function currentSelectedRow() {
        if (view.selection.count === 0)
            return -1
        if (view.currentRow >= 0 && view.selection.contains(view.currentRow))
            return view.currentRow
        return view.selection.__ranges.length > 0 ? view.selection.__ranges[0][0] : -1
    }
    // A cell of the current selected row; "" when none is selected.
    function getCurrent(column) {
        var row = currentSelectedRow()
        if (!view.modelApi || row < 0)
            return ""
        return view.modelApi.get(row, column)
    }
    // A column's cells of all selected rows, in order.
    function getSelected(column) {
        var out = []
        if (!view.modelApi || column < 0)
            return out
        selectedRows().forEach(function (row) { out.push(view.modelApi.get(row, column)) })
        return out
    }
    // Whether any row is selected, and exactly one.
    function isSelected() { return view.selection.count > 0 && view.rowCount > 0 }
    function oneElementSelected() { return view.selection.count === 1 && view.rowCount > 0 }
    // Whether a selected row's cell in `column` is one the table may not remove.
    function containsRestrictedElement(column) {
        if (!view.modelApi)
            return false
        return selectedRows().some(function (row) {
            return view.removingRestrictedElements.indexOf(view.modelApi.get(row, column)) !== -1
        })
    }
    // The selected rows in order, read from the selection's ranges. The selection's own forEach
    // writes the selection as it walks, which a binding that reads the rows must not do.
    function selectedRows() {
        var rows = [], ranges = view.selection.__ranges
        if (view.selection.count === 0)
            return rows
        for (var i = 0; i < ranges.length; ++i)
            for (var r = ranges[i][0]; r <= ranges[i][1]; ++r)
                rows.push(r)
        return rows
    }
}
