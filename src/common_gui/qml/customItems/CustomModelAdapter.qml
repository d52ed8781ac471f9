import QtQuick 2.15
import "ModelAdapterLogic.js" as Logic

// A client-side table model with the interface of the catalogue table model.
Item {
    id: root
    property var fullRows: []
    property var indexMap: []
    property var filters: ({})
    readonly property int count: listModel.count
    signal filtered()
    signal modelIsLoaded()
    signal sorted(int column, bool isDirect)
    signal unpagedModelSizeChanged()

    ListModel { id: listModel }

    function show(rows) {
        listModel.clear()
        for (var i = 0; i < rows.length; ++i)
            listModel.append(rows[i])
    }
    function shownRows() {
        var out = []
        for (var i = 0; i < listModel.count; ++i)
            out.push(listModel.get(i))
        return out
    }
    function setData(rows) {
        fullRows = rows.slice()
        indexMap = []
        show(fullRows)
        modelIsLoaded()
    }
    function clear() {
        listModel.clear()
        fullRows = []
        indexMap = []
        filters = {}
    }
    function isFiltered() { return Object.keys(filters).length > 0 }
    function remove(index) {
        if (index < 0 || index >= listModel.count)
            return
        listModel.remove(index)
        var r = Logic.removeAt(fullRows, indexMap, index, isFiltered())
        fullRows = r.rows
        indexMap = r.map
        if (listModel.count === 0 && fullRows.length > 0) {
            indexMap = []
            show(fullRows)
        }
    }
    function get(row, column) {
        if (row < 0 || row >= listModel.count)
            return ""
        var v = listModel.get(row)["col" + column]
        return v === undefined ? "" : v
    }
    function getUnfiltered(row, column) {
        if (row < 0 || row >= fullRows.length)
            return ""
        var v = fullRows[row]["col" + column]
        return v === undefined ? "" : v
    }
    function getUnfilteredCount() { return fullRows.length }
    function refilter() {
        var r = Logic.applyFilters(fullRows, filters)
        indexMap = r.map
        show(r.rows)
    }
    function setSoftFilter(role, filter) {
        var f = Object.assign({}, filters)
        if (filter === undefined || String(filter) === "")
            delete f["col" + role]
        else
            f["col" + role] = String(filter)
        filters = f
        refilter()
        filtered()
    }
    function resetSoftFilters() {
        filters = {}
        indexMap = []
        show(fullRows)
        filtered()
    }
    function isSoftFilteredColumn(role) { return filters.hasOwnProperty("col" + role) }
    function getSoftFilter(role) { return isSoftFilteredColumn(role) ? filters["col" + role] : "" }
    function isReverseFilteredColumn(role) { return false }
    function setSort(column, isDirect) {
        var rows = shownRows()
        var pairs = rows.map(function (r, i) { return { r: r, m: indexMap.length ? indexMap[i] : i } })
        var key = "col" + column
        pairs.sort(function (a, b) {
            var x = a.r[key], y = b.r[key]
            if (isDirect)
                return x < y ? -1 : (x > y ? 1 : 0)
            return x > y ? -1 : (x < y ? 1 : 0)
        })
        var copies = pairs.map(function (p) { return JSON.parse(JSON.stringify(p.r)) })
        if (indexMap.length)
            indexMap = pairs.map(function (p) { return p.m })
        show(copies)
        sorted(column, isDirect)
    }
    function getModel() { return listModel }
    function select() {}
    function swapModel() {}
    function setQuery(query) {}
}
