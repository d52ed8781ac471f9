import QtQuick 2.15
import QtQuick.Window 2.15
import KSDb 1.0
import "qrc:/qml/AdminingPage/GlobalSettingsLogic.js" as GC
import "../UserActions.js" as User

// The global configuration page: its values in the exchange's order, its fields, and what it
// sends and refuses.
Item {
    id: top
    width: 1200
    height: 800

    SettingsCase {
        id: tc
        name: "GlobalConfiguration"

        function test_globalValuesInExchangeOrder() {
            server()
            var names = KSDb.exec(KSDb.GetGCParamsNames, [])
            compare(names.length, 67)
            for (var i = 0; i < 67; ++i)
                compare(GC.params[i].name, names[i], "position " + i)
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            verify(p.loaded)
            p.state = "Edit"
            verify(p.apply())
            compare(sent.length, 1)
            compare(sent[0][0], KSDb.UpdateGlobalConf)
            var values = sent[0][1]
            compare(values.length, 67)
            // Untouched values go back as they were read, even where the field shows them rounded.
            for (var k = 0; k < 67; ++k)
                compare(values[k], k === 0 || k === 66 || k === 25 ? "" : String(stored[k]), names[k])
        }
        // Every labelled field of the page starts and ends at the same column, the folder field
        // with its button too.
        function labelledFields(item, found) {
            if (!item.visible)
                return found
            if (item.shownLabelWidth !== undefined && item.label !== "" && item.width > 0)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                labelledFields(item.children[i], found)
            return found
        }
        function test_globalFieldsShareColumns() {
            server()
            var p = open(pageSources.globalSettings, [])
            verify(p.loaded)
            waitForRendering(p)
            var fields = labelledFields(p, [])
            verify(fields.length > 10)
            var start = function (f) { return Math.round(f.mapToItem(p, f.shownLabelWidth, 0).x) }
            var end = function (f) { return Math.round(f.mapToItem(p, f.width, 0).x) }
            for (var i = 1; i < fields.length; ++i) {
                verify(Math.abs(start(fields[i]) - start(fields[0])) <= 1, fields[i].label + " starts at " + start(fields[i]) + ", not " + start(fields[0]))
                verify(Math.abs(end(fields[i]) - end(fields[0])) <= 1, fields[i].label + " ends at " + end(fields[i]) + ", not " + end(fields[0]))
            }
        }
        // A switch whose Russian label wraps to two lines (in a narrow window) takes both lines'
        // room in its group, as the other fields do, instead of running over the row under it.
        function test_globalTwoLineSwitchesKeepTheirRoom() {
            server()
            verify(Translations.use("ru"))
            try {
                var p = open(pageSources.globalSettings, [])
                verify(p.loaded)
                p.width = 560
                waitForRendering(p)
                var switches = User.findAll(p, function (o) { return o.checkable === true && o.knobX !== undefined && o.visible && o.width > 0 })
                var wrapped = switches.filter(function (s) {
                    return User.find(s.contentItem, function (o) { return o.lineCount > 1 && o.visible }) !== null
                })
                verify(wrapped.length > 0, "no switch label wraps at this width")
                wrapped.forEach(function (s) {
                    // The one-line row and the second line.
                    var lines = s.contentItem.rowHeight
                    verify(lines > GuiConfig.style.itemHeight, s.label)
                    verify(s.height >= lines - 0.5 && s.parent.height >= lines - 0.5,
                           s.label + ": " + s.height + " px high in a row of " + s.parent.height + " for its " + lines + " px of lines")
                })
            } finally {
                Translations.use("")
            }
        }
        // A folder field whose Russian label wraps to two lines (in a narrow window) keeps its "..."
        // inside the field.
        function test_globalFolderButtonInsideItsField() {
            server()
            verify(Translations.use("ru"))
            try {
                var p = open(pageSources.globalSettings, [])
                verify(p.loaded)
                p.width = 560
                waitForRendering(p)
                var buttons = labelledFields(p, []).filter(function (f) {
                    for (var i = 0; i < f.children.length; ++i)
                        if (f.children[i].buttonText === "...")
                            return true
                    return false
                })
                verify(buttons.length > 0)
                var wrapped = 0
                buttons.forEach(function (f) {
                    var b = null
                    for (var i = 0; i < f.children.length; ++i)
                        if (f.children[i].buttonText === "...")
                            b = f.children[i]
                    if (f.height > f.textField.height + GuiConfig.style.itemSpacing)
                        ++wrapped
                    var top = b.mapToItem(f.textField, 0, 0).y
                    verify(top >= 0 && top + b.height <= f.textField.height, f.label + ": the button spans " + top + " to "
                           + (top + b.height) + " beside a field of " + f.textField.height)
                })
                verify(wrapped > 0, "no folder label wraps at this width")
            } finally {
                Translations.use("")
            }
        }
        // Each refused value on one page, read again between them: the page marks that value
        // alone, warns once and sends nothing.
        function test_globalRefusedValueSendsNothing() {
            server()
            var rows = [
                { tag: "spin above its range", index: 4, value: "1000000" },
                { tag: "spin not a number", index: 60, value: "4x" },
                { tag: "malformed time", index: 15, value: "25:00" }
            ]
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            rows.forEach(function (d) {
                p.load()
                shown.warnings = []
                p.state = "Edit"
                p.setValue(d.index, d.value)
                verify(!p.apply(), d.tag)
                compare(sent.filter(function (s) { return s[0] === KSDb.UpdateGlobalConf }).length, 0, d.tag)
                compare(p.refused, [d.index], d.tag)
                tryVerify(function () { return shown.warnings.length === 1 }, 5000, d.tag)
            })
        }
        function test_globalPasswordMismatchSendsNothing() {
            server()
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            p.state = "Edit"
            p.password = "one"
            p.passwordCheck = "two"
            verify(!p.apply())
            compare(sent.filter(function (s) { return s[0] === KSDb.UpdateGlobalConf }).length, 0)
            tryVerify(function () { return shown.warnings.length === 1 }, 5000)
            compare(shown.warnings[0][0], "Kestrova key password mismatch")
        }
        function test_gigabyteField() {
            compare(GC.shown(17, "1073741824"), 1)
            compare(GC.shown(17, "1073741825"), 1)
            compare(GC.stored(17, 1), "1073741824")
            compare(GC.stored(11, 5), "5242880")
            compare(GC.shown(11, "5242881"), 5)
            var v = GC.params.map(function (q, i) { return i === 17 ? "1" : i === 15 || i === 16 ? "01:00:00" : undefined })
            for (var i = 0; i < 67; ++i)
                if (v[i] === undefined)
                    v[i] = GC.params[i].kind === "spin" ? GC.params[i].init : GC.params[i].kind === "list" ? "x" : false
            compare(GC.assemble(v).values[17], "1073741824")
        }
        // With no service window or emergency folder stored, their fields say so, and Apply sends
        // them back empty (the words are never sent as a value).
        function test_globalUnsetFieldsSayNotSet() {
            server()
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var names = GC.params.map(function (q) { return q.name })
            var unset = [names.indexOf("service_window_start"), names.indexOf("service_window_end"),
                         names.indexOf("emergency_storage_local_catalog")]
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            var read = p.commands.exec
            p.commands.exec = function (command, a) {
                if (command !== KSDb.GetGlobalConf)
                    return read(command, a)
                var v = Array.prototype.slice.call(stored)
                unset.forEach(function (i) { v[i] = "" })
                return v
            }
            p.load()
            verify(p.loaded)
            p.state = "Edit"
            waitForRendering(p)
            unset.forEach(function (i) {
                var f = User.find(p, function (item) {
                    return item.label === qsTranslate("GlobalSettingsLogic", GC.params[i].label) && item.placeholdertext !== undefined
                })
                verify(f !== null, GC.params[i].name)
                compare(f.text, "")
                compare(f.placeholdertext, "Not set")
            })
            var apply = User.find(p, function (item) { return String(item).indexOf("ApplyButton") === 0 })
            verify(apply !== null && apply.visible)
            waitForRendering(apply)
            sent = []
            mouseClick(apply)
            var updates = sent.filter(function (c) { return c[0] === KSDb.UpdateGlobalConf })
            compare(updates.length, 1)
            compare(unset.map(function (i) { return updates[0][1][i] }), ["", "", ""])
        }
        // A service window's start is picked on the clock its field's mark opens, which opens on
        // the stored time; Apply sends the pick.
        function test_globalWindowPickedOnTheClock() {
            server()
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            var read = p.commands.exec
            p.commands.exec = function (command, a) {
                if (command !== KSDb.GetGlobalConf)
                    return read(command, a)
                var v = Array.prototype.slice.call(stored)
                v[15] = "07:30:00"
                return v
            }
            p.load()
            p.state = "Edit"
            var f = User.find(p, function (item) {
                return item.calendar !== undefined && item.label === qsTranslate("GlobalSettingsLogic", GC.params[15].label)
            })
            verify(f !== null)
            compare(f.text, "07:30:00")
            // Scrolled to, as the user scrolls.
            var flick = f.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            verify(flick !== null)
            flick.contentY += f.mapToItem(null, 0, 0).y - f.Window.height / 2
            User.click(tc, f.pickerMark)
            tryVerify(function () { return f.calendar.opened })
            compare([f.calendar.timeSetter.hours, f.calendar.timeSetter.minutes], [7, 30])
            User.typeInto(tc, f.calendar.timeField.textField, "08:45")
            User.click(tc, User.find(f.calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !f.calendar.visible })
            compare(f.text, "08:45:00")
            sent = []
            verify(p.apply())
            var updates = sent.filter(function (c) { return c[0] === KSDb.UpdateGlobalConf })
            compare(updates.length, 1)
            compare(updates[0][1][15], "08:45:00")
        }
        // The tape drives' cleaning switch carries its period on its own row, its knob at the
        // form's field column; pressing it and Apply sends the switch, the period untouched.
        function test_globalCleaningSwitchCarriesItsPeriod() {
            server()
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            p.state = "Edit"
            var row = User.find(p, function (item) {
                return item.switchItem !== undefined && item.label === qsTranslate("GlobalSettingsLogic", GC.params[33].label)
            })
            verify(row !== null)
            var period = User.find(row, function (item) { return item.index === 32 && item.q !== undefined })
            verify(period !== null, "the period stands on the switch's row")
            var flick = row.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            flick.contentY += row.mapToItem(null, 0, 0).y - row.Window.height / 2
            User.waitClickable(tc, row.switchItem.indicator)
            var knob = row.switchItem.indicator.mapToItem(p, 0, 0)
            var other = User.find(p, function (item) {
                return [18, 20, 21, 65, 58, 30, 59].indexOf(item.index) >= 0 && item.shownLabelWidth !== undefined && item.width > 0
            }, true)
            verify(other !== null)
            var column = other.mapToItem(p, other.shownLabelWidth, 0).x
            verify(Math.abs(knob.x - column) <= 1, "knob at " + knob.x + ", fields at " + column)
            var middle = function (item) { return item.mapToItem(row, 0, item.height / 2).y }
            verify(Math.abs(middle(period) - middle(row.switchItem.indicator)) <= 2, middle(period) + " beside " + middle(row.switchItem.indicator))
            var was = GC.shown(33, String(stored[33]))
            mouseClick(row.switchItem.indicator)
            compare(row.checked, !was)
            compare(period.enabled, !was)
            sent = []
            verify(p.apply())
            var updates = sent.filter(function (c) { return c[0] === KSDb.UpdateGlobalConf })
            compare(updates.length, 1)
            compare(updates[0][1][33], GC.stored(33, !was))
            compare(updates[0][1][32], String(stored[32]))
        }
        function test_globalStoredForms() {
            compare(GC.stored(28, true), "create new task")
            compare(GC.stored(28, false), "do nothing")
            compare(GC.shown(28, "create new task"), true)
            compare(GC.stored(26, true), "yes")
            compare(GC.stored(38, false), "false")
            compare(GC.stored(62, true), "true")
            compare(GC.stored(15, "07:30"), "07:30:00")
            compare(GC.hint(24), "#frequency_of_digital_signature_key_exchange")
            compare(GC.hint(19), "#suspended_task_resrart_period")
            compare(GC.hint(50), "#filesystems_clean_period")
        }
    }
}
