.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a value cut while another column of its table has room past its values, and a
// table that scrolls sideways while its columns fit, with every value whole or cut no further
// than a crowded table cuts it (kind "room"); names what the columns of any other table that
// scrolls sideways need (kind "sideways").

// Room past a column's widest value and its title on two lines, each with the room a cell keeps
// beside its text, that counts as spare: less is rounding and a sort mark's width.
var spareRoom = 16
// The least a crowded table's text column keeps, in rows' heights (ColumnWidths.textCaps):
// narrower, a text shows too little of itself to tell its rows apart.
var leastRows = 3
// The text item of a cell: a table's `textAlias`, else the first text that elides under it (a tree's).
function cellLabel(cell) {
    if (cell.textAlias)
        return cell.textAlias
    for (var i = 0; i < cell.children.length; ++i) {
        var c = cell.children[i]
        if (c.truncated !== undefined && c.elide !== undefined)
            return c
        var inner = cellLabel(c)
        if (inner)
            return inner
    }
    return null
}
// A cell's value cut while another column of its table has room past what it shows; a table that
// scrolls sideways while its columns fit its view with every value whole and every title on two
// lines at the most (each text with the least room beside it). A column's room is read per cell,
// so that a tree's indented names count their own room. `sideways`, where given, names a table
// that scrolls sideways because its columns do not fit even at their least (kind "sideways").
function roomWhileCut(found, say, metrics, sideways) {
    Tables.loadedTables(found, function (table, list) {
        var rows = list.children[0] ? list.children[0].children : []
        var first = list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(0) : null
        var rowHeight = first ? first.height : 0
        var columns = []
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            // `spare`: room past the texts with the room they keep; `slack`: with the least room.
            var entry = { title: String(column.title), spare: Infinity, slack: Infinity, cut: null, width: column.width,
                          least: 0 }
            var header = Tables.headerAt(list, i)
            if (header && header.visible && header.width > 0 && header.implicitWidth !== undefined) {
                entry.least = titleLeast(header)
                var two = header.twoLines !== undefined ? header.twoLines + (header.marksRoom || 0) : null
                entry.spare = header.width - (header.wrappedWidth !== undefined ? header.wrappedWidth : header.implicitWidth)
                entry.slack = header.width - (two !== null ? Math.ceil(two) + 2 * Tables.TableLeastInset : header.implicitWidth)
            }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell && cell.visible && cell.width > 0 ? cellLabel(cell) : null
                if (!label || String(label.text) === "" || cell.convertedText === "")
                    continue
                var wants = cell.implicitWidth > 0 ? cell.implicitWidth : label.implicitWidth
                var least = cell.wholeWidth !== undefined && cell.keepsRoom !== true
                        ? cell.wholeWidth + 2 * Tables.TableLeastInset : wants
                entry.spare = Math.min(entry.spare, cell.width - wants)
                entry.slack = Math.min(entry.slack, cell.width - least)
                entry.least = Math.max(entry.least, valueLeast(cell, label, rowHeight, metrics))
                if (label.truncated === true && entry.cut === null)
                    entry.cut = cell.convertedText !== undefined ? String(cell.convertedText) : String(label.text)
            }
            if (entry.spare !== Infinity)
                columns.push(entry)
        }
        var roomy = columns.filter(function (c) { return c.cut === null && c.spare > spareRoom })
        columns.forEach(function (c) {
            if (c.cut !== null && roomy.length > 0)
                say(table, "\"" + Items.brief(c.title) + "\" value \"" + Items.brief(c.cut) + "\" cut while \""
                    + Items.brief(roomy[0].title)
                    + "\" has " + Math.round(roomy[0].spare) + " px past its values and title")
        })
        var bar = table.__horizontalScrollBar
        var view = table.viewport ? table.viewport.width : list.width
        var needs = columns.reduce(function (n, c) { return n + c.width - Math.max(0, c.slack) }, 0)
        if (bar !== undefined && bar.visible === true && columns.length > 0 && needs <= view)
            say(table, "scrolls sideways while its columns need " + Math.round(needs) + " px of the " + Math.round(view)
                + " in view")
        // Or while they fit cut as a crowded table cuts them: long texts to their start, titles to
        // the letters that tell them apart; figures, dates, statuses and addresses whole.
        var least = columns.reduce(function (n, c) { return n + c.least }, 0)
        if (bar !== undefined && bar.visible === true && columns.length > 0 && needs > view && least <= view - 1)
            say(table, "scrolls sideways while its columns fit at their least: " + Math.round(least) + " px of the "
                + Math.round(view) + " in view")
        // Else its sideways scrolling is named on its rows' view with what the columns lack, so that
        // an exception for it shows how far they are from fitting.
        else if (sideways && bar !== undefined && bar.visible === true && columns.length > 0 && needs > view)
            sideways(list, "its columns need " + Math.round(Math.max(needs, least)) + " px with their values whole, " + Math.round(least)
                + " at their least, in a view of " + Math.round(view))
    })
}
// The least a header shows of its title in a crowded table: the letters that tell it from the
// other titles, on two lines where that is narrower, with the least room beside them.
function titleLeast(header) {
    var letters = header.leastCutWidth !== undefined ? header.leastCutWidth : header.readableWidth
    if (letters === undefined)
        return Tables.tightWidth(header)
    var side = header.sideRoom !== undefined && !(header.columnTexts && header.columnTexts.pill === true)
            ? header.sideRoom - Tables.TableLeastInset : 0
    return letters - 2 * Math.max(0, side)
}
// The least a cell shows of its value before its table rather scrolls: a figure, a date (without
// its seconds), a Yes/No, a status pill or an address whole; a path down to its last name; any
// other text down to `leastRows` rows' height, never below its first word's readable start.
function valueLeast(cell, label, rowHeight, metrics) {
    var inset = 2 * Tables.TableLeastInset
    var whole = cell.wholeWidth !== undefined ? cell.wholeWidth : label.implicitWidth
    if (cell.keepsRoom === true)
        return cell.leastWidth !== undefined ? cell.leastWidth : cell.implicitWidth
    if (cell.keptWhole === true || cell.rightAligned === true)
        return (cell.leastWidth !== undefined && cell.implicitWidth > 0 ? cell.leastWidth - (cell.implicitWidth - whole) : whole)
                + inset
    var text = cell.convertedText !== undefined ? String(cell.convertedText) : String(label.text)
    metrics.font = label.font
    metrics.text = "\u2026"
    var ellipsis = metrics.advanceWidth
    if (cell.nameWidth > 0)
        return Math.min(whole, cell.nameWidth + ellipsis) + inset
    var start = Tables.readableStart(text, Tables.valueLetters)
    metrics.text = start
    var startWidth = start === text.trim() ? whole : Math.min(whole, metrics.advanceWidth + ellipsis)
    return Math.min(whole + inset, Math.max(startWidth + inset, leastRows * rowHeight))
}
