.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
.import "shared/Rects.js" as Rects
// Catches a page's tables, toolbars and views drawn off the edges of its stack's title bar,
// or stopping short of them with nothing beside; a title crowding a button of its bar; the
// header's buttons standing elsewhere than on the run's first shot (kind "frame").

// Tables, toolbars and views of a page drawn past the edges of its stack's title bar, and a table
// or view that spans the page but stops short of an edge with nothing beside it: every page of
// a stack keeps the frame of the title bar (whose place is kept while no bar shows).
function frameFaults(root, say) {
    Pages.stacksUnder(root).forEach(function (stack) {
        var bar = stack.titleBar, page = stack.topPage
        if (!bar || !page || !page.visible || bar.width <= 0)
            return
        var b = Rects.rectOf(bar, 0, 0, bar.width, Math.max(1, bar.height))
        var left = b.x, right = b.x + b.w
        titleFaults(bar, page, b, say)
        var blocks = Pages.pageBlocks(page)
        blocks.forEach(function (block) {
            var r = block.rect
            if (block.kind === "card")
                return
            if (r.x < left - 1)
                say(block.item, "drawn " + Math.round(left - r.x) + " px left of the title bar's edge (" + Math.round(r.x)
                    + " where the bar starts at " + Math.round(left) + ")")
            if (r.x + r.w > right + 1)
                say(block.item, "drawn " + Math.round(r.x + r.w - right) + " px right of the title bar's edge ("
                    + Math.round(r.x + r.w) + " where the bar ends at " + Math.round(right) + ")")
            // What a scrolled view holds keeps to the view's room, not the frame's.
            if (block.kind === "toolbar" || block.inView || r.w < b.w / 2)
                return
            var beside = function (from, to) {
                return blocks.some(function (o) {
                    return o !== block && o.rect.x < to - 1 && o.rect.x + o.rect.w > from + 1
                            && o.rect.y < r.y + r.h && o.rect.y + o.rect.h > r.y && !Items.isAncestor(o.item, block.item)
                            && !Items.isAncestor(block.item, o.item)
                })
            }
            if (r.x > left + 1 && !beside(left, r.x))
                say(block.item, "starts " + Math.round(r.x - left) + " px inside the title bar's edge")
            if (r.x + r.w < right - 1 && !beside(r.x + r.w, right))
                say(block.item, "ends " + Math.round(right - r.x - r.w) + " px inside the title bar's edge")
        })
    })
}

// How far a title keeps from a button of its bar (an item's height): nearer, a long title reads as
// the button's caption, all the more beside a wide gap on its other side.
var titleClearance = 30
// The buttons a title bar shows (its back button, the Apply a page puts there) and its titles:
// each title's glyphs keep clear of each button beside them.
function titleFaults(bar, page, b, say) {
    var inBar = function (r) {
        var middle = r.y + r.h / 2
        return r.w > 0 && middle > b.y && middle < b.y + b.h && r.x >= b.x - 1 && r.x + r.w <= b.x + b.w + 1
    }
    var buttons = [], titles = []
    var walk = function (item, depth, takeTexts) {
        if (!Items.shows(item) || depth > 6)
            return
        var r = Rects.rectOf(item, 0, 0, item.width, item.height)
        if (typeof item.clicked === "function" && !Items.isMouseArea(item)) {
            if (inBar(r))
                buttons.push({ item: item, rect: r })
            return
        }
        if (takeTexts && Items.isText(item) && Items.shownText(item) !== "")
            titles.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i], depth + 1, takeTexts)
    }
    walk(bar, 0, true)
    walk(page, 0, false)
    titles.forEach(function (t) {
        var r = Rects.paintedRect(t)
        // An elided title's content width is that of its lines before the ellipsis.
        if (t.truncated && t.elide !== Items.elideNone && r.w > t.width) {
            var box = Rects.rectOf(t, 0, 0, t.width, t.height)
            r = { x: box.x, y: r.y, w: box.w, h: r.h }
        }
        if (!inBar(r))
            return
        buttons.forEach(function (button) {
            var o = button.rect
            if (o.y >= r.y + r.h || o.y + o.h <= r.y)
                return
            var gap = o.x + o.w / 2 < r.x + r.w / 2 ? r.x - o.x - o.w : o.x - r.x - r.w
            if (gap < titleClearance - 0.5)
                say(t, "the title stands " + Math.round(gap) + " px from " + Items.nameOf(button.item) + ", less than "
                    + titleClearance)
        })
    })
}

// The header's buttons at the right (urgent backup, user, settings) stand where they stood on the
// run's first shot (`shared` keeps it). The hint's button comes and goes with the page's hint, so
// it is left out; the others must not move over when it does.
function headerFaults(root, say, shared, shot) {
    if (!shared)
        return
    var headers = Pages.shownItems(root, function (it) { return it.hintButton !== undefined && typeof it.button === "function" })
    headers.forEach(function (header) {
        var h = Rects.rectOf(header, 0, 0, header.width, header.height)
        var places = Pages.shownItems(header, function (it) {
            return typeof it.getWidthWithLabel === "function" && it.tooltipText !== undefined && it.width > 0
                && it !== header.hintButton
        }).map(function (b) {
            var r = Rects.rectOf(b, 0, 0, b.width, b.height)
            return Math.round(h.x + h.w - r.x)
        }).filter(function (fromRight) { return fromRight < h.w / 2 }).sort(function (a, b) { return a - b })
        var now = places.join(", ")
        if (shared.header === undefined)
            shared.header = { places: now, shot: shot }
        else if (shared.header.places !== now)
            say(header, "header's buttons stand " + now + " px from its right end where on " + shared.header.shot
                + " they stand " + shared.header.places)
    })
}
