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
import "../PageTest.js" as Pages

// The rule pages: their rules as tables, then the pages against the catalogue and the substitute
// server, with a client of this run's own (named with the process id).
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    readonly property string tag: "rp-" + processId
    property int clientId: 0
    readonly property string hw: tag + "-hw"

    Component { id: propsComp; RuleProperties { width: harness.width; height: harness.height } }
    Component { id: listComp; RulesTableView { width: harness.width; height: harness.height } }
    Component { id: extraListComp; RuleExtraScheduleTableView { width: harness.width; height: harness.height } }
    Component { id: extraComp; RuleExtraScheduleProperties { width: harness.width; height: harness.height } }
    Component { id: bwListComp; RuleBandwidthTableView { width: harness.width; height: harness.height } }
    Component { id: bwComp; RuleBandwidthProperties { width: harness.width; height: harness.height } }
    Component { id: policyExtraComp; PolicyExtraScheduleProperties { width: harness.width; height: harness.height } }
    Component { id: policyExtraListComp; PolicyExtraScheduleTableView { width: harness.width; height: harness.height } }
    Component { id: clientBwListComp; ClientBandwidthTableView { width: harness.width; height: harness.height } }

    PageCase {
        id: tc
        name: "RulePages"

        function server() {
            Pages.requirePeers(tc, SimServer)
            if (harness.clientId === 0)
                harness.clientId = Pages.onlineClient(tc, SimServer, harness.tag, harness.hw, ["filesystem", "postgresql"])
            Pages.keepOnline(tc, SimServer, [harness.clientId])
        }
        function shot(item, name) {
            if (screenshotDir === "")
                return
            var ok = Screenshots.save(item, name)
            verify(ok, name)
        }
        function rulesOfClient() {
            return count("SELECT id FROM global_schedule WHERE client_id = " + harness.clientId)
        }
        function openEditor(args) {
            var page = createTemporaryObject(propsComp, harness)
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            page.set(args)
            return { page: page, closed: closed }
        }
        Component { id: spyComp; SignalSpy {} }

        // ---------------------------------------------------------------- the rules as tables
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

        function test_listActions_data() {
            var all = { AddRule: true, UpdateRule: true, RemoveRule: true }
            var none = {}
            return [
                { tag: "administrator, nothing selected", allowed: all, run: true, sel: 0, on: false,
                  on_: ["add"] },
                { tag: "administrator, one rule off", allowed: all, run: true, sel: 1, on: false,
                  on_: ["add", "clone", "edit", "runSwitch", "run", "execute", "remove", "single"] },
                { tag: "administrator, one rule on", allowed: all, run: true, sel: 1, on: true,
                  on_: ["add", "clone", "edit", "runSwitch", "wait", "execute", "remove", "single"] },
                { tag: "administrator, two rules", allowed: all, run: true, sel: 2, on: true,
                  on_: ["add", "runSwitch", "wait", "execute", "remove"] },
                { tag: "role outside 0x1c", allowed: all, run: false, sel: 1, on: false,
                  on_: ["add", "clone", "edit", "remove", "single"] },
                { tag: "no command allowed", allowed: none, run: false, sel: 1, on: false, on_: ["single"] },
            ]
        }
        function test_listActions(d) {
            var a = RL.listActions(d.allowed, d.run, d.sel, d.on)
            var names = ["add", "clone", "edit", "runSwitch", "run", "wait", "execute", "remove", "single"]
            compare(names.filter(function (n) { return a[n] }), d.on_)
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

        // The 43 values by position, for the states that build them.
        function form(state) {
            return {
                state: state, name: "field name", clientName: "h (hw)", hwid: "hw", module: "File system",
                resource: "/now", normalScript: "/n.sh", exceptionScript: "/e.sh", restoreScript: "/r.sh",
                priority: 300, backupType: "full", crypto: "None", ruleCapacityLimited: true, storageCapacity: 7,
                moduleValues: ["true", "*.tmp"], separator: ":###SEPARATOR###:", moduleHasParams: true,
                clientIdOfHwid: function (h) { return h === "hw" ? 12 : 0 }, pool: "Default pool",
                cron: { min: 30, hour: 2, dom: 999, mon: 999, dow: 1, periodic: 0 },
                validityStart: new Date(2026, 0, 1), validityEnd: new Date(2027, 0, 1), storageDuration: "30 Days",
                verify: true, verifyPeriod: "1 Weeks", enabled: false, autoDelete: true, informGroup: "Nobody",
                move: false, movePool: "second", movePeriod: "1 Years", normalGroup: "g0", normalCC: "c0",
                exceptionGroup: "g1", exceptionCC: "c1", verifyGroup: "g2", verifyCC: "c2", validityGroup: "g3",
                validityCC: "c3", capacityGroup: "g4", capacityCC: "c4", clientDelete: true, transferBuffer: 1048576,
                ksfdValues: ["k1", "k2"]
            }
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

        // ---------------------------------------------------------------- the pages
        // Each case makes the rules it works on: the cases run in any order.
        function fillRule(page, name) {
            page.nameField.text = harness.tag + " " + name
            page.resourceField.text = "/srv/" + harness.tag
            page.cron.setMinutes(15); page.cron.setHours(3)
            page.cryptoBox.setCurrentText("AES-256-CTR")
            // Named, not taken as the first: other pages' tests on this catalogue add pools.
            page.poolBox.setCurrentText("Default pool")
            page.enableSwitch.checked = false
        }
        // A rule of this client typed into the editor and saved; its id.
        function ruleFromEditor(name) {
            var e = openEditor(["add", [["client", harness.clientId]]])
            fillRule(e.page, name)
            verify(e.page.save())
            compare(e.closed.count, 1)
            return Number(scalar("SELECT id FROM global_schedule WHERE name = '" + harness.tag + " " + name + "'"))
        }
        // A plain rule of this client written straight to the catalogue; its id.
        function plainRule(name) {
            return Number(sql("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource) VALUES ('"
                              + harness.tag + " " + name + "', " + harness.clientId + ", 1, 1, '/" + name
                              + "') RETURNING id").get("id"))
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
            compare(add.height, 2 * GuiConfig.style.itemHeight, "the big add button")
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

                // Opened again, the stored keys are chosen and shown translated.
                e = openEditor(["edit", Number(id), harness.clientId])
                compare(e.page.moduleBox.field.text, "Файловая система")
                compare(e.page.cryptoBox.field.text, "Нет")
                compare(e.page.backupTypeBox.field.text, "Инкрементная")
            } finally {
                Translations.use("")
            }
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

        function test_listSwitchRunDelete() {
            server()
            plainRule("listed")
            sql("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource) VALUES ('[Group Rule]["
                + harness.tag + "] member', " + harness.clientId + ", 1, 1, '/g') RETURNING id").get("id")
            var page = createTemporaryObject(listComp, harness)
            page.set([["client", harness.clientId]])
            var view = page.table
            var expected = count("SELECT id FROM global_schedule WHERE client_id = " + harness.clientId
                                 + " AND name NOT LIKE '%[Group Rule][%'")
            tryCompare(view, "rowCount", expected, 10000)
            for (var r = 0; r < view.rowCount; ++r)
                verify(!RL.isGroupRuleMember(Model.get(r, 1)), "a group rule member is listed")
            shot(page, "rule-list")

            view.selection.select(0, 0)
            view.currentRow = 0
            var id = Model.get(0, 0)
            page.runSwitch.checked = true
            page.switchStatus(true)
            compare(Number(scalar("SELECT status FROM global_schedule WHERE id = " + id)), 2)
            page.setStatus(false)
            compare(Number(scalar("SELECT status FROM global_schedule WHERE id = " + id)), 1)

            page.remove()
            view.customTableDialog.acceptAction()
            compare(count("SELECT id FROM global_schedule WHERE id = " + id), 0)
        }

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

        // An owner without extra schedules or bandwidth windows gets a line saying so, not a
        // blank grid; in both languages the line names the owner with the word its title uses.
        function test_emptyListsSaySo_data() {
            return [
                { tag: "rule extra schedules", comp: extraListComp, args: [[["rule_id", -1]], "r"],
                  text: "No extra schedules for this rule yet", ru: "Дополнительных расписаний для этого правила пока нет" },
                { tag: "policy extra schedules", comp: policyExtraListComp, args: [[["strategy_id", -1]], "p"],
                  text: "No extra schedules for this policy yet", en: "No extra schedules for this strategy yet",
                  ru: "Дополнительных расписаний для этой стратегии пока нет" },
                { tag: "rule bandwidth", comp: bwListComp, args: [["rule", -1]],
                  text: "No bandwidth windows for this rule yet", ru: "Для этого правила окон пропускной способности пока нет" },
                { tag: "client bandwidth", comp: clientBwListComp, args: [["client", -1]],
                  text: "No bandwidth windows for this client yet", ru: "Для этого клиента окон пропускной способности пока нет" },
            ]
        }
        function test_emptyListsSaySo(d) {
            server()
            var shown = function () {
                var list = createTemporaryObject(d.comp, harness)
                list.set(d.args)
                tryVerify(function () { return list.table.modelIsLoaded }, 10000)
                compare(list.table.rowCount, 0)
                tryVerify(function () { return list.table.emptyLine.visible })
                var text = list.table.emptyLine.text
                // The lists share one model: the next one starts on its own.
                list.destroy()
                wait(0)
                return text
            }
            compare(shown(), d.text)
            try {
                // The English words call a policy a strategy, as the menu does.
                verify(Translations.use("en"))
                compare(shown(), d.en || d.text)
                verify(Translations.use("ru"))
                compare(shown(), d.ru)
            } finally {
                Translations.use("")
            }
        }

        // Execute asks the server once per selected rule; a real group rule stays off the list.
        function test_executeAndGroupRules() {
            server()
            var rule = ruleFromEditor("group source")
            var values = KSDb.exec(KSDb.GetRule, [rule])
            values[0] = "[Group Rule][1]" + harness.tag + " group"
            KSDb.exec(KSDb.AddGroupRule, [1, values])
            compare(count("SELECT id FROM global_schedule WHERE client_id = " + harness.clientId + " AND name = '[Group Rule][1]"
                          + harness.tag + " group'"), 1, "the client is a member of the group rule")
            sql("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource) VALUES ('"
                + harness.tag + " second', " + harness.clientId + ", 1, 1, '/second') RETURNING id").get("id")

            var page = createTemporaryObject(listComp, harness)
            page.set([["client", harness.clientId]])
            var view = page.table
            var plain = count("SELECT id FROM global_schedule WHERE client_id = " + harness.clientId
                              + " AND name NOT LIKE '%[Group Rule][%'")
            verify(plain >= 2)
            tryCompare(view, "rowCount", plain, 10000)
            for (var r = 0; r < view.rowCount; ++r)
                verify(!RL.isGroupRuleMember(Model.get(r, 1)), "a group rule member is listed")

            view.selection.clear()
            view.selection.select(0, 1)
            var ids = [Model.get(0, 0), Model.get(1, 0)].map(String)
            var before = SimServer.requests().length
            page.execute()
            view.customTableDialog.acceptAction()
            var sent = SimServer.requests().slice(before).filter(function (l) {
                return l.indexOf("EXEC GLOBAL SCHEDULE:") === 0
            })
            ids.forEach(function (id) {
                compare(sent.filter(function (l) { return new RegExp("[^0-9]" + id + "$").test(l) }).length, 1,
                        "one request for rule " + id)
            })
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
                    var text = User.find(f.itemLabel, function (i) { return i.lineCount !== undefined && i.text === f.label })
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
