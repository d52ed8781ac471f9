.pragma library
// Filtering and sorting of the client-side table model: every filtered column must contain its
// filter text, both sides lower-cased.

function matches(row, filters) {
    for (var key in filters) {
        var v = row[key]
        var text = (v === undefined || v === null) ? "" : String(v)
        if (text.toLowerCase().indexOf(String(filters[key]).toLowerCase()) === -1)
            return false
    }
    return true
}

// {rows, map}: the shown rows and each one's index in the full list.
function applyFilters(fullRows, filters) {
    var rows = [], map = []
    for (var i = 0; i < fullRows.length; ++i) {
        if (matches(fullRows[i], filters)) {
            rows.push(fullRows[i])
            map.push(i)
        }
    }
    return { rows: rows, map: map }
}

// Removes shown row index from the full list (through the map while filtered).
function removeAt(fullRows, indexMap, index, filtered) {
    var rows = fullRows.slice()
    var map = indexMap.slice()
    if (filtered && index < map.length) {
        var full = map[index]
        rows.splice(full, 1)
        map.splice(index, 1)
        for (var i = 0; i < map.length; ++i) {
            if (map[i] > full)
                map[i] -= 1
        }
    } else if (index < rows.length) {
        rows.splice(index, 1)
    }
    return { rows: rows, map: map }
}

// The indices of `rows` in the order of their values under `key` (plain comparison), ascending
// when `direct`; rows of equal values keep their order. No key keeps the rows' own order.
function sortedOrder(rows, key, direct) {
    var order = rows.map(function (r, i) { return i })
    if (key === "")
        return order
    return order.sort(function (a, b) {
        var x = rows[a][key], y = rows[b][key]
        var c = x < y ? -1 : (x > y ? 1 : 0)
        return (direct ? c : -c) || a - b
    })
}
