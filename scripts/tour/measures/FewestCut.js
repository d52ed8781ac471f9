.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
.import "RoomWhileCut.js" as RoomWhileCut
// Catches a table that cuts the titles or values of more columns than its view makes it: the
// same width shared otherwise would cut fewer and show the others whole (kind "room").

// Per shown column of a table that does not scroll sideways: whether its title or a value is cut;
// the width that shows it whole (its title on two lines at the most, moments without their
// seconds, each text with the least room beside it); and the least it shows before its table
// rather scrolls (RoomWhileCut's). The fewest columns that must be cut are those with the most
// room between the two, as many as the view's lack of room takes.
function fewestCut(found, say, metrics) {
    Tables.loadedTables(found, function (table, list) {
        var bar = table.__horizontalScrollBar
        if (bar !== undefined && bar.visible === true)
            return
        var rows = list.children[0] ? list.children[0].children : []
        var first = list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(0) : null
        var rowHeight = first ? first.height : 0
        var inset = 2 * Tables.TableLeastInset
        var columns = []
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var entry = { title: String(column.title), width: column.width, whole: 0, least: 0, cut: false }
            var header = Tables.headerAt(list, i)
            if (header && header.visible && header.twoLines !== undefined) {
                entry.whole = Math.ceil(Math.min(header.oneLine, header.twoLines) + (header.marksRoom || 0)) + inset
                entry.least = RoomWhileCut.titleLeast(header)
                var shown = Tables.headerText(header, metrics)
                entry.cut = shown !== null && header.fullTitle !== undefined && shown !== String(header.fullTitle)
            }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell && cell.visible && cell.width > 0 ? RoomWhileCut.cellLabel(cell) : null
                if (!label || String(label.text) === "" || cell.convertedText === "")
                    continue
                var whole = cell.wholeWidth !== undefined ? cell.wholeWidth : label.implicitWidth
                var need = cell.keepsRoom === true ? (cell.leastWidth !== undefined ? cell.leastWidth : cell.implicitWidth)
                         : (cell.keptWhole === true || cell.rightAligned === true) && cell.leastWidth !== undefined
                           && cell.implicitWidth > 0 ? cell.leastWidth - (cell.implicitWidth - whole) + inset
                         : whole + inset
                entry.whole = Math.max(entry.whole, need)
                entry.least = Math.max(entry.least, RoomWhileCut.valueLeast(cell, label, rowHeight, metrics))
                entry.cut = entry.cut || label.truncated === true
            }
            if (entry.whole > 0)
                columns.push(entry)
        }
        var cut = columns.filter(function (c) { return c.cut })
        if (cut.length < 2)
            return
        var view = table.viewport ? table.viewport.width : list.width
        var lack = columns.reduce(function (n, c) { return n + c.whole }, 0) - view
        var givers = columns.slice().sort(function (a, b) {
            return (b.whole - Math.min(b.least, b.whole)) - (a.whole - Math.min(a.least, a.whole)) })
        var needed = 0
        for (var room = 0; needed < givers.length && room < lack; ++needed)
            room += givers[needed].whole - Math.min(givers[needed].least, givers[needed].whole)
        if (room < lack || needed >= cut.length)
            return
        say(table, cut.length + " columns cut (" + cut.map(function (c) { return "\"" + Items.brief(c.title) + "\"" }).join(", ")
            + ") where " + (needed === 0 ? "none" : needed + " (" + givers.slice(0, needed).map(function (c) {
                return "\"" + Items.brief(c.title) + "\"" }).join(", ") + ")")
            + " would show the others whole: they need " + Math.round(lack + view) + " px in a view of " + Math.round(view) + " px")
    })
}
