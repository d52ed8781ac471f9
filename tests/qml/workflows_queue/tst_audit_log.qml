import QtQuick 2.15
import QtTest 1.15
import "../workflows"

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
