.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
.import "shared/Rects.js" as Rects
// Catches content running past the bottom of its view, or of the window, while no vertical
// scroll bar says that more lies below (kind "below").

// A page's scroll view whose content runs past the bottom of the view, or of the window, while
// neither it nor a view it scrolls in shows a vertical scroll bar: the user sees a card cut at the
// edge and nothing saying more lies below. A bar counts as shown while it is drawn (a transient
// one only while it is flashed); a view with no bar at all (a bare list) is not measured.
// The vertical bars of a view: those of the controls library's scroll view it is the view of (a
// few items down), or those standing beside it.
function verticalBars(view) {
    for (var p = view.parent, n = 0; p && n < 5; p = p.parent, ++n)
        if (p.__verticalScrollBar !== undefined && p.flickableItem === view)
            return p.__verticalScrollBar ? [p.__verticalScrollBar] : []
    var near = Array.prototype.slice.call(view.children).concat(view.parent ? Array.prototype.slice.call(view.parent.children) : [])
    return near.filter(function (b) { return b.orientation === Qt.Vertical && b.position !== undefined && b.size !== undefined })
}
function barShown(b) {
    if (b.isTransient !== undefined)
        return b.visible && b.width > 0 && (!b.isTransient || (b.__panel && b.__panel.visible === true))
    return b.visible && b.opacity > 0.01 && b.width > 0 && b.height > 0 && (!b.contentItem || b.contentItem.opacity > 0.01)
}
function hiddenBelow(root, bounds, say) {
    var windowBottom = (bounds.y || 0) + bounds.height
    var walk = function (item, clipBottom, barAbove) {
        if (!item || !item.visible || item.opacity <= 0.01 || item.width <= 0 || item.height <= 0)
            return
        var r = Rects.rectOf(item, 0, 0, item.width, item.height)
        if (item.clip)
            clipBottom = Math.min(clipBottom, r.y + r.h)
        if (Items.isFlickable(item) && !Items.isStrip(item) && item.contentItem) {
            var bars = verticalBars(item)
            var shown = bars.some(barShown)
            var shownBottom = Math.min(clipBottom, r.y + r.h)
            var contentBottom = -Infinity
            var kids = item.contentItem.children
            for (var i = 0; i < kids.length; ++i) {
                var k = kids[i]
                if (k.visible && k.opacity > 0.01 && k.height > 0)
                    contentBottom = Math.max(contentBottom, Rects.rectOf(k, 0, 0, k.width, k.height).y + k.height)
            }
            if (contentBottom > shownBottom + 1 && bars.length > 0 && !shown && !barAbove)
                say(item, "content runs " + Math.round(contentBottom - shownBottom)
                    + " px past the bottom of its view with no scroll bar shown")
            barAbove = barAbove || shown
        }
        for (var n = 0; n < item.children.length; ++n)
            walk(item.children[n], clipBottom, barAbove)
    }
    // The pages on top of their stacks, or what is measured where it lies in no stack.
    var stacks = Pages.stacksUnder(root)
    if (stacks.length === 0)
        return walk(root, windowBottom, false)
    stacks.forEach(function (stack) {
        if (stack.topPage)
            walk(stack.topPage, windowBottom, false)
    })
}
