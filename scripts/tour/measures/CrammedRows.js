.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
.import "shared/Rects.js" as Rects
// Catches a form row's controls over each other or closer than the theme's spacing, and a
// number field too narrow for its digits (kind "crammed").

// The least room between two controls side by side in a form's row (the theme's item spacing,
// less a pixel of rounding), and the least room a number field keeps for its digits.
var leastControlGap = 4, leastDigitsRoom = 24
// A control a row of a form is made of: a field, a choice, a switch, a button.
function isRowControl(item) {
    return Items.isInput(item) || Items.isField(item, Items.typeOf(item))
            || (item.buttonText !== undefined && item.mouseArea !== undefined)
}
// Controls of one form row standing over each other or closer than the theme's spacing (a switch,
// a number, its "-" and "+" and its unit crammed on one line), and a number field left no room for
// its digits or narrower than the figures it shows.
function crammedRows(root, say) {
    Pages.formRows(root).forEach(function (row) {
        var controls = []
        var walk = function (it, depth) {
            if (!it || !it.visible || it.width <= 0 || depth > 30)
                return
            if (isRowControl(it)) {
                controls.push({ item: it, rect: Rects.rectOf(it, 0, 0, it.width, it.height) })
                var inside = it.width - it.leftPadding - it.rightPadding
                if (Items.isInput(it) && it.validator && it.leftPadding !== undefined) {
                    if (inside < leastDigitsRoom)
                        say(it, "a number field " + Math.round(inside) + " px wide inside, too narrow for its digits")
                    // A word it shows read-only instead of a number ("Unlimited") scrolls its start
                    // out of sight.
                    else if ((/^[0-9]+$/.test(Items.shownText(it)) || it.readOnly && Items.shownText(it) !== "")
                             && it.contentWidth > inside + 0.5)
                        say(it, "a number field " + Math.round(inside) + " px wide inside, narrower than its "
                            + (/^[0-9]+$/.test(Items.shownText(it)) ? "figures" : "text") + " \""
                            + Items.shownText(it) + "\" (" + Math.round(it.contentWidth) + " px)")
                }
                return
            }
            for (var i = 0; i < it.children.length; ++i)
                walk(it.children[i], depth + 1)
        }
        walk(row, 0)
        controls.sort(function (a, b) { return a.rect.x - b.rect.x })
        for (var i = 0; i < controls.length; ++i)
            for (var j = i + 1; j < controls.length; ++j) {
                var a = controls[i].rect, b = controls[j].rect
                var shared = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y)
                if (shared < Math.min(a.h, b.h) / 2)
                    continue
                var gap = b.x - (a.x + a.w)
                // A mark drawn inside a field (its chooser's "...") is part of it.
                var inside = b.x >= a.x - 0.5 && b.x + b.w <= a.x + a.w + 0.5
                if (gap < leastControlGap - 0.5 && !inside)
                    say(row, (gap < 0 ? "controls over each other: " : "controls " + Math.round(gap) + " px apart: ")
                        + Items.nameOf(controls[i].item) + " and " + Items.nameOf(controls[j].item))
            }
    })
}
