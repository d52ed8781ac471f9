import QtQuick 2.15
import QtTest 1.15
import ImageSources 1.0
import "../UserActions.js" as User
import "../../../scripts/tour/measures/index.js" as Measures

// The shell with the real session: logins typed into the login page, the main window a role
// gets, logout through the user menu, and the developer pages.
Item {
    id: top
    width: 1400
    height: 900

    // The developer dialog is made here, so it finds the icons by this id as it would under the
    // root document.
    ImageSources { id: imageSource }
    SignalSpy { id: loggedOutSpy; target: Authorizer; signalName: "loggedOut" }

    Loader {
        id: rootLoader
        anchors.fill: parent
        source: "qrc:/qml/main.qml"
    }

    TestCase {
        id: testCase
        name: "ShellLogin"
        when: windowShown

        readonly property color red: "red"
        readonly property color grey: "lightgrey"
        readonly property color green: "#00757A"

        function root() { return rootLoader.item }
        function page() { return root().loader.item }
        // The document makes its notification dialog after the first frame; ask for it directly.
        function dialog() { return root().notifier() }
        function panel() { return page().panel }
        function onLoginPage() {
            return String(root().loader.source).indexOf("Auth/Auth.qml") >= 0 && page() !== null && page().panel !== undefined
        }
        function onMainWindow() {
            return String(root().loader.source).indexOf("Window.qml") >= 0 && page() !== null && page().header !== undefined
        }

        // Clears the field with the login page's Ctrl+D, as a user would, and types the text key by key.
        function clearAndType(field, text) {
            User.click(testCase, field.input)
            verify(field.input.activeFocus)
            keyClick(Qt.Key_D, Qt.ControlModifier)
            compare(field.text, "")
            User.typeText(testCase, text)
            compare(field.text, text)
        }
        function typeLogin(user, password) {
            tryVerify(onLoginPage)
            clearAndType(panel().ipField, serverHost)
            clearAndType(panel().userField, user)
            clearAndType(panel().passField, password)
            mouseClick(panel().loginButton)
        }
        function logIn(user, password) {
            typeLogin(user, password)
            tryVerify(onMainWindow, 15000)
            tryVerify(function () { return menuView().count > 0 })
            // The previous-login dialog follows the window on a timer and is modal: wait for it
            // and close it, so a later click reaches the window however loaded the machine is.
            if (GuiConfig.showPrevLoginDialog()) {
                tryVerify(function () { return dialog().opened }, 10000)
                dialog().close()
                tryCompare(dialog(), "visible", false)
            }
            waitForRendering(page())
            return page()
        }

        function findButton(item, text) { return User.findShown(item, function (i) { return i.buttonText === text }) }
        function mainMenu() {
            for (var i = 0; i < page().children.length; ++i)
                if (page().children[i].menuListView !== undefined)
                    return page().children[i]
            return null
        }
        function menuView() { return mainMenu().menuListView }
        function entryNames(sectionName) {
            var names = []
            for (var i = 0; i < menuView().sectionsModel.count; ++i)
                names.push(menuView().sectionsModel.get(i).name)
            var s = menuView().section(names.indexOf(sectionName))
            var out = []
            for (var j = 0; j < s.entriesModel.count; ++j)
                out.push(s.entriesModel.get(j).subName)
            return out
        }

        function requireCatalogue() {
            if (!Catalogue.ready)
                skip("the substitute server or the catalogue is not running")
        }
        function cleanup() {
            if (!Catalogue.ready)
                return
            Catalogue.setIdleMinuteMs(60000)
            Catalogue.setIdleTimeout(30)
            if (dialog().visible)
                dialog().close()
            tryCompare(dialog(), "visible", false)
            if (!onLoginPage())
                Authorizer.logOut()
            tryVerify(onLoginPage)
        }

        // The authentication type's box stands in the fields' column, as wide as they are.
        function test_authTypeBoxLinesUpWithTheFields() {
            tryVerify(onLoginPage)
            var box = panel().authTypeBox
            tryVerify(function () { return box.visible && box.width > 0 })
            var field = panel().passField.input
            var f = field.mapToItem(null, 0, 0)
            var b = box.mapToItem(null, 0, 0)
            compare(b.x, f.x)
            compare(box.width, field.width)
        }

        // The login page takes the chosen theme as every page does: the theme's page and block
        // colours, and texts and marks that read on them.
        function test_loginPageTakesTheChosenTheme_data() {
            return [{ tag: "dark", theme: "dark_theme" }, { tag: "default", theme: "default_theme" }]
        }
        function test_loginPageTakesTheChosenTheme(d) {
            tryVerify(onLoginPage)
            GuiConfig.setTheme(d.theme)
            try {
                tryVerify(onLoginPage)
                waitForRendering(page())
                compare(String(page().color), String(GuiConfig.style.backgroundColorOfPage))
                var at = page().mapToItem(null, 0, 0)
                var faults = Measures.measure(page(), { x: at.x, y: at.y, width: page().width, height: page().height },
                                              { pageColour: GuiConfig.style.backgroundColorOfPage })
                        .filter(function (f) { return f.kind === "ground" || f.kind === "contrast" })
                        .map(function (f) { return f.kind + ": " + f.path + ": " + f.detail })
                compare(faults, [])
            } finally {
                GuiConfig.setTheme("default_theme")
            }
        }

        function test_wrongPasswordColoursTheFields() {
            requireCatalogue()
            var user = Catalogue.createUser("wrong")
            verify(user !== "")
            typeLogin(user, "not-" + Catalogue.password)
            // The failure is said as a warning, not an internal error; the page stays.
            tryCompare(dialog(), "visible", true, 15000)
            compare(dialog().type, 2)
            compare(dialog().mainMessage, "The user name or password is wrong")
            verify(onLoginPage())
            verify(!panel().busyRunning)
            compare(panel().ipField.borderColor, green)
            compare(panel().userField.borderColor, red)
            compare(panel().passField.borderColor, red)
            dialog().close()
            tryCompare(dialog(), "visible", false)
            // Editing any field greys all three.
            mouseClick(panel().passField.input)
            keyClick("x")
            compare(panel().ipField.borderColor, grey)
            compare(panel().userField.borderColor, grey)
            compare(panel().passField.borderColor, grey)
        }

        function test_loginShowsTheMainWindowAndLogoutReturns() {
            requireCatalogue()
            var user = Catalogue.createUser("plain")
            verify(user !== "")
            var win = logIn(user, Catalogue.password)
            compare(Catalogue.sessionUser(), user, "the session's connection is the typed user's")
            compare(Authorizer.getUsernameWithDomain(), user)
            compare(GuiConfig.hostname(), serverHost)

            // Through the user menu and the logout dialog back to the login page.
            var userButton = win.header.button(1)
            tryVerify(function () { return userButton.visible && userButton.width > 0 && userButton.height > 0 })
            mouseClick(userButton)
            tryCompare(win.userMenu, "opened", true)
            mouseClick(win.userMenu.logoutButton)
            tryCompare(dialog(), "visible", true)
            compare(dialog().type, 5)
            var logout = findButton(dialog().footerArea, "Log out")
            verify(logout !== null)
            mouseClick(logout)
            tryVerify(onLoginPage)
            compare(Catalogue.sessionUser(), "", "the session's connection is closed")
            // The login page remembers the server and the user.
            compare(panel().ipText, serverHost)
            compare(panel().userText, user)
            compare(panel().passText, "")
        }

        function sessionClosedRequests(user) {
            return Catalogue.requests().filter(function (line) {
                return line.indexOf("KSM SESSION CLOSED:" + user + ":") === 0
            }).length
        }

        // An idle session goes back to the login page and tells the server; input keeps it open;
        // the login page never logs out; the value 0 takes the input filter away.
        function test_idleSessionIsLoggedOut() {
            requireCatalogue()
            var user = Catalogue.createUser("idle")
            verify(user !== "")
            verify(Catalogue.setIdleTimeout(1))
            var win = logIn(user, Catalogue.password)
            verify(GuiConfig.sessionBlocking())
            verify(Catalogue.idleTimerActive())
            compare(Catalogue.idleTimerInterval(), 60000)
            // Each input starts the idle time anew; with a whole minute of it, no pause of a busy
            // machine ends the session meanwhile.
            for (var i = 0; i < 4; ++i) {
                var restarts = Catalogue.idleRestarts
                mouseMove(win, 200 + 10 * (i % 2), 200)
                tryVerify(function () { return Catalogue.idleRestarts > restarts }, 5000, "input starts the idle time anew")
                verify(Catalogue.idleTimerActive())
                verify(onMainWindow(), "input keeps the session open")
            }
            compare(sessionClosedRequests(user), 0)
            // Two minutes of 1.5 s each from now on, with no input.
            Catalogue.setIdleMinuteMs(1500)
            GuiConfig.setIdleTimeout(2)
            compare(Catalogue.idleTimerInterval(), 3000)

            tryVerify(onLoginPage, 20000, "the idle session returns to the login page")
            verify(!Catalogue.idleTimerActive())
            tryVerify(function () { return sessionClosedRequests(user) === 1 }, 5000, "the server is told once")

            // Input on the login page reaches the idle watch but starts no idle time.
            loggedOutSpy.clear()
            for (var j = 0; j < 4; ++j) {
                var before = Catalogue.idleRestarts
                mouseMove(panel(), 10 + j, 10)
                tryVerify(function () { return Catalogue.idleRestarts > before }, 5000, "the input is seen")
                verify(!Catalogue.idleTimerActive(), "no idle time runs on the login page")
            }
            compare(loggedOutSpy.count, 0, "the login page never logs out")
            verify(onLoginPage())

            verify(Catalogue.setIdleTimeout(0))
            logIn(user, Catalogue.password)
            verify(!GuiConfig.sessionBlocking())
            verify(!Catalogue.idleTimerActive())
            restarts = Catalogue.idleRestarts
            mouseMove(page(), 150, 150)
            mouseMove(page(), 160, 150)
            compare(Catalogue.idleRestarts, restarts, "with 0 no input is watched")
        }

        // The table `users` belongs to super users and auditors: a plain user's menu and hub leave
        // it out, and the catalogue refuses the user's changes to it on its own.
        function test_refusedTableIsHiddenAndRefusedByTheCatalogue() {
            requireCatalogue()
            var user = Catalogue.createUser("refused")
            var win = logIn(user, Catalogue.password)
            compare(entryNames("Security"), ["Logs"])
            win.openFromMenu("qrc:/qml/AdminingPage/AdminingPage.qml", ["objects"], "")
            var hub = win.loaderItem
            tryVerify(function () { return hub.topPage !== null })
            verify(hub.topPage.tabView.marks.indexOf("users") < 0, "no Users group in the hub")
            compare(Catalogue.sessionRefusal("INSERT INTO users (username, group_id) VALUES ('" + user + "y', 1)"), "42501")
            compare(Catalogue.sessionRefusal("SELECT count(*) FROM users"), "", "reading stays allowed")
        }

        function test_superUserSeesTheUsersEntry() {
            requireCatalogue()
            logIn(Catalogue.superuser, Catalogue.superPassword)
            var security = entryNames("Security")
            verify(security.indexOf("Users") >= 0, security)
            verify(security.indexOf("Secret strorages") >= 0, security)
        }

        function test_demoPageStacksTwoSamplePages() {
            requireCatalogue()
            var win = logIn(Catalogue.superuser, Catalogue.superPassword)
            win.openSection(13)
            var stack = win.loaderItem
            tryVerify(function () { return stack && stack.depth === 2 })
            compare(stack.titles, ["auth1", "auth2"])
            compare(stack.titleText, "auth2")
            var sample = stack.topPage
            User.click(testCase, sample.defButton)
            tryCompare(sample.calendarDialog, "opened", true)
            sample.calendarDialog.close()
            tryCompare(sample.calendarDialog, "visible", false)
            stack.pop()
            compare(stack.depth, 1)
            compare(stack.titleText, "auth1")
        }

        Component {
            id: holder
            Item { anchors.fill: parent }
        }
        function test_textInputTestDialog() {
            var parentItem = holder.createObject(top)
            var c = Qt.createComponent("qrc:/qml/dialogs/TextInputTestDialog.qml")
            compare(c.status, Component.Ready, c.errorString())
            var d = c.createObject(parentItem)
            var accepted = signalSpy.createObject(top, { target: d, signalName: "accepted" })
            d.open()
            tryCompare(d, "opened", true)
            compare(d.title, "Settings")
            compare(d.width, 600)
            compare(d.height, 400)
            compare(d.x, (parentItem.width - d.width) / 2)
            compare(d.y, (parentItem.height - d.height) / 2)
            mouseClick(d.acceptButton)
            compare(accepted.count, 1)
            tryCompare(d, "visible", false)
            d.destroy()
            parentItem.destroy()
        }
        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
