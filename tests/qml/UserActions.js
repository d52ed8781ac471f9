.pragma library
.import "../../scripts/tour/Measures.js" as Measures
// What a page test does as a user would, given its TestCase `tc`.

// The first item under `item`, the lists of popups included, for which `test` holds.
function find(item, test) {
    if (test(item))
        return item
    var kids = Array.prototype.slice.call(item.children || [])
    if (item.contentItem && kids.indexOf(item.contentItem) === -1)
        kids.push(item.contentItem)
    for (var i = 0; i < kids.length; ++i) {
        var found = find(kids[i], test)
        if (found)
            return found
    }
    return null
}

// Opens a combo box's list with the mouse and clicks the entry that shows `text`.
function pick(tc, box, text) {
    tc.waitForRendering(box)
    tc.mouseClick(box.field)
    tc.tryCompare(box.popup, "opened", true)
    var entry = null
    tc.tryVerify(function () {
        entry = find(box.popup.contentItem, function (i) { return i.text === text && i.width > 0 })
        return entry !== null
    }, 5000, "no entry " + text + " in " + JSON.stringify(box.model))
    tc.waitForRendering(entry)
    tc.mouseClick(entry)
    tc.tryCompare(box.popup, "opened", false)
}

// Clicks into a text field, clears it with Ctrl+A and Delete and types the text key by key.
function typeInto(tc, field, text) {
    tc.mouseClick(field)
    tc.tryVerify(function () { return field.activeFocus })
    tc.keyClick(Qt.Key_A, Qt.ControlModifier)
    tc.keyClick(Qt.Key_Delete)
    for (var i = 0; i < text.length; ++i)
        tc.keyClick(text.charAt(i))
    tc.compare(field.text, text)
}

// The drawn cells of `table`.
function drawnCells(table) {
    var cells = []
    var walk = function (item) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.textAlias !== undefined && c.visible && c.height > 0)
                cells.push(c)
            walk(c)
        }
    }
    walk(table)
    return cells
}

// The drawn cells of `column`, one per row, top to bottom (a table may keep a second copy of its
// rows for refreshing, drawn at the same places).
function columnCells(table, column) {
    var seen = {}
    return drawnCells(table).filter(function (c) {
        var y = Math.round(c.mapToItem(table, 0, 0).y)
        return c.role === column && !seen[y] && (seen[y] = true)
    }).sort(function (a, b) { return a.mapToItem(table, 0, 0).y - b.mapToItem(table, 0, 0).y })
}

// The drawn cell of `column` in the row of `table` whose `keyColumn` cell shows `key`; null until
// that row is drawn (a caller waits with tryVerify).
function rowCell(table, keyColumn, key, column) {
    var cells = drawnCells(table)
    var keys = cells.filter(function (c) { return c.role === keyColumn && c.textAlias.text === String(key) })
    if (keys.length !== 1)
        return null
    var y = keys[0].mapToItem(table, 0, 0).y
    var row = cells.filter(function (c) { return c.role === column && Math.abs(c.mapToItem(table, 0, 0).y - y) < 1 })
    return row.length === 1 ? row[0] : null
}

// The values of `column` in the rows that `table` draws highlighted, top to bottom.
function highlighted(table, column) {
    var out = []
    for (var r = 0; r < table.rowCount; ++r) {
        var item = table.__listView.itemAtIndex(r)
        if (item !== null && item.rowItem && item.rowItem.itemSelected)
            out.push(table.modelApi.get(r, column))
    }
    return out
}

// The entries of a group button's open popup, top to bottom.
function groupEntries(button) {
    var out = []
    for (var i = 0; i < button.popup.contentItem.children.length; ++i)
        if (button.popup.contentItem.children[i].action !== undefined)
            out.push(button.popup.contentItem.children[i])
    return out
}

// What the page tour measures on the shown items inside `item`, one line each ("kind: path:
// detail"): text cut without an ellipsis, content wider than its view, texts drawn over each
// other or over a picture, sizes in raw units. Empty when the item looks as it should.
function layoutFaults(item) {
    var at = item.mapToItem(null, 0, 0)
    return Measures.measure(item, { x: at.x, y: at.y, width: item.width, height: item.height }).map(function (f) {
        return f.kind + ": " + f.path + ": " + f.detail
    })
}
