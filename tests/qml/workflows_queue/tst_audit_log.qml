import QtQuick 2.15
import QtTest 1.15
import "../workflows"
import "../UserActions.js" as User

// The security audit journal read by the super user and by an auditor made on the auditor page,
// and a journal the catalogue cannot read saying so on the page.
WorkflowCase {
    name: "AuditLog"

    readonly property string auditTable: "kestrova_audit.logged_actions"

    function cleanup() {
        wf.finish()
        Catalogue.run("ALTER TABLE " + auditTable + " RENAME COLUMN gone_user_name TO user_name")
    }

    // An audit row written by the catalogue as the super user; its id.
    function auditRow(query) {
        return wf.one("INSERT INTO " + auditTable + " (schema_name, table_name, action, query) VALUES "
                      + "('public', 'clients', 'U', '" + query + "') RETURNING id")
    }
    function openJournal() {
        return wf.open("qrc:/qml/LogsPage/LogsView.qml", [auditTable], "Security audit logs")
    }
    // The journal shows the row with the user and the addresses the catalogue stored.
    function showsRow(id) {
        var page = openJournal()
        var row = wf.rowOf(page.table, 0, id)
        var stored = wf.one("SELECT concat_ws('|', user_name, coalesce(host(inet_client_addr), ''), "
                            + "coalesce(host(inet_server_addr), '')) FROM " + auditTable + " WHERE id = " + id)
        var shown = [3, 4, 5].map(function (c) {
            var v = page.table.modelApi.get(row, c)
            return v === undefined || v === null ? "" : String(v)
        })
        compare(shown.join("|"), stored)
        verify(shown[0] !== "", "the user is named")
        verify(!page.table.queryErrorLine.visible)
    }

    function test_superUserAndAuditorReadTheJournal() {
        var id = auditRow("UPDATE clients SET description = NULL WHERE client_id = 2")
        showsRow(id)

        // A user made an auditor on the auditor page reads the same journal.
        var name = "wqauditor" + Catalogue.pid
        wf.run("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + name + "') THEN CREATE ROLE "
               + name + " LOGIN PASSWORD '" + Catalogue.password + "'; END IF; END $$")
        wf.run("GRANT pg_read_all_data TO " + name)
        wf.run("INSERT INTO users (username, group_id) VALUES ('" + name + "', 1)")
        var before = wf.snapshot(["auditors"])
        wf.open("qrc:/qml/AdminingPage/AuditorProperties.qml", [], "Add auditor")
        wf.choose(wf.find("User name: "), name)
        wf.applyAndClose(wf.basePage)
        compare(wf.diff(before, wf.snapshot(["auditors"])).auditors.added.length, 1)
        wf.close()
        verify(Catalogue.logIn(name, Catalogue.password), "auditor login")
        try {
            verify(Authorizer.checkUserPermission(0x20), "an auditor")
            showsRow(id)
        } finally {
            wf.close()
            verify(Catalogue.logIn(Catalogue.user, Catalogue.password), "super user login")
        }
    }

    // The export of a journal longer than its page writes the rows of the page shown, each with
    // the values the catalogue stores, and says how many of the rows its filter holds it wrote; a
    // file that cannot be written says why and leaves nothing.
    property var infos: []
    Connections {
        target: Notifier
        function onHasInfo(msg, details) { infos = infos.concat([[String(msg), String(details)]]) }
    }
    function test_exportWritesThePageShown_data() {
        return [
            { tag: "every row", filter: [], where: "" },
            { tag: "the rows of the filter", filter: [["table_name", "wq_b"]], where: " WHERE table_name = 'wq_b'" },
            { tag: "a folder that cannot be made", filter: [], where: "", blocked: true },
        ]
    }
    function test_exportWritesThePageShown(data) {
        wf.run("INSERT INTO " + auditTable + " (schema_name, table_name, action, query) SELECT 'public', "
               + "CASE WHEN i % 2 = 0 THEN 'wq_a' ELSE 'wq_b' END, 'U', 'UPDATE wq SET \"n\" = ' || i "
               + "FROM generate_series(1, 1100) i")
        var held = Number(wf.one("SELECT count(*) FROM " + auditTable + data.where))
        var page = wf.open("qrc:/qml/LogsPage/LogsView.qml", [auditTable, data.filter], "Security audit logs")
        var table = page.table
        tryVerify(function () { return table.modelIsLoaded && table.pageCount > 1 }, 15000, "several pages")
        var onPage = table.rowCount
        verify(onPage < held, "a page holds " + onPage + " of " + held)

        wf.click(wf.find("Download"))
        var exporter = table.exportDialog
        tryCompare(exporter, "opened", true)
        var path = exporter.fileField.text
        if (data.blocked) {
            // Under a file no folder can be made.
            path = "/dev/null/audit.csv"
            wf.fill(exporter.fileField, path)
        }
        infos = []
        var warnings = wf.warnings.length
        wf.click(wf.find("OK", exporter.footer))
        tryCompare(exporter, "visible", false)
        if (data.blocked) {
            tryVerify(function () { return wf.warnings.length > warnings }, 15000, "a warning")
            compare(wf.warnings[wf.warnings.length - 1], "Unable to export table to file " + path)
            compare(infos, [])
            return
        }
        tryVerify(function () { return infos.length > 0 }, 15000, "the export ends")
        var figure = function (n) { return Number(n).toLocaleString(Qt.locale(), "f", 0) }
        compare(infos[0], ["The table is exported to file " + path,
                           figure(onPage) + " of " + figure(held) + " rows, the page shown, were written"])

        var xhr = new XMLHttpRequest()
        xhr.open("GET", "file://" + path, false)
        xhr.send()
        var lines = xhr.responseText.split("\n")
        compare(lines.pop(), "", "the file ends with a line break")
        var shown = table.shownColumns().filter(function (c) { return c.visible })
        compare(lines[0], shown.map(function (c) { return "\"" + table.columns[c.column] + "\"" }).join(","))
        // The page's rows in the table's order, each value as the model holds it, inner quotes doubled.
        var quoted = function (v) { return "\"" + (v === undefined || v === null ? "" : String(v)).replace(/"/g, "\"\"") + "\"" }
        var expected = []
        for (var r = 0; r < onPage; ++r)
            expected.push(shown.map(function (c) { return quoted(table.modelApi.get(r, c.column)) }).join(","))
        compare(lines.slice(1), expected)
        verify(xhr.responseText.indexOf("SET \"\"n\"\" = ") > 0, "a stored query with its quotes")
    }

    // The stored action letter reads as its word, in the cell and in the record's dialog, and the
    // dialog writes the time in the cell's date style.
    function test_actionAndTimeReadAsTheirCells_data() {
        return [{ tag: "insert", letter: "I", word: "Insert" }, { tag: "delete", letter: "D", word: "Delete" }]
    }
    function test_actionAndTimeReadAsTheirCells(data) {
        var id = wf.one("INSERT INTO " + auditTable + " (schema_name, table_name, action, query) VALUES "
                        + "('public', 'clients', '" + data.letter + "', 'SELECT 1') RETURNING id")
        var page = openJournal()
        var action = null, time = null
        tryVerify(function () {
            action = User.rowCell(page.table, 0, id, 7)
            time = User.rowCell(page.table, 0, id, 6)
            return action !== null && time !== null
        }, 15000, "the row is drawn")
        compare(action.textAlias.text, data.word)
        infos = []
        page.details(wf.rowOf(page.table, 0, id))
        compare(infos.length, 1)
        // A narrow cell may leave the seconds out; the dialog has room for them.
        var head = data.word + " action on 'public.clients' table\nat " + time.textAlias.text
        compare(infos[0][0].substring(0, head.length), head)
    }

    // A journal whose statement the catalogue refuses names the reason where its rows would be.
    function test_unreadableJournalSaysSo() {
        auditRow("UPDATE clients SET description = NULL WHERE client_id = 1")
        wf.run("ALTER TABLE " + auditTable + " RENAME COLUMN user_name TO gone_user_name")
        var page = openJournal()
        tryVerify(function () { return page.table.queryErrorLine.visible }, 15000, "the page says the journal is unreadable")
        verify(page.table.queryErrorLine.text.indexOf("user_name") !== -1, page.table.queryErrorLine.text)
        compare(page.table.rowCount, 0)
        verify(!page.table.emptyLine.visible, "not as if the journal were empty")
    }
}
