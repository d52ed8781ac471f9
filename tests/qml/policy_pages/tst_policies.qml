import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/StrategiesPage/PreparedRules"
import "qrc:/qml/RemoteReplication"
import "qrc:/qml/modelsView"
import "qrc:/qml/StrategiesPage/PolicyLogic.js" as PL
import "../UserActions.js" as User
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The policy pages: the policy's rules as tables, then its editor, its list and its administrators
// against the catalogue and the substitute server.
PolicyHarness {
    id: harness

    PolicyCase {
        id: tc
        name: "Policies"

        function block(n) {
            return { enabled: n === 0, storageDuration: (n + 1) + " Weeks", move: n === 1, movePool: "other" + n,
                     moveAge: (n + 2) + " Months",
                     cron: { min: 10 + n, hour: n, dom: 999, mon: 999, dow: n, periodic: n === 2 ? 90 : 0 } }
        }
        function policyForm() {
            return {
                name: "p", enabled: false, pool: "Default pool", capacityLimited: true, capacity: 7, crypto: "None",
                full: block(0), inc: block(1), diff: block(2), validityStart: new Date(2026, 0, 1),
                validityEnd: new Date(2027, 0, 1), verify: true, verifyPeriod: "1 Weeks", autoDelete: true,
                informGroup: "g", clientDelete: false,
                notify: ["g0", "c0", "g1", "c1", "g2", "c2", "g3", "c3", "g4", "c4"], description: "d",
                transferBuffer: 1048576, bufferValid: true
            }
        }
        function test_policyValues() {
            var f = policyForm()
            var v = PL.policyValues(f)
            compare(v.length, 57)
            compare(v.slice(0, 5), ["p", 1, "Default pool", 7, "None"])
            compare(v.slice(5, 15), [true, "1 Weeks", 10, 0, 999, 999, 0, false, "Default pool", "2 Months"])
            compare(v.slice(15, 25), [false, "2 Weeks", 11, 1, 999, 999, 1, true, "other1", "3 Months"])
            compare(v.slice(25, 35), [false, "3 Weeks", 12, 2, 999, 999, 2, false, "Default pool", "4 Months"])
            compare(v[35].getTime(), f.validityStart.getTime())
            compare(v[36].getTime(), f.validityEnd.getTime())
            compare(v.slice(37, 57), [true, "1 Weeks", true, "g", false, "g0", "c0", "g1", "c1", "g2", "c2", "g3", "c3",
                                      "g4", "c4", "d", "0 min", "0 min", "90 min", 1048576])
            f.enabled = true
            f.capacityLimited = false
            v = PL.policyValues(f)
            compare([v[1], v[3]], [2, 0], "on and unlimited")

            var b = PL.blockOf(v.slice(15, 25), "01:30:00")
            compare([b.enabled, b.move, b.movePool, b.periodic], [false, true, "other1", 90])
            compare(PL.blockOf(v.slice(5, 15), "").periodic, 0)
        }
        function test_policyWarnings_data() {
            return [
                { tag: "validity first", change: { validityStart: new Date(2030, 0, 1), bufferValid: false, name: "" }, w: "validity" },
                { tag: "then the buffer", change: { bufferValid: false, name: "" }, w: "buffer" },
                { tag: "then the name", change: { name: "" }, w: "empty name" },
                { tag: "all set", change: {}, w: "" },
            ]
        }
        function test_policyWarnings(d) {
            var f = policyForm()
            for (var k in d.change)
                f[k] = d.change[k]
            compare(PL.policyWarning(f), d.w)
        }
        function test_rpo_data() {
            var now = new Date(2024, 2, 20, 12, 0, 0)
            return [
                { tag: "two days, one week", text: "Created: 2024.03.18 12:00:00; Size: 1", rpo: 1, unit: 1, cell: "Yes" },
                { tag: "twenty days, one week", text: "Created: 2024.02.29 12:00:00; Size: 1", rpo: 1, unit: 1, cell: "No" },
                { tag: "twenty days, one month", text: "Created: 2024.02.29 12:00:00", rpo: 1, unit: 2, cell: "Yes" },
                { tag: "three days, two days", text: "Created: 2024.03.17 11:00:00;", rpo: 2, unit: 0, cell: "No" },
                { tag: "an unknown unit counts days", text: "Created: 2024.03.17 13:00:00;", rpo: 3, unit: 9, cell: "Yes" },
                { tag: "no backup", text: "No", rpo: 1, unit: 1, cell: "" },
                { tag: "nothing", text: "", rpo: 1, unit: 1, cell: "" },
            ].map(function (d) { d.now = now; return d })
        }
        function test_rpo(d) {
            compare(PL.rpoCell(d.text, d.now, d.rpo, d.unit), d.cell)
        }

        function test_a_policyAddCloneEdit() {
            server()
            var e = open(policyComp, ["add"])
            var p = e.page
            p.nameField.text = harness.tag + " added"
            p.enableSwitch.checked = false
            p.poolBox.setCurrentText("Default pool")
            p.capacityField.setValue(25)
            p.full.enableSwitch.checked = true
            p.full.cron.setMinutes(30); p.full.cron.setHours(1)
            p.inc.enableSwitch.checked = true
            p.inc.cron.setPeriodicValue(120)
            p.descriptionField.text = "made by " + harness.tag
            var expected = PL.policyValues(p.form())
            shot(p, "policy-editor-add")
            verify(p.save())
            compare(e.closed.count, 1)
            var added = Number(scalar("SELECT strategy_id FROM backup_strategies WHERE name = '" + harness.tag + " added'"))
            var v = KSDb.exec(KSDb.GetPolicy, [added])
            compare(v.length, 57)
            compare(v.slice(0, 5).map(String), expected.slice(0, 5).map(String))
            // Periods come back as the catalogue's interval texts.
            compare([v[5], v[7], v[8], v[12], v[13]].map(String), ["true", "30", "1", "false", "Default pool"])
            compare([String(v[15]), String(v[52]), Number(v[56])], ["true", "made by " + harness.tag, expected[56]])

            // Clone without a new name: the command refuses, the page stays with what was typed.
            e = open(policyComp, ["clone", added])
            compare(e.page.nameField.text, harness.tag + " added")
            // With capacity limits off the editor neither shows a loaded capacity nor sends one.
            if (e.page.capacityLimited)
                compare(e.page.capacityField.getValue(), 25)
            else
                compare(Number(v[3]), 0)
            compare(e.page.inc.cron.periodicValue(), 120)
            e.page.descriptionField.text = "typed"
            ignoreWarning(new RegExp(".*"))
            verify(!e.page.save())
            compare(e.closed.count, 0)
            compare(e.page.descriptionField.text, "typed")
            e.page.nameField.text = harness.tag + " copy"
            verify(e.page.save())
            var copy = Number(scalar("SELECT strategy_id FROM backup_strategies WHERE name = '" + harness.tag + " copy'"))
            var c = KSDb.exec(KSDb.GetPolicy, [copy])
            compare(c.slice(1, 52).map(String), v.slice(1, 52).map(String))
            compare(c.slice(53, 57).map(String), v.slice(53, 57).map(String))

            e = open(policyComp, ["edit", copy])
            verify(!e.page.enableSwitch.visible)
            verify(!e.page.cryptoBox.enabled)
            e.page.diff.enableSwitch.checked = true
            e.page.notifications.ccs[1].text = "ops@example.org"
            shot(e.page, "policy-editor-edit")
            verify(e.page.save())
            var u = KSDb.exec(KSDb.GetPolicy, [copy])
            compare([String(u[25]), u[45], u[0]], ["true", "ops@example.org", harness.tag + " copy"])

            e = open(policyComp, ["view"])
            compare(e.closed.count, 1, "unknown arguments close the editor")
        }

        function test_b_policyList() {
            ensurePolicy()
            var page = createTemporaryObject(policyListComp, harness)
            page.set([["id", harness.policyId]])
            tryCompare(page.table, "rowCount", 1, 10000)
            page.table.selection.select(0, 0)
            page.table.currentRow = 0
            page.setStatus(true)
            compare(Number(scalar("SELECT status FROM backup_strategies WHERE strategy_id = " + harness.policyId)), 2)
            shot(page, "policy-list")
            page.setStatus(false)
            compare(Number(scalar("SELECT status FROM backup_strategies WHERE strategy_id = " + harness.policyId)), 1)
        }

        // The capacity reads as the switch of policies makes it: a word while it is off, whatever
        // the row keeps, else the figure as a size on the right; the row keeps its figure either way.
        // Off and on are cases of their own, which the document's parts run side by side.
        function test_b1_policyCapacityCellUnlimited_data() {
            return [
                { tag: "limits off", limits: "false", lang: "en", shown: "Unlimited", right: false },
                { tag: "limits off, Russian", limits: "false", lang: "ru", shown: "Без ограничений", right: false },
            ]
        }
        function test_b1_policyCapacityCellUnlimited(d) { checkCapacityCell(d) }
        function test_b2_policyCapacityCellLimited_data() {
            return [
                { tag: "limits on", limits: "true", lang: "en", shown: "25.00 GiB", right: true },
                // The test's translations change the words, not the session's decimal sign.
                { tag: "limits on, Russian", limits: "true", lang: "ru", shown: "25.00 ГиБ", right: true },
            ]
        }
        function test_b2_policyCapacityCellLimited(d) { checkCapacityCell(d) }
        function checkCapacityCell(d) {
            ensurePolicy()
            var setLimits = function (v) {
                sql("UPDATE global_configuration SET value = '" + v + "' WHERE param = 'backup_strategies_capacity_limits' "
                    + "RETURNING 1 AS v").get("v")
            }
            sql("UPDATE backup_strategies SET storage_capacity = 25 WHERE strategy_id = " + harness.policyId
                + " RETURNING 1 AS v").get("v")
            var was = String(scalar("SELECT value FROM global_configuration WHERE param = 'backup_strategies_capacity_limits'"))
            setLimits(d.limits)
            verify(Translations.use(d.lang))
            try {
                var page = createTemporaryObject(policyListComp, harness)
                page.set([["id", harness.policyId]])
                tryCompare(page.table, "rowCount", 1, 10000)
                compare(Number(Model.get(0, 4)), 25)
                var cell = null
                tryVerify(function () { cell = cellShowing(page.table, d.shown); return cell !== null }, 10000, d.shown)
                compare(cell.role, 4)
                compare(cell.rightAligned, d.right)
                // The validity dates are figures beside it, whatever the page lists as its figures.
                var dates = datedCells(page.table)
                verify(dates.length >= 2, "validity dates shown")
                dates.forEach(function (c) { verify(c.rightAligned, "a date on the right: " + c.textAlias.text) })
            } finally {
                Translations.use("")
                setLimits(was)
            }
        }

        // Greyed at "Unlimited", the capacity says under it which switch of the global
        // configuration makes it so, readable, in both languages; with limits on it says nothing.
        function test_b3_greyedCapacitySaysWhy_data() {
            return [
                { tag: "limits off", limits: "false", lang: "en",
                  note: "\u201cBackup strategies capacity limits\u201d is off in the global configuration." },
                { tag: "limits off, Russian", limits: "false", lang: "ru",
                  note: "В глобальной конфигурации выключен параметр «Ограничения объёма для стратегий резервного копирования»." },
                { tag: "limits on", limits: "true", lang: "en", note: "" }
            ]
        }
        function test_b3_greyedCapacitySaysWhy(d) {
            server()
            var param = "WHERE param = 'backup_strategies_capacity_limits'"
            var was = String(scalar("SELECT value FROM global_configuration " + param))
            sql("UPDATE global_configuration SET value = '" + d.limits + "' " + param + " RETURNING 1 AS v").get("v")
            verify(Translations.use(d.lang))
            try {
                var field = open(policyComp, ["add"]).page.capacityField
                compare(field.enabled, d.limits === "true")
                var note = User.findShown(field, function (i) { return i.objectName === "numberRefusal" })
                compare(note ? note.text : "", d.note)
                if (note)
                    verify(ThemeLogic.contrast(note.color, GuiConfig.style.backgroundColorOfPageBlock) >= 4.5, "the note reads")
            } finally {
                Translations.use("")
                sql("UPDATE global_configuration SET value = '" + was + "' " + param + " RETURNING 1 AS v").get("v")
            }
        }

        function test_c_administrators() {
            ensurePolicy()
            var user = Number(sql("INSERT INTO users (username) VALUES ('" + harness.tag + "-admin') RETURNING id").get("id"))
            sql("INSERT INTO administrators (administrator, client_group) VALUES (" + user + ", 1) RETURNING id").get("id")
            var e = open(adminsComp, [["strategy", harness.policyId]])
            var page = e.page
            verify(page.available.indexOf(harness.tag + "-admin") !== -1)
            page.adminBox.setCurrentIndex(page.available.indexOf(harness.tag + "-admin"))
            verify(page.add())
            var rows = "SELECT id FROM strategy_administrators WHERE strategy = " + harness.policyId
            compare(count(rows + " AND administrator = " + user), 1)
            compare(page.available.indexOf(harness.tag + "-admin"), -1, "an assigned administrator leaves the list")
            tryCompare(page.table, "rowCount", 1, 10000)
            shot(page, "policy-administrators")
            page.table.selection.select(0, 0)
            page.remove()
            page.table.customTableDialog.acceptAction()
            compare(count(rows), 0)
            verify(page.available.indexOf(harness.tag + "-admin") !== -1, "a removed administrator is offered again")
        }
        // The toolbar's combo keeps its label on one line, in Russian too, beside a field at least as wide.
        function test_c1_administratorsLabelOnOneLine() {
            ensurePolicy()
            try {
                verify(Translations.use("ru"))
                var page = open(adminsComp, [["strategy", harness.policyId]]).page
                var box = page.adminBox
                waitForRendering(page)
                verify(box.label !== "List of administrators: ", "translated")
                compare(box.rowHeight, GuiConfig.style.itemHeight)
                verify(box.field.width >= box.shownLabelWidth, box.field.width + " < " + box.shownLabelWidth)
            } finally {
                Translations.use("")
            }
        }
    }
}
