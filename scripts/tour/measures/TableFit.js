.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a table wider than its view in a window of the default size, and a column title on
// more than two lines (kind "columns").

// The window's default size: there a table shows all its columns without scrolling sideways.
var defaultWidth = 1200, defaultHeight = 800
// The most lines a column's title takes: a taller header row stands over rows of one line.
var mostTitleLines = 2
// A table wider than its view in a window of the default size; a title on more than two lines.
function tableFitFaults(found, say, atDefaultSize) {
    Tables.loadedTables(found, function (table, list) {
        // A tree whose columns lie beyond its pane shows no sideways bar and scrolls nothing.
        var bar = table.__horizontalScrollBar
        if (atDefaultSize && list.contentWidth > list.width + 1 && list.width > 0 && (bar === undefined || bar.visible === true))
            say(table, "columns " + Math.round(list.contentWidth) + " px wide in a view of " + Math.round(list.width)
                + " at the default size")
        for (var i = 0; i < table.columnCount; ++i) {
            var h = table.getColumn(i).visible ? Tables.headerAt(list, i) : null
            var label = h && h.visible ? h.titleLabel : null
            if (label && label.lineCount > mostTitleLines)
                say(table, "title \"" + Items.brief(String(table.getColumn(i).title)) + "\" on " + label.lineCount + " lines")
        }
    })
}
