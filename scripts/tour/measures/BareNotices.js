.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
// Catches a notice (a sentence, a report line) shown on a page as a bare paragraph instead of
// in the notice frame (kind "notice").

// Whether a text stands on a page itself, not in what names or holds a value there (a form row,
// a button, a control, a table, a chart) nor outside every page (the rail, the window's header,
// the stack's title bar).
function onPage(item) {
    for (var p = item.parent; p; p = p.parent) {
        if (p.seted !== undefined && p.closed !== undefined)
            return true
        if (typeof p.getLabelLength === "function" || typeof p.clicked === "function" || p.checkable !== undefined
                || Items.isTable(p) || Items.isPlainTable(p) || Items.isChart(p) || p.convertedText !== undefined
                || p.fullTitle !== undefined)
            return false
    }
    return false
}
// Texts that read as a notice (a sentence, several lines, a report line beginning "[Error]"),
// shown on a page as a bare paragraph instead of in a notice.
var sentence = /[.!:…]\s*$|\.\s|^\s*\[[^\]]+\]/
function bareNotices(found, say) {
    found.texts.forEach(function (t) {
        var item = t.item
        var shown = Items.shownText(item).trim()
        // A read-only text area that a page writes its report into reads as a console too.
        var report = Items.isInput(item) && item.readOnly === true && item.lineCount > 1
        if (!(Items.isText(item) || report) || t.ctx.layer !== 0 || Pages.inNotice(item) || !onPage(item))
            return
        // A document the page shows (a task's log in rich text) is no notice.
        var words = shown.split(/\s+/).length
        if (words >= 4 && !/^\s*</.test(shown) && (sentence.test(shown) || item.lineCount > 1))
            say(item, "a notice shown as a bare paragraph")
    })
}
