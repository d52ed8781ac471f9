import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"
import "qrc:/qml/ExportImport/ExportImportLogic.js" as EL
import "qrc:/qml/Secrets/SecretLogic.js" as SL
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The export and import, secret storage and report pages against a catalogue and a substitute
// server of this run's own. Each case makes the rows it works on, so the cases run in any order.
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    readonly property string tag: "ep" + Catalogue.pid
    readonly property string sep: ":PWD_SEPARATE:"
    property int clientId: 0
    property int ruleId: 0
    property var errors: []
    property var warnings: []
    property var lastList: null
    property var pages: []

    Connections {
        target: Notifier
        function onHasError(msg, details) { harness.errors = harness.errors.concat([msg + " " + details]) }
        function onHasWarning(msg, details) { harness.warnings = harness.warnings.concat([msg + " " + details]) }
    }

    Component { id: systemComp; EISystemProperties { width: harness.width; height: harness.height } }
    Component { id: systemListComp; EISystemTableView { width: harness.width; height: harness.height } }
    Component { id: exportComp; ExportRuleProperties { width: harness.width; height: harness.height } }
    Component { id: exportListComp; ExportRulesTableView { width: harness.width; height: harness.height } }
    Component { id: importComp; ImportRuleProperties { width: harness.width; height: harness.height } }
    Component { id: importListComp; ImportRulesTableView { width: harness.width; height: harness.height } }
    Component { id: taskListComp; EITaskTableView { width: harness.width; height: harness.height } }
    Component { id: taskComp; CreateExportTask { width: harness.width; height: harness.height } }
    Component { id: storageComp; SecretStorageProperties { width: harness.width; height: harness.height } }
    Component { id: storageListComp; SecretStoragesTableView { width: harness.width; height: harness.height } }
    Component { id: methodComp; SecretMethodProperties { width: harness.width; height: harness.height } }
    Component { id: methodListComp; SecretMethodsTableView { width: harness.width; height: harness.height } }
    Component { id: linkComp; UserAccessToSecretsProperties { width: harness.width; height: harness.height } }
    Component { id: linkListComp; UserAccessToSecretsTableView { width: harness.width; height: harness.height } }
    Component { id: reportComp; ReportProperties { width: harness.width; height: harness.height } }
    Component { id: reportListComp; ReportsTableView { width: harness.width; height: harness.height } }
    Component { id: reportObjectsComp; ReportObjectsTableView { width: harness.width; height: harness.height } }
    Component { id: spyComp; SignalSpy {} }

    TestCase {
        id: tc
        name: "ExportPages"
        when: windowShown

        function value(sql) { return Catalogue.value(sql) }
        function count(sql) { return Number(Catalogue.value("SELECT count(*) FROM (" + sql + ") q")) }
        function exec(sql) { compare(Catalogue.run(sql), "", sql) }
        function server() {
            Pages.requirePeers(tc, Catalogue)
            if (harness.clientId !== 0)
                return
            harness.clientId = Number(value("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('"
                                        + harness.tag + "', '" + harness.tag + "-hw', 1, now()) RETURNING client_id"))
            exec("INSERT INTO filesystem_client_list (client) VALUES (" + harness.clientId + ")")
            harness.ruleId = Number(value("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource) VALUES ('"
                                      + harness.tag + " rule', " + harness.clientId + ", 1, 1, '/data') RETURNING id"))
            exec("INSERT INTO repository (client_hostname, client_hwid, rule, resource_type, resource, pool) VALUES ('"
                 + harness.tag + "', '" + harness.tag + "-hw', " + harness.ruleId + ", 1, '/data', 1)")
        }
        function shot(item, name) {
            if (screenshotDir === "")
                return
            item.visible = true
            item.z = 1
            verify(Screenshots.save(item, name), name)
        }
        // Only the newest page is shown, as on the page stack.
        function showOnly(page) {
            for (var i = 0; i < harness.pages.length; ++i)
                if (harness.pages[i])
                    harness.pages[i].visible = false
            harness.pages = harness.pages.concat([page])
            page.visible = true
        }
        function open(comp, args) {
            var page = createTemporaryObject(comp, harness)
            showOnly(page)
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            page.set(args)
            return { page: page, closed: closed }
        }
        // Tables share the one model: an earlier list would reload its own rows into it.
        function dropList() {
            if (harness.lastList) {
                harness.lastList.destroy()
                harness.lastList = null
                wait(0)
            }
        }
        function list(comp, filters, rows) {
            dropList()
            var page = comp.createObject(harness)
            showOnly(page)
            harness.lastList = page
            page.set(filters)
            tryCompare(page.table, "rowCount", rows, 10000)
            return page
        }
        function selectAll(page) {
            page.table.selection.selectAll()
            page.table.currentRow = 0
        }
        function lastError() { return harness.errors.length > 0 ? harness.errors[harness.errors.length - 1] : "" }

        // ---------------------------------------------------------------- the rules as tables
        function test_exportRuleValues_data() {
            var f = { name: "r", globalRule: 7, strategyRule: 9, fqdn: "x.org", delayOn: true, delay: "2 Days",
                      runAfterCreation: false, description: "" }
            function with_(o) { var c = JSON.parse(JSON.stringify(f)); for (var k in o) c[k] = o[k]; return c }
            return [
                { tag: "global rule", f: with_({ source: EL.SOURCES[0] }), v: ["r", 7, null, "x.org", "2 Days", 1, ""] },
                { tag: "policy rule, no delay", f: with_({ source: EL.SOURCES[1], delayOn: false }),
                  v: ["r", null, 9, "x.org", null, 1, ""] },
                { tag: "any backup copy runs whatever the switch", f: with_({ source: EL.SOURCES[2] }),
                  v: ["r", null, null, "x.org", "2 Days", 2, ""] },
                { tag: "run after creation", f: with_({ source: EL.SOURCES[0], runAfterCreation: true }),
                  v: ["r", 7, null, "x.org", "2 Days", 2, ""] },
            ]
        }
        function test_exportRuleValues(d) {
            compare(EL.exportRuleValues(d.f), d.v)
        }
        function test_judging() {
            compare(EL.started(["ok"]), true)
            compare(EL.started(["ok", "x"]), true)
            compare(EL.started([]), false)
            compare(EL.started(undefined), false)
            compare(EL.started("ok"), false)
            compare(EL.started(["QUEUE IS LOCKED"]), false)
            compare(EL.exportSourceOf(0, 0), EL.SOURCES[2])
            compare(EL.exportSourceOf(3, 0), EL.SOURCES[0])
            compare(EL.exportSourceOf(null, 4), EL.SOURCES[1])
            compare(EL.endedKeys([1, 2, 3, 4, 5], ["New", "Done", "Transferring", "Killed", "Error"]), [2, 4, 5])
            compare(EL.endedKeys([1, 2], ["New", "Check"]), [])
            compare(EL.stateOf(["edit"], ["add", "edit"]), "")
            compare(EL.stateOf(["edit", 0], ["add", "edit"]), "")
            compare(EL.stateOf(["clone", 4], ["add", "edit"]), "")
            compare(EL.stateOf(["clone", 4], ["add", "clone", "edit"]), "clone")
            compare(SL.methodFilter([["storage", 3, "Vault"]]).filters, [["storage", 3]])
            compare(SL.methodFilter([["storage", 3, "Vault"]]).storage, "Vault")
            var quoted = function (v) { return "'" + v + "'" }
            verify(SL.methodsQuery(false, quoted).indexOf("'********' AS token, method") !== -1)
            verify(SL.methodsQuery(true, quoted).indexOf("), token, method") !== -1)
        }

        // ---------------------------------------------------------------- systems and rules
        function test_systemsAndRules() {
            server()
            var exportFqdn = harness.tag + "-exp.example.org"
            var importFqdn = harness.tag + "-imp.example.org"
            var e = open(systemComp, ["add"])
            e.page.fqdnField.setText(exportFqdn)
            e.page.hwidField.setText(harness.tag + "-srv")
            shot(e.page, "system-add")
            verify(e.page.save())
            compare(e.closed.count, 1)
            compare(Number(value("SELECT type FROM export_import_system_list WHERE fqdn = '" + exportFqdn + "'")), 1)

            // The same FQDN again, now as an import system: refused, the page stays.
            var dup = open(systemComp, ["add"])
            dup.page.typeBox.setCurrentText("Import")
            dup.page.fqdnField.setText(exportFqdn)
            dup.page.hwidField.setText("other")
            verify(!dup.page.save())
            compare(dup.closed.count, 0)
            verify(lastError().indexOf("A system with such FQDN is present in the list already") !== -1, lastError())
            dup.page.fqdnField.setText(importFqdn)
            verify(dup.page.save())
            compare(Number(value("SELECT type FROM export_import_system_list WHERE fqdn = '" + importFqdn + "'")), 2)

            var importId = value("SELECT id FROM export_import_system_list WHERE fqdn = '" + importFqdn + "'")
            var ed = open(systemComp, ["edit", importId])
            compare(ed.page.fqdnField.text, importFqdn)
            compare(ed.page.typeBox.currentText, "Import")
            ed.page.descriptionField.setText("archive")
            verify(ed.page.save())
            compare(value("SELECT description FROM export_import_system_list WHERE id = " + importId), "archive")

            // Export rules: one bound to the seeded schedule rule with a delay, one for any backup.
            var r = open(exportComp, ["add"])
            r.page.nameField.setText(harness.tag + " export")
            r.page.systemBox.setCurrentText(exportFqdn)
            r.page.sourceBox.setCurrentText(EL.SOURCES[0])
            r.page.globalRuleBox.setCurrentText(harness.tag + " rule")
            r.page.delaySwitch.checked = true
            r.page.delayPeriod.setValue("2 days")
            r.page.runSwitch.checked = false
            shot(r.page, "export-rule-add")
            verify(r.page.save())
            var row = Catalogue.rows("SELECT global_schedule_rule, strategy_rule IS NULL, delay::text, status FROM export_rules WHERE name = '"
                                     + harness.tag + " export'")[0]
            compare(row, [harness.ruleId, true, "2 days", 1])

            var any = open(exportComp, ["add"])
            any.page.nameField.setText(harness.tag + " any")
            any.page.systemBox.setCurrentText(exportFqdn)
            any.page.sourceBox.setCurrentText(EL.SOURCES[2])
            any.page.runSwitch.checked = false
            verify(any.page.save())
            row = Catalogue.rows("SELECT global_schedule_rule IS NULL, strategy_rule IS NULL, delay IS NULL, status FROM export_rules WHERE name = '"
                                 + harness.tag + " any'")[0]
            compare(row, [true, true, true, 2])

            // A clone keeps the name: refused with the uniqueness message, the editor stays open.
            var exportId = value("SELECT id FROM export_rules WHERE name = '" + harness.tag + " export'")
            var cl = open(exportComp, ["clone", exportId])
            compare(cl.page.globalRuleBox.currentText, harness.tag + " rule")
            compare(cl.page.delaySwitch.checked, true)
            verify(!cl.page.save())
            compare(cl.closed.count, 0)
            verify(lastError().indexOf("An export rule with such name is present already") !== -1, lastError())

            // Edit keeps the status through the hidden switch.
            exec("UPDATE export_rules SET status = 2 WHERE id = " + exportId)
            var ee = open(exportComp, ["edit", exportId])
            compare(ee.page.runSwitch.visible, false)
            ee.page.nameField.setText(harness.tag + " export 2")
            verify(ee.page.save())
            compare(Catalogue.rows("SELECT name, status FROM export_rules WHERE id = " + exportId)[0], [harness.tag + " export 2", 2])

            // Import rule for this run's client, any module, with a store period.
            var im = open(importComp, ["add"])
            im.page.nameField.setText(harness.tag + " import")
            im.page.systemBox.setCurrentText(importFqdn)
            im.page.clientBox.setCurrentText(harness.tag + " (" + harness.tag + "-hw)")
            im.page.loadModules()
            im.page.moduleBox.setCurrentText("Any")
            im.page.storeSwitch.checked = true
            im.page.storePeriod.setValue("1 year")
            im.page.runSwitch.checked = false
            shot(im.page, "import-rule-add")
            verify(im.page.save())
            row = Catalogue.rows("SELECT client_id, resource_type IS NULL, destination_client_hwid IS NULL, store_period::text, status FROM import_rules WHERE name = '"
                                 + harness.tag + " import'")[0]
            compare(row, [harness.clientId, true, true, "1 year", 1])
            var importRule = value("SELECT id FROM import_rules WHERE name = '" + harness.tag + " import'")
            var dupImport = open(importComp, ["clone", importRule])
            verify(!dupImport.page.save())
            verify(lastError().indexOf("An import rule with such name is present already") !== -1, lastError())
            var ie = open(importComp, ["edit", importRule])
            compare(ie.page.moduleBox.currentText, "Any")
            compare(ie.page.storeSwitch.checked, true)
            ie.page.hwidField.setText("remote-hw")
            verify(ie.page.save())
            compare(value("SELECT destination_client_hwid FROM import_rules WHERE id = " + importRule), "remote-hw")

            // The lists show the rows and delete them, one command per row.
            var il = list(importListComp, [["import_rules.id", [importRule]]], 1)
            shot(il, "import-rules")
            selectAll(il)
            il.remove()
            il.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM import_rules WHERE id = " + importRule), 0)

            var anyId = value("SELECT id FROM export_rules WHERE name = '" + harness.tag + " any'")
            var el = list(exportListComp, [["export_rules.id", [exportId, anyId]]], 2)
            shot(el, "export-rules")
            selectAll(el)
            el.remove()
            el.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM export_rules WHERE id IN (" + exportId + ", " + anyId + ")"), 0)

            var sl = list(systemListComp, [["fqdn", [exportFqdn, importFqdn]]], 2)
            shot(sl, "systems")
            selectAll(sl)
            sl.remove()
            sl.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM export_import_system_list WHERE fqdn IN ('" + exportFqdn + "', '" + importFqdn + "')"), 0)
        }

        // ---------------------------------------------------------------- in Russian
        function pressApply(page) {
            waitForRendering(page)
            verify(page.applyButtonItem.enabled)
            mouseClick(page.applyButtonItem)
        }
        // The first shown cell of `table` whose text is `text`, or null.
        function cellShowing(item, text) {
            return User.findShown(item, function (i) { return i.textAlias !== undefined && i.textAlias.text === text })
        }

        // In Russian the system type and the import rule's resource type read as words; the rows
        // keep the catalogue's names.
        function test_russianNamesStoreCatalogueKeys() {
            server()
            var fqdn = harness.tag + "-ru.example.org"
            try {
                verify(Translations.use("ru"))
                var sys = open(systemComp, ["add"])
                compare(sys.page.typeBox.field.text, "Экспорт")
                User.pick(tc, sys.page.typeBox, "Импорт")
                User.typeInto(tc, sys.page.fqdnField, fqdn)
                User.typeInto(tc, sys.page.hwidField, harness.tag + "-ru")
                pressApply(sys.page)
                compare(sys.closed.count, 1)
                compare(Catalogue.rows("SELECT t.type FROM export_import_system_list s JOIN export_import_task_types t "
                                       + "ON t.id = s.type WHERE fqdn = '" + fqdn + "'"), [["Import"]])

                var sl = list(systemListComp, [["fqdn", [fqdn]]], 1)
                compare(sl.table.modelApi.get(0, 1), "Import")
                tryVerify(function () { return cellShowing(sl.table, "Импорт") !== null }, 5000)
                compare(cellShowing(sl.table, "Import"), null)
                dropList()

                var before = count("SELECT id FROM import_rules")
                var im = open(importComp, ["add"])
                User.typeInto(tc, im.page.nameField, harness.tag + " ru import")
                User.pick(tc, im.page.systemBox, fqdn)
                User.pick(tc, im.page.clientBox, harness.tag + " (" + harness.tag + "-hw)")
                compare(im.page.moduleBox.model, ["Файловая система", "Любой"])
                User.pick(tc, im.page.moduleBox, "Файловая система")
                pressApply(im.page)
                compare(im.closed.count, 1)
                compare(count("SELECT id FROM import_rules"), before + 1)
                compare(Catalogue.rows("SELECT r.client_id, t.resource_type FROM import_rules r JOIN resource_types t "
                                       + "ON t.id = r.resource_type WHERE r.name = '" + harness.tag + " ru import'"),
                        [[harness.clientId, "File system"]])

                // Opened again, the stored name is chosen and shown in Russian.
                var id = value("SELECT id FROM import_rules WHERE name = '" + harness.tag + " ru import'")
                var ie = open(importComp, ["edit", id])
                compare(ie.page.moduleBox.currentText, "File system")
                compare(ie.page.moduleBox.field.text, "Файловая система")
            } finally {
                Translations.use("")
                exec("DELETE FROM import_rules WHERE name = '" + harness.tag + " ru import'")
                exec("DELETE FROM export_import_system_list WHERE fqdn = '" + fqdn + "'")
            }
        }

        function test_noSystemClosesTheEditors() {
            server()
            // Other cases leave export systems and rules behind: this case takes them away.
            exec("DELETE FROM export_rules")
            exec("DELETE FROM export_import_system_list WHERE type = 1")
            compare(count("SELECT id FROM export_import_system_list WHERE type = 1"), 0)
            var e = open(exportComp, ["add"])
            tryCompare(e.closed, "count", 1, 2000)
            verify(harness.warnings[harness.warnings.length - 1].indexOf("No export systems in the system list") === 0)
        }

        // ---------------------------------------------------------------- the Run switch
        function test_runThreeRulesOneRefused() {
            server()
            var system = value("INSERT INTO export_import_system_list (fqdn, type, hwid) VALUES ('" + harness.tag
                               + "-run.example.org', 1, 'x') RETURNING id")
            var keys = []
            for (var i = 0; i < 3; ++i)
                keys.push(Number(value("INSERT INTO export_rules (name, global_schedule_rule, destination_system, status) VALUES ('"
                                       + harness.tag + " run " + i + "', " + harness.ruleId + ", " + system + ", 1) RETURNING id")))
            var refused = Math.max.apply(null, keys)
            Catalogue.reply("RUN EXPORT RULE:" + Catalogue.user + harness.sep + Catalogue.password + harness.sep + refused,
                            "INTERNAL SERVER ERROR: the queue is locked")
            var before = Catalogue.requests().length
            var tasksBefore = count("SELECT id FROM export_import_task_queue WHERE export_import_rule IN (" + keys + ")")
            compare(tasksBefore, 0)

            var page = list(exportListComp, [["export_rules.id", keys]], 3)
            var current = 0
            for (var r = 0; r < 3; ++r)
                if (Number(Model.get(r, 0)) === refused)
                    current = r
            page.table.selection.selectAll()
            page.table.currentRow = current
            verify(page.runSwitch.enabled)
            page.runSwitch.checked = true
            page.switchStatus(true)

            var runs = Catalogue.requests().slice(before).filter(function (l) { return l.indexOf("RUN EXPORT RULE:") !== -1 })
            compare(runs.length, 3, runs.join("\n"))
            for (var k = 0; k < keys.length; ++k)
                verify(runs.some(function (l) { return l.endsWith(harness.sep + keys[k]) }), "no request for " + keys[k])
            verify(runs.every(function (l) { return l.indexOf(Catalogue.password) === -1 }), "a password in the log")
            verify(harness.warnings[harness.warnings.length - 1].indexOf("the queue is locked") !== -1)
            // The refused rule waits, the switch shows the current (refused) row; the others run and queued a task.
            compare(page.refusedKeys.map(Number), [refused])
            compare(page.runSwitch.checked, false)
            for (k = 0; k < keys.length; ++k)
                compare(Number(value("SELECT status FROM export_rules WHERE id = " + keys[k])), keys[k] === refused ? 1 : 2)
            compare(count("SELECT id FROM export_import_task_queue WHERE export_import_rule IN (" + keys + ")"), 2)
            tryCompare(page.table, "rowCount", 3, 10000)
            shot(page, "export-rules-run")

            // Switching off writes "wait" and asks the server nothing.
            before = Catalogue.requests().length
            page.setStatus(false)
            compare(count("SELECT id FROM export_rules WHERE status = 2 AND id IN (" + keys + ")"), 0)
            compare(Catalogue.requests().slice(before).filter(function (l) { return l.indexOf("RUN EXPORT RULE:") !== -1 }).length, 0)
        }

        // ---------------------------------------------------------------- export tasks
        function test_exportTaskFromBackup() {
            server()
            var system = value("INSERT INTO export_import_system_list (fqdn, type, hwid) VALUES ('" + harness.tag
                               + "-task.example.org', 1, 'x') RETURNING id")
            exec("INSERT INTO export_rules (name, destination_system, status, delay) VALUES ('" + harness.tag
                 + " by hand', " + system + ", 2, '3 days')")
            var record = value("SELECT max(record_id) FROM repository WHERE client_hwid = '" + harness.tag + "-hw'")
            var pool = value("SELECT pool_name FROM pool_list WHERE id = 1")
            var t = open(taskComp, [String(record), pool])
            t.page.ruleBox.setCurrentText(harness.tag + " by hand")
            t.page.ruleChosen()
            compare(t.page.delaySwitch.checked, true)
            shot(t.page, "export-task")
            verify(t.page.save())
            compare(t.closed.count, 1)
            var task = Catalogue.rows("SELECT id, delay::text, status FROM export_import_task_queue WHERE repository_id = "
                                      + record + " AND export_import_rule = (SELECT id FROM export_rules WHERE name = '"
                                      + harness.tag + " by hand')")
            compare(task.length, 1)
            compare(task[0][1], "3 days")
            var id = task[0][0]
            // Without a delay the task stores none.
            t = open(taskComp, [String(record), pool])
            t.page.ruleBox.setCurrentText(harness.tag + " by hand")
            t.page.ruleChosen()
            t.page.delaySwitch.checked = false
            verify(t.page.save())
            var second = value("SELECT max(id) FROM export_import_task_queue WHERE repository_id = " + record)
            compare(value("SELECT delay IS NULL FROM export_import_task_queue WHERE id = " + second), true)
            exec("UPDATE export_import_task_queue SET client_id = " + harness.clientId + " WHERE id IN (" + id + ", " + second + ")")

            // Watched on the queue page; "Selected" deletes only the ended one.
            exec("UPDATE export_import_task_queue SET status = 3, task_progress = 40 WHERE id = " + id)
            exec("UPDATE export_import_task_queue SET status = 5, task_progress = 100 WHERE id = " + second)
            var page = list(taskListComp, [["export_import_task_queue.id", [id, second]]], 2)
            shot(page, "export-tasks")
            page.table.selection.selectAll()
            verify(page.deleteSelected())
            compare(count("SELECT id FROM export_import_task_queue WHERE id IN (" + id + ", " + second + ")"), 1)
            // By status: none killed, then the done one.
            exec("DELETE FROM export_import_task_queue WHERE status = 9")
            harness.warnings = []
            page.deleteByStatus("Killed", "?")
            page.table.customTableDialog.acceptAction()
            verify(harness.warnings.length > 0 && harness.warnings[0].indexOf("No tasks for delete.") !== -1, harness.warnings.join("|"))
            exec("UPDATE export_import_task_queue SET status = 5 WHERE id = " + id)
            page.deleteByStatus("Done", "?")
            page.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM export_import_task_queue WHERE id = " + id), 0)
        }

        // ---------------------------------------------------------------- secrets
        function test_secrets() {
            server()
            var storageName = harness.tag + " vault"
            var s = open(storageComp, ["add"])
            s.page.nameField.setText(storageName)
            s.page.typeBox.setCurrentText("Transit storage")
            shot(s.page, "secret-storage-add")
            verify(s.page.save())
            var storage = value("SELECT id FROM secret_storages WHERE name = '" + storageName + "'")
            compare(Number(value("SELECT type FROM secret_storages WHERE id = " + storage)), 2)
            var se = open(storageComp, ["edit", storage])
            compare(se.page.typeBox.enabled, false)
            se.page.certificateField.setText("-----BEGIN CERTIFICATE-----")
            verify(se.page.save())

            var m = open(methodComp, ["add", storageName])
            compare(m.page.storageBox.currentText, storageName)
            m.page.nameField.setText(harness.tag + " method")
            verify(!m.page.save())
            verify(harness.warnings[harness.warnings.length - 1].indexOf("Token field can't be empty!") === 0)
            m.page.tokenField.setText("tok-" + harness.tag + "-secret")
            m.page.methodField.setText("kv/data/" + harness.tag)
            verify(m.page.save())
            var method = value("SELECT id FROM secret_methods WHERE name = '" + harness.tag + " method'")
            compare(value("SELECT token FROM secret_methods WHERE id = " + method), "tok-" + harness.tag + "-secret")

            var ml = list(methodListComp, [["storage", storage, storageName]], 1)
            compare(ml.storageName, storageName)
            compare(String(Model.get(0, 4)), "tok-" + harness.tag + "-secret")
            var me = open(methodComp, ["edit", method])
            compare(me.page.tokenField.text, "tok-" + harness.tag + "-secret")
            compare(me.page.storageBox.enabled, false)

            // User access: an administrator and a supervisor of this run.
            var users = []
            var roles = ["administrator", "supervisor"]
            for (var i = 0; i < 2; ++i) {
                var name = harness.tag + "_" + roles[i]
                exec("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + name + "') THEN CREATE ROLE "
                     + name + " LOGIN PASSWORD '" + Catalogue.password + "'; END IF; END $$")
                exec("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + name)
                users.push(Number(value("INSERT INTO users (username, group_id) VALUES ('" + name + "', 1) RETURNING id")))
            }
            exec("INSERT INTO administrators (administrator, client_group) VALUES (" + users[0] + ", 1)")
            exec("INSERT INTO supervisors (supervisor) VALUES (" + users[1] + ")")
            dropList()
            var l = open(linkComp, [storageName, harness.tag + " method"])
            compare(l.page.storageBox.enabled, false)
            l.page.users.setSQLFilter([["users.id", users]])
            compare(l.closed.count, 0)
            tryCompare(l.page.users, "rowCount", 2, 10000)
            shot(l.page, "secret-link")
            verify(!l.page.save())
            verify(harness.warnings[harness.warnings.length - 1].indexOf("At least one user should be chosen!") === 0)
            l.page.users.selection.selectAll()
            verify(l.page.save())
            compare(count("SELECT id FROM secret_methods_user_access_list WHERE method = " + method), 2)
            l.page.destroy()
            wait(0)
            var ll = list(linkListComp, [["method", [method]]], 2)
            shot(ll, "secret-links")
            ll.table.selection.select(0, 0)
            ll.remove()
            ll.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM secret_methods_user_access_list WHERE method = " + method), 1)

            // The administrator reads the mask on the list and in the editor; the super user the token.
            exec("GRANT SELECT ON ALL SEQUENCES IN SCHEMA public TO " + harness.tag + "_administrator")
            verify(Catalogue.logIn(harness.tag + "_administrator", Catalogue.password), "administrator login")
            try {
                verify(!Authorizer.isSuperUser())
                ml = list(methodListComp, [["storage", storage, storageName]], 1)
                compare(String(Model.get(0, 4)), SL.TOKEN_MASK)
                shot(ml, "secret-methods-administrator")
                me = open(methodComp, ["edit", method])
                compare(me.page.tokenField.text, SL.TOKEN_MASK)
                compare(me.page.applyEnabled, false)
            } finally {
                verify(Catalogue.logIn(Catalogue.user, Catalogue.password), "super user login")
            }
            ml = list(methodListComp, [["storage", storage, storageName]], 1)
            compare(String(Model.get(0, 4)), "tok-" + harness.tag + "-secret")
            shot(ml, "secret-methods")
            var stl = list(storageListComp, [["id", [storage]]], 1)
            shot(stl, "secret-storages")

            var ml2 = list(methodListComp, [["storage", storage, storageName]], 1)
            ml2.table.selection.select(0, 0)
            ml2.remove()
            ml2.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM secret_methods WHERE id = " + method), 0)
            stl = list(storageListComp, [["id", [storage]]], 1)
            stl.table.selection.select(0, 0)
            stl.remove()
            stl.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM secret_storages WHERE id = " + storage), 0)
        }

        // ---------------------------------------------------------------- reports
        // Turns the mouse wheel over the page until `item` is inside the window, as a user scrolls.
        function scrolledTo(page, item) {
            for (var i = 0; i < 40; ++i) {
                waitForRendering(item)
                var at = item.mapToItem(harness, 0, 0)
                if (at.y >= 0 && at.y + item.height <= harness.height)
                    return
                mouseWheel(page, 20, harness.height / 2, 0, at.y < 0 ? 120 : -120)
            }
            fail("cannot scroll to " + item)
        }
        // A report made with the mouse and keys: name typed, owner picked, a client chosen on the
        // picker the Add button opens, then removed and added again; Apply stores what was chosen.
        function test_reportMadeByHand() {
            server()
            var owner = harness.tag + "_hand"
            exec("INSERT INTO users (username, group_id) VALUES ('" + owner + "', 1)")
            var client = Number(value("INSERT INTO clients (hostname, hwid, group_id) VALUES ('" + harness.tag + "-hand', '"
                                      + harness.tag + "-hwhand', 1) RETURNING client_id"))
            var r = open(reportComp, ["add"]).page
            waitForRendering(r)
            User.typeInto(tc, r.nameField.textField, harness.tag + " by hand")
            User.pick(tc, r.ownerBox, owner)
            var seted = createTemporaryObject(spyComp, harness, { target: r, signalName: "seted" })
            // Add, a click on the client's row in the picker it opens, the picker's Add.
            var choose = function () {
                showOnly(r)
                var add = User.find(r, function (o) { return o.state === "AddButton" && o.visible })
                scrolledTo(r, add)
                verify(add.enabled)
                mouseClick(add)
                // The picker, as the stack shows it with the editor's arguments.
                var picker = createTemporaryObject(reportObjectsComp, harness)
                showOnly(picker)
                var pickerClosed = createTemporaryObject(spyComp, harness, { target: picker, signalName: "closed" })
                picker.set(seted.signalArguments[seted.count - 1][2])
                // The rows may be laid out again while the picker loads on a busy machine: the click
                // goes to the client's cell as it is shown once the rows stand.
                tryVerify(function () {
                    var cell = User.rowCell(picker.table, 0, client, 1)
                    if (picker.table.selectionCount === 0 && cell !== null && cell.visible && cell.width > 0)
                        mouseClick(cell)
                    return picker.table.selectionCount === 1
                }, 10000, "the client's row chosen")
                var pick = User.find(picker, function (o) { return o.state === "AddButton" && o.visible })
                verify(pick.enabled)
                mouseClick(pick)
                compare(pickerClosed.count, 1)
                showOnly(r)
                tryCompare(r.objectsTable, "rowCount", 1)
            }
            choose()
            compare(r.objects.map(function (o) { return Number(o.id) }), [client])

            // Chosen, deleted and confirmed: the list is empty again, and Apply refuses it.
            var row = null
            tryVerify(function () {
                row = User.find(r.objectsTable, function (o) {
                    return o.textAlias !== undefined && o.textAlias.text === harness.tag + "-hand" && o.visible && o.height > 0
                })
                return row !== null
            }, 5000)
            scrolledTo(r, row)
            mouseClick(row)
            tryCompare(r.objectsTable, "selectedCount", 1)
            var remove = User.find(r, function (o) { return o.state === "DeleteButton" && o.visible })
            verify(remove.enabled)
            mouseClick(remove)
            r.objectsDialog.acceptAction()
            tryCompare(r.objectsTable, "rowCount", 0)
            mouseClick(r.applyButtonItem)
            compare(count("SELECT id FROM reports WHERE name = '" + harness.tag + " by hand'"), 0)

            choose()
            mouseClick(r.applyButtonItem)
            var report = value("SELECT id FROM reports WHERE name = '" + harness.tag + " by hand'")
            compare(Catalogue.rows("SELECT (SELECT username FROM users WHERE id = owner) FROM reports WHERE id = " + report)[0],
                    [owner])
            compare(Catalogue.rows("SELECT client FROM report_objects WHERE report = " + report).map(function (x) { return x[0] }),
                    [client])
        }

        function test_reportClients() {
            server()
            var clients = [harness.clientId]
            for (var i = 1; i < 3; ++i)
                clients.push(Number(value("INSERT INTO clients (hostname, hwid, group_id) VALUES ('" + harness.tag + "-" + i
                                          + "', '" + harness.tag + "-hw" + i + "', 1) RETURNING client_id")))
            // The editor closes without a user to own the report.
            var owner = harness.tag + "_owner"
            exec("INSERT INTO users (username, group_id) VALUES ('" + owner + "', 1)")
            var r = open(reportComp, ["add"])
            r.page.nameField.setText(harness.tag + " report")
            r.page.ownerBox.setCurrentText(owner)
            r.page.cron.setMinutes(30)
            r.page.cron.setHours(6)
            r.page.cron.setDayOfWeek(1)
            verify(!r.page.save())
            verify(harness.warnings[harness.warnings.length - 1].indexOf("Report objects table can't be empty.") === 0)
            r.page.addObjects([clients.slice(0, 2), [harness.tag, harness.tag + "-1"], [harness.tag + "-hw", harness.tag + "-hw1"],
                               ["", ""], ["", ""]])
            compare(r.page.objectsTable.model.count, 2)
            shot(r.page, "report-add")
            verify(r.page.save())
            var report = value("SELECT id FROM reports WHERE name = '" + harness.tag + " report'")
            compare(Catalogue.rows("SELECT min, hour, dom, mon, dow, status FROM reports WHERE id = " + report)[0],
                    [30, 6, 999, 999, 1, 1])
            compare(Catalogue.rows("SELECT client FROM report_objects WHERE report = " + report + " ORDER BY client")
                    .map(function (x) { return x[0] }), clients.slice(0, 2))

            // Edited to one client fewer and one more.
            var e = open(reportComp, ["edit", report])
            compare(e.page.objects.map(function (o) { return Number(o.id) }).sort(), clients.slice(0, 2).sort())
            compare(e.page.cron.minutes(), "30")
            var drop = e.page.objects.map(function (o) { return Number(o.id) }).indexOf(clients[0])
            e.page.removeObjects([drop])
            e.page.addObjects([[clients[2], clients[1]], [harness.tag + "-2", harness.tag + "-1"],
                               [harness.tag + "-hw2", harness.tag + "-hw1"], ["", ""], ["", ""]])
            compare(e.page.objects.length, 2)
            verify(e.page.save())
            compare(Catalogue.rows("SELECT client FROM report_objects WHERE report = " + report + " ORDER BY client")
                    .map(function (x) { return x[0] }), clients.slice(1, 3))

            var page = list(reportListComp, [["id", [report]]], 1)
            page.table.selection.select(0, 0)
            page.table.currentRow = 0
            page.setStatus(true)
            compare(Number(value("SELECT status FROM reports WHERE id = " + report)), 2)
            tryCompare(page.table, "rowCount", 1, 10000)
            // The weekday in words lines up as text; the minute, a figure, on the right.
            var weekday = null, minute = null
            tryVerify(function () {
                weekday = cellShowing(page.table, "Monday")
                minute = cellShowing(page.table, "30")
                return weekday !== null && minute !== null
            }, 10000)
            compare([weekday.rightAligned, minute.rightAligned], [false, true])
            shot(page, "reports")
            page.remove()
            page.table.customTableDialog.acceptAction()
            compare(count("SELECT id FROM reports WHERE id = " + report), 0)
        }

        function labelled(page, label) {
            return User.find(page, function (o) { return o.label === label && o.customTextArea !== undefined })
        }
        // Each date of a report's validity period is picked on the calendar its field's icon opens:
        // the user types the day and the time there and presses OK; the other date stays.
        function test_reportPeriodDatesPickedOnTheCalendar_data() {
            return [
                { tag: "end", label: "End period: ", other: "Start period: ", day: "01.02.30", shown: "01.02.2030 06:30" },
                { tag: "start", label: "Start period: ", other: "End period: ", day: "03.04.29", shown: "03.04.2029 06:30" },
            ]
        }
        function test_reportPeriodDatesPickedOnTheCalendar(d) {
            server()
            var r = open(reportComp, ["add"]).page
            waitForRendering(r)
            var dateField = function (label) {
                return User.find(r, function (o) { return o.label === label && o.textField !== undefined })
            }
            var field = dateField(d.label)
            var other = dateField(d.other)
            verify(field !== null && other !== null)
            var otherText = other.text
            User.click(tc, User.find(field, function (o) {
                return o.source !== undefined && String(o.source).indexOf("Calendar") !== -1
            }))
            var calendar = field.calendar
            tryVerify(function () { return calendar.opened })
            User.typeInto(tc, calendar.dateField.textField, d.day)
            User.typeInto(tc, calendar.timeField.textField, "06:30")
            mouseClick(User.find(calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !calendar.visible })
            compare(field.text, d.shown)
            compare(other.text, otherText)
        }

        // The report's schedule stands as far below its description as a group of another page
        // stands below the group before it.
        function test_reportScheduleKeepsTheGroupGap() {
            server()
            var r = open(reportComp, ["add"]).page
            var pg = Qt.createComponent("qrc:/qml/Storages/PoolGroupsProperties.qml")
            compare(pg.status, Component.Ready, pg.errorString())
            var other = createTemporaryObject(pg, harness, { width: harness.width, height: harness.height })
            other.set(["add"])
            showOnly(other)
            var gapBelow = function (page, above, heading) {
                return Math.round(heading.mapToItem(page, 0, 0).y - above.mapToItem(page, 0, above.height).y)
            }
            var tasks = User.find(other, function (o) { return o.text === "Tasks" && o.horizontalAlignment === Text.AlignHCenter })
            verify(tasks !== null)
            waitForRendering(other)
            var groupGap = gapBelow(other, labelled(other, "Description"), tasks)
            verify(groupGap > 2 * GuiConfig.style.itemSpacing, "a group gap of " + groupGap)
            showOnly(r)
            waitForRendering(r)
            var schedule = r.cron.children[0]
            compare(schedule.text, "Schedule")
            tryVerify(function () { return gapBelow(r, labelled(r, "Description"), schedule) === groupGap }, 5000,
                      gapBelow(r, labelled(r, "Description"), schedule) + " against " + groupGap)
        }

        // A long prompt in a box of several lines wraps whole instead of ending in an ellipsis.
        function test_certificatePromptWraps() {
            server()
            var s = open(storageComp, ["add"]).page
            waitForRendering(s)
            var area = labelled(s, "CA certificate").customTextArea
            compare(area.placeholder, "Copy the contents of the CA certificate file if it is needed")
            var prompt = area.prompt
            verify(prompt !== null && prompt.visible)
            compare(prompt.text, area.placeholder)
            tryVerify(function () { return prompt.lineCount > 1 && !prompt.truncated }, 5000,
                      prompt.lineCount + " lines, truncated " + prompt.truncated)
            // The prompt keeps inside its box.
            verify(prompt.mapToItem(area, 0, prompt.contentHeight).y <= area.height)
        }

        // The lists' button rows as shown ("|" a separator, "Run" the switch), and what Add opens.
        function test_listButtonsAndAdd_data() {
            return [
                { tag: "systems", comp: systemListComp, filters: [["fqdn", ["-"]]],
                  buttons: ["AddButton", "EditButton", "|", "DeleteButton"],
                  editor: "EISystemProperties.qml", title: "Add system", args: ["add"] },
                { tag: "export rules", comp: exportListComp, filters: [["export_rules.id", [0]]],
                  buttons: ["AddButton", "CloneButton", "EditButton", "|", "Run", "DeleteButton"],
                  editor: "ExportRuleProperties.qml", title: "Add export rule", args: ["add"] },
                { tag: "import rules", comp: importListComp, filters: [["import_rules.id", [0]]],
                  buttons: ["AddButton", "CloneButton", "EditButton", "|", "Run", "DeleteButton"],
                  editor: "ImportRuleProperties.qml", title: "Add import rule", args: ["add"] },
                { tag: "secret storages", comp: storageListComp, filters: [["id", [0]]],
                  buttons: ["ViewMethodsButton", "|", "AddButton", "EditButton", "|", "DeleteButton"],
                  editor: "SecretStorageProperties.qml", title: "Add secret strorage", args: ["add"] },
                { tag: "secret methods", comp: methodListComp, filters: [["storage", 0, "no vault"]],
                  buttons: ["AddButton", "CloneButton", "EditButton", "UserLinkButton", "|", "DeleteButton"],
                  editor: "SecretMethodProperties.qml", title: "Add secret method", args: ["add", "no vault"] },
                { tag: "reports", comp: reportListComp, filters: [["id", [0]]],
                  buttons: ["AddButton", "EditButton", "|", "Run", "DeleteButton"],
                  editor: "ReportProperties.qml", title: "Add report", args: ["add"] },
            ]
        }
        function test_listButtonsAndAdd(d) {
            server()
            var page = list(d.comp, d.filters, 0)
            var shown = []
            var kids = page.buttonRow.children
            for (var i = 0; i < kids.length; ++i) {
                if (!kids[i].visible)
                    continue
                if (String(kids[i]).indexOf("CustomSeparatorOfTableButtons") === 0)
                    shown.push("|")
                else if (kids[i].inTableHeader === true)
                    shown.push(kids[i].label)
                else if (kids[i].state !== "")
                    shown.push(kids[i].state)
            }
            compare(shown, d.buttons)
            var seted = createTemporaryObject(spyComp, harness, { target: page, signalName: "seted" })
            User.click(tc, User.find(page.buttonRow, function (o) { return o.state === "AddButton" }))
            compare(seted.count, 1)
            var a = seted.signalArguments[0]
            verify(String(a[0]).endsWith("/" + d.editor), a[0])
            compare([a[1], a[2]], [d.title, d.args])
        }

        // Edit and a double click open the system's editor with its FQDN in the title.
        function test_systemListEdits() {
            server()
            var fqdn = harness.tag + "-edit.example.org"
            var id = value("INSERT INTO export_import_system_list (fqdn, type, hwid) VALUES ('" + fqdn + "', 1, 'x') RETURNING id")
            var page = list(systemListComp, [["fqdn", [fqdn]]], 1)
            var seted = createTemporaryObject(spyComp, harness, { target: page, signalName: "seted" })
            var editButton = User.find(page.buttonRow, function (o) { return o.state === "EditButton" })
            User.clickRow(tc, page.table, 0)
            User.click(tc, editButton)
            compare(seted.count, 1)
            compare(seted.signalArguments[0][1], "Edit system: " + fqdn)
            compare(seted.signalArguments[0][2].map(String), ["edit", String(id)])
            var row = page.table.__listView.itemAtIndex(0)
            mouseDoubleClickSequence(row, 10, row.height / 2)
            compare(seted.count, 2)
            compare(seted.signalArguments[1][2].map(String), ["edit", String(id)])
            exec("DELETE FROM export_import_system_list WHERE id = " + id)
        }

        function test_unknownArgumentsClose_data() {
            return [
                { tag: "system", comp: systemComp, args: [] },
                { tag: "export rule", comp: exportComp, args: ["edit"] },
                { tag: "import rule", comp: importComp, args: ["view", 1] },
                { tag: "storage", comp: storageComp, args: ["edit", 0] },
                { tag: "method", comp: methodComp, args: [] },
                { tag: "report", comp: reportComp, args: ["edit", "undefined"] },
            ]
        }
        function cleanup() {
            dropList()
            harness.pages = []
        }
        function test_unknownArgumentsClose(d) {
            var e = open(d.comp, d.args)
            compare(e.closed.count, 1)
        }
    }
}
