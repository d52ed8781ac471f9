.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches two cut columns of a table where the room of the one past its least would show the
// other's values whole (kind "room").

// Two text columns of a table that does not scroll sideways both cut, where the room the one
// has past the least it keeps would show the other's values whole ("Supervis…" a few pixels
// short beside a full name cut a little less): the shorter lack goes whole first. The least a
// cut text keeps is its widest value's readable start, and three rows' height (a crowded
// table's least for a text); domain names, paths, pills and columns most rows leave empty
// keep rules of their own.
function cutBesideCut(found, say, metrics) {
    Tables.loadedTables(found, function (table, list) {
        if (table.__horizontalScrollBar !== undefined && table.__horizontalScrollBar.visible === true)
            return
        var rows = list.children[0] ? list.children[0].children : []
        var first = list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(0) : null
        var rowHeight = first ? first.height : 0
        var columns = []
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var entry = { title: String(column.title), width: column.width, need: 0, start: 0, cut: null, filled: 0, empty: 0,
                          own: false }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell && cell.visible && cell.width > 0 ? cell.textAlias : null
                if (!label)
                    continue
                if (cell.convertedText === undefined || String(cell.convertedText) === "") {
                    ++entry.empty
                    continue
                }
                ++entry.filled
                var text = String(cell.convertedText)
                entry.own = entry.own || cell.hostName === true || cell.keepsRoom === true || cell.nameWidth > 0
                            || cell.rightAligned === true || label.elide !== Items.elideRight
                var whole = cell.wholeWidth !== undefined ? cell.wholeWidth : label.implicitWidth
                entry.need = Math.max(entry.need, whole + 2 * Tables.TableLeastInset)
                var start = Tables.readableStart(text, Tables.valueLetters)
                metrics.font = label.font
                metrics.text = start === text.trim() ? start : start + "\u2026"
                entry.start = Math.max(entry.start, Math.min(whole, metrics.advanceWidth + 1) + 2 * Tables.TableLeastInset)
                if (label.truncated === true && entry.cut === null)
                    entry.cut = text
            }
            if (entry.cut !== null && !entry.own && entry.filled >= entry.empty)
                columns.push(entry)
        }
        columns.forEach(function (c) {
            var lack = c.need - c.width
            var giver = columns.filter(function (g) {
                return g !== c && g.width - Math.max(g.start, Math.min(g.need, 3 * rowHeight)) >= lack
            })[0]
            if (lack > 0.5 && giver)
                say(table, "\"" + Items.brief(c.title) + "\" value \"" + Items.brief(c.cut) + "\" cut by " + Math.ceil(lack)
                    + " px while \""
                    + Items.brief(giver.title) + "\", cut too, keeps "
                    + Math.round(giver.width - Math.max(giver.start, Math.min(giver.need, 3 * rowHeight))) + " px past its least")
        })
    })
}
