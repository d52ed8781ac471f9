import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/RulesPage"
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/modelsView"
import "qrc:/qml/RulesPage/RuleLogic.js" as RL
import "../UserActions.js" as User

// The rule editor: its rules as tables, then the page against the catalogue and the substitute
// server, with a client of this run's own (named with the process id).
RuleHarness {
    id: harness

    RuleCase {
        id: tc
        name: "RuleEditor"

        function test_requestSchedule_data() {
            return [
                { tag: "daily", period: "daily", start: "2024-03-15", s: [45, 7, 999, 999, 999] },
                { tag: "weekly: the weekday of the start", period: "weekly", start: "2024-03-15", s: [45, 7, 999, 999, 5] },
                { tag: "weekly on a Sunday", period: "weekly", start: "2024-03-17", s: [45, 7, 999, 999, 0] },
                { tag: "monthly: the day of the start", period: "monthly", start: "2024-03-15", s: [45, 7, 15, 999, 999] },
                { tag: "annually: day and month", period: "annually", start: "2024-03-15", s: [45, 7, 15, 3, 999] },
                { tag: "unknown period", period: "hourly", start: "2024-03-15", s: null },
            ]
        }
        function test_requestSchedule(d) {
            var s = RL.requestSchedule(d.period, "07:45:00", d.start)
            if (d.s === null) {
                compare(s, null)
                return
            }
            compare([s.min, s.hour, s.dom, s.mon, s.dow], d.s)
        }

        function test_periodicLaunch_data() {
            return [
                { tag: "empty is the cron format", text: "", minutes: 0 },
                { tag: "no value", text: null, minutes: 0 },
                { tag: "ninety minutes", text: "01:30:00", minutes: 90 },
                { tag: "zero", text: "00:00:00", minutes: 0 },
                { tag: "over a day", text: "1 day 02:00:00", minutes: 1560 },
                { tag: "days", text: "2 days 00:05:00", minutes: 2885 },
            ]
        }
        function test_periodicLaunch(d) {
            compare(RL.periodicMinutes(d.text), d.minutes)
            compare(RL.periodicLaunchText(d.minutes), d.minutes + " min")
        }

        function test_editorStates_data() {
            return [
                { tag: "add", args: ["add", []], state: "add", pending: true, fixed: false, enable: true },
                { tag: "add without filters", args: ["add"], state: "add", pending: true, fixed: false, enable: true },
                { tag: "clone", args: ["clone", 4], state: "clone", pending: true, fixed: false, enable: true },
                { tag: "client", args: ["client", 9], state: "client", pending: false, fixed: true, enable: true },
                { tag: "edit", args: ["edit", 4, 3], state: "edit", pending: false, fixed: true, enable: false },
                { tag: "nothing", args: [], state: "" },
                { tag: "clone without id", args: ["clone"], state: "" },
                { tag: "unknown", args: ["view", 1], state: "" },
            ]
        }
        function test_editorStates(d) {
            var s = RL.stateOf(d.args)
            compare(s, d.state)
            if (s === "")
                return
            compare(RL.pendingAllowed(s, 2), d.pending)
            compare(RL.pendingAllowed(s, 0), false)
            compare(RL.resourceEditable(s, 1), !d.fixed)
            compare(RL.STATES[s].enableShown, d.enable)
        }

        function test_groupRuleMark() {
            verify(RL.isGroupRuleMember("[Group Rule][nightly] host"))
            verify(!RL.isGroupRuleMember("[Group Rule] nightly"))
            verify(!RL.isGroupRuleMember("nightly"))
        }
        function test_ruleValues_data() {
            return [{ tag: "add" }, { tag: "clone" }, { tag: "edit" }]
        }
        function test_ruleValues(d) {
            var f = form(d.tag)
            var entry = RL.entryOf(f)
            entry.name = "entry name"
            entry.priority = 150
            entry.module_args = "false:###SEPARATOR###:*.bak"
            var v = RL.ruleValues(f, entry)
            compare(v.length, 43)
            compare(v.slice(0, 9), ["entry name", 12, "Default pool", 7, 30, 2, 999, 999, 1])
            compare(v[9].getTime(), f.validityStart.getTime())
            compare(v[10].getTime(), f.validityEnd.getTime())
            compare(v.slice(11, 37), ["30 Days", true, "1 Weeks", "File system", "/now", "full", "None", 1, true,
                                      "Nobody", false, "Default pool", "1 Years", "g0", "c0", "/n.sh", "g1", "c1",
                                      "/e.sh", "g2", "c2", "g3", "c3", "g4", "c4", true])
            compare(v[37], d.tag === "edit" ? 300 : 150)
            compare(v.slice(38, 43), ["0 min", "/r.sh", 1048576, ["false", "*.bak"], ["k1", "k2"]])

            f.enabled = true
            f.move = true
            f.ruleCapacityLimited = false
            f.moduleHasParams = false
            f.cron = { min: 0, hour: 0, dom: 1, mon: 1, dow: 1, periodic: 90 }
            v = RL.ruleValues(f, entry)
            compare([v[3], v[18], v[22], v[38]], [0, 2, "second", "90 min"])
            compare(v.slice(4, 9), [0, 0, 1, 1, 1])
            compare(v[41], [])
        }

        function test_saveWarnings_data() {
            return [
                { tag: "no modules", change: { moduleCount: 0 }, pending: [], w: "no modules" },
                { tag: "no backup types", change: { backupTypeCount: 0 }, pending: [], w: "no backup types" },
                { tag: "no algorithms", change: { cryptoCount: 0 }, pending: [], w: "no algorithms" },
                { tag: "validity reversed", change: { validityStart: new Date(2028, 0, 1) }, pending: [], w: "validity" },
                { tag: "no name, nothing pending", change: { name: "" }, pending: [], w: "empty name" },
                { tag: "no resource, nothing pending", change: { resource: "" }, pending: [], w: "empty resource" },
                { tag: "no name with pending entries", change: { name: "", resource: "" }, pending: [{ name: "x" }], w: "" },
                { tag: "all set", change: {}, pending: [], w: "" },
            ]
        }
        function test_saveWarnings(d) {
            var f = form("add")
            f.moduleCount = 1; f.backupTypeCount = 3; f.cryptoCount = 2
            for (var k in d.change)
                f[k] = d.change[k]
            compare(RL.saveWarning(f, d.pending), d.w)
            compare(RL.entriesWarning([{ name: "a" }, { name: "" }], true), "empty entry name")
            compare(RL.entriesWarning([{ name: "a" }], false), "buffer")
        }

        // The cases that open the page stand in an order that deals them out evenly over the test's
        // parts (CMakeLists.txt), the costliest (clone and edit) alone: reorder them with care.

        // In Russian the combos and the unlimited capacity read translated; what the user picks and
        // applies reaches the rule as the catalogue's stored keys.
        function test_translatedChoicesSaveStoredKeys() {
            server()
            verify(Translations.use("ru"))
            try {
                var e = openEditor(["add", [["client", harness.clientId]]])
                var page = e.page
                waitForRendering(page)
                compare(page.moduleBox.currentText, "File system")
                compare(page.moduleBox.field.text, "Файловая система")
                compare(page.cryptoBox.currentText, "None")
                compare(page.cryptoBox.field.text, "Нет")
                compare([page.backupTypeBox.field.text, page.backupTypeBox.currentText], ["Полная", "full"])
                compare(page.backupTypeBox.model, ["Полная", "Инкрементная", "Дифференциальная"])
                // The catalogue's default leaves rules without a capacity limit.
                compare(page.capacityField.input.text, "Без ограничений")
                // A switch's help reads in the page's language too.
                compare(page.clientDeleteSwitch.promt, "Клиенту разрешено удалять архивы этого правила из репозитория")
                User.typeInto(tc, page.nameField.textField, harness.tag + " translated")
                User.typeInto(tc, page.resourceField.field.textField, "/srv/" + harness.tag + "-ru")
                User.pick(tc, page.backupTypeBox, "Инкрементная")
                compare(page.backupTypeBox.currentText, "incremental")
                User.pick(tc, page.cryptoBox, "Нет")
                compare(page.cryptoBox.currentText, "None")
                // The catalogue's built-in pool and user groups read in Russian among the choices;
                // the rule stores the rows picked. The user scrolls down to them.
                var scrollTo = function (item) {
                    var flick = item.parent
                    while (flick && flick.contentY === undefined)
                        flick = flick.parent
                    flick.contentY = Math.max(0, Math.min(flick.contentY + item.mapToItem(page, 0, 0).y - page.height / 2,
                                                          flick.contentHeight - flick.height))
                }
                scrollTo(page.poolBox)
                User.pick(tc, page.poolBox, "Стандартный пул")
                compare(page.poolBox.currentText, "Default pool")
                var notify = page.notifications.boxes[0]
                scrollTo(notify)
                verify(notify.model.indexOf("Никто") !== -1 && notify.model.indexOf("Nobody") === -1, JSON.stringify(notify.model))
                User.pick(tc, notify, "Администраторы")
                compare(notify.currentText, "Administrators")
                var before = rulesOfClient()
                waitForRendering(page.applyButtonItem)
                mouseClick(page.applyButtonItem)
                tryCompare(e.closed, "count", 1)
                compare(rulesOfClient(), before + 1)
                var id = scalar("SELECT id FROM global_schedule WHERE name = '" + harness.tag + " translated'")
                var v = KSDb.exec(KSDb.GetRule, [id])
                compare([v[14], v[16], v[17]], ["File system", "incremental", "None"])
                compare(String(scalar("SELECT format('%s|%s|%s', resource_type, backup_type, storage_capacity) "
                                      + "FROM global_schedule WHERE id = " + id)), "1|2|0")
                compare(String(scalar("SELECT format('%s|%s', pool_id, notify_normal) FROM global_schedule WHERE id = " + id)),
                        "1|2")

                // Opened again, the stored keys are chosen and shown translated.
                e = openEditor(["edit", Number(id), harness.clientId])
                compare(e.page.moduleBox.field.text, "Файловая система")
                compare(e.page.cryptoBox.field.text, "Нет")
                compare(e.page.backupTypeBox.field.text, "Инкрементная")
                compare(e.page.poolBox.field.text, "Стандартный пул")
            } finally {
                Translations.use("")
            }
        }

        // A long pending list scrolls with the themed bar beside its rows: no row's delete button
        // lies under the bar, and a press on one takes its entry off the list.
        function test_pendingListScrollsBesideItsButtons() {
            server()
            var page = openEditor(["add", [["client", harness.clientId]]]).page
            for (var i = 0; i < 7; ++i) {
                page.nameField.text = harness.tag + " p" + i
                page.resourceField.text = "/p" + i
                verify(page.addPending())
            }
            var list = User.find(page, function (o) { return o.targetRole !== undefined && o.detailCount !== undefined })
            var bar = User.find(list, function (o) { return o.room !== undefined && o.orientation === Qt.Vertical })
            verify(bar, "a themed bar")
            User.waitClickable(tc, bar)
            verify(User.find(bar, function (o) { return o.part === "handle" && o.visible }), "drawn with the theme's handle")
            var deletes = []
            for (var r = 0; r < 5; ++r) {
                var row = list.itemAtIndex(r)
                verify(row, "row " + r + " is laid out")
                var del = User.find(row, function (o) { return o.state === "DeleteButton" })
                verify(del.mapToItem(bar, del.width, 0).x <= 0.5, "row " + r + ": its delete button stands clear of the bar")
                deletes.push(del)
            }
            shot(page, "rule-editor-pending-scrolls")
            User.click(tc, deletes[4])
            tryCompare(page.pending, "count", 6)
            compare(page.pending.get(4).name, harness.tag + " p5")
        }

        function test_pendingResourcesAndCancel() {
            server()
            var before = rulesOfClient()
            var capacity = scalar("SELECT storage_capacity FROM clients WHERE client_id = " + harness.clientId)
            var e = openEditor(["add", [["client", harness.clientId]]])
            var page = e.page
            page.nameField.text = harness.tag + " a"
            page.resourceField.text = ""
            verify(!page.addPending(), "an empty resource is refused")
            page.resourceField.text = "/a"
            verify(page.addPending())
            page.nameField.text = harness.tag + " b"
            page.resourceField.text = "/b"
            verify(page.addPending())
            compare(page.pending.count, 2)
            compare(page.pending.get(1).name, harness.tag + " b")
            shot(page, "rule-editor-pending")
            // Leaving the page writes nothing.
            page.destroy()
            wait(0)
            compare(rulesOfClient(), before)
            compare(scalar("SELECT storage_capacity FROM clients WHERE client_id = " + harness.clientId), capacity)

            e = openEditor(["add", [["client", harness.clientId]]])
            page = e.page
            page.nameField.text = harness.tag + " c"
            page.resourceField.text = "/c"
            page.addPending()
            page.moduleBox.setCurrentText("PostgreSQL universal")
            compare(page.pending.count, 0, "a module change empties the pending list")
        }

        function test_cloneEditAndFailingSave() {
            server()
            var id = ruleFromEditor("clone source")
            var e = openEditor(["clone", id])
            compare(e.page.nameField.text, harness.tag + " clone source")
            compare(e.page.resourceField.text, "/srv/" + harness.tag)
            compare(e.page.enableSwitch.checked, false)
            e.page.nameField.text = harness.tag + " copy"
            verify(e.page.save())
            var copy = Number(scalar("SELECT max(id) FROM global_schedule WHERE client_id = " + harness.clientId))
            verify(copy > id)
            var a = KSDb.exec(KSDb.GetRule, [id]), b = KSDb.exec(KSDb.GetRule, [copy])
            compare(b[0], harness.tag + " copy")
            compare(b.slice(1, 9).map(String), a.slice(1, 9).map(String))
            compare(b.slice(11, 41).map(String), a.slice(11, 41).map(String))

            e = openEditor(["edit", copy, harness.clientId])
            verify(!e.page.enableSwitch.visible)
            verify(!e.page.clientBox.enabled)
            compare(e.page.cryptoBox.model, ["AES-256-CTR"])
            e.page.priorityField.setValue(250)
            e.page.cron.setPeriodicValue(90)
            shot(e.page, "rule-editor-edit")
            verify(e.page.save())
            var c = KSDb.exec(KSDb.GetRule, [copy])
            compare([Number(c[37]), String(c[38]), Number(c[18])], [250, "01:30:00", 1])

            e = openEditor(["edit", copy, harness.clientId])
            verify(e.page.cron.isPeriodic)
            compare(e.page.cron.periodicValue(), 90)
            // A refused save (no group to notify) keeps the page and what was typed.
            e.page.nameField.text = harness.tag + " refused"
            e.page.notifications.boxes[0].setModel([])
            ignoreWarning(new RegExp(".*"))
            verify(!e.page.save())
            compare(e.closed.count, 0)
            compare(e.page.nameField.text, harness.tag + " refused")
            compare(e.page.priorityField.getValue(), 250)
            compare(KSDb.exec(KSDb.GetRule, [copy])[0], harness.tag + " copy")
        }
        function test_addRuleFromTheFields() {
            server()
            var before = rulesOfClient()
            var e = openEditor(["add", [["client", harness.clientId]]])
            var page = e.page
            compare(page.hwid, harness.hw)
            compare(page.moduleBox.currentText, "File system")
            compare(page.cryptoBox.model, ["None", "AES-256-CTR", "Kuznyechik-CTR"])
            verify(SimServer.requests().some(function (l) {
                return l.indexOf("GET CLIENTS SUPPORTED CRYPTO ALGORITHMS:") === 0 && l.indexOf(harness.hw) !== -1
            }), "the algorithms were asked for the client")
            fillRule(page, "nightly")
            shot(page, "rule-editor-add")
            verify(page.save())
            compare(e.closed.count, 1)
            compare(rulesOfClient(), before + 1)
            var id = scalar("SELECT max(id) FROM global_schedule WHERE client_id = " + harness.clientId)
            var v = KSDb.exec(KSDb.GetRule, [id])
            compare([v[0], Number(v[1]), v[2], v[4], v[5], v[6], v[7], v[8]],
                    [harness.tag + " nightly", harness.clientId, "Default pool", 15, 3, 1, 999, 999])
            compare([v[14], v[15], v[16], v[17], Number(v[18])], ["File system", "/srv/" + harness.tag, "full", "AES-256-CTR", 1])
        }

        // The resource rows line up with the form's fields: the resource type's "⋮" stands inside
        // its box, which ends where the resource field ends; the file system proposes its root
        // once ("/", never "//") and the field starts empty; "Add resource" is a field's height
        // where the fields start, and what it lists is what Apply stores.
        function test_resourceRowsLineUpWithTheForm() {
            server()
            var before = rulesOfClient()
            var e = openEditor(["add", [["client", harness.clientId]]])
            var page = e.page
            compare(page.moduleBox.currentText, "File system")
            var resource = page.resourceField.field
            compare(resource.text, "")
            compare(resource.placeholdertext, "/")

            var box = page.moduleBox
            var mark = box.menuButton
            tryVerify(function () { return mark.visible && mark.width > 0 && box.field.width > 0 })
            var right = function (i) { return Math.round(i.mapToItem(page, i.width, 0).x) }
            var left = function (i) { return Math.round(i.mapToItem(page, 0, 0).x) }
            compare(right(box.field), right(resource.textField), "the box ends where the fields end")
            var inside = mark.mapToItem(box.field, 0, 0).x
            verify(inside > 0 && inside + mark.width <= box.field.width, "the mark inside its box")
            verify(box.field.rightPadding >= box.field.width - inside, "the chosen entry stops before the mark")
            if (mark.enabled) {
                User.click(tc, mark)
                tryCompare(page.moduleSettings, "opened", true)
                page.moduleSettings.close()
                tryCompare(page.moduleSettings, "opened", false)
            }

            var add = User.find(page, function (i) { return i.objectName === "addResource" })
            User.waitClickable(tc, add)
            compare(add.height, resource.textField.height, "as tall as the fields")
            compare(left(add), left(resource.textField), "where the fields start")
            var names = [harness.tag + " row one", harness.tag + " row two"]
            for (var i = 0; i < names.length; ++i) {
                User.typeInto(tc, page.nameField.textField, names[i])
                User.typeInto(tc, resource.textField, "/srv/row" + i)
                User.click(tc, add)
                tryCompare(page.pending, "count", i + 1)
            }
            User.click(tc, page.applyButtonItem)
            tryCompare(e.closed, "count", 1)
            compare(rulesOfClient(), before + 2)
            compare(String(scalar("SELECT string_agg(resource, ',' ORDER BY resource) FROM global_schedule WHERE client_id = "
                                  + harness.clientId + " AND name LIKE '" + harness.tag + " row %'")), "/srv/row0,/srv/row1")
        }

        // Each date of a rule's validity is picked on the calendar its field's icon opens: the user
        // types the day and the time there and presses OK; Apply stores both dates as shown.
        function test_validityPickedOnTheCalendars() {
            server()
            var e = openEditor(["add", [["client", harness.clientId]]])
            var page = e.page
            waitForRendering(page)
            var picks = [{ label: "Validity start period", day: "03.04.29", time: "06:30", shown: "03.04.2029 06:30" },
                         { label: "Validity end period", day: "01.02.30", time: "18:15", shown: "01.02.2030 18:15" }]
            picks.forEach(function (d) {
                var field = User.find(page, function (o) { return o.label === d.label && o.calendar !== undefined })
                verify(field !== null, d.label)
                User.click(tc, User.find(field, function (o) {
                    return o.source !== undefined && String(o.source).indexOf("Calendar") !== -1
                }))
                tryVerify(function () { return field.calendar.opened })
                User.typeInto(tc, field.calendar.dateField.textField, d.day)
                User.typeInto(tc, field.calendar.timeField.textField, d.time)
                mouseClick(User.find(field.calendar.footer, function (o) { return o.buttonText === "OK" }))
                tryVerify(function () { return !field.calendar.visible })
                compare(field.text, d.shown)
            })
            User.typeInto(tc, page.nameField.textField, harness.tag + " valid")
            User.typeInto(tc, page.resourceField.field.textField, "/srv/valid")
            User.click(tc, page.applyButtonItem)
            tryCompare(e.closed, "count", 1)
            compare(String(scalar("SELECT to_char(validity_start_period, 'DD.MM.YYYY HH24:MI') || ' ' || "
                                  + "to_char(validity_end_period, 'DD.MM.YYYY HH24:MI') FROM global_schedule WHERE name = '"
                                  + harness.tag + " valid'")), picks[0].shown + " " + picks[1].shown)
        }
    }
}
