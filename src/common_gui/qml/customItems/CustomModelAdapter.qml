import QtQuick 2.15
import "ModelAdapterLogic.js" as Logic

// A client-side table model with the interface of the catalogue table model.
Item {
    id: root
    // All rows, as objects with "col<n>" keys, before filters.
    property var fullRows: []
    // Shown row to full row, empty while they coincide.
    property var indexMap: []
    // The column filters: "col<n>" to its text.
    property var filters: ({})
    // The last sort, kept for the rows that come later, as the catalogue model keeps its sort:
    // a header's mark then tells the order of whatever rows the table shows.
    property int sortColumn: -1
    property bool sortDirect: true
    readonly property int count: listModel.count
    // The shown rows changed after a filter.
    signal filtered()
    // New rows were set.
    signal modelIsLoaded()
    signal sorted(int column, bool isDirect)
    // Never sent here; kept for the interface of the catalogue model.
    signal unpagedModelSizeChanged()

    ListModel { id: listModel }

    // Replaces the shown rows.
    function show(rows) {
        listModel.clear()
        for (var i = 0; i < rows.length; ++i)
            listModel.append(rows[i])
    }
    // Shows the rows of the full list that pass the filters, in the order of the last sort.
    function present() {
        var r = Logic.applyFilters(fullRows, filters)
        var order = Logic.sortedOrder(r.rows, sortColumn < 0 ? "" : "col" + sortColumn, sortDirect)
        var map = order.map(function (i) { return r.map[i] })
        var identity = map.every(function (m, i) { return m === i }) && map.length === fullRows.length
        indexMap = identity ? [] : map
        show(order.map(function (i) { return r.rows[i] }))
    }
    // Takes a new full list of rows.
    function setData(rows) {
        fullRows = rows.slice()
        present()
        modelIsLoaded()
    }
    // Drops all rows and filters.
    function clear() {
        listModel.clear()
        fullRows = []
        indexMap = []
        filters = {}
    }
    function isFiltered() { return Object.keys(filters).length > 0 }
    // Removes a shown row from the list; clears the filters when it was the last row they left.
    function remove(index) {
        if (index < 0 || index >= listModel.count)
            return
        listModel.remove(index)
        var r = Logic.removeAt(fullRows, indexMap, index, indexMap.length > 0)
        fullRows = r.rows
        indexMap = r.map
        if (listModel.count === 0 && fullRows.length > 0) {
            filters = {}
            present()
            filtered()
        }
    }
    // A cell of a shown row; "" outside.
    function get(row, column) {
        if (row < 0 || row >= listModel.count)
            return ""
        var v = listModel.get(row)["col" + column]
        return v === undefined ? "" : v
    }
    // A cell of a row of the full list; "" outside.
    function getUnfiltered(row, column) {
        if (row < 0 || row >= fullRows.length)
            return ""
        var v = fullRows[row]["col" + column]
        return v === undefined ? "" : v
    }
    function getUnfilteredCount() { return fullRows.length }
    // Filters a column by its text; an empty text removes the filter.
    function setSoftFilter(role, filter) {
        var f = Object.assign({}, filters)
        if (filter === undefined || String(filter) === "")
            delete f["col" + role]
        else
            f["col" + role] = String(filter)
        filters = f
        present()
        filtered()
    }
    function resetSoftFilters() {
        filters = {}
        present()
        filtered()
    }
    function isSoftFilteredColumn(role) { return filters.hasOwnProperty("col" + role) }
    function getSoftFilter(role) { return isSoftFilteredColumn(role) ? filters["col" + role] : "" }
    // No column here is filtered in reverse.
    function isReverseFilteredColumn(role) { return false }
    // Sorts the shown rows by a column.
    function setSort(column, isDirect) {
        sortColumn = column
        sortDirect = isDirect
        present()
        sorted(column, isDirect)
    }
    // The model a view shows.
    function getModel() { return listModel }
    // The catalogue model's calls that have no sense here, kept so a table calls either.
    function select() {}
    function swapModel() {}
    function setQuery(query) {}
}
