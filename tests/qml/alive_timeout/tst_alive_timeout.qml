import QtQuick 2.15
import QtTest 1.15
import ".."
import "qrc:/qml/RulesPage"
import "../PageTest.js" as Pages

// The rule editor offers the clients on line however long ago the catalogue was made: the
// substitute server keeps them on line as the real one keeps its connected hosts, and leaves the
// client off line as it is.
Item {
    id: harness
    width: 1200
    height: 800

    Component { id: editorComp; RuleProperties { width: harness.width; height: harness.height } }
    Component { id: spyComp; SignalSpy {} }

    PageCase {
        id: tc
        name: "AliveTimeout"

        function one(statement) { return Pages.one(tc, SimServer, statement) }

        function test_ruleEditorOffersTheClientsPastTheTimeout() {
            Pages.requirePeers(tc, SimServer)
            compare(Authorizer.clientTimeout(), 2, "the session has the server's alive timeout")
            var on = [Pages.onlineClient(tc, SimServer, "at-files", "at-files-hw", ["filesystem"]),
                      Pages.onlineClient(tc, SimServer, "at-db", "at-db-hw", ["filesystem"])]
            one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES "
                + "('at-gone', 'at-gone-hw', 1, now() - interval '1 day') RETURNING client_id")
            // Three alive timeouts by the catalogue's clock: what counts is what the editor offers then.
            var until = one("SELECT (clock_timestamp() + interval '6 seconds')::text")
            tryVerify(function () { return String(SimServer.value("SELECT clock_timestamp() > '" + until + "'::timestamptz")) === "true" },
                      60000, "the catalogue's clock passes the alive timeout")

            var page = createTemporaryObject(editorComp, harness)
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            page.set(["add"])
            compare(closed.count, 0, "the editor stays open")
            compare(page.clientIds.map(Number).sort(), on.slice().sort())
            compare(page.clientBox.model, ["at-db (at-db-hw)", "at-files (at-files-hw)"])
        }
    }
}
