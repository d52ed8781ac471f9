.pragma library
.import "shared/Items.js" as Items
// Catches a field, switch or picker a user could still change on a page whose Apply the role may
// not use, and a toolbar's picker left live beside the Add it feeds that the role may not use
// (kind "refused"). Unlike the notice's measure it asks the page, not what the page says: a page
// that greys Apply for the role and says nothing is caught too.

// The property pages under root whose Apply is shown and greyed for the role's right to save.
function refusedPages(root) {
    var out = []
    var walk = function (item) {
        if (!Items.shows(item))
            return
        var apply = item.applyButtonItem
        if (apply !== undefined && apply !== null && apply.visible && !apply.enabled
                && (item.permitted === false || item.roleRefuses === true))
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    return out
}
function isAdd(button) {
    var inner = button.button !== undefined && button.button !== null ? button.button : button
    return String(inner.state).indexOf("Add") === 0 && inner.isApply !== true
}
// A toolbar's pickers: a labelled choice in a row with a greyed Add that names the roles that may.
function refusedPickers(root) {
    var out = []
    var walk = function (item) {
        if (!Items.shows(item))
            return
        var kids = Array.prototype.slice.call(item.children)
        var refusedAdd = kids.some(function (k) {
            return Items.shows(k) && !k.enabled && isAdd(k) && String(k.refusal || "") !== ""
        })
        if (refusedAdd)
            kids.forEach(function (k) {
                if (Items.shows(k) && k.itemLabel !== undefined && k.choosable !== undefined)
                    out.push(k)
            })
        kids.forEach(walk)
    }
    walk(root)
    return out
}
function refusedForms(found, say) {
    if (!found.root)
        return
    var pages = refusedPages(found.root)
    found.fields.forEach(function (f) {
        if (f.enabled && pages.some(function (p) { return Items.isAncestor(p, f) }))
            say(f, "editable on a page whose Apply the role may not use")
    })
    refusedPickers(found.root).forEach(function (c) {
        if (c.enabled && c.choosable !== false)
            say(c, "a toolbar's picker live beside an Add the role may not use")
    })
}
