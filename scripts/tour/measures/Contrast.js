.pragma library
.import "shared/Colours.js" as Colours
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches faint text and icons (disabled ones too), a current entry's band that does not stand
// out, and a split view's handle that glares (kind "contrast").

// Text, icons and marks a reader cannot tell from what lies under them: text below 4.5:1 (large
// text below 3:1), an icon below 3:1, a disabled text or icon below 2:1 (greyed, still seen), the
// greyed Apply or Next of a title bar below 3:1 (the page's main action, read while it waits), a
// greyed switch's or number's label and value below 3:1 (a state the page still tells), and the
// band marking the current entry of a list below 3:1 against the list; and a split view's handle
// that glares.
var textContrast = 4.5, largeContrast = 3, iconContrast = 3, disabledContrast = 2, bandContrast = 3, barButtonContrast = 3
// Whether the item is the caption or icon of a title bar's Apply (or Next) button, or the text of
// a switch or a number field: greyed, these still say something the reader needs.
var readWhileGreyed = ["ApplyButton", "CustomSwitchWithLabel", "CustomSpinBoxWithLabel"]
function onBarButton(item) {
    for (var p = item.parent, n = 0; p && n < 4; p = p.parent, ++n)
        if (readWhileGreyed.indexOf(Items.typeOf(p)) !== -1)
            return true
    return false
}
function isLarge(item) {
    var px = item.font.pixelSize > 0 ? item.font.pixelSize : item.font.pointSize * 96 / 72
    return px >= 24 || (item.font.bold && px >= 18.66)
}
function contrastFaults(found, say) {
    if (!found.windowColour)
        return
    var check = function (e, colour, least, what) {
        var seen = Rects.cut(e.rect, e.ctx.clip)
        if (seen.w < 1 || seen.h < 1)
            return
        var x = seen.x + seen.w / 2, y = seen.y + seen.h / 2
        var under = Colours.colourUnder(found, x, y, e.order)
        var ratio = Colours.contrastRatio(Colours.over(under, colour, colour.a * e.ctx.opacity), under)
        var need = e.item.enabled ? least : onBarButton(e.item) ? barButtonContrast : disabledContrast
        if (ratio < need - 0.005)
            say(e.item, (e.item.enabled ? "" : "disabled ") + what + " " + ratio.toFixed(2) + ":1 against what lies under it (at least "
                + need + ":1)")
    }
    found.texts.forEach(function (t) {
        var item = t.item
        // A text coloured in its own markup (a document shown as HTML among them).
        if (item.color === undefined || /<font[^>]*color|<html|<!DOCTYPE/i.test(Items.shownText(item)))
            return
        check(t, item.color, Items.isText(item) && isLarge(item) ? largeContrast : textContrast, "text")
    })
    found.pictures.forEach(function (p) {
        var item = p.item
        if (item.applyColor !== true || item.color === undefined || item.color.a <= 0 || item.tinted === false)
            return
        check(p, item.color, iconContrast, "icon")
    })
    found.fills.forEach(function (f) {
        if (isGreyedSwitch(f.item)) {
            var rim = Rects.cut(f.rect, f.ctx.clip)
            if (rim.w < 1 || rim.h < 1)
                return
            var ground = Colours.colourUnder(found, rim.x + rim.w / 2, rim.y + rim.h / 2, f.order)
            var border = f.item.border.color
            var outline = Colours.contrastRatio(Colours.over(ground, border, border.a * f.ctx.opacity), ground)
            if (outline < barButtonContrast - 0.005)
                say(f.item, "a greyed switch's outline " + outline.toFixed(2) + ":1 against what lies under it (at least "
                    + barButtonContrast + ":1)")
            return
        }
        var handle = isSplitHandle(f.item)
        if (f.item.isCurrent !== true && !handle)
            return
        var seen = Rects.cut(f.rect, f.ctx.clip)
        if (seen.w < 1 || seen.h < 1)
            return
        var under = Colours.colourUnder(found, seen.x + seen.w / 2, seen.y + seen.h / 2, f.order)
        var ratio = Colours.contrastRatio(Colours.over(under, f.item.color, f.item.color.a * f.ctx.opacity), under)
        if (!handle && ratio < bandContrast - 0.005)
            say(f.item, "the current entry's band " + ratio.toFixed(2) + ":1 against the list (at least " + bandContrast + ":1)")
        if (handle && ratio > handleContrast + 0.005)
            say(f.item, "a split view's handle " + ratio.toFixed(2) + ":1 against the page, a bar brighter than its lines (at most "
                + handleContrast + ":1)")
    })
}
// The pill of a greyed switch: its outline still shows where the switch is.
function isGreyedSwitch(item) {
    var s = item.parent
    return s !== null && s.indicator === item && s.enabled === false && Items.typeOf(s) === "CustomSwitchWithLabel"
}
// The handle between the panes of a split view: a line between them, not a bar that draws the eye.
var handleContrast = 3
function isSplitHandle(item) {
    var view = item.parent
    return view !== null && view.resizing !== undefined && view.orientation !== undefined && view.contentItem !== undefined
            && view.contentItem !== item && Items.isFill(item)
}
