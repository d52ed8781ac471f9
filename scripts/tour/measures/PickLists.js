.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
// Catches a page whose Apply or Next stays greyed, or hides, until rows are chosen while nothing
// on it says what to choose (kind "pick").

// A page whose Apply (or a wizard's Next) stays greyed until rows of its list are chosen, with
// rows to choose and none chosen, that shows neither a column of boxes to tick nor a line saying
// what to choose. A page whose Apply shows only once something is ticked offers no next step at
// all: its boxes alone do not say that ticking one brings it.
function pickLists(found, say) {
    var steps = []
    var pages = []
    var walk = function (item) {
        if (!Items.shows(item))
            return
        if (Items.typeOf(item) === "ApplyButton" || item.isNext === true && item.preset !== undefined)
            steps.push({ button: item, hidden: false })
        if (item.seted !== undefined && item.applyButton && !Items.shows(item.applyButton))
            pages.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(found.root)
    pages.forEach(function (page) { steps.push({ button: page.applyButton, hidden: true, page: page }) })
    var judged = []
    steps.forEach(function (step) {
        if (step.button.enabled && !step.hidden)
            return
        var page = step.hidden ? step.page : step.button.parent
        while (page && page.seted === undefined)
            page = page.parent
        if (!page || judged.indexOf(page) !== -1)
            return
        judged.push(page)
        var lists = found.tables.concat(found.lists).filter(function (t) {
            return Items.isAncestor(page, t) && t.rowCount > 0 && t.height > 0
        })
        if (lists.length === 0 || lists.some(function (t) {
            return t.selection && t.selection.count > 0 || t.hasChosenElement === true
        }))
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
        if (!step.hidden)
            lists.forEach(look)
        if (hinted || boxes)
            return
        say(page, step.hidden ? "a list to choose from with no Apply until something is ticked, and nothing that says what to do"
                              : "a list to choose from with its next step greyed, and nothing that says what to choose")
    })
}
