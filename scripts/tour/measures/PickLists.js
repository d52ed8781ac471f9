.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
// Catches a page whose Apply stays greyed until rows are chosen while nothing on it says what
// to choose (kind "pick").

// A page whose Apply stays greyed until rows of its list are chosen, with rows to choose and
// none chosen, that shows neither a column of boxes to tick nor a line saying what to choose.
function pickLists(found, say) {
    var applies = []
    var walk = function (item) {
        if (!Items.shows(item))
            return
        if (Items.typeOf(item) === "ApplyButton")
            applies.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(found.root)
    applies.forEach(function (apply) {
        if (apply.enabled)
            return
        var page = apply.parent
        while (page && page.seted === undefined)
            page = page.parent
        if (!page)
            return
        var lists = found.tables.concat(found.lists).filter(function (t) {
            return Items.isAncestor(page, t) && t.rowCount > 0 && t.height > 0
        })
        if (lists.length === 0 || lists.some(function (t) { return t.selection && t.selection.count > 0 }))
            return
        var hinted = found.texts.some(function (t) { return Items.isAncestor(page, t.item) && Pages.inNotice(t.item) })
        var boxes = false
        var look = function (item) {
            if (boxes || !Items.shows(item))
                return
            if (item.checkable === true && item.checked !== undefined)
                boxes = true
            for (var i = 0; i < item.children.length; ++i)
                look(item.children[i])
        }
        lists.forEach(look)
        if (!hinted && !boxes)
            say(page, "a list to choose from with Apply greyed, and nothing that says what to choose")
    })
}
