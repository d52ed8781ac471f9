.pragma library
// How a long page scrolls as the user sees it, given its TestCase `tc`, `probe` (the colours an
// item shows at given points, SimServer.pixels) and the theme's `style`.

// The page's own scrolling area: the outermost flickable under it.
function outermostFlickable(item) {
    if (item.contentY !== undefined && item.atYEnd !== undefined)
        return item
    for (var i = 0; i < item.children.length; ++i) {
        var found = outermostFlickable(item.children[i])
        if (found)
            return found
    }
    return null
}

// Whether a scroll bar handle in the theme's colour is drawn down the middle of the track beside
// the right edge of the scrolling area (a bar that fades out until hovered is not, and neither is
// a handle that stands off the track).
function barDrawn(page, flick, probe, style) {
    var x = Math.round(flick.mapToItem(page, flick.width, 0).x + style.itemHeight / 4)
    var top = Math.max(0, flick.mapToItem(page, 0, 0).y)
    var points = []
    for (var y = top; y < Math.min(page.height, top + flick.height); y += 4)
        points.push([x, Math.round(y)])
    return probe(page, points).some(function (c) { return Qt.colorEqual(c, style.backgroundColorOfScrollbarHandle) })
}

// A page that runs below its window shows its vertical bar and moves under the wheel; a page
// that fits shows none and stays put. Neither scrolls sideways, and content stands clear of a bar.
function checkScrolling(tc, page, probe, style, scrolls) {
    var flick = outermostFlickable(page)
    tc.verify(flick !== null, "the page scrolls in a flickable")
    tc.tryVerify(function () { return flick.contentHeight > 0 && flick.height > 0 }, 5000)
    tc.waitForRendering(page)
    tc.compare(flick.contentHeight > flick.height, scrolls, "content " + flick.contentHeight + " in " + flick.height)
    tc.verify(flick.contentWidth <= flick.width + 1, "never sideways: " + flick.contentWidth + " in " + flick.width)
    if (scrolls)
        tc.verify(flick.contentWidth <= flick.width - style.spacingOfPageBlock + 1,
                  "the content stands clear of the bar: " + flick.contentWidth + " in " + flick.width)
    tc.tryVerify(function () { return barDrawn(page, flick, probe, style) === scrolls }, 5000,
                 scrolls ? "the bar is drawn while the page does not fit" : "no bar where the page fits")
    tc.compare(flick.contentY, 0)
    var at = flick.mapToItem(page, flick.width / 2, flick.height / 2)
    tc.mouseWheel(page, at.x, at.y, 0, -120)
    if (scrolls) {
        tc.tryVerify(function () { return flick.contentY > 0 }, 5000, "the wheel scrolls the page")
    } else {
        tc.waitForRendering(page)
        tc.compare(flick.contentY, 0, "nothing moves")
    }
}
