.pragma library
// Filtering of the client-side table model: every filtered column must contain its filter text,
// both sides lower-cased.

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
