import QtQuick 2.15
import QtQuick.Window 2.15
import KSDb 1.0
import "qrc:/qml/"
import "qrc:/qml/ShellLogic.js" as ShellLogic

// Page tour driver, loaded by main.qml when ksm runs with
//   -tour <this file> <folder> <En|Ru> <theme> <width> <height> <host> <user> <password>
// It logs in, opens the login page, the sections, the hub, the settings pages and every registry
// page the role reaches, saves a screenshot of each into <folder>, and quits. Lines starting with
// "TOUR " on the console report what it did; "TOUR FAILED" names a page that did not load.
Item {
    id: tour
    readonly property var args: {
        var a = Qt.application.arguments
        return a.slice(a.indexOf("-tour") + 2)
    }
    readonly property string folder: args[0]
    property var steps: []
    property int shot: 0
    property var failed: []
    property var win: null

    PageSources { id: registry }

    function log(text) { console.warn("TOUR " + text) }

    function name(n) {
        var s = String(++shot)
        while (s.length < 3)
            s = "0" + s
        return folder + "/" + s + "-" + n + ".png"
    }
    // Saves the whole window, popups included, then runs the next step. A first render lays the
    // new page out; what that starts (scroll bars that follow the content's size) runs before
    // the second render, which is the one saved.
    function capture(n) {
        var path = name(n)
        var item = tour.Window.window.contentItem
        var ok = item.grabToImage(function () {
            Qt.callLater(function () {
                if (!item.grabToImage(function (result) {
                    if (!result.saveToFile(path))
                        fail(n, "could not save " + path)
                    next()
                })) {
                    fail(n, "could not grab the window")
                    next()
                }
            })
        })
        if (!ok) {
            fail(n, "could not grab the window")
            next()
        }
    }
    function fail(n, why) {
        failed.push(n)
        log("FAILED " + n + ": " + why)
    }
    function next() { settle.restart() }

    function stack() { return win.loaderItem }
    function isStack(item) { return item && typeof item.push === "function" }

    function windowSteps() {
        var s = []
        // Sections of the main menu, the hub among them (the last entry is the developer page).
        for (var i = 0; i < win.urlArray.length - 1; ++i) {
            (function (index, url) {
                var base = url.replace(/.*\//, "").replace(".qml", "")
                s.push(function () {
                    win.openSection(index)
                    if (!isStack(stack())) {
                        fail(base, "the section is not a page stack")
                        next()
                        return
                    }
                    capture(index === 6 ? "hub" : "section-" + base)
                })
            })(i, win.urlArray[i])
        }
        s.push(function () { win.openSection(0); win.header.settings(); capture("settings-menu") })
        s.push(function () { win.headerMenu.close(); win.header.userData(); capture("user-menu") })
        var settings = [[1, "local-configuration"], [3, "about"], [0, "global-configuration"]]
        settings.forEach(function (entry) {
            s.push(function () {
                win.userMenu.close()
                win.openSettingsPage(entry[0])
                if (stack().depth < 2)
                    fail(entry[1], "opened without a title bar")
                capture(entry[1])
            })
            s.push(function () { stack().pop(); next() })
        })
        var env = {
            perm: function (mask) { return Authorizer.checkUserPermission(mask) },
            table: function (t) { return KSDb.checkUsersPermissions(KSDb.Count, t) },
            experimental: GuiConfig.experimentalLogic(),
            msAd: GuiConfig.isUsedMsAd()
        }
        var keys = []
        for (var key in registry) {
            var value = registry[key]
            if (typeof value === "string" && value.indexOf("qrc:/qml/") === 0)
                keys.push(key)
        }
        keys.sort()
        var sections = win.urlArray.map(function (u) { return "qrc:/qml/" + u })
        ShellLogic.reachablePageKeys(env, keys).forEach(function (key) {
            var url = registry[key]
            if (sections.indexOf(url) >= 0 || key === "menuStackView")
                return
            s.push(function () {
                win.openSection(0)
                stack().showInitialItem()
                var page = stack().push(url, key, [])
                if (!page) {
                    fail(key, "did not load")
                    next()
                    return
                }
                if (page.title !== undefined && page.title !== "")
                    stack().setTitle(page.title)
                capture("page-" + key)
            })
        })
        return s
    }

    Timer {
        id: settle
        interval: 120
        onTriggered: {
            if (tour.steps.length === 0)
                return
            var step = tour.steps.shift()
            step()
        }
    }
    Timer {
        id: loggedIn
        interval: 200
        repeat: true
        property int waited: 0
        onTriggered: {
            var item = loader.item
            if (!item || item.urlArray === undefined) {
                if (++waited > 100) {
                    stop()
                    tour.fail("login", "the main window did not open")
                    tour.finish()
                }
                return
            }
            // Let the previous-login dialog come, show it, then close it.
            if (waited++ < 5)
                return
            stop()
            tour.win = item
            tour.steps = [function () { tour.capture("main-window") },
                          function () { notifierDialog.close(); tour.next() }]
                         .concat(tour.windowSteps())
                         .concat([function () { tour.finish() }])
            tour.next()
        }
    }

    function finish() {
        log("DONE " + shot + " screenshots in " + folder)
        if (failed.length > 0)
            log("FAILED PAGES " + failed.join(" "))
        Authorizer.logOut()
        Qt.quit()
    }

    Connections {
        target: Authorizer
        function onLoggedIn() { loggedIn.start() }
        function onFailed(code) {
            tour.fail("login", "login refused with code " + code)
            tour.finish()
        }
    }

    // The driver is complete before its Loader places it in the window: wait for the window.
    Timer {
        id: start
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            if (!tour.Window.window)
                return
            stop()
            tour.Window.window.width = Number(tour.args[3])
            tour.Window.window.height = Number(tour.args[4])
            GuiConfig.setLogsLevel(3)
            GuiConfig.setTheme(tour.args[2])
            GuiConfig.setLang(tour.args[1])
            tour.steps = [function () { tour.capture("login-page") },
                          function () { Authorizer.auth([tour.args[5], tour.args[6], tour.args[7]]) }]
            tour.next()
        }
    }
}
