.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches a tab row's name drawn under a control lying over the row, such as its own edge
// arrow (kind "overlap").

// A text of a sideways strip (a tab row) drawn under a control that lies over the strip, such as
// the strip's own edge arrow: what the control paints, a fill, a picture or a drawing, covers the
// text's shown part.
function coveredStrips(found, say) {
    var paints = function (item) {
        var type = Items.typeOf(item)
        return (type === "QQuickRectangle" && (item.color.a > 0 || item.gradient))
                || type === "QQuickCanvasItem" || Items.isImage(item) || Items.isText(item)
    }
    var painted = function (item, out) {
        if (!item.visible || item.opacity <= 0.01)
            return out
        if (item.width > 0 && item.height > 0 && paints(item))
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            painted(item.children[i], out)
        return out
    }
    found.strips.forEach(function (strip) {
        var host = strip.parent
        if (!host)
            return
        var kids = host.children, at = -1
        for (var i = 0; i < kids.length; ++i)
            if (kids[i] === strip)
                at = i
        var over = []
        for (var k = 0; k < kids.length; ++k) {
            var c = kids[k]
            if (c !== strip && (c.z > strip.z || (c.z === strip.z && k > at)))
                over = painted(c, over)
        }
        if (over.length === 0)
            return
        found.texts.forEach(function (t) {
            if (!Items.isAncestor(strip, t.item))
                return
            var seen = Rects.cut(t.rect, t.ctx.clip)
            if (seen.w <= 0 || seen.h <= 0)
                return
            over.forEach(function (o) {
                var r = Rects.cut(seen, Rects.rectOf(o, 0, 0, o.width, o.height))
                if (r.w > 1 && r.h > 1)
                    say(t.item, "drawn under " + Items.pathOf(o, found.root) + " at " + Rects.where(r))
            })
        })
    })
}
