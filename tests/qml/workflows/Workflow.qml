import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml"
import "../UserActions.js" as User

// What the workflow tests share: a page stack as the main window has one, the controls of the
// page on top found by object name or shown text, the user's actions on them (click, type,
// choose, Apply), the notifications they raised, and snapshots of catalogue tables to compare
// before and after a task. `tc` is the TestCase whose mouse and key events are used.
Item {
    id: root
    anchors.fill: parent

    property var tc: null
    property var stack: null
    property var warnings: []
    property var errors: []

    Connections {
        target: Notifier
        function onHasWarning(msg) { root.warnings = root.warnings.concat([String(msg)]) }
        function onHasError(msg, details) { root.errors = root.errors.concat([String(msg) + " | " + String(details)]) }
        function onHasAssert(msg, details) { root.errors = root.errors.concat(["assert: " + String(msg) + " | " + String(details)]) }
    }

    // ------------------------------------------------------------------ pages
    // The page addresses the table pages open their property pages with, as the shell has them.
    PageSources { id: pageSources }
    // An empty first page, as a section's own page is below what the user opened from it.
    property Component base: Item {}
    property Item basePage: null
    // Opens `url` on a fresh stack above an empty first page, with `args` as the shell gives them.
    function open(url, args, title) {
        close()
        var c = Qt.createComponent("qrc:/qml/CustomStackView.qml")
        tc.verify(c.status === Component.Ready, c.errorString())
        stack = c.createObject(root, { width: root.width, height: root.height })
        tc.verify(stack !== null)
        basePage = stack.push(base)
        var page = Qt.createComponent(url)
        tc.verify(page.status === Component.Ready, page.errorString())
        stack.push(page, title === undefined ? "" : title, args === undefined ? [] : args)
        return settled()
    }
    // The page on top, once it is shown and laid out, and no press on it still waits for its
    // table's rows (a toolbar acts once a refreshed table holds its own rows).
    function settled() {
        tc.tryVerify(function () {
            var page = stack.topPage
            return page !== null && page.visible && page.width > 0
                   && !User.find(page, function (i) { return i.__waitingForRows !== undefined && i.__waitingForRows.length > 0 })
        }, 15000, "the page on top settles")
        tc.waitForRendering(stack.topPage)
        return stack.topPage
    }
    function top() { return stack.topPage }
    function close() {
        if (stack)
            stack.destroy()
        stack = null
        warnings = []
        errors = []
    }
    // Ends a test: no QML runtime error may have been logged while it ran.
    function finish() {
        var logged = Catalogue.takeQmlErrors()
        close()
        tc.compare(logged, [], "QML runtime errors")
    }

    // ------------------------------------------------------------------ finding controls
    // A control matches by object name, button preset, button text or field label; plain texts
    // (the labels' own) never do.
    function matches(item, key) {
        if (item.objectName === key)
            return true
        var props = ["state", "buttonText", "label"]
        for (var i = 0; i < props.length; ++i) {
            var v = item[props[i]]
            if (v !== undefined && v !== null && typeof v !== "object" && String(v) === key)
                return true
        }
        return false
    }
    function shown(item) {
        for (var i = item; i; i = i.parent)
            if (!i.visible)
                return false
        return true
    }
    function search(item, key, all) {
        if (!item)
            return
        if (item !== root && shown(item) && matches(item, key))
            all.push(item)
        var kids = item.children
        for (var i = 0; kids && i < kids.length; ++i)
            search(kids[i], key, all)
    }
    // The visible control of the page on top (or of `within`) named `key`; fails without one.
    function find(key, within) {
        var found = null
        tc.tryVerify(function () {
            var all = []
            search(within ? within : top(), key, all)
            found = all.length > 0 ? all[0] : null
            return found !== null
        }, 5000, "a control " + key)
        return found
    }
    // The editable text item of a field, text area, spin or combo box.
    function input(control) { return User.input(tc, control) }

    // ------------------------------------------------------------------ actions
    // Turns the mouse wheel over the page until `item` lies inside every view that clips it, as
    // a user scrolls to a field.
    function reveal(item) {
        var clips = [root]
        for (var p = item.parent; p; p = p.parent)
            if (p.clip && p.height > 0)
                clips.push(p)
        for (var i = 0; i < 100; ++i) {
            // Laid out first: a group shown a moment ago moves what lies below it; after a turn
            // of the wheel the view moves on the next frames.
            if (i === 0)
                User.waitLaidOut(tc, item)
            else
                tc.waitForRendering(item)
            var top_ = -1e9, bottom = 1e9
            clips.forEach(function (c) {
                var box = c.mapToItem(root, 0, 0)
                top_ = Math.max(top_, box.y)
                bottom = Math.min(bottom, box.y + c.height)
            })
            var at = item.mapToItem(root, 0, 0)
            if (at.y >= top_ && at.y + item.height <= bottom)
                break
            // Over the left margin of the innermost view: a wheel over a spin box would change it.
            var left = clips[clips.length > 1 ? 1 : 0].mapToItem(root, 3, 0).x
            tc.mouseWheel(root, left, (top_ + bottom) / 2, 0, at.y < top_ ? 360 : -360)
        }
    }
    function click(control) {
        User.waitClickable(tc, control)
        reveal(control)
        tc.mouseClick(control)
    }
    // Clicks into the field, clears it and types `text` as a keyboard does.
    function fill(control, text) {
        var t = input(control)
        click(t)
        tc.tryVerify(function () { return t.activeFocus }, 2000, "focus in " + control)
        tc.keySequence(StandardKey.SelectAll)
        tc.keyClick(Qt.Key_Delete)
        Catalogue.typeText(t, text)
    }
    // Opens a combo box and clicks the entry `text` (scrolling the list to it).
    function choose(combo, text) {
        click(input(combo))
        var popup = combo.popup
        tc.tryVerify(function () { return popup.opened }, 3000, "the entries of " + combo.label)
        var list = popup.contentItem
        var at = combo.sortedModel.indexOf(text)
        tc.verify(at >= 0, text + " among " + JSON.stringify(combo.sortedModel))
        list.positionViewAtIndex(at, ListView.Contain)
        var entry = null
        tc.tryVerify(function () { entry = list.itemAtIndex(at); return entry !== null && entry.height > 0 }, 3000)
        tc.waitForRendering(list)
        tc.mouseClick(entry)
        tc.tryVerify(function () { return !popup.visible && combo.currentText === text }, 3000, "chosen " + text)
    }
    // Clicks a switch on its knob, where a label's hint button cannot catch the click.
    function toggle(control) {
        User.waitClickable(tc, control)
        reveal(control)
        tc.mouseClick(control, control.indicator.x + control.indicator.width / 2, control.height / 2)
    }
    function apply() { click(find("Apply")) }
    // The row of a table whose column shows `value`, once the table has loaded it.
    function rowOf(table, column, value) {
        var at = -1
        tc.tryVerify(function () {
            if (!table.modelIsLoaded)
                return false
            for (var r = 0; r < table.rowCount; ++r)
                if (String(table.modelApi.get(r, column)) === String(value)) {
                    at = r
                    return true
                }
            return false
        }, 15000, value + " in the table")
        return at
    }
    // Selects the one row whose column shows `value` by clicking it; a click that a refresh of
    // the table undid is repeated, as a user would.
    function selectRow(table, column, value) {
        tc.tryVerify(function () {
            if (table.selectionCount === 1 && String(table.getCurrent(column)) === String(value))
                return true
            var at = rowOf(table, column, value)
            if (table.selectionCount > 0)
                table.selection.clear()
            User.clickRow(tc, table, at)
            return false
        }, 15000, "selected " + value)
    }
    // Applies and waits until the page has closed back to `below`.
    function applyAndClose(below) {
        apply()
        tc.tryVerify(function () { return top() === below }, 10000,
                     "the page closes; warnings " + JSON.stringify(warnings) + ", errors " + JSON.stringify(errors))
    }

    // ------------------------------------------------------------------ the catalogue
    function one(sql) {
        var r = Catalogue.sql(sql)
        tc.verify(r.length === 1 && String(r[0]).indexOf("<failed") !== 0, sql + " -> " + JSON.stringify(r))
        return r[0]
    }
    function run(sql) { tc.compare(Catalogue.run(sql), "", sql) }
    // Each table's rows as texts, keyed by table, without the time the server stamps on hosts it
    // keeps on line while a test runs.
    function snapshot(tables) {
        var s = {}
        for (var i = 0; i < tables.length; ++i) {
            var r = Catalogue.sql("SELECT (to_jsonb(t) - 'last_online')::text AS r FROM " + tables[i] + " t ORDER BY r")
            tc.verify(r.length === 0 || String(r[0]).indexOf("<failed") !== 0, tables[i] + ": " + r[0])
            s[tables[i]] = r
        }
        return s
    }
    // What changed between two snapshots: {table: {added: [...], removed: [...]}} for the tables
    // whose rows differ.
    function diff(before, after) {
        var out = {}
        for (var t in before) {
            var added = after[t].filter(function (r) { return before[t].indexOf(r) === -1 })
            var removed = before[t].filter(function (r) { return after[t].indexOf(r) === -1 })
            if (added.length > 0 || removed.length > 0)
                out[t] = { added: added, removed: removed }
        }
        return out
    }
    // The tables that changed.
    function changedTables(before, after) { return Object.keys(diff(before, after)).sort() }
}
