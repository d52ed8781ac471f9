.pragma library
// What the measures read of an item: its kind (a text, a field, a picture, a table...),
// whether it shows, and the path that names it in a finding. Shared by the measures; catches nothing.

// The enumerations a library cannot name by their QML types.
var elideRight = 1, elideNone = 3, wrapAnywhere = 3, wrapWordOrAnywhere = 4, imageReady = 1

// The QML type of an item ("CustomTableView", "QQuickText") from its string form.
function typeOf(item) {
    var m = /^([A-Za-z0-9_]+)\(/.exec(String(item))
    return m ? m[1].replace(/(_QMLTYPE_[0-9]+|_QML_[0-9]+)+$/, "") : "Item"
}
function isText(item) {
    return item.truncated !== undefined && item.elide !== undefined && item.lineCount !== undefined
}
function isInput(item) {
    return item.cursorPosition !== undefined && item.selectByMouse !== undefined
}
function isImage(item) {
    return item.paintedWidth !== undefined && item.fillMode !== undefined && item.source !== undefined
}
// A rectangle (a fill, a band, a button's face) and a mouse area, whatever type they are made into.
function isFill(item) {
    return item.color !== undefined && item.radius !== undefined && item.border !== undefined
}
// A fill of one colour: a gradient's colours are not its `color`.
function isPlainFill(item) {
    return isFill(item) && (item.gradient === undefined || item.gradient === null)
}
function isMouseArea(item) {
    return item.pressedButtons !== undefined && item.acceptedButtons !== undefined && item.hoverEnabled !== undefined
}
function isFlickable(item) {
    return item.flickableDirection !== undefined && item.contentWidth !== undefined
}
// A sideways strip (a tab row with its edge arrows): scrolling along it is what it is for.
function isStrip(item) {
    return item.orientation !== undefined && item.orientation === Qt.Horizontal && isFlickable(item)
}
// The view inside a scroll view that shows no sideways scroll bar: what it cuts at its edge is
// measured as cut text, not as sideways scrolling.
function neverScrollsSideways(item) {
    for (var p = item.parent, n = 0; p && n < 3; p = p.parent, ++n) {
        if (p.horizontalScrollBarPolicy !== undefined)
            return p.horizontalScrollBarPolicy === Qt.ScrollBarAlwaysOff
    }
    return false
}
function isTable(item) {
    return item.__listView !== undefined && item.modelApi !== undefined && typeof item.getColumn === "function"
}
function isChart(item) {
    return typeof item.axisX === "function" && typeof item.series === "function" && item.count !== undefined
}
// A table view of the controls library that a page fills itself (a device list, a tree).
// The series a chart draws.
function shownSeries(chart) {
    var list = []
    for (var i = 0; i < chart.count; ++i) {
        var series = chart.series(i)
        if (series && series.visible !== false)
            list.push(series)
    }
    return list
}
function isPlainTable(item) {
    return item.__horizontalScrollBar !== undefined && item.__listView !== undefined
}
function shownText(item) {
    if (isText(item) || isInput(item))
        return String(item.text === undefined || item.text === null ? "" : item.text)
    return ""
}
function brief(text) {
    text = String(text).replace(/\s+/g, " ").trim()
    return text.length > 40 ? text.substring(0, 39) + "\u2026" : text
}

// Names the item by its own QML types and object names from the window down, then itself and
// its text: "ClientsTableView/CustomTableView/ModelHeaderDelegate#columnHeader/Text \"Name\"".
function pathOf(item, root) {
    var parts = []
    for (var p = item.parent; p && p !== root; p = p.parent) {
        var t = typeOf(p)
        if (p.objectName || t.indexOf("QQuick") !== 0)
            parts.unshift(nameOf(p))
    }
    var text = shownText(item)
    parts.push(nameOf(item) + (text !== "" ? " \"" + brief(text) + "\"" : ""))
    return parts.join("/")
}
function nameOf(item) {
    var t = typeOf(item).replace(/^QQuick/, "")
    return item.objectName ? t + "#" + item.objectName : t
}
// A control a user changes a value with: a text field, a choice, a check box, a switch or a
// number box.
function isField(item, type) {
    if (isInput(item))
        return item.readOnly === false
    return (item.checkable === true && item.checked !== undefined && item.autoExclusive !== undefined)
            || (item.currentIndex !== undefined && item.popup !== undefined && item.editable !== undefined)
            || (item.from !== undefined && item.to !== undefined && item.value !== undefined && item.stepSize !== undefined
                && item.up !== undefined)
}
function isAncestor(a, b) {
    for (var p = b.parent; p; p = p.parent)
        if (p === a)
            return true
    return false
}

// Whether an item is shown with some room of its own.
function shows(item) {
    return item && item.visible && item.opacity > 0.01 && item.width > 0 && item.height > 0
}
