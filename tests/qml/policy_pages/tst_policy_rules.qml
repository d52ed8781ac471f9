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

// The policy rule pages: the rule list's arguments as a table, then the rule editor against the
// catalogue and the substitute server; and the editors that close on arguments they do not know.
PolicyHarness {
    id: harness

    PolicyCase {
        id: tc
        name: "PolicyRules"

        function test_ruleListArgs_data() {
            return [
                { tag: "policy", args: [["strategy_id", 7]], state: "Common", policy: 7, filters: 1, add: true, ce: true },
                { tag: "client transition", args: [["client", 3], ["state", "Transition"]], state: "Transition",
                  policy: 0, filters: 1, add: false, ce: true },
                { tag: "objects", args: [["state", "Objects"], ["strategy_id", 2]], state: "Objects", policy: 2,
                  filters: 1, add: false, ce: false },
                { tag: "nothing", args: [], state: "Common", policy: 0, filters: 0, add: true, ce: true },
            ]
        }
        function test_ruleListArgs(d) {
            var a = PL.ruleListArgs(d.args)
            compare([a.state, a.policy, a.filters.length], [d.state, d.policy, d.filters])
            var s = PL.ruleListShows(a.state)
            compare([s.add, s.cloneEdit], [d.add, d.ce])
        }

        function test_g_policyRuleEditor() {
            ensurePolicy()
            var before = ruleIds()
            var e = open(ruleComp, ["add", harness.policyId])
            var p = e.page
            p.clientBox.setCurrentIndex(p.clientIds.map(Number).indexOf(harness.source))
            p.clientChosen(true)
            p.moduleBox.setCurrentText("File system")
            p.moduleChosen()
            p.resourceField.text = "/one"
            verify(p.addToList())
            p.resourceField.text = ""
            verify(!p.addToList())
            p.resourceField.text = "/two"
            verify(p.addToList())
            shot(p, "policy-rule-editor")
            // Adding, nothing is fixed yet: no line says so.
            compare(User.find(p, function (i) { return i.objectName === "fixedFields" }).visible, false)
            verify(p.save())
            compare(ruleIds(), before + 2)
            var id = Number(scalar("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId + " AND resource = '/two'"))
            var v = KSDb.exec(KSDb.GetPolicyRule, [id])
            compare([Number(v[0]), Number(v[1]), v[2], v[3], Number(v[6])], [harness.policyId, harness.source, "File system", "/two", 100])

            e = open(ruleComp, ["edit", id, harness.source])
            verify(!e.page.clientBox.enabled)
            // The rule's client and resource stay as added: one line over the groups says why
            // they are greyed.
            var fixed = User.find(e.page, function (i) { return i.objectName === "fixedFields" })
            tryCompare(fixed, "visible", true)
            compare(fixed.text, "Greyed fields keep the values the record was added with and cannot be changed.")
            e.page.priorityField.setValue(220)
            verify(e.page.save())
            compare(Number(KSDb.exec(KSDb.GetPolicyRule, [id])[6]), 220)
        }

        function ruleRows(rule) {
            return SimServer.rows("SELECT r.*, x.*, c.* FROM strategy_rules r LEFT JOIN filesystem_strategy_extentions x "
                                  + "ON x.strategy_rule = r.id LEFT JOIN common_modules_strategy_extentions c "
                                  + "ON c.strategy_rule = r.id WHERE r.id = " + rule)
        }
        // The catalogue rolls an edit back when the module's tables went away after the rule was
        // opened: the page says so, stays open with what was typed, and the rule keeps its values.
        function test_policyRuleEditRolledBack() {
            server()
            var policy = Number(sql("INSERT INTO backup_strategies (name) VALUES ('" + harness.tag
                                    + " rolled back') RETURNING strategy_id").get("strategy_id"))
            var rule = Number(sql("INSERT INTO strategy_rules (strategy_id, client_id, resource_type, resource) VALUES ("
                                  + policy + ", " + harness.source + ", 1, '/kept') RETURNING id").get("id"))
            sql("INSERT INTO filesystem_strategy_extentions (strategy_rule) VALUES (" + rule + ") RETURNING id").get("id")
            sql("INSERT INTO common_modules_strategy_extentions (strategy_rule) VALUES (" + rule + ") RETURNING id").get("id")
            var before = ruleRows(rule)
            compare(before.length, 1)

            // The Apply button sits above the page, in the stack's title bar.
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = createTemporaryObject(ruleComp, harness, { y: bar, height: harness.height - bar })
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            page.set(["edit", rule, harness.source])
            compare(closed.count, 0)
            compare(page.resourceField.text, "/kept")
            verify(!page.resourceField.field.isRequiredField, "a resource that cannot change is not marked as to fill in")
            waitForRendering(page)
            User.typeInto(tc, page.normalScriptField.field, "/opt/before.sh")

            var tables = ["filesystem_rule_extentions", "filesystem_strategy_extentions",
                          "filesystem_remote_replication_extentions"]
            var rename = function (from, to) {
                for (var i = 0; i < tables.length; ++i)
                    compare(SimServer.run("ALTER TABLE " + tables[i] + from + " RENAME TO " + tables[i] + to), "")
            }
            rename("", "_away")
            harness.warnings = []
            try {
                verify(page.applyButton.enabled)
                mouseClick(page.applyButton)
                tryVerify(function () { return harness.warnings.length > 0 }, 10000)
            } finally {
                rename("_away", "")
            }
            verify(harness.warnings[0].indexOf("The changes of the policy rule were not saved") === 0, harness.warnings.join("|"))
            compare(closed.count, 0, "the page stays")
            compare(page.normalScriptField.text, "/opt/before.sh")
            compare(ruleRows(rule), before)
        }

        // An existing rule's common module settings, changed in their dialog and applied: the two
        // values changed are written and nothing else, the scripts the rule holds as NULL stay
        // NULL. The module's own settings open from the "⋮" beside the box that is fixed.
        function test_policyRuleEditWritesOnlyWhatChanged() {
            server()
            var policy = Number(sql("INSERT INTO backup_strategies (name) VALUES ('" + harness.tag
                                    + " common settings') RETURNING strategy_id").get("strategy_id"))
            var rule = Number(sql("INSERT INTO strategy_rules (strategy_id, client_id, resource_type, resource) VALUES ("
                                  + policy + ", " + harness.source + ", 1, '/common') RETURNING id").get("id"))
            sql("INSERT INTO filesystem_strategy_extentions (strategy_rule) VALUES (" + rule + ") RETURNING id").get("id")
            sql("INSERT INTO common_modules_strategy_extentions (strategy_rule) VALUES (" + rule + ") RETURNING id").get("id")
            var rowsOf = "SELECT r.*, x.*, c.* FROM strategy_rules r JOIN filesystem_strategy_extentions x ON x.strategy_rule = r.id "
                    + "JOIN common_modules_strategy_extentions c ON c.strategy_rule = r.id WHERE r.id = " + rule
            var before = SimServer.sql(rowsOf)
            compare(before.length, 1)
            compare(SimServer.sql("SELECT normal_execution_script, exception_execution_script, restore_script FROM "
                                   + "strategy_rules WHERE id = " + rule), ["NULL|NULL|NULL"])

            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var page = createTemporaryObject(ruleComp, harness, { y: bar, height: harness.height - bar })
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            page.set(["edit", rule, harness.source])
            waitForRendering(page)
            verify(!page.moduleBox.field.enabled, "the module of an existing rule is fixed")
            // Its label reads as locked, as the fixed client's does, while its "⋮" stays usable.
            compare(String(page.moduleBox.itemLabel.textColor), String(page.clientBox.itemLabel.textColor))
            verify(String(page.moduleBox.itemLabel.textColor) !== String(page.priorityField.itemLabel.textColor),
                   "an editable label is not faded")
            User.click(tc, page.moduleBox.menuButton)
            tryVerify(function () { return page.moduleSettings.opened })
            User.click(tc, User.find(page.moduleSettings.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !page.moduleSettings.visible })

            User.click(tc, User.find(page, function (o) { return o.buttonText === "Common module settings" && o.visible }))
            var dialog = page.ksfdSettings
            tryVerify(function () { return dialog.opened })
            var compression = null, threads = null
            tryVerify(function () {
                compression = User.find(dialog.contentItem, function (o) { return o.label === "compression" && o.indicator !== undefined })
                threads = User.find(dialog.contentItem, function (o) { return o.label === "threads" && o.input !== undefined })
                return compression !== null && threads !== null
            })
            User.click(tc, compression.indicator)
            var plus = User.find(threads, function (o) { return o.buttonText === "+" })
            for (var i = 0; i < 3; ++i)
                User.click(tc, plus)
            tryCompare(threads, "value", 4)
            User.click(tc, User.find(dialog.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !dialog.visible })
            User.click(tc, page.applyButton)
            tryCompare(closed, "count", 1)

            var after = SimServer.sql(rowsOf)
            compare(after, [before[0].replace(/\|false\|false\|1$/, "|true|false|4")])
            compare(SimServer.sql("SELECT normal_execution_script, exception_execution_script, restore_script FROM "
                                   + "strategy_rules WHERE id = " + rule), ["NULL|NULL|NULL"])
        }

        // In Russian the rule editors name the module translated; the rules keep its stored name.
        function test_g_policyRuleEditorInRussian() {
            ensurePolicy()
            var before = ruleIds()
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            try {
                verify(Translations.use("ru"))
                var p = createTemporaryObject(ruleComp, harness, { y: bar, height: harness.height - bar })
                var closed = createTemporaryObject(spyComp, harness, { target: p, signalName: "closed" })
                p.set(["add", harness.policyId])
                p.clientBox.setCurrentIndex(p.clientIds.map(Number).indexOf(harness.source))
                p.clientChosen(true)
                waitForRendering(p)
                compare([p.moduleBox.field.text, p.moduleBox.currentText], ["Файловая система", "File system"])
                User.typeInto(tc, p.resourceField.field.textField, "/ru-one")
                User.click(tc, User.find(p, function (i) { return i.objectName === "addResource" }))
                var line = null
                tryVerify(function () {
                    line = User.find(p, function (i) { return typeof i.text === "string" && i.text.indexOf("/ru-one") !== -1 && i.elide !== undefined })
                    return line !== null
                })
                verify(line.text.indexOf(" · Файловая система · ") !== -1, line.text)
                // The list is a group of its own: its heading a group's gap below the button, its
                // lines starting where the labels' texts start.
                var xOf = function (item, inset) { return Math.round(item.mapToItem(p, inset, 0).x) }
                var label = User.find(p, function (i) { return i.text === "Клиент:" && i.elide !== undefined && i.visible })
                compare(xOf(line, line.leftPadding), xOf(label, 0), "the rule line starts on the labels' edge")
                var heading = User.find(p, function (i) { return i.text === "Список правил" && i.visible })
                var button = User.find(p, function (i) { return i.objectName === "addResource" })
                var gap = heading.mapToItem(p, 0, 0).y - button.mapToItem(p, 0, button.height).y
                verify(gap > 2 * GuiConfig.style.itemSpacing, "a group gap above the list's heading: " + gap)
                mouseClick(p.applyButton)
                tryCompare(closed, "count", 1)
                compare(ruleIds(), before + 1)
                compare(String(scalar("SELECT resource_type FROM strategy_rules WHERE strategy_id = " + harness.policyId
                                      + " AND resource = '/ru-one'")), "1")

                var m = createTemporaryObject(multiComp, harness)
                m.set(["add", harness.policyId, ["k"], ["File system"], ["/ru-two"]])
                compare(m.module, "File system")
                compare(m.moduleBox.itemLabel.text, "Тип ресурса")
                compare(m.moduleBox.field.text, "Файловая система")

                // The policy editor names its encryption as the other lists do and keeps the key.
                var policy = open(policyComp, ["add"])
                compare([policy.page.cryptoBox.field.text, policy.page.cryptoBox.currentText], ["Нет", "None"])
            } finally {
                Translations.use("")
            }
        }

        function test_i_unknownArgumentsClose() {
            var pages = [policyComp, ruleComp, multiComp, replicaComp]
            for (var i = 0; i < pages.length; ++i) {
                var e = open(pages[i], ["view"])
                compare(e.closed.count, 1, "page " + i)
            }
        }
    }
}
