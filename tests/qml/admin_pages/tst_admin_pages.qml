import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage/AdminPagesLogic.js" as Logic

// The administration pages against the test catalogue: what each sends, what each refuses and
// which buttons each role may use.
Item {
    id: top
    width: 1200
    height: 800

    PageSources { id: pageSources }

    TestCase {
        id: tc
        name: "AdminPages"
        when: windowShown

        property var pages: []
        property var pushed: []
        property var sent: []

        function server() {
            if (!Catalogue.loggedIn)
                skip("no substitute server or catalogue")
        }
        function open(url, args) {
            var c = Qt.createComponent(url)
            verify(c.status === Component.Ready, c.errorString())
            var p = c.createObject(top, { width: top.width, height: top.height })
            verify(p !== null)
            p.seted.connect(function (u, title, a) { tc.pushed.push({ url: u, title: title, args: a }) })
            var real = p.exec
            p.exec = function (command, a) { tc.sent.push([command, a]); return real(command, a) }
            pages.push(p)
            if (args !== undefined)
                p.set(args)
            return p
        }
        function cleanup() {
            for (var i = 0; i < pages.length; ++i)
                pages[i].destroy()
            pages = []
            pushed = []
            sent = []
        }

        function test_users_page_loads() {
            server()
            var p = open(pageSources.users, [])
            tryVerify(function () { return p.table.modelIsLoaded }, 10000)
        }
    }
}
