.pragma library
// Colours derived from the theme's own.

// Disabled text: the enabled text colour, faded. The theme's disabled grey sits too close to
// the fill of the groups (grey on grey in the dark theme, near white on white in the light one).
function disabledText(enabledColor) {
    var c = Qt.darker(enabledColor, 1.0)
    return Qt.rgba(c.r, c.g, c.b, 0.6)
}
