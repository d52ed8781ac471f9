.pragma library
.import "Items.js" as Items
// Rectangles in window coordinates: an item's, where a text's glyphs or a picture's pixels are
// drawn, and their intersection. Shared by the measures; catches nothing.

function rectOf(item, x, y, w, h) {
    var a = item.mapToItem(null, x, y)
    var b = item.mapToItem(null, x + w, y + h)
    return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), w: Math.abs(b.x - a.x), h: Math.abs(b.y - a.y) }
}
function cut(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    var r = Math.min(a.x + a.w, b.x + b.w), d = Math.min(a.y + a.h, b.y + b.h)
    return { x: x, y: y, w: Math.max(0, r - x), h: Math.max(0, d - y) }
}
// Where a text's glyphs are drawn: its content, placed by its alignment.
function paintedRect(item) {
    var w = item.contentWidth, h = item.contentHeight
    var x = 0, y = 0
    var ha = item.effectiveHorizontalAlignment !== undefined ? item.effectiveHorizontalAlignment : item.horizontalAlignment
    if (ha === Qt.AlignRight)
        x = item.width - w
    else if (ha === Qt.AlignHCenter)
        x = (item.width - w) / 2
    if (item.verticalAlignment === Qt.AlignBottom)
        y = item.height - h
    else if (item.verticalAlignment === Qt.AlignVCenter)
        y = (item.height - h) / 2
    if (Items.isInput(item)) {
        // A field scrolls its text inside itself.
        x = Math.max(0, x)
        w = Math.min(w, item.width)
    }
    return rectOf(item, x, y, w, h)
}
function pictureRect(item) {
    var w = item.paintedWidth, h = item.paintedHeight
    var x = (item.width - w) / 2, y = (item.height - h) / 2
    if (item.horizontalAlignment === Qt.AlignLeft)
        x = 0
    else if (item.horizontalAlignment === Qt.AlignRight)
        x = item.width - w
    if (item.verticalAlignment === Qt.AlignTop)
        y = 0
    else if (item.verticalAlignment === Qt.AlignBottom)
        y = item.height - h
    return rectOf(item, x, y, w, h)
}
function where(r) {
    return Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.w) + "x" + Math.round(r.h)
}
