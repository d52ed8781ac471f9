.pragma library
.import "shared/Pages.js" as Pages
.import "shared/Rects.js" as Rects
// Catches a notice standing over or under a table a few pixels in from the table's edges, as if
// it belonged to something else (kind "notice").

// How far from a table a notice still reads as its own, and how far in from its edges it still
// reads as meant to line up with them.
var near = 24, slip = 24

// A notice next to a table and as wide as it, nearly: the two share their left and right edges.
function noticeEdges(found, say) {
    var blocks = found.tables.concat(found.lists)
    if (blocks.length === 0)
        return
    Pages.shownItems(found.root, function (it) { return it.noticeSeverity !== undefined }).forEach(function (notice) {
        if (notice.width <= 0 || notice.height <= 0)
            return
        var n = Rects.rectOf(notice, 0, 0, notice.width, notice.height)
        blocks.forEach(function (table) {
            if (table.width <= 0 || table.height <= 0)
                return
            var t = Rects.rectOf(table, 0, 0, table.width, table.height)
            var gap = Math.max(t.y - (n.y + n.h), n.y - (t.y + t.h))
            var shared = Math.min(n.x + n.w, t.x + t.w) - Math.max(n.x, t.x)
            if (gap < 0 || gap > near || shared < Math.min(n.w, t.w) / 2)
                return
            var where = t.y > n.y ? "under" : "over"
            var left = n.x - t.x, right = (t.x + t.w) - (n.x + n.w)
            if (Math.abs(left) > 0.5 && Math.abs(left) <= slip)
                say(notice, "starts " + Math.round(Math.abs(left)) + " px " + (left > 0 ? "right" : "left") + " of the table " + where + " it")
            if (Math.abs(right) > 0.5 && Math.abs(right) <= slip)
                say(notice, "ends " + Math.round(Math.abs(right)) + " px " + (right > 0 ? "left" : "right") + " of the table's end " + where + " it")
        })
    })
}
