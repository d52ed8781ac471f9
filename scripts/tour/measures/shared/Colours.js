.pragma library
.import "Items.js" as Items
.import "Rects.js" as Rects
// The colour under a point of the shot and the contrast of two colours. Shared by the contrast
// and ground measures; catches nothing.

// What lies under a point of the window where the item painted `order`-th draws: the window's
// colour with every fill painted before it that covers the point laid over it, each as opaque
// as its colour and its items make it.
function colourUnder(found, x, y, order) {
    var c = found.windowColour
    var out = { r: c.r, g: c.g, b: c.b }
    found.fills.forEach(function (f) {
        if (f.order >= order)
            return
        var r = Rects.cut(f.rect, f.ctx.clip)
        if (x < r.x || x >= r.x + r.w || y < r.y || y >= r.y + r.h)
            return
        out = over(out, f.item.color, f.item.color.a * f.ctx.opacity)
    })
    return out
}
// What root is drawn on: the window's colour under the fills of the items that hold it.
function colourAbove(root, windowColour) {
    var fills = []
    for (var p = root.parent; p; p = p.parent)
        if (Items.isPlainFill(p) && p.visible && p.color.a > 0)
            fills.unshift(p)
    var out = { r: windowColour.r, g: windowColour.g, b: windowColour.b }
    fills.forEach(function (f) { out = over(out, f.color, f.color.a * f.opacity) })
    return Qt.rgba(out.r, out.g, out.b, 1)
}
function over(under, colour, alpha) {
    return { r: under.r * (1 - alpha) + colour.r * alpha, g: under.g * (1 - alpha) + colour.g * alpha,
             b: under.b * (1 - alpha) + colour.b * alpha }
}
function relativeLuminance(c) {
    function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}
function contrastRatio(a, b) {
    var la = relativeLuminance(a), lb = relativeLuminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}
