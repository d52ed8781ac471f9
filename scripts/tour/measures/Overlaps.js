.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches two texts, or a text and a picture, drawn over each other (kind "overlap").

// Two texts, or a text and a picture, drawn over each other in the same layer. A picture that
// fills its parent is a backdrop, and the identical copy of a row that a table keeps for
// refreshing lies on its twin.
function overlaps(found, say) {
    var shown = function (e) { var r = Rects.cut(e.rect, e.ctx.clip); return r.w > 0 && r.h > 0 ? r : null }
    var texts = found.texts.map(function (t) { return { e: t, r: shown(t) } }).filter(function (t) { return t.r })
    var pictures = found.pictures.filter(function (p) {
        var item = p.item, parent = item.parent
        return p.rect.w >= 48 && p.rect.h >= 48 && parent
                && !(item.width >= parent.width - 1 && item.height >= parent.height - 1)
    }).map(function (p) { return { e: p, r: shown(p) } }).filter(function (p) { return p.r })
    texts.sort(function (a, b) { return a.r.x - b.r.x })
    var hit = function (a, b) {
        var i = Rects.cut(a.r, b.r)
        return i.w > 2 && i.h > 2
    }
    for (var i = 0; i < texts.length; ++i) {
        var a = texts[i]
        for (var j = i + 1; j < texts.length && texts[j].r.x < a.r.x + a.r.w; ++j) {
            var b = texts[j]
            if (a.e.ctx.layer !== b.e.ctx.layer || !hit(a, b) || Items.isAncestor(a.e.item, b.e.item)
                    || Items.isAncestor(b.e.item, a.e.item))
                continue
            if (Items.shownText(a.e.item) === Items.shownText(b.e.item) && Math.abs(a.r.x - b.r.x) < 1
                    && Math.abs(a.r.y - b.r.y) < 1)
                continue
            say(a.e.item, "drawn over " + Items.pathOf(b.e.item, found.root) + " at " + Rects.where(Rects.cut(a.r, b.r)))
        }
        for (var k = 0; k < pictures.length; ++k) {
            var p = pictures[k]
            if (a.e.ctx.layer === p.e.ctx.layer && hit(a, p) && !Items.isAncestor(p.e.item, a.e.item))
                say(a.e.item, "drawn over the picture " + Items.pathOf(p.e.item, found.root) + " at "
                    + Rects.where(Rects.cut(a.r, p.r)))
        }
    }
}
