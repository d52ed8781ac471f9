.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a title or a value of a table that does not scroll sideways cut below its readable
// start, such as "Non-…" (kind "unreadable").

// What `kept`, the start of `text` a cut shows, lacks of the readable start of the word it cuts
// into: "" where the cut falls between words or keeps `most` letters of its first word,
// `laterLetters` of a later one (a shorter word whole), else the start it should keep: "Тип р…"
// keeps less than "Тип резе".
var laterLetters = 4
function startMissing(text, kept, most) {
    text = String(text).trim().replace(/\s+/g, " ")
    kept = String(kept).trim().replace(/\s+/g, " ")
    var k = kept.length
    if (text.indexOf(kept) !== 0)
        return k < Tables.readableStart(text, most).length ? Tables.readableStart(text, most) : ""
    if (k >= text.length || text[k] === " ")
        return ""
    var from = text.lastIndexOf(" ", k - 1) + 1, to = text.indexOf(" ", k)
    var need = from + Math.min((to < 0 ? text.length : to) - from, from === 0 ? most : laterLetters)
    return k < need ? text.substring(0, need) : ""
}
// A title or a value (its first line) of a table that does not scroll sideways cut below its readable start.
function unreadableColumns(found, say, metrics) {
    Tables.loadedTables(found, function (table, list) {
        if (table.__horizontalScrollBar !== undefined && table.__horizontalScrollBar.visible === true)
            return
        var rows = list.children[0] ? list.children[0].children : []
        var kept = function (shown) { return String(shown).replace(/\u2026$/, "").trim() }
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var header = Tables.headerAt(list, i)
            var title = String(column.title)
            if (header && header.visible && header.titleLabel) {
                // Its first word and the start of the word it is cut in, on a second line too.
                var shown = Tables.headerText(header, metrics)
                var start = shown !== null && shown !== title ? startMissing(title, kept(shown), Tables.titleLetters) : ""
                if (start !== "")
                    say(table, "title \"" + Items.brief(title) + "\" cut to \"" + Items.brief(shown) + "\", less than \"" + start
                        + "\", in a table that does not scroll sideways")
            }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell ? cell.textAlias : null
                // A path keeps its end, measured apart.
                if (!label || label.truncated !== true || label.elide !== Items.elideRight || !cell.convertedText)
                    continue
                var value = String(cell.convertedText).split("\n")[0]
                metrics.font = label.font
                metrics.elide = label.elide
                metrics.elideWidth = label.width
                metrics.text = label.text
                var valueStart = Tables.readableStart(value, Tables.valueLetters)
                if (kept(metrics.elidedText).length < valueStart.length) {
                    say(table, "\"" + Items.brief(title) + "\" value \"" + Items.brief(value) + "\" cut to \""
                        + Items.brief(metrics.elidedText)
                        + "\", less than \"" + valueStart + "\", in a table that does not scroll sideways")
                    break
                }
            }
        }
    })
}
