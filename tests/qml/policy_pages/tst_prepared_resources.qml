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
import "../UserActions.js" as User

// The prepared-resources pages against the catalogue and the substitute server: the list, its
// clients and modules, and the editor of several rules at once.
PolicyHarness {
    id: harness

    PolicyCase {
        id: tc
        name: "PreparedResources"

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
            // The greyed Add and Delete say why under the empty list's line, not only under the pointer.
            tryVerify(function () { return e.page.table.emptyLine.visible }, 5000)
            compare(e.page.table.emptyLine.text.split("\n"),
                    ["No prepared resources yet", "“Add rules to strategy with...” is unavailable. Create prepared resources first.",
                     "“Delete” is unavailable. There are no prepared resources to delete."])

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

        // "Manual selection" opens the clients to prepare on top of the list; the user steps back
        // and finds the list as it was, its rows drawn.
        function test_d3_preparedListBackFromManualSelection() {
            ensurePolicy()
            seedPrepared()
            var stack = createTemporaryObject(stackComp, harness, { width: harness.width, height: harness.height })
            var page = stack.push("qrc:/qml/StrategiesPage/PreparedRules/PreparedResourcesTableView.qml", "", [harness.policyId])
            var view = page.table
            tryCompare(view, "rowCount", 4, 10000)
            var create = User.find(page, function (i) { return i.state === "CreatePreparedResources" && i.popup !== undefined })
            verify(create !== null)
            User.chooseInGroup(tc, create, "Manual selection")
            tryVerify(function () { return stack.topPage !== page && stack.topPage.table !== undefined
                                           && stack.topPage.table.modelIsLoaded }, 10000)
            var back = User.find(stack.titleBar, function (i) { return String(i).indexOf("BackButton") === 0 })
            User.click(tc, back)
            compare(stack.topPage, page)
            tryVerify(function () { return view.__ownRows && view.rowCount === 4 }, 10000,
                      "the list shows its own rows again: " + view.rowCount)
            tryVerify(function () { return cellShowing(view, "/stale") !== null }, 10000, "its rows drawn")
        }

        // The clients to prepare resources of show their group's id under "Group ID" (never the
        // group's name) and name their local-schedule pool; the next step still gets the clients' keys.
        function test_d2_preparedClientsShowGroupIdAndPoolName() {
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
            var shown = ["1", String(scalar("SELECT pool_name FROM pool_list WHERE id = 1"))]
            var columns = [2, 10]
            for (var i = 0; i < 2; ++i) {
                var cell = null
                tryVerify(function () {
                    cell = User.findShown(view, function (c) {
                        return c.textAlias !== undefined && c.role === columns[i] && c.textAlias.text === shown[i]
                    })
                    return cell !== null
                }, 10000, shown[i])
            }
            compare(cellShowing(view, String(scalar("SELECT name FROM client_groups WHERE id = 1"))), null,
                    "no cell names the group")
            // Next stays greyed until clients are chosen: the line over the list says so until then.
            verify(page.hintNotice.visible, "the greyed Next says what to choose")
            view.selection.select(row)
            tryCompare(page.hintNotice, "visible", false)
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
                var hint = User.find(page, function (i) { return i.objectName === "pickHint" })
                verify(hint.visible, "the greyed button says what to choose")
                verify(hint.text.indexOf("«Создать подготовленные ресурсы»") !== -1, hint.text)
                mouseClick(cellShowing(page.table, "OpenStack"))
                tryVerify(function () { return page.createButton.enabled })
                verify(!hint.visible)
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
            waitForRendering(m.page)
            // The rules' resource type is fixed: a locked box labelled as the locked fields are, the
            // "⋮" of its module's settings inside it, which the user presses to open them.
            var box = m.page.moduleBox
            compare(box.field.text, "File system")
            verify(!box.field.enabled)
            verify(!box.itemLabel.enabled)
            var right = function (item) { return item.mapToItem(m.page, item.width, 0).x }
            verify(right(box.menuButton) < right(box.field), "the ⋮ inside its box")
            User.click(tc, box.menuButton)
            tryVerify(function () { return m.page.moduleSettings.opened })
            User.click(tc, User.find(m.page.moduleSettings.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !m.page.moduleSettings.visible })
            // The user types the priority and presses Apply.
            User.typeInto(tc, m.page.priorityField.input.field, "450")
            mouseClick(m.page.applyButton)
            tryCompare(m.closed, "count", 1)
            compare(count(at450), fs.length)
            compare(count(mine + " AND priority = 450"), 2)
            compare(count("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId
                          + " AND resource = 'db1' AND priority = 100"), 1, "the other module's rule is untouched")
        }
    }
}
