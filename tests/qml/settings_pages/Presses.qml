import QtQuick 2.15

// What a user presses on the settings pages, through the test case `tc`: picking a combo box's
// entry with the mouse, and finding what a page shows.
QtObject {
    property var tc: null

    // Opens a combo box's list with the mouse and clicks the entry that shows `text`.
    function pick(box, text) {
        tc.waitForRendering(box)
        tc.mouseClick(box.field)
        tc.tryCompare(box.popup, "opened", true)
        var entry = null
        tc.tryVerify(function () {
            entry = findIn(box.popup.contentItem, function (i) { return i.text === text && i.width > 0 })
            return entry !== null
        }, 5000, "no entry " + text)
        tc.waitForRendering(entry)
        tc.mouseClick(entry)
        tc.tryCompare(box.popup, "opened", false)
    }
    // Types `text` key by key into the field that has the focus.
    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            tc.keyClick(text.charAt(i))
    }
    // The first item below `item` (list contents included) for which `test` holds.
    function findIn(item, test) {
        if (test(item))
            return item
        var kids = Array.prototype.slice.call(item.children || [])
        if (item.contentItem && kids.indexOf(item.contentItem) === -1)
            kids.push(item.contentItem)
        for (var i = 0; i < kids.length; ++i) {
            var found = findIn(kids[i], test)
            if (found)
                return found
        }
        return null
    }
    // The shown texts below `item` that read `text`.
    function shownTexts(item, text) {
        var out = []
        var walk = function (i) {
            if (!i.visible)
                return
            if (i.text === text && i.lineCount !== undefined && i.width > 0)
                out.push(i)
            var kids = i.children || []
            for (var k = 0; k < kids.length; ++k)
                walk(kids[k])
        }
        walk(item)
        return out
    }
}
