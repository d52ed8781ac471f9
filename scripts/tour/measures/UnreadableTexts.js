.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
// Catches a text cut to nothing a user can read: "…" alone, or one letter and the
// ellipsis (kind "clipped").

// A text cut to nothing a user can read: nothing, only an ellipsis, or one letter and the
// ellipsis left of it (a column squeezed to "…" in every row). `metrics` elides a text as the item does.
function unreadableTexts(found, say, metrics) {
    found.texts.forEach(function (t) {
        var item = t.item
        var seen = Rects.cut(Rects.rectOf(item, 0, 0, item.width, item.height), t.ctx.clip)
        if (!Items.isText(item) || seen.w <= 0 || seen.h <= 0)
            return
        var shown = Items.shownText(item)
        var cutShort = shown.indexOf("\u2026") >= 0
        if (item.truncated && item.elide !== Items.elideNone && item.lineCount <= 1) {
            metrics.font = item.font
            metrics.elide = item.elide
            metrics.elideWidth = item.width
            metrics.text = shown
            // Empty where not even the ellipsis fits.
            shown = metrics.elidedText
            cutShort = true
        }
        if (cutShort && shown.replace(/\u2026/g, "").trim().length <= 1)
            say(item, "cut to \"" + shown + "\"")
    })
}
