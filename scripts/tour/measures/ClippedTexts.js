.pragma library
.import "shared/Items.js" as Items
// Catches text cut without an ellipsis: a text running past its box, lines dropped without
// an ellipsis, glyphs cut at a clipping item's or the window's edge (kind "clipped").

// Text cut without an ellipsis: a text wider than its box that neither elides nor wraps, lines
// dropped without an ellipsis, or glyphs cut at the edge of a clipping ancestor or the window.
function clippedTexts(found, say) {
    found.texts.forEach(function (t) {
        var item = t.item
        if (!Items.isText(item))
            return
        var wraps = item.wrapMode === Items.wrapAnywhere || item.wrapMode === Items.wrapWordOrAnywhere
        if (item.elide === Items.elideNone && !wraps && item.contentWidth > item.width + 1)
            return say(item, "runs past its box (" + Math.round(item.contentWidth) + " px in "
                       + Math.round(item.width) + ")")
        if (item.elide === Items.elideNone && item.truncated)
            return say(item, "lines dropped without an ellipsis")
        // Inside a sideways strip or a view already reported as wider than its viewport, the
        // scrolling is the fault, not each text it hides.
        if (t.ctx.strip || t.ctx.wide)
            return
        var r = t.rect, c = t.ctx.clip
        var where = t.ctx.clipOwner ? "the edge of " + Items.nameOf(t.ctx.clipOwner) : "the window's edge"
        if ((r.x < c.x - 1 && r.x + r.w > c.x + 1) || (r.x + r.w > c.x + c.w + 1 && r.x < c.x + c.w - 1))
            return say(item, "cut sideways at " + where)
        if (!t.ctx.scrolled && ((r.y < c.y - 1 && r.y + r.h > c.y + 1) || (r.y + r.h > c.y + c.h + 1 && r.y < c.y + c.h - 1)))
            return say(item, "cut at the bottom or top at " + where)
    })
}
