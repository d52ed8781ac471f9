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
import "qrc:/qml/RemoteReplication/ReplicationLogic.js" as RL
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The policy, policy rule, prepared-resources and replication pages: their rules as tables, then
// the pages against the catalogue and the substitute server, with clients and a policy of this
// run's own (named with the process id).
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    readonly property string tag: "pp-" + processId
    property int source: 0
    property int destination: 0
    property int policyId: 0
    property var warnings: []

    Connections {
        target: Notifier
        function onHasWarning(msg, details) { harness.warnings = harness.warnings.concat([msg]) }
    }

    Component { id: policyComp; PolicyProperties { width: harness.width; height: harness.height } }
    Component { id: policyListComp; PolicyTableView { width: harness.width; height: harness.height } }
    Component { id: adminsComp; PolicyAdministratorsView { width: harness.width; height: harness.height } }
    Component { id: rulesComp; StrategyRulesTableView { width: harness.width; height: harness.height } }
    Component { id: ruleComp; PolicyRuleProperties { width: harness.width; height: harness.height } }
    Component { id: preparedComp; PreparedResourcesTableView { width: harness.width; height: harness.height } }
    Component { id: clientsComp; ClientsForPreparedResources { width: harness.width; height: harness.height } }
    Component { id: modulesComp; ModulesForPreparedResources { width: harness.width; height: harness.height } }
    Component { id: multiComp; MultiPolicyRuleProperties { width: harness.width; height: harness.height } }
    Component { id: replicaComp; RemoteReplicationProperties { width: harness.width; height: harness.height } }
    Component { id: replicaListComp; RemoteReplicationTableView { width: harness.width; height: harness.height } }
    Component { id: spyComp; SignalSpy {} }


    PageCase {
        id: tc
        name: "PolicyPages"

        function client(name) { return Pages.onlineClient(tc, SimServer, name, name + "-hw", ["filesystem", "postgresql"]) }
        function server() {
            Pages.requirePeers(tc, SimServer)
            if (harness.source === 0) {
                harness.source = client(harness.tag + "-src")
                harness.destination = client(harness.tag + "-dst")
            }
            Pages.keepOnline(tc, SimServer, [harness.source, harness.destination])
        }
        // The policy whose rules, list row and administrators a case works on, made once for the
        // run (on the default pool, valid for a year from now), so that a case runs alone or after
        // any other case of the document. The editor's own add is the add case's to show.
        function ensurePolicy() {
            server()
            if (harness.policyId === 0)
                harness.policyId = Number(sql("INSERT INTO backup_strategies (name, pool_id, description, validity_start_period, "
                                              + "validity_end_period) SELECT '" + harness.tag + " policy', id, 'made by "
                                              + harness.tag + "', now(), now() + interval '1 year' FROM pool_list "
                                              + "WHERE pool_name = 'Default pool' RETURNING strategy_id").get("strategy_id"))
            verify(harness.policyId > 0, "the policy of the run")
        }
        // The page is drawn on its own: pages of earlier steps stay alive until the test ends.
        function shot(item, name) {
            if (screenshotDir === "")
                return
            var others = []
            for (var i = 0; i < harness.children.length; ++i) {
                var c = harness.children[i]
                if (c !== item && c.visible && c.pageName !== undefined) {
                    c.visible = false
                    others.push(c)
                }
            }
            item.visible = true
            var ok = Screenshots.save(item, name)
            others.forEach(function (c) { c.visible = true })
            verify(ok, name)
        }
        function open(comp, args) {
            var page = createTemporaryObject(comp, harness)
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            var pushed = createTemporaryObject(spyComp, harness, { target: page, signalName: "seted" })
            page.set(args)
            return { page: page, closed: closed, pushed: pushed }
        }
        function ruleIds() {
            return count("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId)
        }

        // ---------------------------------------------------------------- the rules as tables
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
        function test_replicationPeriod_data() {
            return [
                { tag: "2 hours 30 minutes", text: "02:30:00", p: { count: 150, unit: 0 } },
                { tag: "3 hours", text: "03:00:00", p: { count: 3, unit: 1 } },
                { tag: "2 days", text: "2 days", p: { count: 2, unit: 2 } },
                { tag: "zero changes nothing", text: "00:00:00", p: null },
                { tag: "anything else", text: "soon", p: { count: 3, unit: 1 } },
            ]
        }
        function test_replicationPeriod(d) {
            compare(RL.periodOf(d.text), d.p)
            compare(RL.hwidOf("host (a (b)) (hw-1)"), "hw-1")
        }

        // ---------------------------------------------------------------- the pages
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

        function seedPrepared() {
            KSDb.exec(KSDb.MakePreparedResourcesTable, [])
            sql("DELETE FROM prepared_resources_tmp RETURNING id").get("id")
            var day = 86400000
            var stamp = function (days) {
                return "Created: " + Qt.formatDateTime(new Date(Date.now() - days * day), "yyyy.MM.dd hh:mm:ss") + "; Size: 1"
            }
            var rows = [["File system", "/fresh", "Protected", stamp(2)], ["File system", "/stale", "Protected", stamp(20)],
                        ["File system", "/never", "Not protected", "No"], ["PostgreSQL universal", "main", "Not protected", "No"]]
            for (var i = 0; i < rows.length; ++i)
                sql("INSERT INTO prepared_resources_tmp (client_id, client_hostname, resource_type, resource, protected, "
                    + "has_backup) VALUES (" + harness.source + ", '" + harness.tag + "-src', '" + rows[i][0] + "', '" + rows[i][1]
                    + "', '" + rows[i][2] + "', '" + rows[i][3] + "') RETURNING id").get("id")
        }
        function rowOf(view, resource) {
            for (var r = 0; r < view.rowCount; ++r)
                if (Model.get(r, 4) === resource)
                    return r
            return -1
        }
        function preparedTableExists() {
            return scalar("SELECT to_regclass('public.prepared_resources_tmp') IS NOT NULL") === true
        }
        // A fresh catalogue has no prepared-resources table until a supervisor's session opens the
        // list from the rule list: the list opened before that shows no rows and still loads, and
        // opened the rule list's way it finds the table made.
        function test_d0_preparedListOnAFreshCatalogue() {
            ensurePolicy()
            sql("DROP TABLE IF EXISTS prepared_resources_tmp; SELECT 1 AS v").get("v")
            verify(!preparedTableExists())
            var e = open(preparedComp, [harness.policyId])
            tryCompare(e.page.table, "modelIsLoaded", true, 10000)
            compare(e.page.table.rowCount, 0)
            verify(!preparedTableExists(), "opening the list makes no table")
            compare(e.page.actions.remove, false, "nothing to delete")

            var rules = open(rulesComp, [["strategy_id", harness.policyId]])
            verify(rules.page.preparedResources())
            verify(preparedTableExists())
            compare(rules.pushed.count, 1)
            var args = rules.pushed.signalArguments[0][2]
            compare(args.map(Number), [harness.policyId])
            e = open(preparedComp, args)
            tryCompare(e.page.table, "modelIsLoaded", true, 10000)
            compare(e.page.table.rowCount, 0)
            // The RPO row keeps a block's distance off the table's header.
            var rpo = e.page.rpoField
            verify(e.page.table.mapToItem(e.page, 0, 0).y - rpo.mapToItem(e.page, 0, rpo.height).y >= GuiConfig.style.spacingOfPageBlock)
            shot(e.page, "prepared-resources-fresh")
        }
        // The prepared resources' title names the strategy; the Russian one by its name alone.
        function test_d1_preparedTitleNamesTheStrategy_data() {
            return [{ tag: "source", language: "", key: true }, { tag: "ru", language: "ru", key: false }]
        }
        function test_d1_preparedTitleNamesTheStrategy(d) {
            ensurePolicy()
            try {
                verify(Translations.use(d.language))
                var rules = open(rulesComp, [["strategy_id", harness.policyId]])
                verify(rules.page.preparedResources())
                var title = rules.pushed.signalArguments[0][1]
                verify(title.indexOf(harness.tag + " policy") >= 0, title)
                compare(title.indexOf("ID") >= 0, d.key, title)
                verify(title.indexOf("%") < 0, title)
            } finally {
                Translations.use("")
            }
        }
        function test_d_preparedResources() {
            ensurePolicy()
            seedPrepared()
            var e = open(preparedComp, [harness.policyId])
            var page = e.page
            var view = page.table
            tryCompare(view, "rowCount", 4, 10000)
            compare(page.rpoField.curIndex, 1, "weeks by default")
            compare(page.rpoOf(Model.get(rowOf(view, "/fresh"), 6)), "Yes")
            compare(page.rpoOf(Model.get(rowOf(view, "/stale"), 6)), "No")
            compare(page.rpoOf(Model.get(rowOf(view, "/never"), 6)), "", "no backup, no RPO")
            page.rpoField.unitBox.currentIndex = 2
            compare(page.rpoOf(Model.get(rowOf(view, "/stale"), 6)), "Yes", "within a month")
            page.rpoField.unitBox.currentIndex = 1
            shot(page, "prepared-resources")

            // Custom settings across two modules are refused and open nothing.
            view.selection.select(rowOf(view, "/never"))
            view.selection.select(rowOf(view, "main"))
            verify(!page.addCustom())
            compare(e.pushed.count, 0)

            // Default settings: one rule per selected resource.
            view.selection.clear()
            view.selection.select(rowOf(view, "/fresh"))
            view.selection.select(rowOf(view, "/stale"))
            var before = ruleIds()
            verify(page.addDefault())
            compare(ruleIds(), before + 2)
            compare(count("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId + " AND resource IN ('/fresh', '/stale')"), 2)
            compare(e.closed.count, 1)

            // Custom settings of one module: the multi-rule page adds with its own values.
            view.selection.clear()
            view.selection.select(rowOf(view, "/never"))
            verify(page.addCustom())
            compare(e.pushed.count, 1)
            var args = e.pushed.signalArguments[0][2]
            compare([args[0], Number(args[1]), args[3][0], args[4][0]], ["add", harness.policyId, "File system", "/never"])
            var m = open(multiComp, args)
            m.page.priorityField.setValue(300)
            m.page.normalScriptField.text = "/opt/n.sh"
            shot(m.page, "prepared-multi-add")
            verify(m.page.save())
            compare(count("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId
                          + " AND resource = '/never' AND priority = 300 AND normal_execution_script = '/opt/n.sh'"), 1)

            // "Delete all" asks first: cancelled, every row stays; confirmed, none.
            view.selection.clear()
            view.selection.select(0)
            page.removeAll()
            page.confirm.rejectAction()
            compare(count("SELECT id FROM prepared_resources_tmp"), 4)
            page.removeAll()
            page.confirm.acceptAction()
            compare(count("SELECT id FROM prepared_resources_tmp"), 0)
        }

        // The clients to prepare resources of name their group and local-schedule pool; the next
        // step still gets the clients' keys.
        function test_d2_preparedClientsNameGroupAndPool() {
            server()
            var e = open(clientsComp, [])
            var page = e.page
            var view = page.table
            tryVerify(function () { return view.modelIsLoaded && view.rowCount > 0 }, 10000)
            var row = -1
            tryVerify(function () {
                for (var r = 0; r < view.rowCount; ++r)
                    if (Number(Model.get(r, 0)) === harness.source)
                        row = r
                return row !== -1
            }, 10000)
            compare([Number(Model.get(row, 2)), Number(Model.get(row, 10))], [1, 1], "the rows keep the keys")
            var names = [String(scalar("SELECT name FROM client_groups WHERE id = 1")),
                         String(scalar("SELECT pool_name FROM pool_list WHERE id = 1"))]
            var columns = [2, 10]
            for (var i = 0; i < 2; ++i) {
                var cell = null
                tryVerify(function () {
                    cell = cellShowing(view, names[i])
                    return cell !== null
                }, 10000, names[i])
                compare(cell.role, columns[i], names[i])
            }
            view.selection.select(row)
            page.next()
            compare(e.pushed.count, 1)
            compare(e.pushed.signalArguments[0][2][0].map(Number), [harness.source])
        }

        function test_e_modulesOfChosenClients() {
            server()
            var e = open(modulesComp, [[String(harness.source)], [harness.tag + "-src"], [harness.tag + "-src-hw"]])
            // File system is browsable and has no resource list to prepare.
            compare(e.page.rows.count, 1)
            compare(e.page.rows.get(0, 3), "PostgreSQL universal")
            e = open(modulesComp, [[], []])
            compare(e.page.rows.count, 0, "two lists are not understood")
            tryCompare(e.page.table, "modelIsLoaded", true, 10000, "an empty page is a loaded one")
        }

        // The client column's sort mark tells the order of the rows the page computed, when it opens
        // (the table's first sort, descending) and after the user sorts it up from its header.
        function test_e2_modulesSortMarkTellsTheRowsOrder() {
            server()
            var ids = [harness.source, harness.destination]
            var e = open(modulesComp, [ids, [harness.tag + "-src", harness.tag + "-dst"],
                                       [harness.tag + "-src-hw", harness.tag + "-dst-hw"]])
            var table = e.page.table
            tryCompare(table, "modelIsLoaded", true, 10000)
            var header = User.find(table, function (i) { return i.objectName === "columnHeader" && i.role === 0 && i.visible })
            var shown = function () {
                return User.columnCells(table, 0).map(function (c) { return Number(c.textAlias.text) })
            }
            var mark = function () {
                var m = User.find(header.marks, function (i) { return i.text !== undefined && i.visible && /[\u25B2\u25BC]/.test(i.text) })
                return m ? m.text : ""
            }
            var up = ids.slice().sort(function (a, b) { return a - b })
            tryVerify(function () { return shown().length === 2 }, 10000, "both clients' rows drawn")
            compare(mark(), "\u25BC")
            compare(shown(), up.slice().reverse(), "descending under the descending mark")

            User.click(tc, header)
            tryCompare(header.popup, "opened", true)
            User.click(tc, User.find(header.popup.contentItem, function (i) { return i.state === "Sort up" }))
            tryCompare(header, "sortingType", 1)
            keyClick(Qt.Key_Escape)
            tryCompare(header.popup, "opened", false)
            compare(mark(), "\u25B2")
            tryVerify(function () { return JSON.stringify(shown()) === JSON.stringify(up) }, 5000, "ascending under the ascending mark")
        }

        // The first shown cell under `item` whose text is `text`, or null.
        // The shown cells of the first row whose stored value is a date.
        function datedCells(item, out) {
            out = out || []
            if (item.textAlias !== undefined && item.visible && item.role >= 0) {
                var v = Model.get(0, item.role)
                if (v instanceof Date || (typeof v === "string" && /^\d{4}-\d\d-\d\d/.test(v)))
                    out.push(item)
            }
            for (var i = 0; i < item.children.length; ++i)
                datedCells(item.children[i], out)
            return out
        }
        function cellShowing(item, text) {
            return User.findShown(item, function (i) { return i.textAlias !== undefined && i.textAlias.text === text })
        }
        // In Russian the module lists name the modules in words; the rows keep the catalogue's
        // names. The last step of the manual selection says that it creates, and asks first.
        function test_e1_modulesNamedInRussian() {
            ensurePolicy()
            var id = client(harness.tag + "-os")
            sql("INSERT INTO openstack_client_list (client) VALUES (" + id + ") RETURNING id").get("id")
            sql("INSERT INTO strategy_rules (strategy_id, client_id, resource_type, resource) VALUES (" + harness.policyId
                + ", " + id + ", 3, 'vm-ru') RETURNING id").get("id")
            try {
                verify(Translations.use("ru"))
                var e = open(modulesComp, [[String(id)], [harness.tag + "-os"], [harness.tag + "-os-hw"]])
                var page = e.page
                tryVerify(function () { return cellShowing(page.table, "OpenStack") !== null }, 10000)
                compare(cellShowing(page.table, "OPENSTACK"), null)
                var row = -1
                for (var r = 0; r < page.rows.count; ++r)
                    if (page.rows.get(r, 3) === "OPENSTACK")
                        row = r
                verify(row !== -1, "the row keeps the stored module")
                compare(page.createButton.label, "Создать подготовленные ресурсы")
                verify(!page.createButton.enabled)
                mouseClick(cellShowing(page.table, "OpenStack"))
                tryVerify(function () { return page.createButton.enabled })
                var before = preparedTableExists() ? count("SELECT id FROM prepared_resources_tmp") : -1
                waitForRendering(page.createButton)
                mouseClick(page.createButton)
                tryVerify(function () { return page.confirm.visible })
                page.confirm.rejectAction()
                compare(preparedTableExists() ? count("SELECT id FROM prepared_resources_tmp") : -1, before, "nothing made without a yes")
                compare(e.closed.count, 0)
                shot(page, "prepared-modules-ru")

                var rules = open(rulesComp, [["strategy_id", harness.policyId]])
                tryVerify(function () { return cellShowing(rules.page.table, "OpenStack") !== null }, 10000)
                compare(cellShowing(rules.page.table, "OPENSTACK"), null)
            } finally {
                Translations.use("")
                sql("DELETE FROM strategy_rules WHERE resource = 'vm-ru' RETURNING id").get("id")
            }
        }

        function test_f_multiEditOfOneModule() {
            ensurePolicy()
            sql("INSERT INTO strategy_rules (strategy_id, client_id, resource_type, resource) VALUES (" + harness.policyId + ", "
                + harness.source + ", 2, 'db1') RETURNING id").get("id")
            // Two file-system rules of its own, added as the prepared-resources list adds them.
            var mine = "SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId
                       + " AND resource IN ('/multi-a', '/multi-b')"
            KSDb.exec(KSDb.AddPreparedResourcesToStrategy, [[harness.policyId, [String(harness.source), String(harness.source)],
                                                            ["File system", "File system"], ["/multi-a", "/multi-b"]]])
            compare(count(mine), 2)
            var e = open(rulesComp, [["strategy_id", harness.policyId]])
            var view = e.page.table
            compare(e.page.policyName, harness.tag + " policy")
            tryCompare(view, "rowCount", ruleIds(), 10000)
            shot(e.page, "policy-rules")
            view.selection.selectAll()
            verify(!e.page.multiEdit())
            compare(e.pushed.count, 0, "nothing opened")
            view.selection.clear()
            var fs = []
            for (var r = 0; r < view.rowCount; ++r) {
                if (Model.get(r, 6) === "File system") {
                    view.selection.select(r)
                    fs.push(Model.get(r, 0))
                }
            }
            verify(e.page.multiEdit())
            var args = e.pushed.signalArguments[0][2]
            compare(args[0], "edit")
            compare(args[2].length, fs.length)
            var m = open(multiComp, args)
            var at450 = "SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId + " AND priority = 450"
            compare(count(at450), 0)
            // The user types the priority and presses Apply.
            waitForRendering(m.page)
            User.typeInto(tc, m.page.priorityField.input.field, "450")
            mouseClick(m.page.applyButton)
            tryCompare(m.closed, "count", 1)
            compare(count(at450), fs.length)
            compare(count(mine + " AND priority = 450"), 2)
            compare(count("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId
                          + " AND resource = 'db1' AND priority = 100"), 1, "the other module's rule is untouched")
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
            verify(p.save())
            compare(ruleIds(), before + 2)
            var id = Number(scalar("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId + " AND resource = '/two'"))
            var v = KSDb.exec(KSDb.GetPolicyRule, [id])
            compare([Number(v[0]), Number(v[1]), v[2], v[3], Number(v[6])], [harness.policyId, harness.source, "File system", "/two", 100])

            e = open(ruleComp, ["edit", id, harness.source])
            verify(!e.page.clientBox.enabled)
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
                var label = User.find(p, function (i) { return i.text === "Клиент" && i.elide !== undefined && i.visible })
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
                compare(User.find(m, function (i) { return i.label === "Тип ресурса" && i.textFieldElement !== undefined }).text,
                        "Файловая система")

                // The policy editor names its encryption as the other lists do and keeps the key.
                var policy = open(policyComp, ["add"])
                compare([policy.page.cryptoBox.field.text, policy.page.cryptoBox.currentText], ["Нет", "None"])
            } finally {
                Translations.use("")
            }
        }

        function test_h_replicationCreateAndRun() {
            server()
            if (count("SELECT id FROM pool_list WHERE pool_type = 4") === 0)
                sql("INSERT INTO pool_list (pool_name, pool_type) VALUES ('" + harness.tag + " block', 4) RETURNING id").get("id")
            // The destination's restore parameters: the columns of the module's replica table.
            var sep = ":PWD_SEPARATE:"
            SimServer.reply("GET MODULE RESTORE PARAMETERS LIST:" + SimServer.user + sep + SimServer.password + sep
                            + harness.tag + "-dst-hw" + sep, "LOOK MODULE RESTORE PARAMETERS LIST", "text_list",
                            ["target_path:string::Folder to restore into:", "overwrite:bool:false:Overwrite existing files"])
            // Opened in Russian: the module is shown translated and its stored name kept.
            try {
                verify(Translations.use("ru"))
                var e = open(replicaComp, ["add", [["client", harness.source], ["resource_type", "File system"]]])
            } finally {
                Translations.use("")
            }
            var p = e.page
            compare(e.closed.count, 0)
            compare(p.sourceBox.currentText, harness.tag + "-src (" + harness.tag + "-src-hw)")
            compare(p.moduleBox.currentText, "File system")
            compare(p.moduleBox.field.text, "Файловая система")
            var at = p.destIds.map(Number).indexOf(harness.destination)
            verify(at !== -1, "the destination is offered")
            p.destBox.setCurrentIndex(at)
            p.destinationChosen()
            verify(SimServer.requests().some(function (l) {
                return l.indexOf("GET MODULE RESTORE PARAMETERS LIST:") === 0 && l.indexOf(harness.tag + "-dst-hw") !== -1
            }), "restore parameters were asked of the destination")
            compare(p.restoreField.text, "Файловая система", "the module as its list shows it")
            compare(p.restoreSettings.getParamsNames(), [])
            p.restoreSettings.useDefaultSettings = false
            compare(p.restoreSettings.getParamsNames(), ["target_path", "overwrite"])
            p.resourceField.text = "/srv/data"
            p.destinationField.text = ""
            verify(!p.save(), "an empty destination directory is refused")
            compare(e.closed.count, 0)
            p.destinationField.text = "/replica"
            p.periodCount.setValue(2)
            p.periodUnit.setCurrentIndex(1)
            p.keepField.setValue(3)
            shot(p, "replication-editor")
            verify(p.save())
            compare(e.closed.count, 1)
            var id = Number(scalar("SELECT max(id) FROM remote_replication WHERE client = " + harness.source))
            var v = KSDb.exec(KSDb.GetRemoteReplics, [id])
            compare(v.length, 22)
            compare([Number(v[0]), v[1], v[2], Number(v[3]), v[4], Number(v[11])],
                    [harness.source, "File system", "/srv/data", harness.destination, "/replica", 3])
            compare(count("SELECT id FROM filesystem_apply_replica_extentions WHERE rule = " + id), 1)

            var list = createTemporaryObject(replicaListComp, harness)
            list.set([["client", harness.source]])
            tryCompare(list.table, "rowCount", 1, 10000)
            list.table.selection.select(0, 0)
            list.table.currentRow = 0
            shot(list, "replication-list")
            list.execute()
            list.table.customTableDialog.acceptAction()
            verify(SimServer.requests().some(function (l) {
                return l.indexOf("KSM EXEC REMOTE REPLICATION:") === 0 && l.indexOf(String(id)) !== -1
            }), "the rule was run")
            compare(count("SELECT task_id FROM task_queue WHERE replication_rule = " + id + " AND task_type = 10"), 1)

            // Read back in Edit: a stored 2 h 30 min shows as 150 mins.
            sql("UPDATE remote_replication SET period = '02:30:00' WHERE id = " + id + " RETURNING id").get("id")
            e = open(replicaComp, ["edit", id, harness.source])
            compare(e.closed.count, 0)
            compare([e.page.periodCount.getValue(), e.page.periodUnit.currentIndex], [150, 0])
            compare(e.page.keepField.getValue(), 3)
            shot(e.page, "replication-editor-edit")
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
