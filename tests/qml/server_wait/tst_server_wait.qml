import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../workflows_session"
import "../UserActions.js" as User

// A report server added while the server is frozen: the request waits, and what the user does
// meanwhile (Apply again, the page's back button, Escape, a main menu section, closing the
// window) runs nothing. The window shows whom it waits for; the catalogue gets the one row the
// request asked for once the server answers.
SessionCase {
    id: tc
    name: "ServerWait"

    // What the window was like while the request waited, seen from a timer inside the wait.
    property var seen: null

    function requestsOf(prefix) {
        return Catalogue.requests().filter(function (l) { return l.indexOf(prefix) === 0 })
    }
    function state() {
        var wait = shell.root().serverWait
        return {
            waitShown: wait !== null && wait.visible,
            waitText: wait !== null ? shell.findAll(wait.contentItem, function (i) { return i.text !== undefined })
                                            .map(function (i) { return String(i.text) }) : [],
            depth: shell.stack().depth,
            section: String(shell.win().loaderItem),
            windowShown: tc.Window.window.visible
        }
    }

    // Fired inside the wait: the user's clicks and keys, then a look at the window once they
    // had their time to run, then the server thaws. On a loaded machine it may fire before the
    // test's own Apply has started the request: then it tries again, not clicking Apply first.
    Timer {
        id: meanwhile
        interval: 300
        onTriggered: {
            var wait = shell.root().serverWait
            if (wait === null || !wait.visible) {
                restart()
                return
            }
            var form = shell.stack().topPage
            tc.mouseClick(form.applyButtonItem)
            tc.mouseClick(shell.find(shell.stack(), function (i) { return String(i).indexOf("BackButton") === 0 }))
            tc.keyClick(Qt.Key_Escape)
            tc.mouseClick(shell.win(), 20, shell.win().height / 2)
            tc.seen = { closeRefused: !tc.Window.window.close() }
            look.start()
        }
    }
    Timer {
        id: look
        interval: 700
        onTriggered: {
            var s = tc.state()
            s.closeRefused = tc.seen.closeRefused
            tc.seen = s
            Catalogue.thaw()
        }
    }

    function test_whatTheUserDoesDuringAWaitRunsNothing() {
        server()
        shell.logIn(Catalogue.user, Catalogue.password)
        shell.openSection(11)
        var form = shell.push("qrc:/qml/LogsPage/ReportTargets/ReportServerProperties.qml",
                              "Add report server", [])
        User.retype(tc, shell.field(form, "ReportServerProperties", "Hostname:"), "frozen-collector")
        User.retype(tc, shell.field(form, "ReportServerProperties", "Port:"), "6514")
        var rows = "SELECT host, port FROM report_servers ORDER BY id"
        var before = Catalogue.sql(rows)
        var section = String(shell.win().loaderItem)
        var adds = requestsOf("REPORT SERVER ADD:").length

        verify(Catalogue.freeze(), "this run's server cannot be frozen")
        meanwhile.start()
        User.click(tc, form.applyButtonItem)

        // While it waited.
        verify(seen !== null && seen.depth !== undefined, "the request did not wait: " + JSON.stringify(seen))
        verify(seen.waitShown, "no wait shown")
        compare(seen.waitText.indexOf("Waiting for the server 127.0.0.1 to answer") >= 0, true, seen.waitText)
        compare(seen.depth, 2, "the page closed")
        compare(seen.section, section, "another section opened")
        verify(seen.closeRefused && seen.windowShown, "the window closed")
        // Once the server answered: one request, one row, and the page closed by its own Apply.
        compare(requestsOf("REPORT SERVER ADD:").length, adds + 1)
        var after = Catalogue.sql(rows)
        compare(after.length, before.length + 1, after)
        compare(after[after.length - 1], "frozen-collector|6514")
        tryVerify(function () { return !shell.root().serverWait.visible })
        tryCompare(shell.stack(), "depth", 1, 15000)
        compare(String(shell.win().loaderItem), section)
        verify(tc.Window.window.visible)
    }
}
