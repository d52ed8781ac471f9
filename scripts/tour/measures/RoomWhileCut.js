.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a value cut while another column of its table has room past its values, and a
// table that scrolls sideways while its columns fit (kind "room").

// Room past a column's widest value and its title on two lines, each with the room a cell keeps
// beside its text, that counts as spare: less is rounding and a sort mark's width.
var spareRoom = 16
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
// so that a tree's indented names count their own room.
function roomWhileCut(found, say) {
    Tables.loadedTables(found, function (table, list) {
        var rows = list.children[0] ? list.children[0].children : []
        var columns = []
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            // `spare`: room past the texts with the room they keep; `slack`: with the least room.
            var entry = { title: String(column.title), spare: Infinity, slack: Infinity, cut: null, width: column.width }
            var header = Tables.headerAt(list, i)
            if (header && header.visible && header.width > 0 && header.implicitWidth !== undefined) {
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
    })
}
