.pragma library
// What the table measures read of a table: its loaded lists, a column's header and the text it
// shows, the cell a text is drawn in, the readable start of a title or a value. Catches nothing.

// The least of a title and of a value a crowded table shows before it rather scrolls sideways:
// its first word, the first `titleLetters` or `valueLetters` letters of a longer one. Cut
// shorter, "Non-…" or "Суперв…" no longer tells the reader what the column or the value is.
var titleLetters = 6, valueLetters = 8
function readableStart(text, most) {
    return String(text).trim().split(/\s+/)[0].substring(0, most)
}
// The narrowest a cell or a header shows its text whole: the room a crowded table's cells keep
// beside their text is theirs to give up before a text is cut, so it is not room to spare.
function tightWidth(item) {
    return item.tightWidth !== undefined ? item.tightWidth : item.implicitWidth
}
// The header delegate of column `index` of a table's list, and the text it shows, as cut.
function headerAt(list, index) {
    var holder = list && list.headerItem && list.headerItem.headerRepeater ? list.headerItem.headerRepeater.itemAt(index) : null
    return holder && holder.children[0] ? holder.children[0].item : null
}
function headerText(header, metrics) {
    var label = header.titleLabel
    if (!label)
        return null
    if (!label.truncated)
        return String(label.text).replace(/\n/g, " ")
    metrics.font = label.font
    metrics.elide = label.elide
    metrics.elideWidth = label.width
    return String(label.text).split("\n").map(function (line) {
        metrics.text = line
        return metrics.elidedText
    }).join(" ")
}
// The table cell a text is drawn in (the delegate that words a value), or null.
function cellOf(item) {
    for (var p = item.parent, n = 0; p && n < 3; p = p.parent, ++n) {
        if (p.convertedText !== undefined && p.figureRoles !== undefined)
            return p
    }
    return null
}
// Calls fn(table, list view) for each loaded table and list of the shot that has its rows' view.
function loadedTables(found, fn) {
    found.tables.concat(found.lists).forEach(function (table) {
        if (table.modelIsLoaded === false || typeof table.getColumn !== "function" || !table.__listView)
            return
        fn(table, table.__listView)
    })
}
// The least room a table's cell and title keep beside their texts (TableViewLogic.leastInset).
var TableLeastInset = 6
