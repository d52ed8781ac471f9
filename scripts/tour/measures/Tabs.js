.pragma library
.import "shared/Items.js" as Items
// Catches a tab row a user cannot read at a glance: a tab drawn with its name jammed against its
// neighbours, and a tab the row holds but hides at its edge or behind an arrow (kind "tabs").

// Less room than this beside a tab's name, both sides together, and names run edge to edge.
var leastRoom = 10

function isTabBar(item) {
    return item.contentModel !== undefined && typeof item.itemAt === "function" && item.count !== undefined
            && item.currentIndex !== undefined && item.contentItem !== undefined && item.position !== undefined
}
function shown(item) {
    for (var i = item; i; i = i.parent)
        if (!i.visible || i.opacity === 0)
            return false
    return true
}
function tabFaults(root, say) {
    var walk = function (item) {
        if (!item || !item.visible)
            return
        if (isTabBar(item))
            return checkBar(item, say)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
}
function checkBar(bar, say) {
    var view = bar.contentItem
    var left = view.mapToItem(bar, 0, 0).x, right = left + view.width
    for (var i = 0; i < bar.count; ++i) {
        var tab = bar.itemAt(i)
        if (!tab || !tab.visible || tab.width <= 0)
            continue
        var name = tab.contentItem
        var at = tab.mapToItem(bar, 0, 0).x
        var whole = at >= left - 1 && at + tab.width <= right + 1
        if (!whole || !shown(tab))
            say(tab, "tab \"" + Items.brief(tab.text) + "\" hidden at the edge of its row")
        else if (name && name.implicitWidth !== undefined && tab.width - name.implicitWidth < leastRoom)
            say(tab, "tab \"" + Items.brief(tab.text) + "\" jammed: " + Math.round(tab.width - name.implicitWidth)
                + " px beside its name")
    }
}
