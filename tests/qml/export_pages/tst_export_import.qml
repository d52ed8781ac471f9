import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"
import "qrc:/qml/ExportImport/ExportImportLogic.js" as EL
import "qrc:/qml/Secrets/SecretLogic.js" as SL
import "../UserActions.js" as User

// The export and import pages against a catalogue and a substitute server of this run's own: the
// rules as tables, then the systems, the rules, their Run switch and the export tasks. Each case
// makes the rows it works on, so the cases run in any order.
ExportHarness {
    id: harness

    ExportCase {
        id: tc
        name: "ExportImport"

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

        function pressApply(page) {
            waitForRendering(page)
            verify(page.applyButtonItem.enabled)
            mouseClick(page.applyButtonItem)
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

        // The Run switch greyed while no rule is chosen says so over the rows, not only under the
        // pointer; a chosen rule puts the line away. An empty list says nothing of choosing.
        function test_greyedRunSaysWhyOverTheRows() {
            server()
            var system = value("INSERT INTO export_import_system_list (fqdn, type, hwid) VALUES ('" + harness.tag
                               + "-why.example.org', 1, 'x') RETURNING id")
            var key = Number(value("INSERT INTO export_rules (name, global_schedule_rule, destination_system, status) VALUES ('"
                                   + harness.tag + " why', " + harness.ruleId + ", " + system + ", 1) RETURNING id"))
            var page = list(exportListComp, [["export_rules.id", [key]]], 1)
            var notice = page.refusalNotice
            verify(!page.runSwitch.enabled)
            tryVerify(function () { return notice.visible }, 5000, "the greyed switch says why")
            compare(notice.text, "“Run” is unavailable. Choose one or more rows first.")
            compare(User.layoutFaults(page).filter(function (f) { return f.indexOf("greyed: ") === 0 }), [])
            page.table.selection.select(0, 0)
            tryVerify(function () { return !notice.visible }, 5000, "chosen, nothing to say")
            verify(page.runSwitch.enabled)

            page = list(exportListComp, [["export_rules.id", [0]]], 0)
            tryVerify(function () { return page.table.emptyLine.visible }, 5000)
            compare(page.table.emptyLine.text, "No export rules yet")
            verify(!page.refusalNotice.visible)
        }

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
    }
}
