import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml"
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The test case of a settings or journal page document: the pages opened on the document's item
// against the test catalogue and the substitute server, what they sent and told the user, and all
// of it cleared after each case.
TestCase {
    id: tc
    when: windowShown

    property var pages: []
    property var sent: []
    readonly property PageSources pageSources: PageSources {}
    // What the pages and the server command path told the user, as [text, details].
    readonly property QtObject shown: QtObject {
        property var warnings: []
        property var infos: []
    }

    Connections {
        target: Notifier
        function onHasWarning(msg, details) { shown.warnings = shown.warnings.concat([[msg, details]]) }
        function onHasInfo(msg, details) { shown.infos = shown.infos.concat([[msg, details]]) }
    }

    function server() { Pages.requirePeers(tc, Catalogue) }
    // `recorded`: commands the page only records, so the shared catalogue keeps its values.
    function open(url, args, recorded) {
        var p = Pages.openAlone(tc, Qt.createComponent(url), tc.parent, pages, function (command, a, real) {
            tc.sent.push([command, a])
            return recorded && recorded.indexOf(command) >= 0 ? true : real(command, a)
        })
        if (args !== undefined)
            p.set(args)
        return p
    }
    function cleanup() {
        shown.warnings = []
        shown.infos = []
        for (var i = 0; i < pages.length; ++i)
            pages[i].destroy()
        pages = []
        sent = []
        Translations.use("")
    }
    function tag(what) { return "sp" + Catalogue.pid + "_" + what }
    function loaded(p) { tryVerify(function () { return p.table.modelIsLoaded }, 15000) }
    function rowOf(p, column, value) { return User.rowOf(p.table, column, value) }
    // The request lines of this test's own rows: those of the prefix ending in one of the ids.
    function requestsFor(prefix, ids) {
        return Catalogue.requests().filter(function (line) {
            var parts = line.split(":PWD_SEPARATE:")
            return line.indexOf(prefix) === 0 && ids.indexOf(parts[parts.length - 1]) >= 0
        })
    }
}
