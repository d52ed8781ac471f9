import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import "../UserActions.js" as User

// The test case of a main window document, in a MainDocument: logging in with role flags and table
// privileges, the parts of the window the cases read, and the window set back after each case.
TestCase {
    when: windowShown

    function root() { return parent.document }
    function win() { return root().loader.item }
    // The document makes its notification dialog after the first frame; ask for it directly.
    function dialog() { return root().notifier() }

    // How the window on screen was logged in (loginAs's arguments and the theme it was made in),
    // for session().
    property string loggedInAs: ""
    function loginKey(flags, tables, superUser) { return JSON.stringify([flags, tables, superUser === true, GuiConfig.theme()]) }

    // `superUser` is the catalogue's super user, who alone sees the global configuration.
    function loginAs(flags, tables, superUser) {
        loggedInAs = ""
        if (dialog().visible)
            dialog().close()
        if (String(root().loader.source).indexOf("Window.qml") >= 0)
            Authorizer.logOut()
        Authorizer.reset()
        Authorizer.roleFlags = flags
        Authorizer.superUser = superUser === true
        KSDb.tables = tables
        Authorizer.loggedIn()
        tryVerify(function () { return String(root().loader.source).indexOf("Window.qml") >= 0 && win() && win().header !== undefined }, 20000)
        var menu = win().children.length
        tryVerify(function () { return menuView().count > 0 })
        // The previous-login dialog follows the window on a timer and is modal: let it come
        // and close it, so that a click of the case reaches the window.
        tryVerify(function () { return !GuiConfig.showPrevLoginDialog() || !root().needShowPrevLoginDialog || dialog().visible }, 5000)
        if (dialog().visible) {
            dialog().close()
            tryCompare(dialog(), "visible", false)
        }
        waitForRendering(win())
        loggedInAs = loginKey(flags, tables, superUser)
        return win()
    }
    // The window as loginAs would give it, shown at its first section; the one on screen when it
    // was logged in the same way in the same theme, for a case that needs the login's rights but
    // no fresh session. Each login costs a whole window, the most of what a case costs.
    function session(flags, tables, superUser) {
        if (loggedInAs !== loginKey(flags, tables, superUser)
                || String(root().loader.source).indexOf("Window.qml") < 0 || !win())
            return loginAs(flags, tables, superUser)
        if (dialog().visible)
            dialog().close()
        win().openSection(0)
        if (win().loaderItem && typeof win().loaderItem.showInitialItem === "function")
            win().loaderItem.showInitialItem()
        return win()
    }
    function mainMenu() {
        for (var i = 0; i < win().children.length; ++i)
            if (win().children[i].menuListView !== undefined)
                return win().children[i]
        return null
    }
    // The [section, entry] the rail shows marked, read from its buttons; [] where none is.
    function markedEntry() {
        for (var i = 0; i < menuView().sectionsModel.count; ++i) {
            var s = menuView().section(i)
            if (s.isCurrent)
                return [menuView().sectionsModel.get(i).name,
                        s.currentSubIndex >= 0 ? s.entriesModel.get(s.currentSubIndex).subName : ""]
        }
        return []
    }
    function menuView() { return mainMenu().menuListView }
    function sectionNames() {
        var out = []
        for (var i = 0; i < menuView().sectionsModel.count; ++i)
            out.push(menuView().sectionsModel.get(i).name)
        return out
    }
    function entryNames(sectionName) {
        var names = sectionNames()
        var s = menuView().section(names.indexOf(sectionName))
        var out = []
        for (var i = 0; i < s.entriesModel.count; ++i)
            out.push(s.entriesModel.get(i).subName)
        return out
    }

    function cleanup() {
        if (dialog().visible)
            dialog().close()
        parent.width = 1400
        parent.height = 900
        if (GuiConfig.oldMenu())
            GuiConfig.setOldMenu(false)
        if (GuiConfig.hideMainMenu())
            GuiConfig.setHideMainMenu(false)
    }
    function pageSources() { return win().parent.parent.children[0] === undefined ? null : findPageSources() }
    function findPageSources() {
        var r = root()
        for (var i = 0; i < r.children.length; ++i)
            if (r.children[i].adminingPage !== undefined)
                return r.children[i]
        return null
    }

    function findShown(item, pred) { return User.findShown(item, pred) }
}
