.pragma library
.import "Items.js" as Items
.import "Rects.js" as Rects
// The walk over a shot's shown items that gathers what the measures read. Shared by the
// measures; catches nothing.

// Collects what the checks read from the shown items under root, each with the region it can
// show in (its clipping ancestors' and the window's), the layer it lies in (the window's pages
// or one popup) and the scrolling views around it.
function collect(root, bounds) {
    var found = { texts: [], pictures: [], flickables: [], tables: [], lists: [], charts: [], refusals: [], fields: [], strips: [],
                  fills: [], mouseAreas: [] }
    var layers = 0
    // The order items are painted in, for what lies under a text or an icon.
    var painted = 0
    function visit(item, ctx) {
        if (!item || !item.visible || item.opacity <= 0.01 || item.width < 0 || item.height < 0)
            return
        // A list keeps delegates it is done with, or has not placed yet, where it does not draw
        // them: only those it answers for an index, its header and its footer show.
        if (ctx.list && item.parent === ctx.list.contentItem && ctx.listed.indexOf(item) < 0)
            return
        var here = copy(ctx, { opacity: ctx.opacity * item.opacity })
        var type = Items.typeOf(item)
        if (typeof item.itemAtIndex === "function" && item.count !== undefined && item.contentItem) {
            var listed = [item.headerItem, item.footerItem, item.highlightItem]
            for (var n = 0; n < item.count; ++n) {
                var delegate = item.itemAtIndex(n)
                if (delegate)
                    listed.push(delegate)
            }
            here = copy(here, { list: item, listed: listed })
        }
        if (Items.typeOf(item.parent) === "QQuickOverlay")
            here = copy(here, { layer: ++layers })
        if (item.clip) {
            here = copy(here, { clip: Rects.cut(here.clip, Rects.rectOf(item, 0, 0, item.width, item.height)), clipOwner: item,
                                scrolled: false, strip: false, wide: null })
            // A folded part (a closed menu section) shows nothing of what it holds.
            if (here.clip.w <= 0 || here.clip.h <= 0)
                return
        }
        if (Items.isFlickable(item)) {
            if (Items.isStrip(item)) {
                found.strips.push(item)
                here = copy(here, { strip: true })
            } else if (Items.neverScrollsSideways(item)) {
                here = copy(here, { scrolled: true })
            } else {
                found.flickables.push(item)
                here = copy(here, { scrolled: true, wide: item.contentWidth > item.width + 1 ? item : here.wide })
            }
        }
        if (Items.isChart(item))
            found.charts.push(item)
        if (Items.isTable(item))
            found.tables.push(item)
        else if (Items.isPlainTable(item))
            found.lists.push(item)
        if (item.objectName === "roleRefusal"
                && (Items.shownText(item) !== "" || (item.notice !== undefined && item.notice !== "")))
            found.refusals.push(item)
        if (Items.isField(item, type))
            found.fields.push(item)
        // A field whose text another item draws (a choice showing its entry elided) has it
        // transparent.
        if (Items.isPlainFill(item) && item.color.a > 0.01 && item.width > 0 && item.height > 0)
            found.fills.push({ item: item, rect: Rects.rectOf(item, 0, 0, item.width, item.height), ctx: here, order: ++painted })
        if (Items.isMouseArea(item) && item.enabled)
            found.mouseAreas.push({ item: item, rect: Rects.rectOf(item, 0, 0, item.width, item.height), ctx: here })
        if ((Items.isText(item) || Items.isInput(item)) && Items.shownText(item).trim() !== "" && item.width > 0 && item.height > 0
                && !(item.color !== undefined && item.color.a === 0))
            found.texts.push({ item: item, rect: Rects.paintedRect(item), ctx: here, order: ++painted })
        else if (Items.isImage(item) && item.status === Items.imageReady)
            found.pictures.push({ item: item, rect: Rects.pictureRect(item), ctx: here, order: ++painted })
        // Children are painted in the order of their z, then of their place.
        var kids = Array.prototype.slice.call(item.children).map(function (k, i) { return { k: k, i: i } })
        kids.sort(function (a, b) { return (a.k.z - b.k.z) || (a.i - b.i) })
        for (var i = 0; i < kids.length; ++i)
            visit(kids[i].k, here)
    }
    var whole = { x: bounds.x || 0, y: bounds.y || 0, w: bounds.width, h: bounds.height }
    visit(root, { clip: whole, clipOwner: null, layer: 0, scrolled: false, strip: false, wide: null, list: null,
                  listed: [], opacity: 1 })
    return found
}
function copy(ctx, changes) {
    var out = {}
    for (var k in ctx)
        out[k] = ctx[k]
    for (var c in changes)
        out[c] = changes[c]
    return out
}
