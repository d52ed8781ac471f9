import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/CatalogueNames.js" as CN

// The cloud, tape library and notification queues: their rows, status pills, rows
// without a task and the tape arguments in words.
TaskWindow {
    id: harness

    TaskCase {
        id: tc
        name: "SideQueues"

        function test_sideQueues() {
            server()
            sql("INSERT INTO tl_task_queue (type, status, priority) VALUES (10, 4, 1), (2, 5, 1) RETURNING id").get("id")
            sql("INSERT INTO notifications (status_id, user_group_id, message) VALUES (2, 1, 'sent'), (3, 1, 'failed') "
                + "RETURNING id").get("id")
            var tl = show(createTemporaryObject(tlComp, harness))
            tl.set([])
            tryVerify(function () { return tl.table.rowCount >= 2 }, 10000)
            verify(tl.statusNames.indexOf("Out of library") !== -1)
            var found = []
            for (var r = 0; r < tl.table.rowCount; ++r)
                found.push(Model.get(r, 1) + "/" + Model.get(r, 3))
            verify(found.indexOf("Inventory/Done") !== -1 && found.indexOf("Check/Error") !== -1, found.join(","))
            var n = show(createTemporaryObject(notifComp, harness))
            n.set([])
            tryVerify(function () { return n.table.rowCount >= 2 }, 10000)

            sql("INSERT INTO s3_clouds (name, access_key_id, secret_key_access) VALUES ('tp-cloud', 'k', 's') RETURNING id").get("id")
            sql("INSERT INTO s3_cloud_task_queue (cloud, task_type, status) SELECT id, 1, s FROM s3_clouds, "
                + "(VALUES (3), (4), (4)) v(s) WHERE name = 'tp-cloud' RETURNING task_id").get("task_id")
            var cloud = show(createTemporaryObject(cloudComp, harness))
            cloud.set([])
            tryVerify(function () { return cloud.table.rowCount >= 3 }, 10000)
            cloud.confirm.acceptAction()
            compare(count("SELECT task_id FROM s3_cloud_task_queue WHERE status = 4"), 0)
            compare(count("SELECT task_id FROM s3_cloud_task_queue WHERE status = 3"), 1)
        }

        // Every status a side queue or the plan table can show is a pill, in Russian as in the
        // catalogue: none of them reads as plain text among the coloured ones.
        function test_everyStatusIsAPill_data() {
            return [
                { tag: "cloud queue", comp: cloudComp, statuses: "SELECT status FROM s3_cloud_task_status ORDER BY id",
                  seed: "INSERT INTO s3_cloud_task_queue (cloud, task_type, status) SELECT c.id, 1, s.id FROM s3_clouds c, "
                        + "s3_cloud_task_status s WHERE c.name = 'tp-pills'",
                  drop: "DELETE FROM s3_cloud_task_queue WHERE cloud = (SELECT id FROM s3_clouds WHERE name = 'tp-pills')" },
                { tag: "tape library queue", comp: tlComp, statuses: "SELECT type FROM tl_task_status_types ORDER BY id",
                  seed: "INSERT INTO tl_task_queue (type, status, priority) SELECT 2, id, 77 FROM tl_task_status_types",
                  drop: "DELETE FROM tl_task_queue WHERE priority = 77" },
                { tag: "notification queue", comp: notifComp, statuses: "SELECT status FROM notification_status ORDER BY id",
                  seed: "INSERT INTO notifications (status_id, user_group_id, message) SELECT id, 1, 'tp-pills' FROM notification_status",
                  drop: "DELETE FROM notifications WHERE message = 'tp-pills'" },
                { tag: "disaster recovery plans", comp: drpListComp,
                  statuses: "SELECT check_status FROM disaster_recovery_record_status ORDER BY id",
                  seed: "INSERT INTO disaster_recovery_plan (client, resource_type, resource, check_status) SELECT c.client_id, 1, "
                        + "'/tp/' || s.id, s.id FROM clients c, disaster_recovery_record_status s WHERE c.hostname = 'tp-pills'",
                  drop: "DELETE FROM disaster_recovery_plan WHERE client = (SELECT client_id FROM clients WHERE hostname = 'tp-pills')" },
            ]
        }
        function test_everyStatusIsAPill(d) {
            server()
            compare(SimServer.run("INSERT INTO s3_clouds (name, access_key_id, secret_key_access) SELECT 'tp-pills', 'k', 's' "
                                  + "WHERE NOT EXISTS (SELECT 1 FROM s3_clouds WHERE name = 'tp-pills')"), "")
            compare(SimServer.run("INSERT INTO clients (hostname, hwid, group_id) SELECT 'tp-pills', 'tp-pills-hw', 1 "
                                  + "WHERE NOT EXISTS (SELECT 1 FROM clients WHERE hostname = 'tp-pills')"), "")
            var statuses = SimServer.rows(d.statuses).map(function (r) { return r[0] })
            verify(statuses.length > 2, JSON.stringify(statuses))
            compare(SimServer.run(d.seed), "")
            try {
                verify(Translations.use("ru"))
                var page = show(createTemporaryObject(d.comp, harness))
                page.set([])
                tryVerify(function () { return page.table.rowCount >= statuses.length }, 10000)
                var plain = []
                for (var i = 0; i < statuses.length; ++i) {
                    var shown = CN.shownName(statuses[i])
                    verify(shown !== statuses[i], statuses[i] + " has a Russian name")
                    var cell = null
                    tryVerify(function () { return (cell = cellShowing(page.table, shown)) !== null }, 10000, shown)
                    if (!(cell.textAlias.parent.color.a > 0 && cell.textAlias.parent.border.color.a > 0))
                        plain.push(statuses[i])
                }
                compare(plain.join(", "), "", "statuses shown as plain text")
                shot(page, "pills-" + d.tag.replace(/ /g, "-"))
            } finally {
                Translations.use("")
                compare(SimServer.run(d.drop), "")
            }
        }

        function test_queueRowWithoutTask_data() {
            return [
                { tag: "cloud queue", comp: cloudComp, title: "Task",
                  seed: "INSERT INTO s3_cloud_task_queue (cloud, task_type, status, ks_task) SELECT id, 1, 3, k FROM s3_clouds, "
                        + "(VALUES (0), (4242)) v(k) WHERE name = 'tp-pills'",
                  drop: "DELETE FROM s3_cloud_task_queue WHERE ks_task IN (0, 4242) "
                        + "AND cloud = (SELECT id FROM s3_clouds WHERE name = 'tp-pills')" },
                { tag: "tape library queue", comp: tlComp, title: "Task",
                  seed: "INSERT INTO tl_task_queue (type, status, priority, ks_task) VALUES (2, 4, 79, 0), (2, 4, 79, 4242)",
                  drop: "DELETE FROM tl_task_queue WHERE priority = 79" },
                { tag: "notification queue", comp: notifComp, title: "Task",
                  seed: "INSERT INTO notifications (status_id, user_group_id, message, ks_task) VALUES "
                        + "(2, 1, 'tp-task', 0), (2, 1, 'tp-task', 4242)",
                  drop: "DELETE FROM notifications WHERE message = 'tp-task'" },
            ]
        }
        function test_queueRowWithoutTask(d) {
            server()
            compare(SimServer.run("INSERT INTO s3_clouds (name, access_key_id, secret_key_access) SELECT 'tp-pills', 'k', 's' "
                                  + "WHERE NOT EXISTS (SELECT 1 FROM s3_clouds WHERE name = 'tp-pills')"), "")
            compare(SimServer.run(d.seed), "")
            try {
                var page = show(createTemporaryObject(d.comp, harness))
                page.set([])
                var column = page.columns.indexOf(d.title)
                verify(column !== -1)
                tryVerify(function () { return page.table.modelIsLoaded && page.table.rowCount >= 2 }, 10000)
                taskColumnShowsNoZero(page.table, column, "a task column reads 0")
            } finally {
                compare(SimServer.run(d.drop), "")
            }
        }

        // The tape server's task arguments read in the interface's words; other texts as written.
        function test_tapeArgumentsInWords() {
            server()
            var args = { "drive 0": "Привод 0", "slot 8": "Слот 8", "library 1": "Библиотека 1", "Library 12": "Библиотека 12",
                         "slot": "slot", "drive 0 of 2": "drive 0 of 2", "/dev/nst0": "/dev/nst0" }
            var values = Object.keys(args).map(function (a) { return "(1, 1, 78, '" + a + "')" }).join(", ")
            compare(SimServer.run("INSERT INTO tl_task_queue (type, status, priority, argument) VALUES " + values), "")
            try {
                verify(Translations.use("ru"))
                var page = show(createTemporaryObject(tlComp, harness))
                page.set([])
                tryVerify(function () { return page.table.rowCount >= Object.keys(args).length }, 10000)
                for (var a in args) {
                    var shown = args[a]
                    tryVerify(function () { return cellShowing(page.table, shown) !== null }, 10000, a + " -> " + shown)
                }
                compare(cellShowing(page.table, "drive 0"), null)
                compare(page.table.modelApi.get(rowWith(page.table, 6, "drive 0"), 6), "drive 0", "the stored argument")
            } finally {
                Translations.use("")
                compare(SimServer.run("DELETE FROM tl_task_queue WHERE priority = 78"), "")
            }
        }
        function rowWith(table, column, value) {
            for (var r = 0; r < table.rowCount; ++r)
                if (String(table.modelApi.get(r, column)) === value)
                    return r
            return -1
        }
    }
}
