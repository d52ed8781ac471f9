.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
.import "shared/Tables.js" as Tables
// Catches cells of two columns closer than 12 px and titles closer than 6 px to their
// column's dividers (kind "gaps").

// The least room between the texts of two cells side by side, and so between a title and its
// column's dividers: less, and an id reads as part of the next value ("3 Datacenter").
var leastGap = 12
// Where a cell draws: its pill, else its text.
function cellExtent(cell) {
    var badge = cell.textAlias ? cell.textAlias.parent : null
    if (badge && badge.color !== undefined && badge.color.a > 0 && badge.radius !== undefined)
        return Rects.rectOf(badge, 0, 0, badge.width, badge.height)
    return Rects.paintedRect(cell.textAlias)
}
// Cells of two columns side by side whose texts (or pills) stand closer than `leastGap`, and
// titles closer than half that to their column's dividers, in the part of a table in sight.
function crowdedColumns(found, say) {
    Tables.loadedTables(found, function (table, list) {
        var sight = Rects.rectOf(list, 0, 0, list.width, list.height)
        var inSight = function (r) { return r.x >= sight.x - 1 && r.x + r.w <= sight.x + sight.w + 1 }
        var shown = []
        for (var i = 0; i < table.columnCount; ++i)
            if (table.getColumn(i).visible)
                shown.push(i)
        var titleOf = function (i) { return String(table.getColumn(i).title) }
        var rows = list.children[0] ? list.children[0].children : []
        var closest = {}
        for (var r = 0; r < rows.length; ++r) {
            var rowItem = rows[r] ? rows[r].rowItem : undefined
            var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
            if (!cellRow)
                continue
            var extents = shown.map(function (i) {
                var loader = cellRow.children[i]
                var cell = loader ? loader.item : undefined
                if (!cell || !cell.textAlias || !cell.visible || cell.width <= 0)
                    return null
                var e = cellExtent(cell)
                return inSight(e) ? e : null
            })
            for (var k = 1; k < extents.length; ++k) {
                if (!extents[k - 1] || !extents[k])
                    continue
                var gap = extents[k].x - (extents[k - 1].x + extents[k - 1].w)
                if (closest[k] === undefined || gap < closest[k])
                    closest[k] = gap
            }
        }
        for (var c in closest)
            if (closest[c] < leastGap - 0.5)
                say(table, "cells of \"" + Items.brief(titleOf(shown[c - 1])) + "\" and \"" + Items.brief(titleOf(shown[c]))
                    + "\" " + Math.round(closest[c]) + " px apart")
        shown.forEach(function (i) {
            var h = Tables.headerAt(list, i)
            var label = h && h.visible && h.width > 0 ? h.titleLabel : null
            if (!label || label.text === "")
                return
            var box = Rects.rectOf(h, 0, 0, h.width, h.height)
            if (!inSight(box))
                return
            var text = Rects.paintedRect(label)
            var right = text.x + text.w
            if (h.marks && h.marks.visible && h.marks.width > 0) {
                var m = Rects.rectOf(h.marks, 0, 0, h.marks.width, h.marks.height)
                right = Math.max(right, m.x + m.w)
            }
            var room = Math.min(text.x - box.x, box.x + box.w - right)
            if (room < leastGap / 2 - 0.5)
                say(table, "title \"" + Items.brief(titleOf(i)) + "\" " + Math.round(room) + " px from its column's divider")
        })
    })
}
