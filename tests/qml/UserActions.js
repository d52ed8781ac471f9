.pragma library
.import "../../scripts/tour/measures/index.js" as Measures
.import "../../scripts/tour/Allowed.js" as Allowed
// What a page test does as a user would, given its TestCase `tc`.

// The first item under `item`, the lists of popups included, for which `test` holds. With
// `shownOnly`, hidden items and everything inside them are passed over.
function find(item, test, shownOnly) {
    if (!item || (shownOnly && !item.visible))
        return null
    if (test(item))
        return item
    var kids = Array.prototype.slice.call(item.children || [])
    if (item.contentItem && kids.indexOf(item.contentItem) === -1)
        kids.push(item.contentItem)
    for (var i = 0; i < kids.length; ++i) {
        var found = find(kids[i], test, shownOnly)
        if (found)
            return found
    }
    return null
}

// Every item under `item` (its children, depth first) for which `test` holds.
function findAll(item, test, out) {
    out = out || []
    if (test(item))
        out.push(item)
    for (var i = 0; i < item.children.length; ++i)
        findAll(item.children[i], test, out)
    return out
}

// The first shown item under `item` for which `test` holds.
function findShown(item, test) { return find(item, test, true) }

// Waits until `item` and every item above it are shown, it is enabled and laid out.
function waitClickable(tc, item) {
    tc.verify(item, "nothing to click")
    tc.tryVerify(function () { return unclickable(tc, item) === "" }, 5000, "clickable " + item)
}

// Waits until no layout of `item` or of an item above it is still to be done. A window with
// nothing left to lay out draws no new frame, so waiting for one would wait out its whole limit.
function waitLaidOut(tc, item) {
    tc.tryVerify(function () {
        for (var i = item; i; i = i.parent)
            if (typeof i.mapToItem === "function" && tc.isPolishScheduled(i))
                return false
        return true
    }, 5000, "laid out " + item)
}

// Whether `item` takes a press itself: a mouse area or button, a text input, or a pop-up (which
// keeps a press inside it from what lies under it).
function takesPress(item) {
    if (item.enabled === false)
        return false
    // A mouse area that follows the pointer alone lets presses through.
    if (typeof item.acceptedButtons === "number")
        return item.acceptedButtons !== Qt.NoButton
    return typeof item.pressed === "boolean" || typeof item.cursorPosition === "number"
            || (item.parent !== null && String(item.parent).indexOf("QQuickOverlay") === 0)
}
// The item that a press at scene point `at` reaches first, as the window delivers it: the topmost
// shown and enabled item there that takes a press (children above their parent, by z and then by
// order); null when none does. Only items that hold the point are searched, as childAt does: a
// walk of every item of the window at each press cost the sweep more than its pages.
function pressTaker(item, at) {
    if (!item.visible || item.enabled === false)
        return null
    var p = item.mapFromItem(null, at.x, at.y)
    if (!(p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height))
        return null
    var inside = true
    var kids = Array.prototype.slice.call(item.children || []).map(function (k, i) { return { k: k, i: i } })
    kids.sort(function (a, b) { return b.k.z - a.k.z || b.i - a.i })
    for (var i = 0; i < kids.length; ++i) {
        var found = pressTaker(kids[i].k, at)
        if (found)
            return found
    }
    return inside && takesPress(item) ? item : null
}
// The item that a press at (`x`, `y`) of `item` reaches first (see pressTaker).
function takerAt(item, x, y) {
    var root = item
    while (root.parent)
        root = root.parent
    return pressTaker(root, item.mapToItem(null, x, y))
}
// The items from the window's root down to `item`, as a path of their names, for a message.
function pathOf(item) {
    var names = []
    for (var i = item; i; i = i.parent)
        names.unshift(String(i).replace(/\(0x[0-9a-f]+\)/, "").replace(/_QMLTYPE_[0-9]+/, ""))
    var said = textIn(item, 4)
    return names.slice(-4).join(" > ") + (said !== "" ? " (\"" + said + "\")" : "")
}
// The first text shown in `item` or its children down to `depth` levels, so that a pop-up in the
// way can be told from another; "" when none.
function textIn(item, depth) {
    if (!item || item.visible === false)
        return ""
    if (typeof item.text === "string" && item.text !== "")
        return item.text.slice(0, 80)
    var kids = depth > 0 && item.children ? item.children : []
    for (var k = 0; k < kids.length; ++k) {
        var t = textIn(kids[k], depth - 1)
        if (t !== "")
            return t
    }
    return ""
}
// What lies over (`x`, `y`) of `item` and would take a press there first (a pop-up, a tooltip,
// another control), or null when a press there reaches `item`.
function coverOf(item, x, y) {
    var taker = takerAt(item, x, y)
    for (var i = taker; i; i = i.parent)
        if (i === item)
            return null
    // A press taken by an item the target lies in (a list's own mouse area) reaches it too.
    for (var j = item; j && taker; j = j.parent)
        if (j === taker)
            return null
    // A target that takes no press itself (a cell, a header, a text) is pressed through what its
    // list or table takes presses with: a row's mouse area over its cells, the table's own.
    if (taker && pressTaker(item, item.mapToItem(null, x, y)) === null)
        for (var view = item; view; view = view.parent)
            if (typeof view.itemAtIndex === "function") {
                for (var k = taker; k; k = k.parent)
                    if (k === view)
                        return null
                break
            }
    return taker
}

