.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches a hub group's picture drawn over its card, a group standing off the middle of its
// view and groups laying different numbers of tiles a row (kind "hub").

// Hub groups (a titled card of tiles): a picture of the group drawn over its card, and a group
// standing off the middle of the view it scrolls in.
function hubFaults(found, say) {
    var groups = []
    var walk = function (item) {
        if (!item || !item.visible || item.opacity <= 0.01)
            return
        if (item.groupMark !== undefined && item.tiles !== undefined && item.itemsModel !== undefined) {
            groups.push(item)
            return
        }
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(found.root)
    // Each group's grid of tiles: one hub lays as many a row in all its groups, or its sections
    // read as differently made.
    var gridOf = function (group) {
        var grid = null
        var look = function (item) {
            for (var i = 0; i < item.children.length && !grid; ++i) {
                var c = item.children[i]
                if (c.columns !== undefined && c.columnSpacing !== undefined && c.rowSpacing !== undefined)
                    grid = c
                else
                    look(c)
            }
        }
        look(group)
        return grid
    }
    var first = null
    groups.forEach(function (group) {
        var grid = gridOf(group)
        if (!grid)
            return
        if (!first)
            first = grid
        else if (grid.columns !== first.columns)
            say(group, "lays " + grid.columns + " tiles a row where the group above lays " + first.columns)
    })
    groups.forEach(function (group) {
        var card = null
        var findCard = function (item) {
            for (var i = 0; i < item.children.length && !card; ++i) {
                if (Items.typeOf(item.children[i]) === "CustomGroup")
                    card = item.children[i]
                else
                    findCard(item.children[i])
            }
        }
        findCard(group)
        if (card && card.width > 0 && card.height > 0) {
            var c = Rects.rectOf(card, 0, 0, card.width, card.height)
            found.pictures.forEach(function (p) {
                if (!Items.isAncestor(group, p.item) || Items.isAncestor(card, p.item))
                    return
                var o = Rects.cut(p.rect, c)
                if (o.w >= 1 && o.h >= 1)
                    say(p.item, "a picture over its group's card by " + Math.round(o.w) + "x" + Math.round(o.h) + " px")
            })
        }
        var view = null
        for (var v = group.parent; v && !view; v = v.parent)
            if (Items.isFlickable(v))
                view = v
        if (!view)
            return
        var g = Rects.rectOf(group, 0, 0, group.width, group.height), w = Rects.rectOf(view, 0, 0, view.width, view.height)
        var left = g.x - w.x, right = w.x + w.w - g.x - g.w
        if (Math.abs(left - right) > 2)
            say(group, "stands " + Math.round(Math.abs(left - right) / 2) + " px " + (left < right ? "left" : "right")
                + " of the middle of its view (" + Math.round(left) + " px beside it on the left, " + Math.round(right)
                + " on the right)")
    })
}
