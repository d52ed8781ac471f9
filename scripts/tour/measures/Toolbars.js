.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches a toolbar's hole where an action is hidden, two actions showing one picture, a picture
// no tooltip names, and another action's picture without its label (kind "toolbar").

// Whether an item draws anything on the screen: a fill or a frame, a text, a picture, a drawing.
function paints(item) {
    if (!Items.shows(item))
        return false
    var type = Items.typeOf(item)
    if ((item.color !== undefined && item.color !== null && item.color.a > 0 && item.radius !== undefined)
            // A rectangle's border reads as one pixel of black until a page sets it, and draws
            // nothing then.
            || (item.border !== undefined && item.border.width > 0 && item.border.color.a > 0
                && String(item.border.color) !== "#000000")
            || type === "QQuickCanvasItem" || (Items.isImage(item) && item.status === Items.imageReady)
            || (Items.isText(item) && Items.shownText(item) !== ""))
        return true
    for (var i = 0; i < item.children.length; ++i)
        if (paints(item.children[i]))
            return true
    return false
}
// The name of a toolbar's control as its user reads it: its label or its tooltip.
function controlLabel(c) {
    var inner = c.button !== undefined && c.button !== null && c.button.label !== undefined ? c.button : c
    if (inner.label !== undefined && String(inner.label) !== "")
        return String(inner.label)
    if (c.tooltipText !== undefined && String(c.tooltipText) !== "")
        return String(c.tooltipText)
    if (c.buttonText !== undefined)
        return String(c.buttonText)
    return ""
}
// The picture a toolbar control shows, "" for none.
function controlIcon(c) {
    var inner = c.button !== undefined && c.button !== null && c.button.icon !== undefined ? c.button : c
    return inner.icon !== undefined && inner.iconImage !== undefined ? String(inner.icon) : ""
}
// Whether a control shows its picture alone, so that only a tooltip names it.
function iconOnly(c) {
    var inner = c.button !== undefined && c.button !== null && c.button.icon !== undefined ? c.button : c
    if (inner.iconImage === undefined)
        return false
    return inner.labelShown !== undefined ? !inner.labelShown : true
}
// The controls a table's toolbar shows, its own and its standard set's, left to right.
function toolbarControls(bar) {
    var out = []
    var add = function (list) {
        for (var i = 0; i < list.length; ++i) {
            var c = list[i]
            if (!Items.shows(c))
                continue
            if (c === bar.defaultSet)
                add(c.children)
            else
                out.push({ item: c, rect: Rects.rectOf(c, 0, 0, c.width, c.height) })
        }
    }
    add(bar.children)
    return out.sort(function (a, b) { return a.rect.x - b.rect.x })
}
// A table's toolbar where a hidden action leaves a hole (room between two controls wider than the
// toolbar's spacing that shows nothing, the flexible room before the standard set aside), two
// actions that show one picture, or a picture that no tooltip names.
function toolbarFaults(root, say) {
    borrowedPictures(root, say)
    // A table's toolbar, or a row of a page's buttons shown as icons (a tape page's table header),
    // but the standard set inside a toolbar, which is measured with it.
    var isBar = function (item) {
        if (item.hasDefaultButtonSet !== undefined && item.childrenWidth !== undefined && item.defaultSet !== undefined)
            return true
        // A drop-down holds its own button.
        if ((item.parent && item.parent.defaultSet === item) || (item.button !== undefined && item.popup !== undefined))
            return false
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.isSmall === true && c.iconImage !== undefined && typeof c.clicked === "function")
                return true
        }
        return false
    }
    var bars = []
    var walk = function (item) {
        if (!item || !item.visible)
            return
        if (isBar(item))
            bars.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    bars.forEach(function (bar) {
        var controls = toolbarControls(bar)
        var drawn = controls.filter(function (c) { return Items.typeOf(c.item) === "CustomSpacer" || paints(c.item) })
        for (var i = 1; i < drawn.length; ++i) {
            var a = drawn[i - 1], b = drawn[i]
            if (Items.typeOf(a.item) === "CustomSpacer" || Items.typeOf(b.item) === "CustomSpacer")
                continue
            var gap = b.rect.x - (a.rect.x + a.rect.w)
            if (gap > (bar.spacing || 0) + 1)
                say(bar, "a gap of " + Math.round(gap) + " px between \"" + Items.brief(controlLabel(a.item)) + "\" and \""
                    + Items.brief(controlLabel(b.item)) + "\"")
        }
        // Two actions may show one picture where both labels stand beside it.
        var seen = {}
        drawn.forEach(function (c) {
            var icon = controlIcon(c.item), label = controlLabel(c.item), bare = iconOnly(c.item)
            if (icon === "")
                return
            if (bare && label === "")
                say(bar, Items.nameOf(c.item) + " shows a picture that no tooltip names")
            var before = seen[icon]
            if (before !== undefined && before.label !== label && (before.bare || bare))
                say(bar, "\"" + Items.brief(before.label) + "\" and \"" + Items.brief(label) + "\" show one picture")
            else if (before === undefined)
                seen[icon] = { label: label, bare: bare }
        })
    })
}

// A button that shows the picture of a commoner action (a bin that deletes no chosen row) reads
// as that action while its label stays hidden.
function borrowedPictures(root, say) {
    var walk = function (item) {
        if (!Items.shows(item))
            return
        if (item.preset && item.preset.borrowsIcon === true && item.isSmall === true)
            say(item, "shows another action's picture without its label")
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
}