// Why `item` cannot be clicked now, or "" when it can: it or an item above it hidden, it disabled
// or without size, or a layout of it or above it still to be done.
function unclickable(tc, item) {
    if (!item)
        return "nothing there"
    for (var i = item; i; i = i.parent)
        if (!i.visible)
            return String(item) + " is hidden"
    if (!item.enabled || !(item.width > 0 && item.height > 0))
        return String(item) + (item.enabled ? " has no size" : " is disabled")
    for (var j = item; j; j = j.parent)
        if (typeof j.mapToItem === "function" && tc.isPolishScheduled(j))
            return String(item) + " is not laid out"
    return ""
}
// Why a press at (`x`, `y`) of `item` (its middle where not given) would not reach it now, or ""
// when it would: it cannot be clicked, or something lies over the point (see coverOf).
function unpressable(tc, item, x, y) {
    var why = unclickable(tc, item)
    if (why !== "")
        return why
    var cover = coverOf(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y)
    return cover === null ? "" : "a press on " + pathOf(item) + " would reach " + pathOf(cover)
}
// The item `find()` gives once a press at (`x`, `y`) of it would reach it (see unpressable). It
// is found anew each time: a refresh may make a row or a menu entry anew meanwhile, and a press
// must reach the one shown. Fails with the reason, naming the target as `what`, when that does
// not come within 5 s.
function pressable(tc, find, x, y, what) {
    var item = null, why = ""
    for (var started = Date.now(); (why = unpressable(tc, item = find(), x, y)) !== ""; tc.wait(20))
        if (Date.now() - started > 5000)
            tc.fail((what ? what + ": " : "") + why)
    return item
}

// Clicks `item` through the window once a press there reaches it (at `x`, `y` when given, else in
// its middle), as a user does.
function click(tc, item, x, y) {
    pressable(tc, function () { return item }, x, y)
    if (x === undefined)
        tc.mouseClick(item)
    else
        tc.mouseClick(item, x, y)
}

// Clicks `item` with Ctrl held, as a user adds a row to those chosen.
function ctrlClick(tc, item, x, y) {
    pressable(tc, function () { return item }, x, y)
    tc.keyPress(Qt.Key_Control)
    tc.mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y, Qt.LeftButton,
                  Qt.ControlModifier)
    tc.keyRelease(Qt.Key_Control)
}

