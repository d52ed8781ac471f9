.pragma library
// Catches a view whose content is wider than it: the page scrolls sideways or hides its right
// part (kind "sideways").

// Content wider than its viewport: the view scrolls sideways, or hides its right part.
function sidewaysViews(found, say) {
    found.flickables.forEach(function (f) {
        if (f.contentWidth > f.width + 1 && f.width > 0)
            say(f, "content " + Math.round(f.contentWidth) + " px wide in a viewport of " + Math.round(f.width))
    })
}
