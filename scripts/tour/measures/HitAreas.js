.pragma library
.import "shared/Items.js" as Items
// Catches a clickable icon whose hit area is smaller than 24 x 24 px (kind "hit").

// A clickable icon (a mouse area over a picture and no text) smaller than 24 x 24 px.
var leastHit = 24
function hitAreaFaults(found, say) {
    found.mouseAreas.forEach(function (m) {
        var host = m.item.parent
        if (!host)
            return
        var hasPicture = found.pictures.some(function (p) { return p.item === host || Items.isAncestor(host, p.item) })
        var hasText = found.texts.some(function (t) { return t.item === host || Items.isAncestor(host, t.item) })
        if (!hasPicture || hasText)
            return
        var r = m.rect
        if (r.w < leastHit - 0.5 || r.h < leastHit - 0.5)
            say(host, "clickable icon with a hit area of " + Math.round(r.w) + "x" + Math.round(r.h) + " px (at least "
                + leastHit + "x" + leastHit + ")")
    })
}
