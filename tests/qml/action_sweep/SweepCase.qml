import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/"
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "../workflows_session"
import "../UserActions.js" as User
import "../../../scripts/tour/Routes.js" as Routes
import "SweepJudge.js" as Judge
import "SweepMenus.js" as Menus

// The sweep of a page's actions, as a user would try them: each entry of its toolbar menus, of the
// row menus of its tables and of the menus of its trees (SweepMenus.js), and of the header's
// settings and user menus, is chosen, and (pressesButtons) each plain button of the page pressed;
// what it did is judged (judge): an entry that opens nothing (no page, dialog, notice, menu,
// server request or catalogue change), one whose only effect is an error notice that is no refusal
// the program means (SweepJudge.js), a QML runtime error, and a catalogue change to rows that do
// not belong to the chosen row fail. A question is answered Yes and the catalogue compared; a form
// is closed unsaved. A page the sweep cannot reach and a plain click that leaves not just its row
// chosen fail too.
SessionCase {
    id: tc
    // A narrow window, where menus have the least room.
    width: 800
    height: 700

    // The share of the page being swept: entries are counted in the order the sweep meets them,
    // and entry n is chosen when n % of === index. Checks that choose no entry are made in share 0.
    property var share: ({ index: 0, of: 1, next: 0 })
    function ownsNextEntry() { return share.next++ % share.of === share.index }

    // The pages a user opens, by their keys.
    readonly property PageSources registry: PageSources {}
    // Every page a user opens: the main menu's sections (the developer's page aside), the header's
    // settings pages and its settings and user menus, and the registry's pages.
    function pageKeys() {
        var sections = win().urlArray.map(registry.url)
        var keys = []
        for (var i = 0; i < sections.length - 1; ++i)
            keys.push("section-" + i)
        return keys.concat(["settings-0", "settings-1", "settings-3", "menu-settings", "menu-user"])
            .concat(Routes.pageKeys(registry, sections))
    }

    // The catalogue login the sweep works as once the demo is made: the catalogue superuser,
    // or a demo user with its own login.
    property string loginUser: ""
    property string loginPassword: ""
    function logIn() {
        shell.logIn(loginUser || Catalogue.user, loginUser ? loginPassword : Catalogue.password)
    }

    // Notices shown since the login, and of them the errors (warnings, errors and assertions) with
    // the last one's text.
    property int notices: 0
    property int errorNotices: 0
    property string lastError: ""
    function errorShown(msg) {
        ++tc.notices
        ++tc.errorNotices
        tc.lastError = String(msg)
    }
    Connections {
        target: Notifier
        function onHasError(msg) { tc.errorShown(msg) }
        function onHasWarning(msg) { tc.errorShown(msg) }
        function onHasInfo() { ++tc.notices }
        function onHasAssert(msg) { tc.errorShown(msg) }
    }

    // ------------------------------------------------------------------ the catalogue
    // Every row written from here on is noted with the row before and after, so that what an
    // entry changed can be told from what it had no business changing.
    readonly property string noteChanges: "CREATE TABLE sweep_changes (n bigserial, tbl text, op text, old jsonb, new jsonb);"
        + " CREATE FUNCTION sweep_note() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN"
        + " INSERT INTO public.sweep_changes (tbl, op, old, new) VALUES (TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, TG_OP,"
        + " CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END, CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END);"
        + " RETURN NULL; END $$;"
        + " DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM pg_tables"
        + " WHERE schemaname IN ('public', 'kestrova_audit') AND tablename <> 'sweep_changes' LOOP"
        + " EXECUTE format('CREATE TRIGGER sweep_note AFTER INSERT OR UPDATE OR DELETE ON %I.%I"
        + " FOR EACH ROW EXECUTE FUNCTION sweep_note()', t.schemaname, t.tablename); END LOOP; END $$;"
    // Journals record what was done, whatever row it was done to.
    function isJournal(table) { return /_log$/.test(table) || table === "kestrova_audit.logged_actions" }
    function lastChange() { return Number(Catalogue.value("SELECT coalesce(max(n), 0) FROM sweep_changes")) }
    // The changes after `since` outside the journals: [table, operation, old row, new row]. The
    // server keeps the hosts that are on line so as they answer it, and its media servers write
    // their load samples, whatever the user does.
    function changesSince(since) {
        return Catalogue.rows("SELECT tbl, op, old::text, new::text FROM sweep_changes WHERE n > " + since + " ORDER BY n")
            .filter(function (c) {
                return !isJournal(String(c[0])) && !onlyContact(c)
                        && !(c[0] === "public.kestrova_server_system_monitoring" && c[1] === "INSERT")
            })
    }
    function onlyContact(change) {
        if (change[1] !== "UPDATE")
            return false
        var old = JSON.parse(change[2]), now = JSON.parse(change[3])
        return Object.keys(now).every(function (c) { return c === "last_online" || JSON.stringify(old[c]) === JSON.stringify(now[c]) })
    }
    // The refusals the program means (SweepJudge.EXPECTED_REFUSALS).
    property var refusals: Judge.EXPECTED_REFUSALS
    // The catalogue's key columns (SweepJudge.keyColumns), read once.
    property var keyInfo: ({})
    // What an entry is chosen for (SweepJudge.strayChanges): the catalogue table of the view (or
    // ""), the texts of the chosen row's key cells and the columns of that table they show (or "");
    // none for an entry that acts on no row. The keys of the rows they name are read here.
    function chosenRow(table, keys, columns) {
        var out = { table: table || "", keys: keys || [], columns: columns || [], ids: [] }
        var own = out.table !== "" && keyInfo[out.table] ? keyInfo[out.table].own : []
        out.columns.forEach(function (c, i) {
            if (c === "")
                return
            own.forEach(function (o) {
                Catalogue.rows("SELECT " + o + "::text FROM " + out.table + " WHERE " + c + "::text = '"
                               + String(out.keys[i]).replace(/'/g, "''") + "'").forEach(function (r) { out.ids.push(String(r[0])) })
            })
        })
        return out
    }

    function noteTheChanges() {
        compare(Catalogue.run(noteChanges), "", "noting changes")
        keyInfo = Judge.keyColumns(Catalogue.rows(Judge.KEY_COLUMNS))
    }
    // Once per process: the demo catalogue, its online hosts on line, the changes noted, logged in.
    property bool ready: false
    function prepare() {
        server()
        if (ready)
            return
        compare(Catalogue.runFile(Qt.resolvedUrl("../../../sim/catalogue/demo-data.sql")), "", "the demo catalogue")
        compare(Catalogue.run("RESET ROLE; UPDATE clients SET last_online = now() WHERE hwid IN ('6f1c2a9e-acc1', "
                              + "'c4e8f2d1-db01', 'b2d4e6f8-fs01', 'e1f2a3b4-ms02'); "
                              + "UPDATE media_servers SET last_online = now() WHERE id IN (1, 2)"), "")
        noteTheChanges()
        shell.logIn(Catalogue.user, Catalogue.password)
        compare(Catalogue.makeDemoUsers(), "", "the demo's users")
        // Service mode on, as a maintainer turns it on before working on the storages: their
        // editors are reached only then.
        DataWatcher.sendServiceMode(true)
        tryVerify(function () { return DataWatcher.isServiceMode() }, 5000, "service mode")
        // The pages behind the experimental switch are reached too. The switch refills the main
        // menu a moment later, which shows the dashboard again: no page is opened before.
        GuiConfig.setExperimentalLogic(true)
        var menu = Routes.findIn(win(), function (i) {
            return typeof i.refresh === "function" && typeof i.skipCurrent === "function" && i.count !== undefined
        })
        verify(menu !== null, "the main menu's list")
        tryVerify(function () { return menu.count > 0 }, 5000, "the main menu refilled")
        if (loginUser !== "") {
            // The errors the catalogue gives this login's sessions are read from its log.
            Catalogue.watchSessions(loginUser)
            logIn()
        }
        ready = true
    }

    // Reads of the tables' shared model that came back since the start: the refresh a change
    // asked for has come once the count grows.
    property int tableReads: 0
    Connections {
        target: typeof Model !== "undefined" ? Model : null
        ignoreUnknownSignals: true
        function onModelIsLoaded() { ++tc.tableReads }
        function onRowsUnchanged() { ++tc.tableReads }
    }

    // ------------------------------------------------------------------ the window
    function win() { return shell.win() }
    function stack() { return win().loaderItem }
    function overlay() { return tc.Overlay.overlay }
    // The pop-ups shown in the window (dialogs, menus, lists), as their items.
    function popups() {
        var kids = overlay() ? overlay().children : []
        var out = []
        for (var i = 0; i < kids.length; ++i)
            if (kids[i].visible && kids[i].width > 0)
                out.push(kids[i])
        return out
    }
    // Whether pop-up item `p` is the notification dialog's, which notices are counted by.
    function isNotice(p) {
        for (var i = shell.dialog() ? shell.dialog().contentItem : null; i; i = i.parent)
            if (i === p)
                return true
        return false
    }
    // The pop-ups besides the notification dialog, without the shade a modal one lays under it
    // and the tooltips the pointer shows and takes away as it moves, which nothing opened.
    function openedPopups() {
        return popups().filter(function (p) { return String(p).indexOf("QQuickPopupItem") === 0 && !isNotice(p) && !isTip(p) })
    }
    // Whether pop-up item `p` is a tooltip: nothing in it takes a press.
    function isTip(p) {
        return shell.find(p, function (i) { return i !== p && User.takesPress(i) }) === null
    }
    // The questions answered Yes, and the other pop-ups (forms, menus, lists) closed.
    property int questions: 0
    property int othersClosed: 0
    function shown(item) {
        for (var i = item; i; i = i.parent)
            if (!i.visible)
                return false
        return item.width > 0 && item.height > 0
    }
    // Editors whose Add the demo refuses, reached as its users reach them: with Edit on the list's
    // first row (the demo's one cloud pool has its cloud).
    readonly property var editedRoutes: ({ cloudsProperties: [["cloudsTableView"], ["row"], ["press", "EditButton"]] })
    function routeOf(key) { return editedRoutes[key] || Routes.routeOf(key) }
    // Closes the pop-ups as a user leaves them: a question answered Yes (or OK), a form closed with
    // Cancel, a notice with OK, a list with Escape. Log out is answered by the sweep of the user
    // menu alone.
    function closePopups() {
        for (var round = 0; round < 10 && popups().length > 0; ++round) {
            var p = popups()[popups().length - 1]
            var button = function (texts) {
                return Routes.findIn(p, function (i) {
                    return i.buttonText !== undefined && texts.indexOf(String(i.buttonText)) >= 0 && shown(i) && i.enabled
                })
            }
            // The notification dialog asks with OK and Cancel, other questions with Yes and No.
            var notice = isNotice(p)
            var yes = notice ? button(["Cancel"]) && button(["OK"]) : button(["Yes"])
            var answer = yes || button(notice ? ["OK", "Cancel"] : ["Cancel", "No"])
            if (yes)
                ++questions
            else if (!notice)
                ++othersClosed
            if (answer) {
                mouseClick(answer)
            } else {
                // A key goes to the window that has the focus. On a loaded machine a top-level
                // dialog just closed may leave none for a moment, and the key would be lost:
                // a user presses Escape in the window again.
                if (!tc.Window.active && tc.Window.window) {
                    tc.Window.window.requestActivate()
                    waitUntil(function () { return tc.Window.active }, 5000)
                }
                keyClick(Qt.Key_Escape)
            }
            // A question answered Yes may start work that shows a notice or another question.
            waitUntil(function () { return !answer || !p.visible }, 5000)
        }
        verify(popups().length === 0, "pop-ups left open: " + popups().map(String).join(", "))
    }

    // ------------------------------------------------------------------ reaching a page
    // Walks the route as the user does (Routes.js) and returns the page it ends on once its
    // tables have loaded, or null with the reason in `why`.
    property string why: ""
    // Why a route step's control was greyed (its refusal text), when that is why it was not
    // reached; "" otherwise.
    property string refusedBy: ""
    property int errorsBeforeReach: 0
    function reach(key) {
        refusedBy = ""
        errorsBeforeReach = errorNotices
        var how = /^(section|settings)-([0-9]+)$/.exec(key)
        if (how) {
            closePopups()
            win().openSection(how[1] === "section" ? Number(how[2]) : 0)
            stack().showInitialItem()
            if (how[1] === "settings") {
                win().openSettingsPage(Number(how[2]))
                // The page is made while the event loop runs.
                if (!waitUntil(function () { return stack().depth > 1 }, 15000)) {
                    why = key + " did not open"
                    return null
                }
            }
            return settled(stack().topPage)
        }
        var route = routeOf(key)
        closePopups()
        var page = Routes.openFirst(win(), registry, route[0], null)
        if (!page) {
            why = route[0][0] + " did not load"
            return null
        }
        for (var at = 1; page && at < route.length; ++at)
            page = settled(page) && step(route[at])
        return page && settled(page)
    }
    // The page once its tables and trees have loaded; null when it closed itself or did not load.
    function settled(page) {
        // Shown again, a table holds what the page shown before left in its shared model until
        // its own rows come back: a user chooses a row once they are there.
        var othersRows = function () {
            return tables(page).filter(function (t) {
                return t.__ownRows === false && t.query !== undefined && t.queryError === "" && !t.rowsOnRequest
            })
        }
        if (!waitUntil(function () {
            return stack().topPage !== page || ShellLogic.pendingViews(page).length === 0 && othersRows().length === 0
        }, 15000)) {
            why = "it did not load: " + ShellLogic.pendingViews(page).concat(othersRows().map(function (t) {
                return (t.name || "table") + " (its own rows)"
            })).join(", ")
            return null
        }
        if (stack().topPage !== page) {
            why = "the page closed itself"
            return null
        }
        return page
    }
    // One step of a route; the page on top after it, or null with the reason in `why`.
    function step(a) {
        var top = stack().topPage
        var what = JSON.stringify(a)
        if (a[0] === "row" || a[0] === "rows") {
            // Once its rows have come, the table holds the row or does not: a list the role sees
            // empty is not waited on.
            var table = null, row = -1
            waitUntil(function () {
                table = Routes.tableOf(top, a[3])
                row = table && table.modelIsLoaded ? Routes.rowOf(table, a[0] === "rows" ? undefined : a[1], a[2]) : -1
                return table !== null && table.modelIsLoaded && table.__ownRows !== false
            }, 15000)
            if (row < 0) {
                why = what + ": no such row"
                return null
            }
            table.selection.clear()
            clickRow(table, row, Qt.LeftButton)
            for (var r = 1; a[0] === "rows" && r < a[1]; ++r)
                clickRow(table, row + r, Qt.LeftButton, Qt.ControlModifier)
            return top
        }
        var target = null
        var found = a[0] === "tile" ? function () {
            var group = Routes.findIn(top, function (it) {
                return it.itemsModel !== undefined && it.tiles !== undefined
                        && it.itemsModel.some(function (t) { return t.page === a[1] })
            })
            target = group ? group.tiles.itemAt(group.itemsModel.map(function (t) { return t.page }).indexOf(a[1])) : null
            return target !== null && shown(target)
        } : function () {
            target = Routes.control(top, a[1])
            return target !== null && target.enabled && shown(target)
        }
        // The page has loaded (settled): a button it does not offer then is not waited on, beyond
        // a turn of the event loop for what its loaded rows enable.
        var looks = 0
        var offered = a[0] === "tile" ? found : function () {
            return found() || ++looks > 1 && ShellLogic.pendingViews(top).length === 0
        }
        waitUntil(offered, 15000)
        if (!found()) {
            var greyed = a[0] === "tile" ? null : refusedControl(top, a[1])
            refusedBy = greyed ? String(greyed.refusal) : ""
            why = what + (greyed ? " is greyed: " + refusedBy : " is not shown or not enabled")
            return null
        }
        // Scrolled to, as a user scrolls a long page to a button below its end.
        shell.reveal(target)
        mouseClick(target)
        if (a[0] === "menu") {
            var entry = readyEntry(target, Routes.shownText(a[2]))
            if (!entry) {
                // Greyed for a demo user's role, it says why as a greyed button does.
                var greyedEntry = loginUser !== "" && target.popup.opened && Routes.findIn(target.popup.contentItem, function (it) {
                    return it.action !== undefined && it.action && String(it.action[0]) === Routes.shownText(a[2]) && !it.on
                })
                refusedBy = greyedEntry && greyedEntry.refusal ? String(greyedEntry.refusal) : ""
                why = what + (!greyedEntry ? " is not offered" : refusedBy !== "" ? " is greyed: " + refusedBy
                                                                                  : " is greyed without saying why")
                if (target.popup.opened)
                    target.popup.close()
                return null
            }
            mouseClick(entry)
        }
        if (a[2] === false)
            return top
        if (!waitUntil(function () { return stack().topPage !== top }, 5000)) {
            why = what + " opened no page"
            return null
        }
        return stack().topPage
    }
    // The control `key` of `page` when it is shown greyed with the refusal of the user's role.
    function refusedControl(page, key) {
        var c = Routes.control(page, key)
        return c && !c.enabled && shown(c) && c.refusal !== undefined && String(c.refusal) !== "" ? c : null
    }
    // The enabled entry `text` of toolbar menu `menu`, open, once a press on it would reach it;
    // null when it is not offered or greyed. Found anew each time: a refresh that changes what the
    // page offers makes the entries of an open menu anew, and a press must not go to one that is
    // gone.
    function readyEntry(menu, text) {
        var entry = null
        waitUntil(function () {
            entry = menu && menu.popup.opened ? Routes.findIn(menu.popup.contentItem, function (it) {
                return it.action !== undefined && it.action && String(it.action[0]) === text
            }) : null
            // A greyed entry is not waited on: it is laid out, and says so.
            return entry !== null && (!entry.on || User.unpressable(tc, entry) === "")
        }, 5000)
        return entry && entry.on && User.unpressable(tc, entry) === "" ? entry : null
    }
    // A click on a row: near its start, or (the right button, where a menu opens) a third into
    // the table, where in a narrow window a menu and its submenu fit on neither side. The row is
    // found anew right before the press, as a refresh makes rows anew. False, noted, when the
    // table no longer has the row: a page that reloads its table may have emptied it meanwhile.
    function clickRow(table, row, button, modifiers) {
        var item = null, x = 10, why = ""
        var ready = function () {
            item = User.rowAt(table, row)
            if (item !== null && button === Qt.RightButton)
                x = Math.min(item.width, table.width) / 3
            why = User.unpressable(tc, item, x)
            // What the pointer holds open where it rests (a cut cell's full text) may lie over the
            // row; it goes once the pointer comes to the row, as a user's does.
            if (why !== "" && item !== null && User.unclickable(tc, item) === "")
                mouseMove(item, x, item.height / 2)
            // Shown again, a table holds what the page on top left in its shared model until its
            // own rows come back.
            return why === "" || table.rowCount <= row && table.__ownRows !== false
        }
        if (!waitUntil(ready, 5000) && table.rowCount > row)
            fail("row " + row + " of " + table.name + ": " + why)
        // The pointer comes there first, as a user's does: the menu opens where it points. The
        // move lets events run, and a refresh that came meanwhile may have made the row anew.
        if (why === "") {
            mouseMove(item, x, item.height / 2)
            if (!waitUntil(ready, 5000))
                fail("row " + row + " of " + table.name + ": " + why)
        }
        if (why !== "") {
            console.log("SWEEP NOTE " + table.name + " has no row " + row + " to press: it shows " + table.rowCount)
            return false
        }
        // Pressed once nothing lies over the point (a header's tooltip, a pop-up): a press that
        // would reach something else fails, naming it.
        mouseClick(item, x, item.height / 2, button, modifiers || Qt.NoModifier)
        return true
    }
    // Makes the first row the one chosen row of `table` with a plain click after another row was
    // chosen, as a user changes their mind; a click that leaves anything else chosen (more rows,
    // another row, none) is a fault. The sweep then goes on with the first row alone.
    function chooseFirstRow(key, table, faults) {
        if (table.rowCount > 1)
            clickRow(table, 1, Qt.LeftButton)
        // Judged at once: a later refresh (the sweep's own actions add log and task rows) moves
        // the chosen row with its key, away from row 0.
        if (!clickRow(table, 0, Qt.LeftButton)) {
            // The row the user was about to press went away under the pointer.
            fault(faults, key + ": row 0 of " + table.name + " is gone right after a click on row 1: the table shows "
                  + table.rowCount + " rows")
            return
        }
        if (table.selectionCount === 1 && table.selection.contains(0))
            return
        fault(faults, key + ": a plain click on row 0 of " + table.name + " after row 1 leaves "
              + (table.selectionCount === 0 ? "no row" : table.selectionCount === 1 ? "another row" : table.selectionCount + " rows")
              + " chosen")
        table.selection.clear()
        clickRow(table, 0, Qt.LeftButton)
    }

    // ------------------------------------------------------------------ what an entry does
    // Whether `cond` comes true within `timeout` ms, events running meanwhile; unlike tryVerify
    // it fails nothing when it does not.
    // Looks often at first and less often the longer it waits: a route step the demo never
    // offers walked the page's items every 20 ms for its whole limit, seconds of processor time.
    function waitUntil(cond, timeout) {
        for (var started = Date.now(); !cond(); wait(Math.min(250, 20 + (Date.now() - started) / 20)))
            if (Date.now() - started > timeout)
                return false
        return true
    }
    // What the window holds before an entry is chosen.
    function before(page) {
        return { stack: stack(), depth: stack().depth, top: stack().topPage, popups: openedPopups().length,
                 notices: tc.notices, errors: tc.errorNotices, others: tc.othersClosed,
                 requests: Catalogue.requests().length, change: lastChange(), reads: tableReads }
    }
    function pageMoved(b) { return stack() !== b.stack || stack().depth !== b.depth || stack().topPage !== b.top }
    function moved(b) {
        return pageMoved(b) || openedPopups().length > b.popups || tc.notices > b.notices
                || Catalogue.requests().length > b.requests || lastChange() > b.change
    }
    // After an entry chosen as `what` on `key`'s page for row `chosen` (chosenRow): something
    // happened, and more than an error notice unless the program means the refusal; then the
    // pop-ups are closed (a question answered Yes) and the pages it opened left; the catalogue
    // changed only rows that belong to the chosen row. Faults go to `faults`.
    function judge(key, what, b, chosen, faults) {
        // A page the entry opens is made while the event loop runs: the user waits while it is.
        var making = function () { return stack().__opening !== null && stack().__opening !== undefined }
        waitUntil(function () { return moved(b) || making() }, 3000)
        waitUntil(function () { return !making() }, 60000)
        var acted = moved(b)
        var quiet = acted ? "" : Judge.refusalReason(key, what, "", quietAsExpected)
        if (quiet !== "")
            console.log("SWEEP QUIET " + key + ": " + what + ": " + quiet)
        else if (!acted)
            fault(faults, key + ": " + what + " opens nothing")
        var opened = pageMoved(b) || openedPopups().length > b.popups
        var questionsBefore = questions
        closePopups()
        // A question alone is no effect: what answering it did is.
        opened = opened && (pageMoved(b) || othersClosed > b.others || questions === questionsBefore)
        // A page it opened may show a notice once loaded; leave it as the user does.
        while (acted && stack() === b.stack && stack().depth > b.depth) {
            var top = stack().topPage
            if (!waitUntil(function () { return stack().topPage !== top || ShellLogic.pendingViews(top).length === 0 }, 15000))
                fault(faults, key + ": " + what + " opens a page that does not load: " + ShellLogic.pendingViews(top).join(", ")
                      + " " + shell.findAll(top, function (i) { return i.queryError !== undefined && i.queryError !== "" })
                                  .map(function (t) { return t.queryError }).join(" "))
            closePopups()
            // Back, where the page offers it.
            var backButton = shell.find(stack(), function (i) { return String(i).indexOf("BackButton") === 0 })
            if (backButton)
                mouseClick(backButton)
            else
                stack().pop()
        }
        closePopups()
        // A change the page's lists show comes with their refresh: the next action is chosen on
        // the rows left, as a user sees them, not on a row just deleted.
        if (lastChange() > b.change && stack() === b.stack && stack().topPage === b.top)
            waitUntil(function () { return tableReads > b.reads }, 5000)
        var infos = tc.notices - tc.errorNotices > b.notices - b.errors
        if (acted && tc.errorNotices > b.errors && !opened && !infos && Catalogue.requests().length === b.requests
                && lastChange() === b.change) {
            var reason = Judge.refusalReason(key, what, lastError, refusals)
            if (reason === "")
                fault(faults, key + ": " + what + " only shows the error \"" + lastError + "\"")
            else
                console.log("SWEEP REFUSAL " + key + ": " + what + ": " + reason)
        }
        Judge.strayChanges(changesSince(b.change), keyInfo, chosen).forEach(function (c) {
            if (Judge.widerReason(key, what, c) === "")
                fault(faults, key + ": " + what + " changed " + c[1] + " " + c[0] + " " + (c[3] || c[2]))
        })
    }
    function fault(faults, text) {
        var open = Judge.openFault(text)
        if (open !== "") {
            console.log("SWEEP OPEN " + text + ": " + open)
            return
        }
        console.log("SWEEP FAULT " + text)
        faults.push(text)
    }

    // The toolbar menus of `page` (drop-down buttons) shown and enabled.
    function toolbarMenus(page) {
        return shell.findAll(page, function (i) {
            return i.popup !== undefined && i.contextMenuList !== undefined && typeof i.openMenu === "function"
        })
    }
    // The tables of `page` shown, with a model.
    function tables(page) {
        return shell.findAll(page, function (i) {
            return i.modelIsLoaded !== undefined && i.modelApi && typeof i.getCurrent === "function" && i.contextMenu !== undefined
        })
    }
    // The page of `key` on screen, reached again when an entry left it; null when it cannot be.
    property var faultList: []
    function back(key, page) {
        // Its tables loaded again: an entry that went to another page and back, or that changed
        // rows, has the page reload them, and their rows are made anew.
        var again = page && stack().topPage === page && page.visible ? settled(page) : reach(key)
        if (!again)
            fault(faultList, key + ": not reached again after an entry: " + why)
        return again
    }
    // The chosen row of `table` (chosenRow): its catalogue table, the texts of its key cells and
    // the columns they show.
    function rowKeys(table) {
        var name = Judge.tableOfView(table.sqlTables, keyInfo)
        var columns = table.keyColumns || [0]
        return chosenRow(name, columns.map(function (c) { return String(table.modelApi.get(table.currentSelectedRow(), c)) }),
                         columns.map(function (c) { return name !== "" && table.fields ? Judge.columnOfField(table.fields[c]) : "" }))
    }

    // The entries of the toolbar menus act on the first table's first row: it alone is chosen.
    // Returns the table.
    function chooseFirstTableRow(page) {
        var table = tables(page)[0]
        if (table && table.rowCount > 0 && !(table.selectionCount === 1 && table.selection.contains(0))) {
            table.selection.clear()
            clickRow(table, 0, Qt.LeftButton)
        }
        return table
    }

    // Pages a demo role does not reach though no greyed control on the way says why, each with the
    // reason: {role, page, why} matched against the role, the page's key and why it was not reached.
    property var unreachedAsExpected: []
    property string loginRole: ""
    // With a demo user's login: why `key`'s page was not reached, when its role is why (a control
    // on the way greyed with its refusal; a page that closed itself saying so; one listed in
    // unreachedAsExpected); "" when it is a fault.
    function roleReason(key) {
        if (loginUser === "")
            return ""
        if (refusedBy !== "")
            return why
        if (why === "the page closed itself" && errorNotices > errorsBeforeReach)
            return why + ": " + lastError
        for (var i = 0; i < unreachedAsExpected.length; ++i) {
            var u = unreachedAsExpected[i]
            if (u.role.test(loginRole) && u.page.test(key) && u.why.test(why))
                return why + ": " + u.reason
        }
        return ""
    }
    // With a demo user's login an action greyed for the role says why (who may), as a greyed
    // toolbar button does; one greyed without a word is a fault, unless greyed for what the demo
    // holds (greyedAsExpected: {page, entry, reason}, matched as the refusals are).
    property bool greyedSaysWhy: loginUser !== ""
    property var greyedAsExpected: []
    function greyedAction(key, what, refusal, faults) {
        if (refusal !== undefined && refusal !== null && String(refusal) !== "") {
            console.log("SWEEP ROLE REFUSAL " + key + ": " + what + ": " + refusal)
            return
        }
        var reason = Judge.refusalReason(key, what, "", greyedAsExpected)
        if (reason !== "" || !greyedSaysWhy)
            console.log("SWEEP GREYED " + key + ": " + what + (reason !== "" ? ": " + reason : ""))
        else
            fault(faults, key + ": " + what + " is greyed without saying why")
    }
    // With a demo user's login, the buttons `page` shows: one its role may not use (it carries
    // the refusal) yet offered is a fault; those greyed with their refusal are the role's
    // expected refusals, logged.
    function checkRefusals(key, page, faults) {
        if (loginUser === "")
            return
        shell.findAll(page, function (i) {
            return typeof i.refusal === "string" && i.hoveredWhileDisabled !== undefined && i.refusal !== "" && shown(i)
                    && !(i.parent && i.parent.contextMenuList !== undefined)
        }).forEach(function (b) {
            var name = b.state || b.label || b.buttonText || String(b)
            if (b.enabled)
                fault(faults, key + ": " + name + " is offered though the role may not: \"" + b.refusal + "\"")
            else
                console.log("SWEEP ROLE REFUSAL " + key + ": " + name + ": " + b.refusal)
        })
    }
    // Errors the catalogue answers a demo role's statements with that the program means, each
    // with the reason: {error, reason}, the error matched against "ERROR: <text> | STATEMENT: ...".
    property var statementsAsExpected: []
    // With a demo user's login, the statements the catalogue refused its sessions since the last
    // look: one its grants refused, or that failed otherwise, is a fault of `key`'s page, unless
    // listed in statementsAsExpected (logged).
    function checkStatements(key, faults) {
        if (loginUser === "")
            return
        Catalogue.refusedStatements().forEach(function (r) {
            var expected = statementsAsExpected.filter(function (e) { return e.error.test(r) })
            if (expected.length > 0 && !/^(ERROR|FATAL): permission denied/.test(r))
                console.log("SWEEP CATALOGUE ERROR " + key + ": " + r + ": " + expected[0].reason)
            else
                fault(faults, key + ": the catalogue " + (/permission denied/.test(r) ? "refused " : "failed ") + r)
        })
    }

    function sweepPage(key, faults) {
        console.log("SWEEP page " + key + (share.of > 1 ? " share " + (share.index + 1) + " of " + share.of : "")
                    + " at cpu " + Catalogue.cpuSeconds().toFixed(2))
        sweepPageAs(key, faults)
        checkStatements(key, faults)
    }
    // The page of `key` reached, its buttons' refusals checked; null, noted, when not reached.
    function reachChecked(key, faults) {
        var page = reach(key)
        if (!page && roleReason(key) !== "")
            console.log("SWEEP NOT FOR ROLE " + key + ": " + roleReason(key))
        else if (!page)
            fault(faults, key + " is not reached: " + why)
        else
            checkRefusals(key, page, faults)
        return page
    }
    // Only opens the page of `key` (a header menu: opens and closes it), as the sweep reaches it.
    function openPage(key, faults) {
        console.log("SWEEP open " + key + " at cpu " + Catalogue.cpuSeconds().toFixed(2))
        if (/^menu-/.test(key))
            Menus.openHeaderMenu(tc, key)
        else
            reachChecked(key, faults)
        closePopups()
        checkStatements(key, faults)
    }
    // Entries whose effect the sweep does not see (rows of a table made after it began noting
    // changes), each with the reason: {page, entry, reason}, matched as the refusals are.
    property var quietAsExpected: [
        { page: /^preparedResourcesTableView$/, entry: /^menu DeleteButton > Delete (chosen|all)$/,
          reason: "the table of prepared resources is made after the sweep began noting changes" }
    ]
    // The pages' plain buttons are pressed too, not only their menus' entries chosen.
    property bool pressesButtons: false
    function sweepPageAs(key, faults) {
        if (/^menu-/.test(key))
            return Menus.sweepHeaderMenu(tc, key, faults)
        var page = reachChecked(key, faults)
        if (!page)
            return
        page = Menus.sweepMenus(tc, key, page, faults)
        if (page)
            Menus.sweepTables(tc, key, page, faults)
        // After the row menus: a button that deletes the first row leaves them another.
        if (page && pressesButtons)
            page = Menus.sweepButtons(tc, key, back(key, page), faults)
        page = back(key, page)
        if (page)
            Menus.sweepTrees(tc, key, page, faults)
        closePopups()
        // A settings page is left with Back, as the user leaves it.
        if (/^settings-/.test(key) && stack().depth > 1)
            stack().pop()
    }

}
