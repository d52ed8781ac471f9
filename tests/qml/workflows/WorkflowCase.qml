import QtQuick 2.15
import QtTest 1.15

// The root of a workflow document: a 1200×800 window holding the shared harness as `wf`, whose
// cases skip without the substitute peers and end by checking that no QML runtime error was
// logged. A document that prepares more in `init` or tidies more in `cleanup` calls
// `requirePeers()` or `wf.finish()` itself.
TestCase {
    id: tc
    width: 1200
    height: 800
    when: windowShown
    // A test case hides itself; this one holds what the window shows.
    visible: true

    readonly property alias wf: harness

    Workflow { id: harness; tc: tc }

    function requirePeers() {
        if (!Catalogue.loggedIn)
            skip("no substitute server or catalogue")
    }
    function init() { requirePeers() }
    function cleanup() { harness.finish() }
    // The rows of a case's data whose tags are among `tags`, for a document that runs some of
    // them; a tag no row has fails.
    function rowsTagged(rows, tags) {
        var picked = rows.filter(function (row) { return tags.indexOf(row.tag) !== -1 })
        compare(picked.map(function (row) { return row.tag }).sort(), tags.slice().sort(), "tags")
        return picked
    }
}
