import QtQuick 2.15

// Stands in for Model: rows in a list model with the roles col0..., and a record of the queries.
QtObject {
    id: root
    property var queries: []
    property int size: 0
    property int selects: 0
    property int swaps: 0
    property var soft: ({})
    property var picks: ({})
    property var sortCalls: []
    property string queryError: ""
    property ListModel rows: ListModel {}
    // The rows a refresh read, shown from the next swap on, as the back buffer's are; null when
    // the refresh brought none.
    property var back: null
    signal modelIsLoaded()
    signal unpagedModelSizeChanged()
    signal filtered()
    signal sorted(int column, bool isDirect)

    function lastQuery() { return queries.length ? queries[queries.length - 1] : ["", ""] }
    function getModel() { return rows }
    function clear() {}
    function setQuery(q, tail) { queries.push([q, tail]) }
    function select() { ++selects }
    function swapModel() {
        ++swaps
        if (back === null)
            return
        rows.clear()
        back.forEach(function (row) { rows.append(row) })
        back = null
    }
    // A refresh whose rows differ: they wait in the back buffer until the view swaps.
    function refreshWith(list) {
        back = list
        modelIsLoaded()
    }
    function get(row, column) {
        if (row < 0 || row >= rows.count) return undefined
        return rows.get(row)["col" + column]
    }
    function getUnpagedModelSize() { return size }
    function setSize(n) { size = n; unpagedModelSizeChanged() }
    function resetSoftFilters() { soft = {}; picks = {}; filtered() }
    function setSort(column, isDirect) { sortCalls.push([column, isDirect]); sorted(column, isDirect) }
    function setSoftFilter(column, text) { soft[column] = text; filtered() }
    function getSoftFilter(column) { return soft[column] || "" }
    function setPickFilter(column, value) {
        var l = picks[column] || []
        var i = l.indexOf(value)
        if (value !== "" && i === -1) l.push(value); else if (i !== -1) l.splice(i, 1)
        picks[column] = l
        filtered()
    }
    function getReverseFilters(column) { return picks[column] || [] }
    function resetReverseFilters(column) { delete picks[column] }
    function isSoftFilteredColumn(column) { return !!soft[column] }
    function isReverseFilteredColumn(column) { return (picks[column] || []).length > 0 }
}
