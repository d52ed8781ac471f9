import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."
import KSServ 1.0
import "qrc:/qml/RulesPage"
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/modelsView"
import "../UserActions.js" as User

// A rule's extra schedules and bandwidth windows, and the policy's extra schedules, against the
// catalogue and the substitute server, with a client of this run's own (named with the process id);
// and the editors that close on arguments they do not know.
RuleHarness {
    id: harness

    RuleCase {
        id: tc
        name: "RuleSchedulesAndBandwidth"

        function test_extraSchedules() {
            server()
            var rule = plainRule("extra schedules")
            var editor = createTemporaryObject(extraComp, harness)
            editor.set(["add", rule])
            editor.cron.setMinutes(5); editor.cron.setHours(22)
            shot(editor, "rule-extra-schedule")
            verify(editor.save())
            editor = createTemporaryObject(extraComp, harness)
            editor.set(["add", rule])
            editor.cron.setMinutes(999); editor.cron.setHours(999); editor.cron.setDayOfMonth(999)
            verify(editor.save())
            var rows = "SELECT id FROM global_schedule_multiple_extensions WHERE rule_id = " + rule
            compare(count(rows), 2)
            compare(count(rows + " AND min = 999 AND hour = 999 AND dom = 999 AND mon = 999 AND dow = 999"), 1)

            var list = createTemporaryObject(extraListComp, harness)
            list.set([[["rule_id", rule]], "r"])
            tryCompare(list.table, "rowCount", 2, 10000)
            var first = Number(scalar("SELECT min(id) FROM global_schedule_multiple_extensions WHERE rule_id = " + rule))
            editor = createTemporaryObject(extraComp, harness)
            editor.set(["edit", first])
            compare(editor.cron.minutes(), "5")
            editor.cron.setHours(23)
            verify(editor.save())
            compare(Number(scalar("SELECT hour FROM global_schedule_multiple_extensions WHERE id = " + first)), 23)

            list.table.selection.selectAll()
            list.remove()
            list.table.customTableDialog.acceptAction()
            compare(count(rows), 0)
        }

        function test_bandwidthWindows() {
            server()
            var rule = plainRule("bandwidth")
            var editor = createTemporaryObject(bwComp, harness)
            editor.set(["add", rule])
            // The title says what is added; the form names whose window it is.
            var heading = User.find(editor, function (i) { return i.objectName === "bandwidthForm" }).children[0]
            tryVerify(function () { return heading.visible && heading.height > 0 })
            compare(heading.text, "Rule: " + harness.tag + " bandwidth")
            editor.backupField.setValue(40)
            editor.restoreField.setValue(0)
            editor.startCalendar.setTime("22:00:00"); editor.startText = editor.startCalendar.getTime()
            editor.endCalendar.setTime("06:00:00"); editor.endText = editor.endCalendar.getTime()
            shot(editor, "rule-bandwidth")
            verify(editor.save())
            var row = "SELECT id FROM rule_bandwidth WHERE rule = " + rule
            compare(count(row + " AND backup_bandwidth = 40 AND restore_bandwidth = 0 AND window_start = '22:00' AND window_end = '06:00'"), 1)
            var id = Number(scalar("SELECT max(id) FROM rule_bandwidth WHERE rule = " + rule))

            var list = createTemporaryObject(bwListComp, harness)
            list.set([["rule", rule]])
            tryCompare(list.table, "rowCount", 1, 10000)

            editor = createTemporaryObject(bwComp, harness)
            editor.set(["edit", id])
            compare(editor.backupField.getValue(), 40)
            compare(editor.startText.substring(0, 5), "22:00")
            editor.restoreField.setValue(15)
            verify(editor.save())
            compare(count(row + " AND restore_bandwidth = 15 AND window_start = '22:00'"), 1)

            list.table.selection.select(0, 0)
            list.remove()
            list.table.customTableDialog.acceptAction()
            compare(count(row), 0)
        }

        // In Russian the rule's bandwidth and the client's are one term, in the lists' titles and
        // in the titles their openers give.
        function test_bandwidthIsOneTerm() {
            try {
                verify(Translations.use("ru"))
                var rule = createTemporaryObject(bwListComp, harness)
                var client = createTemporaryObject(clientBwListComp, harness)
                var term = function (text) { return text.split(" ").slice(0, 2).join(" ") }
                compare(term(rule.title), term(client.title))
                compare(term(qsTranslate("RulesTableView", "Bandwidth of rule: %1")),
                        term(qsTranslate("ObjectProperties", "Bandwidth of client: %1")))
                compare(term(qsTranslate("RulesTableView", "Bandwidth")), term(qsTranslate("ButtonPresets", "Bandwidth")))
            } finally {
                Translations.use("")
            }
        }

        // The extra schedule editors and lists of a rule and of a policy read "*" in words. The user
        // types a minute, clears the hour and applies; the row keeps numbers with 999 for "*", and
        // the list shows it in words again. Opened in Russian, the words are Russian.
        function test_extraScheduleInWords_data() {
            return [
                { tag: "rule", editor: extraComp, list: extraListComp, rows: "global_schedule_multiple_extensions",
                  owner: "rule_id" },
                { tag: "policy", editor: policyExtraComp, list: policyExtraListComp,
                  rows: "backup_strategies_multiple_schedule", owner: "strategy_id" },
            ]
        }
        function findAll(item, test, out) {
            out = out || []
            if (test(item))
                out.push(item)
            for (var i = 0; item.children && i < item.children.length; ++i)
                findAll(item.children[i], test, out)
            return out
        }
        function shownCells(view, texts) {
            return texts.filter(function (t) {
                return findAll(view, function (o) { return o.textAlias !== undefined && o.textAlias.text === t }).length > 0
            })
        }
        function retype(field, text) {
            User.retype(tc, field.input.field, text)
            keyClick(Qt.Key_Tab)
            tryVerify(function () { return !field.input.field.activeFocus })
        }
        function test_extraScheduleInWords(d) {
            server()
            var owner = d.tag === "rule" ? plainRule("in words")
                      : Number(sql("INSERT INTO backup_strategies (name) VALUES ('" + harness.tag
                                   + " in words') RETURNING strategy_id").get("strategy_id"))
            var rows = "SELECT id FROM " + d.rows + " WHERE " + d.owner + " = " + owner
            compare(count(rows), 0)
            // The Apply button sits above the page, in the stack's title bar.
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var editor = createTemporaryObject(d.editor, harness, { y: bar, height: harness.height - bar })
            var closed = createTemporaryObject(spyComp, harness, { target: editor, signalName: "closed" })
            editor.set(["add", owner])
            waitForRendering(editor)
            compare(editor.cron.monthBox.field.text, "Every month")
            compare(editor.cron.dayOfWeekBox.field.text, "Any day of the week")
            retype(editor.cron.minuteField, "15")
            retype(editor.cron.hourField, "")
            verify(editor.cron.hourField.anyLabel.visible)
            compare(editor.cron.hourField.anyLabel.text, "Every hour")
            compare(editor.cron.template.words, "every month on day 1 every hour at minute 15")
            mouseClick(editor.applyButton)
            tryCompare(closed, "count", 1)
            compare(count(rows + " AND min = 15 AND hour = 999 AND dom = 1 AND mon = 999 AND dow = 999"), 1)

            var list = createTemporaryObject(d.list, harness)
            list.set([[[d.owner, owner]], "words"])
            tryCompare(list.table, "rowCount", 1, 10000)
            var words = ["15", "Every hour", "Every month", "Any day of the week"]
            tryVerify(function () { return shownCells(list.table, words).length === words.length }, 5000,
                      "shown: " + shownCells(list.table, words))
            // The lists share one model: only the one on screen loads.
            list.visible = false

            try {
                verify(Translations.use("ru"))
                var ru = createTemporaryObject(d.editor, harness)
                ru.set(["edit", Number(scalar("SELECT max(id) FROM (" + rows + ") q"))])
                compare(ru.cron.hourField.anyLabel.text, "Каждый час")
                compare(ru.cron.monthBox.field.text, "Каждый месяц")
                compare(ru.cron.dayOfWeekBox.field.text, "Любой день недели")
                compare(ru.cron.template.words, "каждый месяц 1-го числа каждый час в 15 мин")
                var ruList = createTemporaryObject(d.list, harness)
                ruList.set([[[d.owner, owner]], "words"])
                tryCompare(ruList.table, "rowCount", 1, 10000)
                var ruWords = ["Каждый час", "Каждый месяц"]
                // A policy's backup type by its name, in the editor's box and the list, not as stored.
                if (d.tag === "policy") {
                    var stored = String(scalar("SELECT backup_type FROM backup_types WHERE id = (SELECT backup_type FROM "
                                               + d.rows + " WHERE " + d.owner + " = " + owner + ")"))
                    var name = { full: "Полная", incremental: "Инкрементная", differential: "Дифференциальная" }[stored]
                    compare(ru.backupTypeBox.field.text, name)
                    compare(ru.backupTypeBox.currentText, stored)
                    ruWords.push(name)
                }
                tryVerify(function () { return shownCells(ruList.table, ruWords).length === ruWords.length }, 5000,
                          "shown: " + shownCells(ruList.table, ruWords))
            } finally {
                Translations.use("")
            }
        }

        // In Russian a bandwidth window's labels read whole on one line beside their fields, as
        // on the other editors: the form is as wide as theirs.
        function test_russianBandwidthLabelsOnOneLine() {
            verify(Translations.use("ru"))
            try {
                var editor = createTemporaryObject(bwComp, harness)
                editor.set(["add", 0])
                var fields = [editor.backupField, editor.restoreField]
                fields.forEach(function (f) {
                    var text = User.find(f.itemLabel, function (i) { return i.lineCount !== undefined && i.text === f.itemLabel.shownText })
                    tryVerify(function () { return text.width > 0 })
                    waitForRendering(editor)
                    compare(text.lineCount, 1, f.label)
                    verify(!text.truncated, f.label)
                })
            } finally {
                Translations.use("")
            }
        }

        function test_unknownArgumentsClose() {
            var pages = [propsComp, extraComp, bwComp, policyExtraComp, extraListComp]
            for (var i = 0; i < pages.length; ++i) {
                var p = createTemporaryObject(pages[i], harness)
                var spy = createTemporaryObject(spyComp, harness, { target: p, signalName: "closed" })
                p.set(["view"])
                compare(spy.count, 1, "page " + i)
            }
        }
    }
}
