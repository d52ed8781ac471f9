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

// The rule list: its actions as a table, then the page against the catalogue and the substitute
// server, with a client of this run's own (named with the process id).
RuleHarness {
    id: harness

    RuleCase {
        id: tc
        name: "RuleList"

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

        // The Run switch greyed while nothing is chosen says what to choose where the pointer
        // rests on it and over the rows, with nothing of the role to a role that may run rules; a
        // chosen row turns it on and puts the line away.
        function test_runSwitchSaysWhyItIsGreyed() {
            server()
            plainRule("greyed switch")
            var page = createTemporaryObject(listComp, harness)
            page.set([["client", harness.clientId]])
            var view = page.table
            tryVerify(function () { return view.modelIsLoaded && view.rowCount > 0 }, 10000)
            var run = page.runSwitch
            verify(!run.enabled)
            compare(run.greyedWhy, "Choose one or more rows first.")
            compare(view.changeRefusal, "")
            tryCompare(page.refusalNotice, "visible", true)
            compare(page.refusalNotice.text, "“Run” is unavailable. Choose one or more rows first.")
            User.waitLaidOut(tc, run)
            mouseMove(run, run.width / 2, run.height / 2)
            tryVerify(function () { return run.tip.visible }, 3000, "the reason shows")
            compare(run.tip.text, "Choose one or more rows first.")
            view.selection.select(0, 0)
            tryCompare(run, "enabled", true)
            compare(run.greyedWhy, "")
            tryCompare(page.refusalNotice, "visible", false)
            tryVerify(function () { return !run.tip.visible })
            mouseMove(harness, 1, 1)
        }

        // The list shares its model with the other lists: shown again, it holds the rows of the
        // list shown before until its own come back. Edit and Clone pressed meanwhile act on the
        // rule the user chose once its row is back, not on the other list's cells (or none).
        function test_actionsRightAfterComingBack_data() {
            return [
                { tag: "Edit", button: "EditButton", title: "Global schedule properties", state: "edit", withClient: true },
                { tag: "Clone", button: "CloneButton", title: "Clone global schedule", state: "clone", withClient: false },
            ]
        }
        function test_actionsRightAfterComingBack(d) {
            server()
            plainRule("chosen " + d.tag)
            var page = createTemporaryObject(listComp, harness)
            page.set([["client", harness.clientId]])
            var view = page.table
            tryVerify(function () { return view.modelIsLoaded && view.rowCount > 0 }, 10000)
            view.selection.select(0, 0)
            view.currentRow = 0
            var expected = [d.state, Model.get(0, 0)].concat(d.withClient ? [Model.get(0, 3)] : [])
            verify(expected.every(function (v) { return v !== undefined && v !== "" }), JSON.stringify(expected))
            var opened = []
            page.seted.connect(function (source, title, args) { opened.push([title, args]) })

            // Another list, with no rows, shown meanwhile.
            page.visible = false
            var other = createTemporaryObject(bwListComp, harness)
            other.set([["rule", -1]])
            tryVerify(function () { return other.table.modelIsLoaded && other.table.rowCount === 0 }, 10000)
            other.visible = false
            page.visible = true
            var button = null
            var walk = function (o) {
                if (o.state === d.button && o.clicked !== undefined)
                    button = o
                for (var i = 0; button === null && i < o.children.length; ++i)
                    walk(o.children[i])
            }
            walk(page.buttonRow)
            verify(button !== null && button.enabled, d.button)
            // Pressed before the list's rows are back.
            verify(!view.__ownRows)
            mouseClick(button)
            tryCompare(opened, "length", 1, 10000)
            compare(opened[0][0], d.title)
            compare(opened[0][1], expected)
        }

        // An owner without extra schedules or bandwidth windows gets a line saying so, not a
        // blank grid; in both languages the line names the owner with the word its title uses.
        function test_emptyListsSaySo_data() {
            return [
                { tag: "rule extra schedules", comp: extraListComp, args: [[["rule_id", -1]], "r"],
                  text: "No extra schedules for this rule yet", ru: "Дополнительных расписаний для этого правила пока нет" },
                { tag: "policy extra schedules", comp: policyExtraListComp, args: [[["strategy_id", -1]], "p"],
                  text: "No extra schedules for this strategy yet",
                  ru: "Дополнительных расписаний для этой стратегии пока нет" },
                { tag: "rule bandwidth", comp: bwListComp, args: [["rule", -1]],
                  text: "No bandwidth windows for this rule yet", ru: "Для этого правила ограничений пропускной способности пока нет" },
                { tag: "client bandwidth", comp: clientBwListComp, args: [["client", -1]],
                  text: "No bandwidth windows for this client yet", ru: "Для этого клиента ограничений пропускной способности пока нет" },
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
    }
}
