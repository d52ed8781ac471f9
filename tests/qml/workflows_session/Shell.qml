import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The program's root document (login page, main window, notification dialog) and the steps a
// user takes in it, pressed and typed through the test case `tc`.
Item {
    id: shell
    anchors.fill: parent
    property var tc: null
    // The notifications of the session, oldest first: [kind, message, details].
    property var notes: []
    // The cases start from the event loop once the window shows, not from inside the binding that
    // notices it: a language or theme switch retranslates every binding, and would re-enter that
    // one while the cases run in it. The test case leaves its "when" false for this.
    Timer {
        interval: 0
        running: shell.tc !== null && shell.tc.windowShown && !shell.tc.when
        onTriggered: shell.tc.when = true
    }

    Loader {
        id: rootLoader
        anchors.fill: parent
        source: "qrc:/qml/main.qml"
    }
    Connections {
        target: Notifier
        function onHasError(msg, details) { shell.notes.push(["error", msg, details]) }
        function onHasWarning(msg, details) { shell.notes.push(["warning", msg, details]) }
        function onHasAssert(msg, details) { shell.notes.push(["assert", msg, details]) }
    }

    function root() { return rootLoader.item }
    function page() { return root().loader.item }
    function win() { return page() }
    // The document makes its notification dialog after the first frame; ask for it directly.
    function dialog() { return root().notifier() }
    function onLoginPage() {
        return String(root().loader.source).indexOf("Auth/Auth.qml") >= 0 && page() !== null && page().panel !== undefined
    }
    function onMainWindow() {
        return String(root().loader.source).indexOf("Window.qml") >= 0 && page() !== null && page().header !== undefined
    }
    function closeDialog() {
        if (dialog().visible)
            dialog().close()
        tc.tryCompare(dialog(), "visible", false)
    }

    // The login page: the server, the user and the password typed, then the button pressed.
    function typeLogin(user, password) {
        if (!onLoginPage()) {
            Authorizer.logOut()
            tc.tryVerify(onLoginPage, 10000)
        }
        closeDialog()
        tc.waitForRendering(page())
        var panel = page().panel
        User.retype(tc, panel.ipField.input, "127.0.0.1")
        User.retype(tc, panel.userField.input, user)
        User.retype(tc, panel.passField.input, password)
        User.click(tc, panel.loginButton)
    }
    function logIn(user, password) {
        typeLogin(user, password)
        tc.tryVerify(onMainWindow, 20000)
        // The previous-login dialog follows the window on a timer and is modal: close it.
        if (GuiConfig.showPrevLoginDialog()) {
            tc.tryVerify(function () { return dialog().opened }, 10000)
            closeDialog()
        }
        tc.waitForRendering(win())
        return win()
    }

    // The page stack of the section on screen.
    function stack() { return win().loaderItem }
    function topPage() { return stack().topPage }
    // The objects section once its tree has loaded rows and is drawn.
    function openObjects() {
        var p = openSection(2)
        tc.tryVerify(function () { return p.treeView !== undefined && !p.treeView.tree.busyIndicatorRunning
                                   && p.treeView.tree.model && p.treeView.tree.model.rowCount() > 0 }, 15000)
        tc.waitForRendering(p)
        return p
    }
    // A main-menu section by its place in the menu (the dashboard is 0, the objects page 2).
    function openSection(index) {
        win().openSection(index)
        tc.tryVerify(function () { return stack() && stack().topPage !== undefined && stack().topPage !== null })
        return stack().topPage
    }
    // A page the way its hub tile or list page opens it.
    function push(url, title, args) {
        var p = stack().push(url, title, args || [])
        tc.verify(p, url)
        tc.waitForRendering(p)
        return p
    }

    // The first shown item below `item` for which `test` holds.
    function find(item, test) {
        if (!item)
            return null
        if (item.visible && test(item))
            return item
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i) {
            var found = find(kids[i], test)
            if (found)
                return found
        }
        return null
    }
    // Also in the pop-ups, which live in the window's overlay.
    function findInWindow(test) { return find(shell.Window.window.contentItem, test) }
    function findAll(item, test, out) {
        out = out || []
        if (!item || !item.visible)
            return out
        if (test(item))
            out.push(item)
        var kids = item.children || []
        for (var i = 0; i < kids.length; ++i)
            findAll(kids[i], test, out)
        return out
    }
    // A button of the page by its preset (the state that gives its label and icon).
    function presetButton(p, preset) { return find(p, function (i) { return i.state === preset && i.clicked !== undefined }) }
    // A labelled text field of a form, by the label's source text in the form's context.
    function field(form, context, label) {
        var shown = qsTranslate(context, label)
        var f = find(form, function (i) { return i.label === shown && i.textField !== undefined })
        tc.verify(f, "no field " + shown)
        return f.textField
    }
    // Scrolls the wheel over the window until `item` is inside it, as a user scrolls a long form.
    function reveal(item) {
        var win = shell.Window.window.contentItem
        for (var i = 0; i < 40; ++i) {
            var p = item.mapToItem(win, 0, 0)
            if (p.y >= 0 && p.y + item.height <= win.height)
                break
            tc.mouseWheel(win, win.width / 2, win.height / 2, 0, p.y < 0 ? 120 : -120)
        }
        return item
    }
    // The Apply button of the page's title bar.
    function apply(p) { User.click(tc, p.applyButtonItem) }
}
