.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches a field's "⋮" that reads wrong: drawn at full strength while greyed, or standing
// between a choice's entry and its arrow (kind "marks").

// A greyed "⋮" drawn as an enabled one invites a click on a locked field. One beside a choice's
// arrow reads as a second mark of the same list rather than a button of its own: it stands at the
// field's end, as a path field's does, with nothing of the field to its right.
function marks(found, say) {
    var dots = []
    var walk = function (item) {
        if (!Items.shows(item))
            return
        if (Items.typeOf(item) === "ThreeDotButton")
            dots.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(found.root)
    dots.forEach(function (d) {
        if (!d.enabled && strength(d) > 0.6)
            say(d, "a greyed \"⋮\" drawn as an enabled one")
        var field = d.parent
        if (!field)
            return
        var r = Rects.rectOf(d, 0, 0, d.width, d.height)
        var beside = found.pictures.some(function (p) {
            return Items.isAncestor(field, p.item) && p.rect.x >= r.x + r.w && p.rect.y < r.y + r.h && p.rect.y + p.rect.h > r.y
        })
        if (beside)
            say(d, "a \"⋮\" between a choice's entry and its arrow")
    })
}
// How strongly the dots are drawn: the opacity down to them.
function strength(dots) {
    var shown = []
    var walk = function (item, o) {
        o *= item.opacity
        if (item.radius !== undefined && item.color !== undefined && item.children.length === 0)
            shown.push(o * item.color.a)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i], o)
    }
    walk(dots, 1)
    return shown.length === 0 ? 0 : Math.max.apply(null, shown)
}
