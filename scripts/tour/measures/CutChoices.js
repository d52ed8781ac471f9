.pragma library
.import "shared/Items.js" as Items
// Catches a closed drop-down whose chosen entry is cut with "…" (kind "clipped"): the user has
// to open it, or wait for the tip, to read what is set.

function cutChoices(found, say) {
    found.fields.forEach(function (box) {
        if (box.displayText === undefined || box.popup === undefined || box.editable === true)
            return
        var shown = box.contentItem
        if (shown && Items.isText(shown) && shown.truncated && String(box.displayText).trim() !== "")
            say(box, "its chosen entry is cut: \"" + Items.brief(box.displayText) + "\" in "
                + Math.round(shown.width) + " px")
    })
}
