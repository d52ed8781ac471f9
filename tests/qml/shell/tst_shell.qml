import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "qrc:/qml/dialogs"

// The root document with the login page and the main window, driven through the session's signals.
MainDocument {
    id: top

    function shot(name) {
        if (screenshotDir === "")
            return
        // Grabbing needs a scene graph that can read back; without one the case goes on.
        try {
            testCase.grabImage(top).save(screenshotDir + "/" + name + ".png")
        } catch (e) {
            console.log("no screenshot:", e)
        }
    }

    TestCase {
        id: testCase
        name: "Shell"
        when: windowShown

        function root() { return top.document }
        function page() { return root().loader.item }
        // The document makes its notification dialog after the first frame; ask for it directly.
        function dialog() { return root().notifier() }

        function init() {
            Authorizer.reset()
            if (dialog().visible)
                dialog().close()
            tryCompare(dialog(), "visible", false)
            if (String(root().loader.source).indexOf("Auth/Auth.qml") < 0)
                Authorizer.logOut()
            Authorizer.reset()
            tryVerify(function () { return page() && page().panel !== undefined })
        }

        function loginAs(flags, tables) {
            Authorizer.roleFlags = flags
            KSDb.tables = tables
            Authorizer.loggedIn()
            tryVerify(function () { return String(root().loader.source).indexOf("Window.qml") >= 0 && page().header !== undefined }, 2000)
            return page()
        }

        function test_commandRouting_data() {
            return [
                { tag: "first catalogue", action: 0, target: "db" },
                { tag: "last catalogue", action: 252, target: "db" },
                { tag: "catalogue count", action: 253, target: "" },
                { tag: "first server", action: 254, target: "serv" },
                { tag: "last server", action: 340, target: "serv" },
                { tag: "server count", action: 341, target: "" },
                { tag: "negative", action: -1, target: "" }
            ]
        }
        function test_commandRouting(data) {
            compare(ShellLogic.commandTarget(data.action, 253, 341), data.target)
        }

        function test_specialFunctionsCallsTheRightCatalogue() {
            var c = Qt.createComponent("qrc:/qml/SpecialFunctions.qml")
            var f = c.createObject(top)
            KSDb.calls = []
            KSServ.calls = []
            f.exec(5, ["a"])
            f.exec(253, [])
            f.exec(254, ["b"])
            compare(KSDb.calls.length, 1)
            compare(KSDb.calls[0][0], 5)
            compare(KSServ.calls.length, 1)
            compare(KSServ.calls[0][0], 254)
            f.destroy()
        }

        function test_loginParameters_data() {
            return [
                { tag: "password mode", msAd: false, user: "ivan", ok: true, params: ["srv", "ivan", "pw"] },
                { tag: "directory", msAd: true, user: "corp\\ivan", ok: true, params: ["srv", "ivan", "pw", "corp"] },
                { tag: "no backslash", msAd: true, user: "ivan", ok: false },
                { tag: "no user", msAd: true, user: "corp\\", ok: false },
                { tag: "no domain", msAd: true, user: "\\ivan", ok: false }
            ]
        }
        function test_loginParameters(data) {
            var panel = page().panel
            panel.stopBusyIndicator()
            panel.signedInWithMsAd = data.msAd
            panel.ipText = "srv"
            panel.userText = data.user
            panel.passText = "pw"
            panel.handleNeedAuth()
            if (!data.ok) {
                tryCompare(dialog(), "visible", true)
                compare(dialog().type, 2)
                // A login would start on a timer of 1 ms: one as short, started after it, ends after it.
                var after = createTemporaryQmlObject("import QtQuick 2.15; Timer { interval: 1; running: true }", testCase)
                tryCompare(after, "running", false)
                compare(Authorizer.authCalls.length, 0)
                verify(!panel.busyRunning)
                return
            }
            tryVerify(function () { return Authorizer.authCalls.length === 1 })
            compare(Authorizer.authCalls[0], data.params)
            verify(panel.busyRunning)
        }

        function test_serverFieldRefusesBlankAndUnderscore() {
            var panel = page().panel
            panel.ipText = ""
            panel.ipField.takeFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Underscore)
            keyClick(Qt.Key_Minus)
            compare(panel.ipText, "a-")
        }

        function test_failureColours_data() {
            var red = "#ff0000", grey = "#d3d3d3", green = "#00757a"
            return [
                { tag: "HostNotFound", code: 3, ip: red, user: grey },
                { tag: "BadIp", code: 2, ip: red, user: grey },
                { tag: "NoKsServer", code: 0, ip: red, user: grey },
                { tag: "BadLoginPass", code: 5, ip: green, user: red },
                { tag: "NoDbDriver", code: 7, ip: red, user: grey },
                { tag: "FailOpenDb", code: 6, ip: red, user: grey },
                { tag: "OldKsServer", code: 1, ip: grey, user: grey },
                { tag: "UnknownErrorCode", code: 9, ip: grey, user: grey }
            ]
        }
        function test_failureColours(data) {
            var panel = page().panel
            panel.setFieldsGrey()
            panel.startBusyIndicator()
            Authorizer.failed(data.code)
            verify(!panel.busyRunning)
            compare(String(panel.ipField.borderColor), data.ip)
            compare(String(panel.userField.borderColor), data.user)
            compare(String(panel.passField.borderColor), data.user)
            if (data.code === 5) {
                panel.userField.takeFocus()
                keyClick(Qt.Key_X)
                compare(String(panel.ipField.borderColor), "#d3d3d3")
                compare(String(panel.passField.borderColor), "#d3d3d3")
            }
        }

        function test_loginPageShowsVersion() {
            shot("login")
            var found = findText(page(), "Version: " + Utils.getVersion())
            verify(found !== null, "version label")
            verify(findText(page(), "Build: " + Utils.getBuild()) !== null, "build label")
        }

        function findText(item, text) {
            if (!item)
                return null
            if (item.text !== undefined && String(item.text) === text && item.visible)
                return item
            var kids = item.children
            for (var i = 0; i < kids.length; ++i) {
                var r = findText(kids[i], text)
                if (r)
                    return r
            }
            if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
                return findText(item.contentItem, text)
            return null
        }

        // Each notification sits inside its own frame, is as high as what it shows and answers
        // Enter with its default button (the exit request is left alone: it would end the run).
        function test_notificationDialogs_data() {
            var longText = "The pool could not be reached. ".repeat(12)
            return [
                { tag: "error", fire: function () { Notifier.showError("e", "d") }, type: 3, logout: 0, enter: "ok" },
                { tag: "warning", fire: function () { Notifier.showWarning("w", "d") }, type: 2, logout: 0, enter: "ok" },
                { tag: "info", fire: function () { Notifier.showInfo("i", "") }, type: 1, logout: 0, enter: "ok" },
                { tag: "long info", fire: function () { Notifier.showInfo(longText, "") }, type: 1, logout: 0, enter: "ok" },
                { tag: "exit", fire: function () { Notifier.showExit() }, type: 4, logout: 0, enter: "" },
                { tag: "logout", fire: function () { Notifier.showLogout() }, type: 5, logout: 0, enter: "accept" },
                { tag: "assert", fire: function () { Notifier.showAssert("a", "d") }, type: 6, logout: 1, enter: "ok" }
            ]
        }
        function test_notificationDialogs(data) {
            data.fire()
            var d = dialog()
            tryCompare(d, "visible", true)
            compare(d.type, data.type)
            compare(Authorizer.logOutCalls, data.logout)
            tryCompare(d, "height", d.heightWithoutDescription)
            waitForRendering(d.contentItem)

            var tile = d.header.children[0].mapToItem(d.background, 0, 0)
            verify(tile.x >= 0 && tile.y >= 0, "the icon tile lies inside the frame: " + tile.x + "," + tile.y)
            var button = data.type === 4 || data.type === 5 ? d.acceptButton : d.okButton
            verify(button.visible)
            compare(button.activeFocus, true)
            var buttonTop = button.mapToItem(d.background, 0, 0).y
            verify(buttonTop + button.height <= d.height, "the button lies inside the frame")
            if (d.withContent) {
                var text = d.contentItem.children[0]
                var textEnd = text.mapToItem(d.background, 0, text.height).y
                verify(buttonTop - textEnd <= GuiConfig.style.itemHeight,
                       "no empty body between the message and the button: " + (buttonTop - textEnd))
                verify(textEnd - text.height >= d.header.height, "the message lies below the header")
            }
            if (data.enter === "")
                return
            var logouts = Authorizer.logOutCalls
            keyClick(Qt.Key_Return)
            tryCompare(d, "visible", false)
            if (data.enter === "accept")
                compare(Authorizer.logOutCalls, logouts + 1)
        }

        function test_assertWhileLoggedInReturnsToLogin() {
            loginAs(0x11, [])
            Notifier.showAssert("broken", "details")
            tryVerify(function () { return String(root().loader.source).indexOf("Auth/Auth.qml") >= 0 })
            tryCompare(dialog(), "visible", true)
            compare(dialog().type, 6)
            compare(dialog().mainMessage, "broken")
        }

        function test_logoutDialogButtonLogsOut() {
            loginAs(0x11, [])
            Notifier.showLogout()
            tryCompare(dialog(), "visible", true)
            dialog().needLogout()
            compare(Authorizer.logOutCalls, 1)
            tryVerify(function () { return String(root().loader.source).indexOf("Auth/Auth.qml") >= 0 })
        }
    }

    DefaultDialog {
        id: defaultDialog
        headerText: "Load the cartridge?"
    }
    SignalSpy { id: accepted; target: defaultDialog; signalName: "accepted" }
    SignalSpy { id: rejected; target: defaultDialog; signalName: "rejected" }

    TestCase {
        name: "DefaultDialog"
        when: windowShown

        function test_okAcceptsAndCancelRejects_data() {
            return [{ tag: "OK", ok: true }, { tag: "Cancel", ok: false }]
        }
        function test_okAcceptsAndCancelRejects(data) {
            accepted.clear()
            rejected.clear()
            verify(!defaultDialog.visible, "hidden until opened")
            compare(defaultDialog.implicitWidth, 380)
            compare(defaultDialog.implicitHeight, 300)
            defaultDialog.open()
            tryCompare(defaultDialog, "opened", true)
            var button = data.ok ? defaultDialog.okButton : defaultDialog.cancelButton
            compare(button.buttonText, data.tag)
            mouseClick(button)
            tryCompare(defaultDialog, "visible", false)
            compare(accepted.count, data.ok ? 1 : 0)
            compare(rejected.count, data.ok ? 0 : 1)
        }
    }

    // A page as the tour meets it: a table inside a layout, a table on a hidden tab, a tree and a
    // busy indicator, each shaped like the controls (the properties the tour reads).
    Component {
        id: tourPage
        Item {
            property alias table: table
            property alias hiddenTable: hiddenTable
            property alias tree: tree
            property alias busy: busy
            property alias rows: rows
            Item {
                Item {
                    id: table
                    property string name: "rules"
                    property var modelApi: null
                    property bool modelIsLoaded: false
                    property bool rowsOnRequest: false
                }
            }
            Item {
                visible: false
                Item {
                    id: hiddenTable
                    property string name: "hidden"
                    property var modelApi: ({})
                    property bool modelIsLoaded: false
                }
            }
            Item {
                id: tree
                objectName: "objects"
                property var contextMenuZeroLevelList: []
                property var selectedIndex: null
                property var model: rows
            }
            ListModel {
                id: rows
                ListElement { name: "Default" }
            }
            Item {
                id: busy
                property bool percentOn: false
                property bool running: false
                property Item contentItem: Item { opacity: 0 }
            }
        }
    }

    TestCase {
        name: "Tour"
        // A case that runs straight from its completion ends the run before the cases that wait
        // for the window have even registered: this one waits too.
        when: windowShown
        // The tour shoots a page when nothing shown is still loading, and names what is.
        function test_pendingViews_data() {
            return [
                { tag: "all settled", change: function (p) {}, pending: [] },
                { tag: "table loading", change: function (p) { p.table.modelApi = {} }, pending: ["rules"] },
                { tag: "table waiting for the user's search",
                  change: function (p) { p.table.modelApi = {}; p.table.rowsOnRequest = true }, pending: [] },
                { tag: "table loaded", change: function (p) { p.table.modelApi = {}; p.table.modelIsLoaded = true }, pending: [] },
                { tag: "hidden tab loading", change: function (p) { p.hiddenTable.parent.visible = true }, pending: ["hidden"] },
                { tag: "tree without model", change: function (p) { p.tree.model = null }, pending: ["objects"] },
                { tag: "tree without rows", change: function (p) { p.rows.clear() }, pending: ["objects"] },
                { tag: "busy running", change: function (p) { p.busy.running = true }, pending: ["busy indicator"] },
                { tag: "busy fading out", change: function (p) { p.busy.contentItem.opacity = 0.4 }, pending: ["busy indicator"] },
                { tag: "hidden page", change: function (p) { p.table.modelApi = {}; p.visible = false }, pending: [] }
            ]
        }
        function test_pendingViews(data) {
            var page = createTemporaryObject(tourPage, top)
            data.change(page)
            compare(ShellLogic.pendingViews(page), data.pending)
        }
        // Pages that a menu or hub entry hides from the role drop out; pages only other pages
        // open stay.
        function test_reachablePageKeys() {
            var env = function (flags, tables) {
                return { perm: function (m) { return (flags & m) !== 0 },
                         table: function (t) { return tables.indexOf(t) >= 0 }, experimental: false, msAd: false }
            }
            var keys = ["dashboardPage", "repositoryPage", "users", "userProperties", "diagnosticsPage", "poolTableView"]
            compare(ShellLogic.reachablePageKeys(env(0x04, ["users"]), keys),
                    ["dashboardPage", "repositoryPage", "users", "userProperties", "poolTableView"])
            compare(ShellLogic.reachablePageKeys(env(0x20, []), keys),
                    ["dashboardPage", "repositoryPage", "userProperties", "poolTableView"])
        }
    }
}
