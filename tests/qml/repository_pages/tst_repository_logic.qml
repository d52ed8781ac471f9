import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/RepositoryPage/RepositoryLogic.js" as Logic

// The restore pages' rules without a window: granular selections, their paths and
// the details' column expressions.
RepositoryWindow {
    RepositoryCase {
        id: testCase
        name: "RepositoryLogic"

        function test_topPaths_data() {
            return [
                { tag: "a folder takes its files", list: ["/a", "/a/b", "/a/b/c"], out: ["/a"] },
                { tag: "a name prefix is not a parent", list: ["/ab", "/a"], out: ["/ab", "/a"] },
                { tag: "a trailing slash parent", list: ["/var/", "/var/www/index.html"], out: ["/var/"] },
                { tag: "repeats once", list: ["/x", "/x"], out: ["/x"] },
                { tag: "unrelated stay in order", list: ["/etc/hosts", "/data/db"], out: ["/etc/hosts", "/data/db"] },
            ]
        }
        function test_topPaths(d) { compare(Logic.topPaths(d.list), d.out) }

        function test_mailJson_data() {
            var T = Logic.GranularListType
            return [
                { tag: "users", args: { type: T.Users, users: ["a", "b"] },
                  json: '{"info":{"type":"list_of_email_users"},"user":{"email":"a"},"user":{"email":"b"}}' },
                { tag: "folders", args: { type: T.Folders, user: "u@x", folders: { names: ["Inbox"], fullNames: ["INBOX"] } },
                  json: '{"info":{"type":"list_of_mailbox_folders","email":"u@x"},"folder":{"name":"Inbox", "full_name":"INBOX"}}' },
                { tag: "messages", args: { type: T.Messages, user: "u@x", folder: "INBOX", messages: { names: ["m1", "m2"], paths: ["/p1", "/p2"] } },
                  json: '{"info":{"type":"list_of_mailbox_messages","email":"u@x","folder":"INBOX"},"m1":{"path":"/p1"},"m2":{"path":"/p2"}}' },
            ]
        }
        function test_mailJson(d) {
            compare(Logic.granularModelData("RuPost", d.args, false, "", ["ignored"]), [d.json])
        }

        function test_granularRoutes() {
            // Files: row texts without empty ones; tree: the selection file only when chosen.
            compare(Logic.granularModelData("File system", [], false, "", ["/a", "", "/b"]), ["/a", "/b"])
            compare(Logic.granularModelData("Mailion", [], true, "/tmp/sel.json", []), ["/tmp/sel.json"])
            compare(Logic.granularModelData("Mailion", [], false, "/tmp/sel.json", []), [])
            compare(Logic.mergeChosen(["/a"], ["/b", "/a"], false), ["/a", "/b"])
            compare(Logic.mergeChosen(["x"], ["y"], true), ["y"])
        }

        // A detail column calling a catalogue function that only a superuser login creates is
        // left empty while the function is missing, instead of failing the whole table.
        function test_detailExpression_data() {
            var both = ["walinfoparse", "getincrementalsubtype"]
            return [
                { tag: "function there", e: "walInfoParse('TLI', record)", present: both, out: "walInfoParse('TLI', record)" },
                { tag: "function missing", e: "walInfoParse('WAL', record)", present: ["getincrementalsubtype"], out: "NULL" },
                { tag: "other missing", e: "getIncrementalSubtype(record)", present: ["walinfoparse"], out: "NULL" },
                { tag: "plain select", e: "SELECT resource FROM repository WHERE repository.record_id = record", present: [],
                  out: "SELECT resource FROM repository WHERE repository.record_id = record" },
            ]
        }
        function test_detailExpression(d) { compare(Logic.detailExpression(d.e, d.present), d.out) }

        function test_excludeKeepsSelection() {
            var T = Logic.GranularListType
            var folders = { type: T.Folders, user: "u", folders: { names: ["Inbox", "Sent", "Drafts"], fullNames: ["INBOX", "Sent", "Drafts"] } }
            var left = Logic.excludeFromSelection(folders, ["Sent"])
            compare(left.folders.names, ["Inbox", "Drafts"])
            compare(left.folders.fullNames, ["INBOX", "Drafts"])
            compare(Logic.mailSelectionJson(left),
                    '{"info":{"type":"list_of_mailbox_folders","email":"u"},"folder":{"name":"Inbox", "full_name":"INBOX"},"folder":{"name":"Drafts", "full_name":"Drafts"}}')
            compare(Logic.excludeFromSelection({ type: T.Users, users: ["a"] }, ["a"]), [])
            var msgs = Logic.excludeFromSelection({ type: T.Messages, user: "u", folder: "f", messages: { names: ["m1", "m2"], paths: ["/1", "/2"] } }, ["m1"])
            compare(msgs.messages.paths, ["/2"])
        }

        function test_pairsAndRows() {
            var f = Logic.foldersSelection("u", { names: ["n1", "n2", "n3"], fullNames: ["f1", "f2", "f3"] }, ["f3", "f1"])
            compare(f.folders.names, ["n3", "n1"])
            compare(Logic.splitChosen(["/a#@SEP@#5", "/b#@SEP@#5"]), { list: ["/a", "/b"], recordId: 5 })
            verify(Logic.splitChosen(["/a#@SEP@#5", "/b#@SEP@#6"]).mixed)
            var rows = Logic.fileRows(2, ["/x", "root", "10", "2024-01-02", "10:00", "-rw", "/y", "root", "5", "yesterday", "9:00", "-rw"], 6, true, 2)
            compare(rows[0].col2, 10)
            compare(rows[1].col0, "")
            compare(Logic.updateChosen(["a", "b"], ["c", "a"], ["a", "b", "c"]), ["a", "c"])
            compare(Logic.moveMetaFlag(true, false, true), "f")
            compare(Logic.moveMetaFlag(true, true, true), "t")
            compare(Logic.destinationKind("/etc/") + Logic.destinationKind("/") + Logic.destinationKind("/home"), "systemroot")
        }
    }
}
