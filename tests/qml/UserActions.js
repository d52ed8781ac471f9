.pragma library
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
