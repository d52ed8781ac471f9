import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The urgent backup dialog: what it sends, its layout, and its choices in Russian.
RepositoryWindow {
    id: top
    RepositoryCase {
        id: testCase
        name: "UrgentBackup"

        function test_urgentBackup() {
            server()
            var f = fixture()
            var before = SimServer.requests().length
            // A first pool whose buffer is no whole number of megabytes.
            var firstPool = "0000-urgent-" + f.n
            var firstId = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + firstPool + "', 1, 1) RETURNING id")
            one("INSERT INTO pool_file_system_extention (pool, transfer_buffer_size) VALUES (" + firstId + ", 262144) RETURNING pool")
            // The pool sorts first in every pool list: it goes again, so that the other pages'
            // tests on this catalogue still see their first pool.
            try {
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                compare(p.types.field.text, "File system", JSON.stringify(p.types.model))
                verify(p.crypto.model.length > 0)
                // Before any choice the buffer is the first pool's, raised to the least size the
                // field takes, in its largest whole unit.
                compare(p.pools.field.text, firstPool)
                compare([p.buffer.spin.value, p.buffer.unitBox.currentIndex], [50, 2])
                p.resource.text = "/srv/urgent-" + f.n
                p.pools.setCurrentText(f.poolB, true)
                p.poolChosen()
                shot("urgent_backup")
                p.apply()
                if (p.archivingVisible && p.dialog.visible)
                    p.dialog.accept()
                var sent = sentSince(before, "KSM CREATE URGENT BACKUP:")
                compare(sent.length, 1)
                verify(sent[0].indexOf(f.client + ":PWD_SEPARATE:File system:PWD_SEPARATE:/srv/urgent-" + f.n) !== -1, sent[0])
                verify(sent[0].indexOf(":PWD_SEPARATE:" + f.poolB + ":PWD_SEPARATE:") !== -1, sent[0])
                compare(SimServer.sql("SELECT t.task_type, t.status, r.client_hwid FROM task_queue t JOIN repository r ON r.task_id = t.task_id WHERE t.resource = '/srv/urgent-" + f.n + "'"),
                        ["2|5|" + f.hwid])
            } finally {
                one("DELETE FROM pool_file_system_extention WHERE pool = " + firstId + " RETURNING pool")
                one("DELETE FROM pool_list WHERE id = " + firstId + " RETURNING id")
            }
        }

        // The transfer buffer the form shows for the chosen pool is what Apply sends: the pool's
        // size within the field's limits (50 MiB to 1 GiB), the default without one, in the unit
        // shown beside it.
        function test_urgentBackupSendsTheBufferShown_data() {
            return [
                { tag: "within the limits", size: 209715200, shown: "200 Mb", bytes: "209715200" },
                { tag: "below the least", size: 8388608, shown: "50 Mb", bytes: "52428800" },
                { tag: "a whole gigabyte", size: 1073741824, shown: "1 Gb", bytes: "1073741824" },
                { tag: "above the greatest", size: 1610612736, shown: "100 Mb", bytes: "104857600" },
                { tag: "none", size: 0, shown: "100 Mb", bytes: "104857600" },
            ]
        }
        function test_urgentBackupSendsTheBufferShown(d) {
            server()
            var f = fixture()
            var pool = "rp-buffer-" + d.size + "-" + f.n
            var resource = "/srv/buffer-" + d.size + "-" + f.n
            var id = one("INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('" + pool + "', 1, 1) RETURNING id")
            one("INSERT INTO pool_file_system_extention (pool, transfer_buffer_size) VALUES (" + id + ", " + d.size + ") RETURNING pool")
            var before = SimServer.requests().length
            try {
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                tryVerify(function () { return p.crypto.model.length > 0 })
                waitForRendering(p)
                User.pick(testCase, p.pools, pool)
                tryCompare(p.pools, "currentText", pool)
                compare(p.buffer.spin.input.text + " " + p.buffer.unitBox.currentText, d.shown)
                User.typeInto(testCase, p.resource.textField, resource)
                mouseClick(p.applyButtonItem)
                if (p.archivingVisible && p.dialog.visible)
                    p.dialog.accept()
                var sent = sentSince(before, "KSM CREATE URGENT BACKUP:")
                compare(sent.length, 1)
                var fields = sent[0].split(":PWD_SEPARATE:")
                compare([fields[8], fields[11]], [pool, d.bytes])
                compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE resource = '" + resource + "'"), ["1"])
            } finally {
                // The backup the server made goes with its pool.
                SimServer.sql("DELETE FROM repository WHERE pool = " + id)
                SimServer.sql("DELETE FROM task_queue WHERE pool = " + id)
                one("DELETE FROM pool_file_system_extention WHERE pool = " + id + " RETURNING pool")
                one("DELETE FROM pool_list WHERE id = " + id + " RETURNING id")
            }
        }

        // The form reads as the other editors: the archiving knob starts the field column and turns
        // on where it is drawn; the three numbers keep their "-" "+" at one place, the unit lists
        // after them; the settings button names the modules as the rule editors do.
        function test_urgentBackupLayout_data() {
            return [
                { tag: "En 1200", lang: "", width: 1200 - 280, height: 800, settings: "Common module settings" },
                { tag: "Ru 800", lang: "ru", width: 800 - 40, height: 700, settings: "Общие настройки модулей" }
            ]
        }
        function test_urgentBackupLayout(d) {
            server()
            var f = fixture()
            localized = true
            top.width = d.width
            top.height = d.height
            try {
                verify(Translations.use(d.lang))
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                tryVerify(function () { return p.archivingVisible && p.archiving.visible })
                waitForRendering(p)
                var xOf = function (item) { return item.mapToItem(p, 0, 0).x }
                var fields = xOf(p.clients.field)
                var knob = p.archiving.switchItem.indicator
                fuzzyCompare(xOf(knob), fields, 1)
                verify(!p.archiving.checked)
                mouseClick(knob, knob.width / 2, knob.height / 2)
                tryVerify(function () { return p.archiving.checked })
                var plus = [p.priority, p.duration.spin, p.buffer.spin].map(function (spin) {
                    var b = findBy(spin, "buttonText", "+")
                    verify(b !== null && b.visible)
                    return xOf(b)
                })
                compare(plus[1], plus[0])
                compare(plus[2], plus[0])
                fuzzyCompare(xOf(p.buffer.unitBox), xOf(p.duration.unitBox), 1)
                fuzzyCompare(p.buffer.unitBox.width, p.duration.unitBox.width, 1)
                verify(p.duration.unitBox.width >= p.duration.unitBox.implicitWidth, "the longest unit fits")
                // Every number's field starts with the others.
                ;[p.priority, p.duration, p.buffer].forEach(function (n) { fuzzyCompare(xOf(n) + n.shownLabelWidth, fields, 1) })
                // The resource type's box ends where the resource field ends, its settings mark inside.
                var rightOf = function (item) { return item.mapToItem(p, item.width, 0).x }
                fuzzyCompare(rightOf(p.types.field), rightOf(p.resource.textField), 1)
                var mark = p.types.menuButton
                verify(mark.visible)
                var inside = mark.mapToItem(p.types.field, 0, 0).x
                verify(inside > 0 && inside + mark.width <= p.types.field.width, "the settings mark inside its box")
                var button = findBy(p, "buttonText", d.settings)
                verify(button !== null && button.visible)
                shot("urgent_backup_layout_" + (d.lang || "en"))
            } finally {
                Translations.use("")
            }
        }

        // In Russian the dialog's choices read translated; what the user picks and applies reaches
        // the server and the task as the catalogue's stored keys.
        function test_urgentBackupInRussian() {
            server()
            var f = fixture()
            var before = SimServer.requests().length
            var resource = "/srv/urgent-ru-" + f.n
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/dialogs/UrgentBackup.qml", [f.host, f.client])
                tryCompare(p.clients.field, "text", f.host + " (" + f.hwid + ")")
                tryVerify(function () { return p.crypto.model.length > 0 })
                waitForRendering(p)
                compare([p.types.field.text, p.types.currentText], ["Файловая система", "File system"])
                compare([p.backupTypes.field.text, p.backupTypes.currentText], ["Полная", "full"])
                compare([p.crypto.field.text, p.crypto.currentText], ["Нет", "None"])
                User.pick(testCase, p.backupTypes, "Инкрементная")
                compare(p.backupTypes.currentText, "incremental")
                User.typeInto(testCase, p.resource.textField, resource)
                mouseClick(p.applyButtonItem)
                if (p.archivingVisible && p.dialog.visible)
                    p.dialog.accept()
                var sent = sentSince(before, "KSM CREATE URGENT BACKUP:")
                compare(sent.length, 1)
                verify(sent[0].indexOf(f.client + ":PWD_SEPARATE:File system:PWD_SEPARATE:" + resource
                                       + ":PWD_SEPARATE:incremental:PWD_SEPARATE:None:PWD_SEPARATE:") !== -1, sent[0])
                compare(SimServer.sql("SELECT t.resource_type, t.backup_type, t.crypto FROM task_queue t WHERE t.resource = '"
                                      + resource + "'"), ["1|2|1"])
            } finally {
                Translations.use("")
            }
        }
    }
}
