.pragma library

// The pill of a status cell. Every status a catalogue gives a status column is drawn as a pill:
// the few that a page names get their own colour, any other one (new, waiting, unchecked) the
// theme's off colours, so no status of the column reads as plain text among pills.
var THEME_COLOURS = {
    success: ["borderColorOfSuccessStatus", "colorOfSuccessStatus"],
    error: ["borderColorOfErrorStatus", "colorOfErrorStatus"],
    warning: ["borderColorOfWarningStatus", "colorOfWarningStatus"],
    progress: ["borderColorOfProcessStatus", "colorOfProcessStatus1"],
    off: ["borderColorOfOFFStatus", "colorOfOFFStatus"]
}

// The kind of status `value` given the page's `kinds` (status name -> kind); "" for an empty cell.
function kindOf(kinds, value) {
    if (value === undefined || value === null || String(value) === "")
        return ""
    var kind = kinds[String(value)]
    return THEME_COLOURS[kind] !== undefined ? kind : "off"
}

// The border (part 0) or fill (any other part) colour of `kind` in `style` (GuiConfig.style).
function colour(style, kind, part) {
    var names = THEME_COLOURS[kind]
    if (names === undefined)
        return "transparent"
    return style[names[part === 0 ? 0 : 1]]
}