// Clicks row `row` of a table view near its left edge, once the row is laid out and a press there
// reaches it.
function clickRow(tc, table, row) {
    var item = pressable(tc, function () { return rowAt(table, row) }, 10, undefined, "row " + row)
    tc.mouseClick(item, 10, item.height / 2)
}
// The item of row `row` of a table view, brought into view; null while the table makes it.
function rowAt(table, row) {
    var item = table.__listView.itemAtIndex(row)
    if (item === null && row < table.rowCount)
        table.__listView.positionViewAtIndex(row, 2 /* ListView.Contain */)
    return item
}

// Opens the row menu of row `row` with a right click `x` pixels into the row (a third of the
// table's width when not given), the pointer brought there first as a user's is, and returns the
// texts of its entries.
function openRowMenu(tc, table, row, x) {
    var item = null
    table.__listView.positionViewAtIndex(row, 2 /* ListView.Contain */)
    tc.tryVerify(function () { item = table.__listView.itemAtIndex(row); return item !== null && item.height > 0 }, 5000,
                 "row " + row + " is laid out")
    waitLaidOut(tc, item)
    var at = x === undefined ? Math.min(item.width, table.width) / 3 : x
    tc.mouseMove(item, at, item.height / 2)
    tc.mouseClick(item, at, item.height / 2, Qt.RightButton)
    tc.tryCompare(table.contextMenu, "opened", true)
    tc.waitForRendering(table.contextMenu.contentItem)
    var texts = []
    for (var i = 0; i < table.contextMenu.listModel.count; ++i)
        texts.push(table.contextMenu.listModel.get(i).text)
    return texts
}

// The middle of entry `text` of an open row menu (or its submenu), in the menu's content.
function rowMenuEntry(tc, menu, text) {
    var at = -1
    for (var i = 0; i < menu.listModel.count; ++i)
        if (menu.listModel.get(i).text === text)
            at = i
    tc.verify(at !== -1, "no entry " + text)
    var line = (menu.height - 2 * menu.padding) / menu.listModel.count
    return { x: menu.width / 2, y: (at + 0.5) * line }
}

// Chooses `entry` of the table's open row menu. With `subEntry`, the pointer rests on `entry`
// (or clicks it, with `byClick`), the submenu opens, and `subEntry` there is clicked.
function chooseInRowMenu(tc, table, entry, subEntry, byClick) {
    var menu = table.contextMenu
    var at = rowMenuEntry(tc, menu, entry)
    if (subEntry === undefined) {
        tc.mouseMove(menu.contentItem, at.x, at.y)
        tc.mouseClick(menu.contentItem, at.x, at.y)
        return
    }
    if (byClick)
        tc.mouseClick(menu.contentItem, at.x, at.y)
    else
        tc.mouseMove(menu.contentItem, at.x, at.y)
    tc.tryCompare(table.contextSubmenu, "opened", true)
    tc.waitForRendering(table.contextSubmenu.contentItem)
    var sub = rowMenuEntry(tc, table.contextSubmenu, subEntry)
    tc.mouseMove(table.contextSubmenu.contentItem, sub.x, sub.y)
    tc.mouseClick(table.contextSubmenu.contentItem, sub.x, sub.y)
}

// The row of a list view that `item` lies in (the item itself when it lies in none).
function listRowOf(item) {
    for (var i = item; i && i.parent && i.parent.parent; i = i.parent)
        if (typeof i.parent.parent.itemAtIndex === "function" && i.parent === i.parent.parent.contentItem)
            return i
    return item
}

// The entry of a combo box's open list that shows `text`, or null while it shows none.
function entryOf(box, text) {
    return find(box.popup.contentItem, function (i) { return i.text === text && i.width > 0 })
}

