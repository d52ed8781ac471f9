import QtQuick 2.15
import QtTest 1.15
import "UserActions.js" as User
import "ServerPageTests.js" as Server
import "PageTest.js" as Pages

// The test case of a page document that the substitute server answers, in the document's window
// (its parent): the catalogue read through the server's connection, the requests it logged, the
// pages opened and shot in that window, rows found and chosen in their tables.
TestCase {
    id: testCase
    when: windowShown

    // The document's window, which holds this case.
    readonly property Item frame: parent
    readonly property string sep: ":PWD_SEPARATE:"
    // The document's own catalogue rows, made once.
    property var fx: null

    function server() { Pages.requirePeers(testCase, SimServer) }
    function one(statement) { return Pages.one(testCase, SimServer, statement) }
    function line(wire, args) { return wire + SimServer.user + sep + "******" + sep + args.join(sep) }
    // The request log lines since `from` that hold this test's marker.
    function sentSince(from, marker) { return Server.sentSince(from, marker) }
    function shot(name) { Server.shot(testCase, frame, name) }
    function page(url, args) { return Server.page(testCase, frame, url, args) }
    function rowOf(table, column, value) { return User.rowOf(table, column, value) }
    function select(table, rows) { Pages.selectRows(table, rows) }
}
