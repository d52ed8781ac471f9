import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/"
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "qrc:/qml/CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/modelsView/TableViewLogic.js" as Cells
import "measures/index.js" as Measures
import "Allowed.js" as Allowed
import "Routes.js" as Routes
import "RouteWalk.js" as RouteWalk
import "Waits.js" as Waits

// Page tour driver, loaded by main.qml when the tour's program (ksm-tour) runs with
//   -tour <this file> <folder> <En|Ru> <theme> <width> <height> <host> <user> [<page keys>]
// and the password on its standard input.
// It logs in, opens the login page, the sections, the hub, the settings pages and every registry
// page the role reaches, saves a screenshot of each into <folder>, and quits. Given page keys
// (separated by spaces), it opens only those pages. Lines starting with "TOUR " on the console
// report what it did; "TOUR FAILED" names a page that did not load, "TOUR NOT LOADED" a shot
// taken before its tables filled, "TOUR CLOSED" a page that closed itself, "TOUR DIALOG" a
// notification closed before a shot, "TOUR OTHER ROLE" a page whose way in the role lacks,
// "TOUR FAULT" what the measures of measures/ found on a shot and the table of Allowed.js does
// not excuse, "TOUR EXCUSED" what it does, "TOUR SHOT" each shot saved with the seconds since the one
// before (the way to its page, the page's loading and drawing).
Item {
    id: tour
    readonly property var args: {
        var a = Qt.application.arguments
        return a.slice(a.indexOf("-tour") + 2)
    }
    readonly property string folder: args[0]
    // The pages to open, when the run is limited to some (a second role's run).
    readonly property var only: (args[7] || "").split(" ").filter(function (k) { return k !== "" })
    property var otherRole: []
    property var steps: []
    property int shot: 0
    property var failed: []
    property var unloaded: []
    property var selfClosed: []
    property int faults: 0
    property int excused: 0
    // Faults already reported in this run: the shell's items are in every shot.
    property var reported: ({})
    // The first form's card width and field column, which every other form of the run keeps.
    property var forms: ({})
    property var win: null
    property string lastShot: ""
    // When the last shot was saved (or the tour began), for the seconds each page takes.
    property double lastShotAt: Date.now()
    // How long a page's tables and trees may go on unfilled, none of them arriving and the
    // program otherwise idle, before the page is shot anyway.
    readonly property int loadTimeout: 15000
    // How long the program may sit idle, nothing loading, before a row, a button or a page the
    // user waits for on the way to a page counts as not coming (Waits.js).
    readonly property int idleTimeout: 3000
    // How long a page just opened may sit idle before it counts as staying, not closing again
    // with a refusal.
    readonly property int settleTimeout: 500
    // What no wait outlasts, however busy the program: less than run-demo's limit on a run that
    // saves no shot, so that the tour names the page rather than being stopped.
    readonly property int waitCeiling: 240000

    // Measures the window as it is about to be saved and names each fault once a run.
    // The measures' findings on the window as it stands; null when they could not run.
    function measured(n) {
        try {
            var window = tour.Window.window
            var found = Measures.measure(window.contentItem, window, {
                isHeader: function (item) { return item.objectName === "columnHeader" && item.sortingType !== undefined },
                programTexts: programTexts,
                valueNames: valueNames,
                shot: n,
                forms: forms,
                atDefaultSize: window.width >= Measures.defaultWidth && window.height >= Measures.defaultHeight,
                windowColour: window.color,
                pageColour: GuiConfig.style.backgroundColorOfPage
            })
            var mark = markFault(n)
            return mark ? found.concat([mark]) : found
        } catch (e) {
            fail(n, "the measures failed: " + e.message)
            return null
        }
    }
    // The program's own texts that have a Russian translation, read from the translation file
    // beside the sources, on a Russian run; null on an English one.
    readonly property var programTexts: {
        if (args[1] !== "Ru")
            return null
        var xhr = new XMLHttpRequest()
        xhr.open("GET", Qt.resolvedUrl("../../src/common_gui/gui_rc/langs/ksm2_ru.ts"), false)
        xhr.send()
        var texts = Measures.translatedSources(xhr.responseText || "")
        if (Object.keys(texts).length === 0)
            log("FAILED the translation file could not be read: texts are not measured")
        return texts
    }
    // The catalogue values the program names in table cells, the cells' own words and the names
    // of the catalogue's built-in rows.
    readonly property var valueNames: {
        var out = {}
        CatalogueNames.CATALOGUE_NAMES.concat(Cells.YES_NO, Cells.BUILT_IN_NAMES).forEach(function (v) { out[v] = true })
        return out
    }
    // The rail marks the entry of a page's section: that of the page a user starts from on the
    // way to it (the first of its route), or its own. Every section page belongs to a section of
    // the rail, so it marks one at least; the header's pages leave the rail unmarked. A finding,
    // or null.
    function markFault(n) {
        var rail = win && win.mainMenuItem ? win.mainMenuItem.menuListView : null
        if (!rail || !rail.visible)
            return null
        var marked = rail.markedEntry()
        var finding = function (detail) { return { kind: "mark", path: "MainMenu/MenuListView", detail: detail } }
        if (n === "hub" || /^section-/.test(n))
            return marked.length > 0 ? null : finding(n + ": a section page leaves the rail unmarked")
        var m = /^page-(.*)$/.exec(n)
        if (["local-configuration", "about", "global-configuration"].indexOf(n) >= 0
                || (m && ShellLogic.raillessPages.indexOf(m[1]) >= 0))
            return marked.length === 0 ? null : finding(n + ": a page of the header marks " + JSON.stringify(marked))
        if (!m)
            return null
        var route = routes[m[1]]
        var start = route ? route[0][0] : m[1]
        if (registry[start] === undefined)
            return null
        var want = rail.entryNames(rail.pageEntryOf(registry[start], null))
        if (want.length === 0 || JSON.stringify(want) === JSON.stringify(marked))
            return null
        return finding(m[1] + ": marks " + JSON.stringify(marked) + " where the page's section is " + JSON.stringify(want))
    }
    function isNewFault(n, f) { return !reported[f.kind + "|" + f.path + "|" + f.detail] && Allowed.excuse(n, f) === "" }
    function report(n, findings) {
        (findings || []).forEach(function (f) {
            var key = f.kind + "|" + f.path + "|" + f.detail
            if (reported[key])
                return
            reported[key] = true
            if (Allowed.excuse(n, f) !== "") {
                ++excused
                // Named too, so that an exception nothing needs any more can be seen and dropped.
                log("EXCUSED " + n + " " + f.kind + ": " + f.path + ": " + f.detail)
                return
            }
            ++faults
            log("FAULT " + n + " " + f.kind + ": " + f.path + ": " + f.detail)
        })
    }

    // The user's way in to each page (Routes.js).
    readonly property var addedFrom: Routes.addedFrom
    readonly property var unopened: Routes.unopened
    readonly property var openStates: Routes.openStates
    readonly property var routes: Routes.routes

    PageSources { id: registry }

    function log(text) { console.warn("TOUR " + text) }

    function name(n) {
        var s = String(++shot)
        while (s.length < 3)
            s = "0" + s
        return folder + "/" + s + "-" + n + ".png"
    }
    // Shoots the window once every shown table has its rows and every shown tree its nodes (or
    // once their loading stalled for loadTimeout, naming what did not load). A notification the
    // page raised is logged and closed first, unless keepDialog: the shot shows the page. check()
    // runs just before.
    function capture(n, keepDialog, check) {
        // The pointer left where the last click was would show that item's tooltip in the shot.
        userInput.mouseMove(tour.Window.window.contentItem, -10, -10, -1, Qt.NoButton)
        waiter.shotName = n
        waiter.keepDialog = keepDialog === true
        waiter.check = check || null
        waiter.wait = Waits.begin(Date.now(), waiter.interval, loadTimeout, waitCeiling)
        waiter.pending = null
        waiter.restart()
    }
    function closeDialog(n) {
        if (!notifierDialog.visible)
            return
        log("DIALOG " + n + ": " + notifierDialog.headerText + ": " + notifierDialog.mainMessage.replace(/\s+/g, " "))
        notifierDialog.close()
    }
    // Saves the whole window, popups included, then runs the next step. A first render lays the
    // new page out; what that starts (scroll bars that follow the content's size) runs before
    // the second render, which is the one saved. What arrives during that render (a counter
    // shown in the menu) is laid out only in the next one, so a fault found is measured once
    // more after a third render, and only what holds there counts.
    function grab(n) {
        lastShot = n
        var path = name(n)
        var item = tour.Window.window.contentItem
        function render(then) {
            if (!item.grabToImage(then)) {
                fail(n, "could not grab the window")
                next()
            }
        }
        function save(result) {
            if (!result.saveToFile(path))
                fail(n, "could not save " + path)
            var now = Date.now()
            log("SHOT " + path.slice(folder.length + 1) + " " + ((now - lastShotAt) / 1000).toFixed(1) + " s")
            lastShotAt = now
            next()
        }
        render(function () {
            Qt.callLater(function () {
                render(function (result) {
                    var found = measured(n)
                    if (!found || !found.some(function (f) { return isNewFault(n, f) })) {
                        report(n, found)
                        save(result)
                        return
                    }
                    Qt.callLater(function () {
                        render(function (again) {
                            report(n, measured(n))
                            save(again)
                        })
                    })
                })
            })
        })
    }
    Timer {
        id: waiter
        interval: 100
        repeat: true
        triggeredOnStart: true
        property string shotName: ""
        property bool keepDialog: false
        property var check: null
        property var wait: null
        property var pending: null
        onTriggered: {
            var at = Date.now()
            var before = pending
            pending = ShellLogic.pendingViews(tour.Window.window.contentItem)
            // A view that arrived is progress: the page is still loading.
            var arrived = before !== null && pending.join("\n") !== before.join("\n")
            if (Waits.look(wait, at, pending.length === 0, arrived, Date.now()) === "")
                return
            stop()
            if (pending.length > 0) {
                tour.unloaded.push(shotName)
                tour.log("NOT LOADED " + shotName + ": " + pending.join(", "))
            }
            if (check)
                check()
            if (!keepDialog)
                tour.closeDialog(shotName)
            tour.grab(shotName)
        }
    }
    function fail(n, why) {
        failed.push(n)
        log("FAILED " + n + ": " + why)
    }
    function next() { settle.restart() }

    // ------------------------------------------------------------------ the user's way in
    TestEvent { id: userInput }
    function shown(item) {
        for (var i = item; i; i = i.parent)
            if (!i.visible)
                return false
        return true
    }
    function shownText(key) { return Routes.shownText(key) }
    function findIn(item, test, depth) { return Routes.findIn(item, test, depth) }
    // A button of the page on top by its preset, label or text.
    function control(key) { return Routes.control(stack().topPage, key) }
    function tableOf(name) { return Routes.tableOf(stack().topPage, name) }
    function rowOf(table, column, value) { return Routes.rowOf(table, column, value) }
    // Scrolls the views that hold item, down and sideways, until its point (x, y) lies inside
    // them, as a user scrolls to it.
    function reveal(item, x, y) {
        for (var p = item.parent; p; p = p.parent) {
            if (p.contentY === undefined || !p.contentItem || p.height <= 0)
                continue
            var at = item.mapToItem(p.contentItem, x, y)
            if (at.y < p.contentY || at.y >= p.contentY + p.height)
                p.contentY = Math.max(0, Math.min(at.y - p.height / 2, p.contentHeight - p.height))
            if (at.x < p.contentX || at.x >= p.contentX + p.width)
                p.contentX = Math.max(0, Math.min(at.x - p.width / 2, p.contentWidth - p.width))
        }
    }
    // A mouse click on the middle of item (or at x, y), as the user clicks: a notification in
    // the way is closed first, as the user closes it.
    function click(item, x, y, modifiers) {
        closeDialog("before a click on the way to " + walking)
        var px = x === undefined ? item.width / 2 : x, py = y === undefined ? item.height / 2 : y
        reveal(item, px, py)
        var at = item.mapToItem(null, px, py)
        if (at.x < 0 || at.y < 0 || at.x >= item.Window.width || at.y >= item.Window.height)
            log("OUT OF REACH on the way to " + walking + ": " + item + " lies at " + Math.round(at.x) + ", "
                + Math.round(at.y) + ", outside the window")
        return userInput.mouseClick(item, px, py, Qt.LeftButton, modifiers || Qt.NoModifier, -1)
    }
    function clickRow(table, row, modifiers) {
        var list = table.__listView
        list.positionViewAtIndex(row, ListView.Contain)
        var item = list.itemAtIndex(row)
        return item !== null && item.height > 0 && click(item, 10, item.height / 2, modifiers)
    }
    // Polls until() every 100 ms until it comes true or the program has been idle for idle ms
    // (idleTimeout unless given; Waits.js), then calls then(whether it came true, "met", "idle"
    // or "ceiling").
    Timer {
        id: poll
        interval: 100
        repeat: true
        property var until: null
        property var then: null
        property var wait: null
        onTriggered: {
            var at = Date.now(), ok = false
            try {
                ok = until()
            } catch (e) {
                ok = false
            }
            var how = Waits.look(wait, at, ok, loading(), Date.now())
            if (how === "")
                return
            stop()
            then(ok, how)
        }
    }
    function waitFor(until, then, idle) {
        poll.until = until
        poll.then = then
        poll.wait = Waits.begin(Date.now(), poll.interval, idle || idleTimeout, waitCeiling)
        poll.restart()
    }
    // Whether the page on top still has tables, trees or figures on their way.
    function loading() {
        // A page being made is on its way too; on a loaded machine that can take seconds.
        if (win && stack() && stack().opening === true)
            return true
        var page = win ? stack().topPage : null
        return page !== null && ShellLogic.pendingViews(page).length > 0
    }
    // What a failure's message adds when the wait ended at its ceiling, not once the program was idle.
    function busyAllAlong(how) {
        return how === "ceiling" ? " (the program still busy after " + waitCeiling / 1000 + " s)" : ""
    }
    // Calls then(control) once find() gives a shown, enabled control, or then(null) once the
    // page has loaded without one: a button still missing or greyed out then stays so. A user
    // clicks what a frame shows: the control counts once a frame has been drawn since it was
    // found. Before that its toolbar may not be laid out yet, with buttons placed later still
    // lying over it and taking the click.
    function whenUsable(find, then) {
        var found = null, seen = null, drawnAt = 0
        var usable = function () { return found !== null && found.enabled && found.width > 0 }
        waitFor(function () {
            found = find()
            if (!usable())
                return false
            if (seen !== found) {
                seen = found
                drawnAt = framesDrawn
                tour.Window.window.update()
                return false
            }
            return framesDrawn > drawnAt
        }, function () { then(usable() ? found : null) }, 1000)
    }
    property int framesDrawn: 0
    Connections {
        target: tour.Window.window
        function onFrameSwapped() { ++tour.framesDrawn }
    }
    function notForRole(n, why) {
        log("OTHER ROLE " + n + ": " + why)
        closeDialog(n)
        var added = addedFrom[n.replace(/^page-/, "")]
        if (only.length > 0 && added) {
            log("ADD STATE " + n + " " + JSON.stringify(added[2]))
            return walk(n, [[n.replace(/^page-/, ""), added[2]]])
        }
        otherRole.push(n)
        next()
    }
    // Opens the route's first page: a section as the main menu opens it, any other page on top
    // of the first section.
    function openFirst(first) { return Routes.openFirst(win, registry, first, log) }
    // Walks route (see routes) and shoots the page it ends on as n (RouteWalk.js).
    property string walking: ""
    function walk(n, route) { RouteWalk.walk(tour, n, route) }
    function dialogShown() { return notifierDialog.visible }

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
                // The page is made while the event loop runs, then pushed.
                waitFor(function () { return stack().depth > 1 }, function (ok) {
                    if (!ok)
                        fail(entry[1], "opened without a title bar")
                    capture(entry[1])
                })
            })
            s.push(function () { stack().pop(); next() })
        })
        // A run limited to some pages shows only those, in service mode: the pages for tape
        // libraries and directory services work only then.
        if (only.length > 0)
            s = [function () { serviceModeOn() }]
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
        for (var o in openStates)
            if (keys.indexOf(o) < 0)
                fail(o, "the tour's open table names a page the registry does not have")
        for (var r in routes)
            if (keys.indexOf(r) < 0)
                fail(r, "the tour's routes name a page the registry does not have")
        var pages = Routes.pageKeys(registry, win.urlArray.map(registry.url))
        log("UNOPENED " + unopened.join(" "))
        var reachable = ShellLogic.reachablePageKeys(env, pages)
        if (only.length === 0)
            pages.forEach(function (key) {
                if (reachable.indexOf(key) < 0)
                    s.push(function () { notForRole("page-" + key, "no menu entry or tile of the role opens it") })
            })
        pages.filter(function (key) { return only.length === 0 ? reachable.indexOf(key) >= 0 : only.indexOf("page-" + key) >= 0 })
             .forEach(function (key) {
            s.push(function () { walk("page-" + key, Routes.routeOf(key)) })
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
            try {
                step()
            } catch (e) {
                tour.fail("step", e.message)
                tour.next()
            }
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
            tour.steps = [function () { tour.capture("main-window", true) },
                          function () { notifierDialog.close(); tour.next() }]
                         .concat(tour.windowSteps())
                         .concat([function () { tour.finish() }])
            tour.next()
        }
    }

    // Switches the server's service mode on as a supervisor does, on the global configuration
    // page. It stays on: the supervisor's runs share it, and run-demo switches it off after the last.
    function serviceModeOn() {
        win.openSection(0)
        win.openSettingsPage(0)
        var done = function (ok) {
            if (!ok)
                fail("service-mode", "the global configuration's service mode switch did not switch")
            if (stack().depth > 1)
                stack().pop()
            next()
        }
        // The page is made while the event loop runs, then pushed.
        waitFor(function () { return stack().depth > 1 }, function (made) {
            if (!made || DataWatcher.isServiceMode())
                return done(made)
            switchServiceMode(stack().topPage, done)
        })
    }
    function switchServiceMode(page, done) {
        var label = page && page.serviceSwitch ? page.serviceSwitch.label : ""
        var toggle = null
        waitFor(function () {
            toggle = findIn(page, function (it) { return it.indicator !== undefined && it.label === label && it.enabled })
            return toggle !== null && toggle.width > 0
        }, function (ok) {
            if (!ok)
                return done(false)
            // Another supervisor's run may have switched it on meanwhile: a click would switch it
            // off for both.
            if (DataWatcher.isServiceMode() || toggle.checked)
                return done(true)
            click(toggle, toggle.indicator.x + toggle.indicator.width / 2, toggle.height / 2)
            // The watcher reads the mode in rounds of 5 s or more: the program idles between them.
            waitFor(function () { return DataWatcher.isServiceMode() }, function (ok) {
                log("SERVICE MODE " + (ok ? "on" : "still off"))
                done(ok)
            }, 15000)
        })
    }

    function finish() {
        log("DONE " + shot + " screenshots in " + folder)
        if (unloaded.length > 0)
            log("UNLOADED SHOTS " + unloaded.join(" "))
        if (selfClosed.length > 0)
            log("NOT OPENED " + selfClosed.join(" "))
        if (otherRole.length > 0)
            log("FOR OTHER ROLE " + otherRole.join(" "))
        if (failed.length > 0)
            log("FAILED PAGES " + failed.join(" "))
        log("MEASURED " + faults + " faults, " + excused + " allowed")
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
            // The pages behind the local configuration's experimental switch are toured too.
            GuiConfig.setExperimentalLogic(true)
            GuiConfig.setTheme(tour.args[2])
            GuiConfig.setLang(tour.args[1])
            tour.steps = [function () { tour.capture("login-page") },
                          function () { Authorizer.auth([tour.args[5], tour.args[6], Authorizer.getDevPassword()]) }]
            tour.next()
        }
    }
}
