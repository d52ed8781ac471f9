.pragma library
// Colours derived from the theme's own.

// Disabled text: the enabled text colour, faded. The theme's disabled grey sits too close to
// the fill of the groups (grey on grey in the dark theme, near white on white in the light one).
function disabledText(enabledColor) {
    var c = Qt.darker(enabledColor, 1.0)
    return Qt.rgba(c.r, c.g, c.b, 0.6)
}

// A disabled icon: a plain grey halfway between the page's text and its ground. The enabled
// hue faded only looked darker, as if enabled; a grey of its own reads as off in both themes,
// still at 3:1 or more against the ground.
function disabledIcon(style) {
    var t = Qt.darker(style.textColorOfEnabledItem2, 1.0), g = Qt.darker(style.backgroundColorOfPageBlock, 1.0)
    var v = (t.r + g.r + t.g + g.g + t.b + g.b) / 6
    return Qt.rgba(v, v, v, 1)
}

// A disabled text or icon on a fill of the theme (the title bar's greyed Apply): `colour` mixed
// towards the fill as far as it still stands at `least`:1 against it, opaque. Faded by a fixed
// opacity it read at 2:1 on one theme's bar and another ratio on the other's.
function fadedOn(colour, fill, least) {
    var c = Qt.darker(colour, 1.0), f = Qt.darker(fill, 1.0)
    for (var t = 0.4; t < 1; t += 0.05) {
        var mixed = Qt.rgba(c.r * t + f.r * (1 - t), c.g * t + f.g * (1 - t), c.b * t + f.b * (1 - t), 1)
        if (contrast(mixed, f) >= least)
            return mixed
    }
    return c
}

// A quiet text (a field's prompt, the name above a value): the text colour, less faded than a
// disabled text, so that it still reads on the theme's fills.
function quietText(enabledColor) {
    var c = Qt.darker(enabledColor, 1.0)
    return Qt.rgba(c.r, c.g, c.b, 0.7)
}

// Of the text colours `candidates`, the one that stands out most on `fill` (by the contrast ratio
// of their relative luminances): a theme's fills are dark in one theme and light in the other.
function readableOn(fill, candidates) {
    var best = candidates[0], most = -1
    for (var i = 0; i < candidates.length; ++i) {
        var ratio = contrast(fill, candidates[i])
        if (ratio > most) {
            most = ratio
            best = candidates[i]
        }
    }
    return best
}
// The text and icon colour on a fill of the theme (`style`), such as a title bar, a button or a
// table header: the light text colour on a deep fill, the dark one on a bright fill.
function textOn(style, fill) {
    return readableOn(fill, [style.textColorOfEnabledItem1, style.textColorOfEnabledItem2, style.textColorStatus])
}
// The text colour of a table header.
function headerText(style) {
    return textOn(style, style.tableViewHeaderColor)
}
function contrast(a, b) {
    var la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}
function luminance(color) {
    var c = Qt.darker(color, 1.0)
    function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}
