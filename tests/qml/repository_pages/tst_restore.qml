import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The restore page of a record: what it queues, how it applies and how it reads in Russian.
RepositoryWindow {
    RepositoryCase {
        id: testCase
        name: "Restore"

        function test_restoreFromRecord() {
            server()
            var f = fixture()
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", f.home])
            compare(p.recordId, String(f.home))
            compare(p.chain, [String(f.home)])
            compare(p.clients.field.text, f.host + " (" + f.hwid + ")")
            compare(p.details.getRecordData("chain"), String(f.home))
            // Not an OpenStack record: no platform block, and no platform parameters.
            verify(!p.openstack.visible)
            compare(p.parameters()[11], [])
            // Granular files from the server's list of this record.
            p.granular.addItems()
            tryVerify(function () { return stack.depth === 2 })
            var files = stack.currentItem
            tryCompare(files.tableViewAlias, "rowCount", 5)
            shot("granular_files")
            files.tableViewAlias.selection.select(0, 1)
            files.apply()
            tryVerify(function () { return stack.depth === 1 })
            compare(p.granular.getGranularModelData(), ["/home/anna/reports/2024-q1.ods", "/home/anna/reports/2024-q2.ods"])
            p.destination.text = "/tmp/restore-" + f.n
            shot("restore_page")
            p.apply()
            var rows = SimServer.sql("SELECT client, task_type, arguments FROM task_queue WHERE repository_id = " + f.home + " AND task_type = 8")
            compare(rows, [f.client + "|8|WITHOUT_DEPLOYMENT:THE_LAST:/tmp/restore-" + f.n])
            compare(SimServer.sql("SELECT filename FROM granular_restore_list g JOIN task_queue t ON t.task_id = g.task WHERE t.repository_id = " + f.home + " ORDER BY filename").length, 2)
        }

        // The restore page applies from the title bar like every editor: a click, or Enter
        // straight after typing the destination; each queues one restore of its record.
        function test_restoreAppliesFromTheTitleBar_data() {
            return [{ tag: "a click on Apply", key: false }, { tag: "Enter in the destination", key: true }]
        }
        function test_restoreAppliesFromTheTitleBar(d) {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/title-" + (d.key ? "key" : "click") + "-" + f.n)
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", rec])
            var apply = p.applyButton
            verify(apply !== null && apply.visible && apply.enabled)
            verify(apply.mapToItem(p, 0, apply.height).y <= 0, "the button stands above the page, in the bar")
            compare(findBy(p, "buttonText", "Apply"), null)
            waitForRendering(p)
            mouseClick(p.destination.textField)
            verify(p.destination.textField.activeFocus)
            User.typeText(testCase, "/tmp/t-" + f.n)
            if (d.key)
                keyClick(Qt.Key_Return)
            else
                mouseClick(apply)
            var query = "SELECT task_type, arguments FROM task_queue WHERE repository_id = " + rec
            tryVerify(function () { return SimServer.sql(query).length > 0 }, 5000)
            compare(SimServer.sql(query), ["3|WITHOUT_DEPLOYMENT:THE_LAST:/tmp/t-" + f.n])
        }

        // Applied, the restore says what it queued: the record's task, or for a record that
        // builds on others the chain of backups whose tasks were queued and the last task.
        function test_restoreSaysWhatItQueued_data() {
            return [{ tag: "one record", chained: false }, { tag: "a chain of two", chained: true }]
        }
        function test_restoreSaysWhatItQueued(d) {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/said-" + (d.chained ? "chain" : "one") + "-" + f.n)
            var base = d.chained ? recordOfModule(f, 1, "/said-base-" + f.n) : 0
            if (d.chained)
                one("UPDATE repository SET reference_record = " + base + " WHERE record_id = " + rec + " RETURNING record_id")
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", rec])
            waitForRendering(p)
            User.typeInto(testCase, p.destination.textField, "/tmp/said-" + f.n)
            infos.clear()
            var tasks = "SELECT task_id FROM task_queue WHERE repository_id IN (" + rec + ", " + base + ") ORDER BY task_id"
            compare(SimServer.sql(tasks), [])
            User.click(testCase, p.applyButton)
            tryVerify(function () { return infos.messages.length > 0 }, 5000)
            var queued = SimServer.sql(tasks)
            compare(queued.length, d.chained ? 2 : 1)
            compare(infos.messages, [d.chained
                                     ? "The restore of backup " + rec + " is queued as tasks for its chain of backups "
                                       + base + ", " + rec + "; the last task is " + queued[1]
                                     : "The restore of backup " + rec + " is queued as task " + queued[0]])
        }

        // The restore page's record reads in the interface's language too: the catalogue's names
        // of the task type, the resource type (also the module's), the backup type and the status.
        function test_restoreRecordInRussian() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 1, "/ru-restore-" + f.n)
            one("UPDATE repository SET task_type = 1, verification_status = 1 WHERE record_id = " + rec + " RETURNING record_id")
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", rec])
                waitForRendering(p)
                var shown = {}
                ;(function collect(item) {
                    if (item.label !== undefined && item.textFieldElement !== undefined && item.visible)
                        shown[item.label] = item.text
                    for (var i = 0; i < item.children.length; ++i)
                        collect(item.children[i])
                })(p)
                compare(shown["Тип задания"], "Резервное копирование", JSON.stringify(shown))
                compare(shown["Параметры восстановления модуля:"], "Файловая система", JSON.stringify(shown))
                compare(shown["Тип ресурса"], "Файловая система", JSON.stringify(shown))
                compare(shown["Тип резервной копии"], "Полная", JSON.stringify(shown))
                compare(shown["Состояние копии"], "Не проверена", JSON.stringify(shown))
                // The restore goes on with the stored name.
                compare(p.details.getRecordData("resource_type"), "File system")
            } finally {
                Translations.use("")
            }
        }
    }
}
