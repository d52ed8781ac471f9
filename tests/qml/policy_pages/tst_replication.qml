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
import "qrc:/qml/RemoteReplication/ReplicationLogic.js" as RL
import "../UserActions.js" as User

// The replication pages: the period as a table, then the editor and the list against the
// catalogue and the substitute server.
PolicyHarness {
    id: harness

    PolicyCase {
        id: tc
        name: "Replication"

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

        // The list names a rule's period in words, as the editor reads it; other texts are none.
        function test_replicationPeriodWords_data() {
            return [
                { tag: "a minute", text: "00:01:00", en: "1 minute", ru: "1 минута" },
                { tag: "minutes past the hour", text: "02:30:00", en: "150 minutes", ru: "150 минут" },
                { tag: "whole hours", text: "03:00:00", en: "3 hours", ru: "3 часа" },
                { tag: "a day", text: "1 day", en: "1 day", ru: "1 день" },
                { tag: "days", text: "5 days", en: "5 days", ru: "5 дней" },
                { tag: "zero", text: "00:00:00", en: null, ru: null },
                { tag: "a year", text: "1 year", en: null, ru: null },
            ]
        }
        function test_replicationPeriodWords(d) {
            try {
                verify(Translations.use("en"))
                compare(RL.periodWords(d.text), d.en)
                verify(Translations.use("ru"))
                compare(RL.periodWords(d.text), d.ru)
            } finally {
                Translations.use("")
            }
        }

        // Work window times typed into their fields, as on the bandwidth windows, are what Apply
        // stores; the list then shows them and the rule's period in words.
        function test_h2_replicationTypedWindowAndPeriodInWords() {
            server()
            if (count("SELECT id FROM pool_list WHERE pool_type = 4") === 0)
                sql("INSERT INTO pool_list (pool_name, pool_type) VALUES ('" + harness.tag + " block', 4) RETURNING id").get("id")
            // The Apply button sits above the page, in the stack's title bar.
            var bar = 2 * GuiConfig.style.itemHeightWithSpacings
            var p = createTemporaryObject(replicaComp, harness, { y: bar, height: harness.height - bar })
            var closed = createTemporaryObject(spyComp, harness, { target: p, signalName: "closed" })
            p.set(["add", [["client", harness.source], ["resource_type", "File system"]]])
            waitForRendering(p)
            var at = p.destIds.map(Number).indexOf(harness.destination)
            verify(at !== -1, "the destination is offered")
            User.pick(tc, p.destBox, p.destBox.model[at])
            User.typeInto(tc, p.resourceField.field.textField, "/srv/typed")
            User.typeInto(tc, p.destinationField.field.textField, "/replica-typed")
            var field = function (label) {
                return User.find(p, function (o) { return o.label === label && o.timeOfDay === true })
            }
            User.retype(tc, field("Work windows start").textField, "22:00")
            User.retype(tc, field("Work windows end").textField, "6:30")
            compare([p.windowStart.substring(0, 5), p.windowEnd.substring(0, 5)], ["22:00", "06:30"])
            var before = count("SELECT id FROM remote_replication WHERE client = " + harness.source)
            User.click(tc, p.applyButton)
            tryCompare(closed, "count", 1)
            compare(count("SELECT id FROM remote_replication WHERE client = " + harness.source), before + 1)
            var id = Number(scalar("SELECT max(id) FROM remote_replication WHERE client = " + harness.source))
            compare(SimServer.sql("SELECT work_window_start, work_window_end, period FROM remote_replication WHERE id = " + id),
                    ["22:00:00.000|06:30:00.000|00:01:00"])

            // In English as the program shows it: with its English translation.
            try {
                verify(Translations.use("en"))
                var list = createTemporaryObject(replicaListComp, harness)
                list.set([["id", id]])
                tryCompare(list.table, "rowCount", 1, 10000)
                var cell = null
                tryVerify(function () { cell = User.rowCell(list.table, 0, id, 8); return cell !== null }, 10000)
                compare(cell.textAlias.text, "1 minute")
                compare([User.rowCell(list.table, 0, id, 12).textAlias.text, User.rowCell(list.table, 0, id, 13).textAlias.text],
                        ["22:00", "06:30"])
            } finally {
                Translations.use("")
            }
            // The list of the client in the next case holds its own rule alone.
            compare(SimServer.run("DELETE FROM remote_replication WHERE id = " + id), "")
        }

        // Execute asks in the middle of the window and, once confirmed, says that the rule went and
        // the task the server queued for it; the catalogue holds that task.
        function test_replicationExecuteAsksCentredAndNamesItsTask() {
            server()
            var id = Number(sql("INSERT INTO remote_replication (client, resource_type, resource, remote_client, pool, "
                                + "notify_normal, notify_exception, notify_rule_validity, notify_end_storage_capacity) "
                                + "VALUES (" + harness.source + ", 1, '/srv/execute', " + harness.destination
                                + ", 1, 1, 1, 1, 1) RETURNING id").get("id"))
            var told = []
            var listen = function (msg) { told.push(String(msg)) }
            Notifier.hasInfo.connect(listen)
            try {
                var list = createTemporaryObject(replicaListComp, harness)
                list.set([["client", harness.source]])
                tryVerify(function () { return list.table.rowCount > 0 && User.rowOf(list.table, 0, id) >= 0 }, 10000)
                waitForRendering(list)
                User.clickRow(tc, list.table, User.rowOf(list.table, 0, id))
                tryCompare(list.table, "selectionCount", 1)
                User.click(tc, User.findShown(list, function (i) { return i.state === "ExecuteButton" && i.clicked !== undefined }))
                var dialog = list.table.customTableDialog
                tryCompare(dialog, "opened", true)
                waitForRendering(dialog.contentItem)
                var window = tc.Window.window.contentItem
                var box = dialog.background.mapToItem(window, 0, 0)
                verify(Math.abs(box.x + dialog.background.width / 2 - window.width / 2) < 2
                       && Math.abs(box.y + dialog.background.height / 2 - window.height / 2) < 2,
                       "the question stands in the middle, not at " + box.x + "," + box.y)
                User.click(tc, dialog.firstButton)
                tryCompare(dialog, "visible", false)
                var task = scalar("SELECT max(task_id) FROM task_queue WHERE replication_rule = " + id + " AND task_type = 10")
                verify(Number(task) > 0, "the server queued the replication")
                tryVerify(function () { return told.length > 0 }, 5000, "nothing is said")
                compare(told, ["The selected remote replicas are sent for execution\nTask " + task + " was added to a queue"])
            } finally {
                Notifier.hasInfo.disconnect(listen)
                compare(SimServer.run("DELETE FROM remote_replication WHERE id = " + id), "")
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
            p.periodUnit.currentIndex = 1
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
    }
}