// Opens a combo box's list with the mouse and clicks the entry that shows `text`. In a box with
// a filter field, an entry the list does not show yet is typed as a filter first, as a user does
// in a long list; a filter that leaves one entry chooses it by itself.
function pick(tc, box, text) {
    var field = box.field !== undefined ? box.field : null
    click(tc, field || box)
    tc.tryCompare(box.popup, "opened", true)
    var entry = null
    if (field) {
        // Laid out, the list has made the rows it shows: an entry it does not show then lies
        // beyond its end.
        waitLaidOut(tc, box.popup.contentItem)
        entry = entryOf(box, text)
    }
    if (entry === null && field) {
        tc.keyClick(Qt.Key_A, Qt.ControlModifier)
        typeText(tc, text)
    }
    tc.tryVerify(function () { return (entry = entryOf(box, text)) !== null || (field && field.text === text) }, 5000,
                 "no entry " + text + " in " + JSON.stringify(box.model))
    // The press goes to the entry's row, whose mouse area lies over its text.
    if (entry !== null)
        click(tc, listRowOf(entry))
    if (field)
        tc.tryCompare(field, "text", text)
    else
        tc.tryCompare(box, "displayText", text)
    if (box.popup.opened)
        box.popup.close()
    tc.tryCompare(box.popup, "opened", false)
}

// Types `text` key by key into the item that has the focus.
function typeText(tc, text) {
    for (var i = 0; i < text.length; ++i)
        tc.keyClick(text.charAt(i))
}

// The editable text item of a control: the item itself, or its field, text area or input.
function input(tc, control) {
    for (var c = control, depth = 0; c && depth < 5; ++depth) {
        if (c.cursorPosition !== undefined)
            return c
        c = c.textField || (c.customTextArea && c.customTextArea.textArea) || c.field || c.input
    }
    tc.verify(false, "no text input in " + control)
}

// Clicks into a text field (or a control's text input), clears it with Ctrl+A and Delete and
// types the text key by key; what the field keeps of it is the caller's to check.
function retype(tc, field, text) {
    var t = input(tc, field)
    click(tc, t)
    tc.tryVerify(function () { return t.activeFocus }, 5000, "focus in " + field)
    tc.keyClick(Qt.Key_A, Qt.ControlModifier)
    tc.keyClick(Qt.Key_Delete)
    typeText(tc, text)
}

// As retype, for a field that takes every key: it then shows what was typed.
function typeInto(tc, field, text) {
    retype(tc, field, text)
    tc.compare(field.text, text)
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

// The first row of `table` whose `column` holds `value` (compared as texts), or -1.
function rowOf(table, column, value) {
    for (var r = 0; r < table.rowCount; ++r)
        if (String(table.modelApi.get(r, column)) === String(value))
            return r
    return -1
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

// Opens a group button's popup and clicks its entry `text`, as a user does.
function chooseInGroup(tc, button, text) {
    click(tc, button)
    tc.tryCompare(button.popup, "opened", true)
    var row = groupEntries(button).filter(function (r) { return r.action[0] === text })[0]
    tc.verify(row !== undefined, text + " under " + button.state)
    click(tc, row)
}

// What the page tour measures on the shown items inside `item`, one line each ("kind: path:
// detail"): text cut without an ellipsis, content wider than its view, texts drawn over each
// other or over a picture, sizes in raw units, section buttons outside the main menu's rail,
// pages off their stack's frame, forms out of the common layout, text and icons too faint on
// what lies under them, icons too small to hit. Empty when the item looks as it should.
function layoutFaults(item) {
    var at = item.mapToItem(null, 0, 0)
    return Measures.measure(item, { x: at.x, y: at.y, width: item.width, height: item.height }).map(function (f) {
        return f.kind + ": " + f.path + ": " + f.detail
    })
}

// The "frame: " and "form: " lines of layoutFaults alone: these two walk only the page stacks,
// where the others measure every item shown, which a test of the frame need not pay for. Given
// the name the tour gives the shot of the page (as "page-" and its registry key), what the tour
// excuses on that shot is left out.
function frameFaults(item, shot) {
    var out = []
    var say = function (kind) {
        return function (it, detail) {
            var path = Measures.pathOf(it, item)
            if (shot !== undefined && Allowed.excuse(shot, { kind: kind, path: path, detail: detail }) !== "")
                return
            var line = kind + ": " + path + ": " + detail
            if (out.indexOf(line) === -1)
                out.push(line)
        }
    }
    Measures.frameFaults(item, say("frame"))
    Measures.formFaults(item, say("form"))
    return out
}
