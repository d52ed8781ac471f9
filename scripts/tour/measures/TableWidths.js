.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a table that cuts what it shows while room is left: a cut value or a title on two
// lines beside a column with room to spare, two headers cut alike, a title cut where it has room,
// cells or a title starting apart, a path cut into its last name, a column cut by the view's edge
// before it is scrolled, a sideways bar far below the rows, a first row under its header
// (kind "widths").

// The columns of a table that cut what they show while room is left: a column whose text or
// title is cut, or whose title stands on two lines, while another column of the table has room
// to spare; two headers cut to the same
// text; a title cut where it has room; a column whose cells or title start apart; a path cut
// into its last name; in a table that scrolls sideways, a column cut by the view's edge before
// the user scrolls; a sideways scroll bar standing more than a row's height below the last row
// (of the tables a page fills itself too).
function tableWidths(found, say, metrics) {
    var spare = 8
    // A list a page fills itself (a device list) is loaded once it is shown.
    found.tables.concat(found.lists).forEach(function (table) {
        if (table.modelIsLoaded === false || typeof table.getColumn !== "function")
            return
        var list = table.__listView
        var rows = list && list.children[0] ? list.children[0].children : []
        var sideways = table.__horizontalScrollBar !== undefined && table.__horizontalScrollBar.visible === true
        var columns = []
        // A row holds a cell for every column, shown or not, and the header one for each.
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var header = Tables.headerAt(list, i)
            // `needs` with the least room beside the texts, `wants` with the room they keep where
            // no value is cut.
            var entry = { title: String(column.title), width: column.width, cut: false, needs: 0, wants: 0, header: header,
                          starts: [], ends: [], keepsRoom: false }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                if (!cell || !cell.textAlias || cell.convertedText === undefined || cell.convertedText === "")
                    continue
                entry.needs = Math.max(entry.needs, Tables.tightWidth(cell))
                entry.wants = Math.max(entry.wants, cell.implicitWidth)
                entry.keepsRoom = entry.keepsRoom || cell.keepsRoom === true
                entry.cut = entry.cut || cell.textAlias.truncated === true
                // A path cut at its start keeps its last name whole.
                if (cell.nameWidth > 0 && cell.textAlias.truncated === true && cell.textAlias.width < cell.nameWidth - 0.5)
                    say(table, "path \"" + Items.brief(cell.convertedText) + "\" cut into its last name")
                if (cell.inset !== undefined && cell.standsRight === false)
                    entry.starts.push(cell.textAlias.mapToItem(cell, 0, 0).x)
                if (cell.inset !== undefined && cell.standsRight === true)
                    entry.ends.push(cell.width - cell.textAlias.mapToItem(cell, cell.textAlias.width, 0).x)
            }
            if (header && header.implicitWidth !== undefined) {
                entry.needs = Math.max(entry.needs, Tables.tightWidth(header))
                entry.wants = Math.max(entry.wants, header.implicitWidth)
            }
            // A column of pills keeps the room around its texts, its title's too.
            if (entry.keepsRoom)
                entry.needs = entry.wants
            titleFaults(table, header, entry, sideways, metrics, say)
            startFaults(table, header, entry, say)
            columns.push(entry)
        }
        var roomy = columns.filter(function (c) { return c.width - c.needs > spare })
        // A sideways table widens the columns in sight to the view's edge and caps a long text on
        // purpose: the room that gives is not room a cut text was refused.
        columns.forEach(function (c) {
            if (c.cut && roomy.length > 0 && !sideways)
                say(table, "\"" + Items.brief(c.title) + "\" cut while \"" + Items.brief(roomy[0].title) + "\" has "
                    + Math.round(roomy[0].width - roomy[0].needs) + " px to spare")
            // A title on two lines that another column's room would put on one; a title wraps
            // before the room beside the texts is given up.
            var label = c.header ? c.header.titleLabel : null
            var missing = c.header ? c.header.implicitWidth - c.width : 0
            var giver = columns.filter(function (r) { return r !== c && r.width - r.wants - spare >= missing })[0]
            if (!sideways && label && String(label.text).indexOf("\n") >= 0 && giver)
                say(table, "title \"" + Items.brief(c.title) + "\" on two lines while \"" + Items.brief(giver.title) + "\" has "
                    + Math.round(giver.width - giver.wants) + " px to spare")
            // Or while the columns beside it together have the room it lacks on one line, each
            // keeping the least room beside its texts: a title wraps only in a crowded table.
            else if (!sideways && label && String(label.text).indexOf("\n") >= 0) {
                var lacks = Tables.tightWidth(c.header) - c.width
                var room = columns.reduce(function (n, r) { return r === c ? n : n + Math.max(0, r.width - r.needs) }, 0)
                if (lacks > 0 && room >= lacks)
                    say(table, "title \"" + Items.brief(c.title) + "\" on two lines while the table has " + Math.round(room)
                        + " px to spare (" + Math.round(lacks) + " px would hold it on one)")
            }
        })
        if (sideways && list.contentX <= list.originX + 1)
            columns.forEach(function (c) {
                var h = c.header
                if (!h || !h.visible)
                    return
                // A sliver narrower than the room before a cell's text shows no text to cut.
                var x = h.mapToItem(list, 0, 0).x, seen = list.width - x
                if (seen > 10 && x + h.width > list.width + 2 && seen < Math.min(c.needs, h.width) - 2)
                    say(table, "\"" + Items.brief(c.title) + "\" cut by the view's edge before it is scrolled: "
                        + Math.round(seen) + " of " + Math.round(Math.min(c.needs, h.width)) + " px in sight")
            })
        var titles = columns.map(function (c) { return c.header ? Tables.headerText(c.header, metrics) : null })
        for (var a = 0; a < titles.length; ++a)
            for (var b = a + 1; b < titles.length; ++b)
                if (titles[a] !== null && titles[a] === titles[b] && columns[a].title !== columns[b].title)
                    say(table, "headers \"" + Items.brief(columns[a].title) + "\" and \"" + Items.brief(columns[b].title)
                        + "\" both read \"" + Items.brief(titles[a]) + "\"")
        barBelowRows(table, say)
        rowsUnderHeader(table, say)
    })
}
// A title cut, or broken onto two lines, where its column holds it whole on one line; a title
// cut in a table that scrolls sideways, where every title has the room it needs. A cut title
// counts as a cut value of its column.
function titleFaults(table, header, entry, sideways, metrics, say) {
    var label = header ? header.titleLabel : null
    if (!label || header.fullTitle === undefined || !header.visible)
        return
    var full = String(header.fullTitle), shown = Tables.headerText(header, metrics)
    metrics.font = label.font
    metrics.text = full
    var needs = Math.max(metrics.advanceWidth + 1, metrics.boundingRect.x + metrics.boundingRect.width)
    if ((label.truncated || String(label.text) !== full)
            && (label.width >= needs || header.width >= Tables.tightWidth(header)))
        say(table, "title \"" + Items.brief(full) + "\" shown as \"" + Items.brief(String(label.text).replace(/\n/g, " / "))
            + "\" in a column that holds it on one line (" + label.width.toFixed(1) + " px for "
            + needs.toFixed(1) + ")")
    if (shown === null || shown === full)
        return
    entry.cut = true
    if (sideways)
        say(table, "title \"" + Items.brief(full) + "\" cut to \"" + Items.brief(shown) + "\" in a table that scrolls sideways")
}
// Cells of a column that start (left-aligned) or end (right-aligned) at different places, or
// apart from its title; a title on the other side from its cells.
function startFaults(table, header, entry, say) {
    var label = header && header.visible ? header.titleLabel : null
    var sides = [{ word: "start", at: entry.starts, title: label ? label.x : 0, right: false },
                 { word: "end", at: entry.ends, title: label ? header.width - label.x - label.width : 0, right: true }]
    sides.forEach(function (side) {
        if (side.at.length === 0)
            return
        var first = Math.min.apply(null, side.at), last = Math.max.apply(null, side.at)
        if (last - first > 1)
            say(table, "cells of \"" + Items.brief(entry.title) + "\" " + side.word + " " + Math.round(last - first) + " px apart")
        // A header whose table measured its column stands on its cells' side; one that did not,
        // on the left.
        var measured = label !== null && header.columnTexts !== undefined
        if (!label || (side.right && !measured))
            return
        if (measured && header.standsRight !== side.right)
            say(table, "title \"" + Items.brief(entry.title) + "\" stands on the other side from its cells")
        // The sort and filter marks stand after a title on the right.
        else if (Math.abs(side.title - first) > 1 && !(side.right && header.marks.width > 0))
            say(table, "title \"" + Items.brief(entry.title) + "\" " + side.word + "s " + Math.round(side.title - first)
                + " px from its cells")
    })
}
// A sideways scroll bar standing more than a row's height below the last row of its table.
function barBelowRows(table, say) {
    var list = table.__listView
    var bar = table.__horizontalScrollBar
    var lastRow = list && list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(list.count - 1) : null
    if (bar && bar.visible && lastRow) {
        var below = bar.mapToItem(null, 0, 0).y - lastRow.mapToItem(null, 0, lastRow.height).y
        if (below > lastRow.height + 1)
            say(table, "sideways scroll bar " + Math.round(below) + " px below the last row")
    }
}
// A first row standing partly under its header, as if the list had been scrolled by less than a
// row: its texts lose their top half.
function rowsUnderHeader(table, say) {
    var list = table.__listView
    var first = list && list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(0) : null
    var header = list ? list.headerItem : null
    if (!first || !header || !header.visible || header.height <= 0)
        return
    var under = header.mapToItem(null, 0, header.height).y - first.mapToItem(null, 0, 0).y
    if (under > 1 && under < first.height - 1)
        say(table, "first row " + Math.round(under) + " px under the header")
}
