.pragma library
.import "Items.js" as Items
.import "Rects.js" as Rects
// The page stacks of a shot, the blocks a page is drawn in, its notices and its form rows.
// Shared by the frame, form, notice and row measures; catches nothing.

// A notice of the page: a sentence or a report line the page shows on its own, which the notice
// component frames with its icon and the colour of its severity.
function inNotice(item) {
    for (var p = item.parent; p; p = p.parent)
        if (p.noticeSeverity !== undefined)
            return true
    return false
}

// The page stacks under root: each draws its pages in one frame, under its title bar.
function stacksUnder(root) {
    var out = []
    var walk = function (item) {
        if (!item || !item.visible)
            return
        if (item.titleBar !== undefined && item.topPage !== undefined && item.titles !== undefined)
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    return out
}
// The blocks a page is drawn in: its tables, toolbars, cards and scrolled views, each with its
// rectangle and whether it lies in a scrolled view; the walk stops at a table or a card.
function pageBlocks(page) {
    var out = []
    var walk = function (item, depth, inView) {
        if (!item || !item.visible || item.opacity <= 0.01 || depth > 60)
            return
        var type = Items.typeOf(item)
        var kind = Items.isTable(item) || Items.isPlainTable(item) ? "table" : type === "CustomGroup" ? "card"
                 : type === "CustomContextMenuRowLayout" ? "toolbar" : Items.isFlickable(item) && !Items.isStrip(item) ? "view" : ""
        // A scrolled view reaches as far as its scroll view, whose bars stand beside it; a table
        // on a pane of its own (a tree beside the page's tables) as far as the pane.
        var shown = kind === "view" ? scrollViewOf(item) : kind === "table" ? paneOf(item) : item
        if (kind !== "" && item.width > 0 && item.height > 0)
            out.push({ item: shown, kind: kind, rect: Rects.rectOf(shown, 0, 0, shown.width, shown.height), inView: inView })
        if (kind === "table" || kind === "card" || kind === "toolbar")
            return
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i], depth + 1, inView || kind === "view")
    }
    walk(page, 0, false)
    return out
}
// The filled pane a table lies on, within its margins, or the table itself.
function paneOf(table) {
    var p = table.parent
    return p && Items.isFill(p) && p.color.a > 0 && p.width >= table.width ? p : table
}
// The scroll view a flickable is the view of (its bars beside it), or the flickable itself.
function scrollViewOf(flickable) {
    for (var p = flickable.parent, n = 0; p && n < 3; p = p.parent, ++n) {
        if (p.flickableItem === flickable || (p.contentItem === flickable && p.availableWidth !== undefined))
            return p
    }
    return flickable
}

// The labelled rows of a form under item: controls with a label of their own in the form's label
// column (a row holding another is taken whole).
function formRows(item) {
    // A control with a label of its own, or a row of controls led by one (a number and its
    // unit); not a column of them, a card or a button.
    return shownItems(item, function (it) {
        return typeof it.getLabelLength === "function" && typeof it.setLabelWidth === "function" && it.preset === undefined
                && typeof it.alignLabels !== "function" && Items.typeOf(it) !== "CustomGroup" && it.inTableHeader !== true
                && (typeof it.label === "string" || it.getLabelLength() > 0)
    })
}
// The shown items under item that pass `test`, not looking inside one that does.
function shownItems(item, test) {
    var out = []
    var walk = function (it, depth) {
        if (!it || !it.visible || depth > 60)
            return
        if (test(it))
            return out.push(it)
        for (var i = 0; i < it.children.length; ++i)
            walk(it.children[i], depth + 1)
    }
    walk(item, 0)
    return out
}
