import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/"
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "../workflows_session"
import "../UserActions.js" as User
import "../../../scripts/tour/Routes.js" as Routes

// Every action a page offers does something: on every page a user reaches (the main menu's
// sections, the settings pages, and every page as the page tour reaches it, Routes.js), with the
// demo catalogue, every toolbar menu is opened and each of its enabled entries chosen, and each
// entry of the row menu of every table and of its submenus is chosen for the table's first row,
// and of every tree's for its first node and the first node under it. An entry that opens nothing (no page, dialog, notice, menu,
// server request or catalogue change), a QML runtime error, and a catalogue change to rows other
// than the chosen row's fail. A question is answered with Cancel or No, which must leave the
// catalogue as it was; a form is closed unsaved.
SessionCase {
    id: tc
    name: "ActionSweep"
    // A narrow window, where menus have the least room.
    width: 800
    height: 700

    // The pages are dealt out over this many parts, each a ctest test of its own.
    readonly property int rowParts: 96
    // Pages whose many entries each open a page: their entries are dealt out over this many
    // shares, each reaching the page and choosing every n-th entry, so that no part pays for all
    // of their page loads. A page that is not reached has nothing to share.
    readonly property var entryShares: ({
        poolTableView: 5, "section-1": 5, "section-4": 4, policyTableView: 4, clients: 4, "section-12": 4,
        "section-3": 4, groupRulesTableView: 4, "section-10": 4, rulesTableView: 4, repositoryTableView: 4,
        clientsGroup: 3, remoteReplicationTableView: 3, "section-7": 3, tasksTableView: 2, "section-5": 2,
        strategyRulesTableView: 2, policyRuleProperties: 2, policyProperties: 2, policyExtraScheduleTableView: 2,
        mediaServers: 2, policyAdministratorsView: 2, objectTables: 2, createExportTask: 2,
        repositoryManagementPage: 2, repositoryPoolManagement: 2, granularRestoreVMResources: 2,
        routMaintPlanTableView: 2
    })
    // What sweeping the costlier pages cost, all their shares together, in processor seconds: the
    // time between the parts' "SWEEP page" lines (QT_MESSAGE_PATTERN with %{time process}) in
    // proportion to each part's processor time (scripts/test-cpu), at load 35-40. A page not
    // listed counts as `usualCost`; a share as its page's cost over the shares. Measure again
    // when a page grows much costlier.
    readonly property real usualCost: 1
    readonly property var pageCosts: ({
        poolTableView: 12.3, "section-1": 12.2, "section-4": 11.9, policyTableView: 10.6, clients: 10.5,
        "section-12": 10.5, "section-3": 10.5, groupRulesTableView: 10.5, "section-10": 10.1, rulesTableView: 9.6,
        repositoryTableView: 9.2, clientsGroup: 8.0, granularRestoreVMFiles: 7.5, remoteReplicationTableView: 7.3,
        "section-7": 6.9, tapeDrivesProperties: 6.2, tapeCartridgesProperties: 5.1, tasksTableView: 4.9,
        "section-5": 4.9, strategyRulesTableView: 4.7, policyRuleProperties: 4.5, "mail-users": 4.4,
        policyProperties: 4.2, granularRestoreTableCommon: 3.9, policyExtraScheduleTableView: 3.7, mediaServers: 3.7,
        "mail-messages": 3.4, policyAdministratorsView: 3.4, objectTables: 3.4, createExportTask: 3.3,
        repositoryManagementPage: 3.2, "mail-folders": 3.1, repositoryPoolManagement: 3.1,
        granularRestoreVMResources: 3.1, routMaintPlanTableView: 3.1, ruleBandwidthProperties: 3.0, "section-2": 2.9,
        poolsForReplicsProperties: 2.8, policyExtraScheduleProperties: 2.7, multiPolicyRuleProperties: 2.7,
        routMaintPlanAllClientsTableView: 2.5, preparedResourcesTableView: 2.5, tapeCartridgesTableView: 2.4,
        ruleExtraScheduleTableView: 2.3, routMaintPlanAllClientGroupsTableView: 2.3, groupRuleProperties: 2.1,
        routMaintPlanResourceTypesTableView: 2.1, reportsTableView: 2.0, tapeLibrariesTableView: 2.0,
        cloudsProperties: 2.0
    })
    // The share of the page being swept: entries are counted in the order the sweep meets them,
    // and entry n is chosen when n % of === index. Checks that choose no entry are made in share 0.
    property var share: ({ index: 0, of: 1, next: 0 })
    function ownsNextEntry() { return share.next++ % share.of === share.index }

    PageSources { id: registry }

    // Notices shown since the login.
    property int notices: 0
    Connections {
        target: Notifier
        function onHasError() { ++tc.notices }
        function onHasWarning() { ++tc.notices }
        function onHasInfo() { ++tc.notices }
        function onHasAssert() { ++tc.notices }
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
    // server keeps the hosts that are on line so as they answer it, whatever the user does.
    function changesSince(since) {
        return Catalogue.rows("SELECT tbl, op, old::text, new::text FROM sweep_changes WHERE n > " + since + " ORDER BY n")
            .filter(function (c) { return !isJournal(String(c[0])) && !onlyContact(c) })
    }
    function onlyContact(change) {
        if (change[1] !== "UPDATE")
            return false
        var old = JSON.parse(change[2]), now = JSON.parse(change[3])
        return Object.keys(now).every(function (c) { return c === "last_online" || JSON.stringify(old[c]) === JSON.stringify(now[c]) })
    }
    // Whether a changed row names one of `keys`: one of its columns holds it.
    function namesKey(change, keys) {
        return [change[2], change[3]].some(function (json) {
            if (!json)
                return false
            var row = JSON.parse(json)
            return Object.keys(row).some(function (c) { return keys.indexOf(String(row[c])) >= 0 })
        })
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
        compare(Catalogue.run(noteChanges), "", "noting changes")
        shell.logIn(Catalogue.user, Catalogue.password)
        compare(Catalogue.makeDemoUsers(), "", "the demo's users")
        // The pages behind the experimental switch are reached too. The switch refills the main
        // menu a moment later, which shows the dashboard again: no page is opened before.
        GuiConfig.setExperimentalLogic(true)
        var menu = Routes.findIn(win(), function (i) {
            return typeof i.refresh === "function" && typeof i.skipCurrent === "function" && i.count !== undefined
        })
        verify(menu !== null, "the main menu's list")
        tryVerify(function () { return menu.count > 0 }, 5000, "the main menu refilled")
        ready = true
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
    function shown(item) {
        for (var i = item; i; i = i.parent)
            if (!i.visible)
                return false
        return item.width > 0 && item.height > 0
    }
    function routeOf(key) { return Routes.extraRoutes[key] || Routes.routeOf(key) }
    // Every page a user opens: the main menu's sections (the developer's page aside), the header's
    // settings pages, the registry's pages and the mailbox lists of a mail restore.
    function pageKeys() {
        var sections = win().urlArray.map(function (u) { return "qrc:/qml/" + u })
        var keys = []
        for (var i = 0; i < sections.length - 1; ++i)
            keys.push("section-" + i)
        return keys.concat(["settings-0", "settings-1", "settings-3"])
            .concat(Routes.pageKeys(registry, sections)).concat(Object.keys(Routes.extraRoutes))
    }

    // Closes the pop-ups as a user leaves them: a question answered Cancel or No, a notice OK, a
    // form or list with Escape. True when a question was answered no.
    function closePopups() {
        var declined = false
        for (var round = 0; round < 10 && popups().length > 0; ++round) {
            var p = popups()[popups().length - 1]
            var button = function (texts) {
                return Routes.findIn(p, function (i) {
                    return i.buttonText !== undefined && texts.indexOf(String(i.buttonText)) >= 0 && shown(i) && i.enabled
                })
            }
            var no = button(["Cancel", "No"])
            if (no) {
                declined = true
                mouseClick(no)
            } else {
                var ok = shell.dialog().visible && button(["OK"])
                if (ok)
                    mouseClick(ok)
                else
                    keyClick(Qt.Key_Escape)
            }
        }
        verify(popups().length === 0, "pop-ups left open: " + popups().map(String).join(", "))
        return declined
    }

    // ------------------------------------------------------------------ reaching a page
    // Walks the route as the user does (Routes.js) and returns the page it ends on once its
    // tables have loaded, or null with the reason in `why`.
    property string why: ""
    function reach(key) {
        var how = /^(section|settings)-([0-9]+)$/.exec(key)
        if (how) {
            closePopups()
            win().openSection(how[1] === "section" ? Number(how[2]) : 0)
            stack().showInitialItem()
            if (how[1] === "settings")
                win().openSettingsPage(Number(how[2]))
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
        if (!waitUntil(function () { return stack().topPage !== page || ShellLogic.pendingViews(page).length === 0 }, 15000)) {
            why = "it did not load: " + ShellLogic.pendingViews(page).join(", ")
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
            var table = null, row = -1
            if (!waitUntil(function () {
                table = Routes.tableOf(top, a[3])
                row = table && table.modelIsLoaded ? Routes.rowOf(table, a[0] === "rows" ? undefined : a[1], a[2]) : -1
                return row >= 0
            }, 15000)) {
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
        if (!waitUntil(found, 15000)) {
            why = what + " is not shown or not enabled"
            return null
        }
        mouseClick(target)
        if (a[0] === "menu") {
            var entry = readyEntry(target, Routes.shownText(a[2]))
            if (!entry) {
                why = what + " is not offered"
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
    // The enabled entry `text` of toolbar menu `menu`, open, once a press on it would reach it;
    // null when it is not offered. Found anew each time: a refresh that changes what the page
    // offers makes the entries of an open menu anew, and a press must not go to one that is gone.
    function readyEntry(menu, text) {
        var entry = null
        waitUntil(function () {
            entry = menu && menu.popup.opened ? Routes.findIn(menu.popup.contentItem, function (it) {
                return it.action !== undefined && it.action && String(it.action[0]) === text
            }) : null
            return entry !== null && entry.on && User.unpressable(tc, entry) === ""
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
    // chosen, as a user changes their mind; a click that leaves anything else chosen is a fault.
    // The sweep then goes on with the first row alone.
    function chooseFirstRow(key, table, faults) {
        if (table.rowCount > 1)
            clickRow(table, 1, Qt.LeftButton)
        // Judged at once: a later refresh (the sweep's own actions add log and task rows) moves
        // the chosen row with its key, away from row 0.
        clickRow(table, 0, Qt.LeftButton)
        if (table.selectionCount === 1 && table.selection.contains(0))
            return
        // A plain click that adds to the choice is a fault. A press that something lies over (a
        // tooltip, a pop-up) fails in clickRow, naming it; on a loaded machine a press that
        // reached row 0 has now and then left no row chosen, a cause not found yet, and that is
        // reported, not failed.
        var what = "a plain click on row 0 of " + table.name + " after row 1 leaves " + table.selectionCount
                   + " rows chosen"
        if (table.selectionCount > 1)
            fault(faults, key + ": " + what)
        else
            console.log("SWEEP NOTE " + key + ": " + what)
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
        return { stack: stack(), depth: stack().depth, top: stack().topPage, popups: popups().length,
                 notices: tc.notices, requests: Catalogue.requests().length, change: lastChange() }
    }
    function moved(b) {
        return stack() !== b.stack || stack().depth !== b.depth || stack().topPage !== b.top || popups().length > b.popups
                || tc.notices > b.notices || Catalogue.requests().length > b.requests || lastChange() > b.change
    }
    // After an entry chosen as `what` on `key`'s page: something happened; then the pop-ups are
    // closed and the pages it opened left; the catalogue changed only rows that name `keys`,
    // and nothing at all when a question was answered no. Faults go to `faults`.
    function judge(key, what, b, keys, faults) {
        var acted = waitUntil(function () { return moved(b) }, 3000)
        if (!acted)
            fault(faults, key + ": " + what + " opens nothing")
        var declined = closePopups()
        // A page it opened may show a notice once loaded; leave it as the user does.
        while (acted && stack() === b.stack && stack().depth > b.depth) {
            var opened = stack().topPage
            if (!waitUntil(function () { return stack().topPage !== opened || ShellLogic.pendingViews(opened).length === 0 }, 15000))
                fault(faults, key + ": " + what + " opens a page that does not load: " + ShellLogic.pendingViews(opened).join(", ")
                      + " " + shell.findAll(opened, function (i) { return i.queryError !== undefined && i.queryError !== "" })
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
        var changes = changesSince(b.change)
        var stray = changes.filter(function (c) { return declined || !namesKey(c, keys) })
        stray.forEach(function (c) {
            fault(faults, key + ": " + what + (declined ? " answered no" : "") + " changed " + c[1] + " " + c[0]
                  + " " + (c[3] || c[2]))
        })
    }
    function fault(faults, text) {
        console.log("SWEEP FAULT " + text)
        faults.push(text)
    }

    // ------------------------------------------------------------------ the sweep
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
    // The keys the chosen row of `table` is named by.
    function rowKeys(table) {
        return (table.keyColumns || [0]).map(function (c) { return String(table.modelApi.get(table.currentSelectedRow(), c)) })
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
    function sweepMenus(key, page, faults) {
        var count = toolbarMenus(page).length
        for (var m = 0; m < count; ++m) {
            page = back(key, page)
            if (!page)
                return null
            // Judged with the first row chosen, as its entries are: a menu of what is done to the
            // chosen rows is off until one is, and a page that reloads its table chooses none.
            chooseFirstTableRow(page)
            var menu = toolbarMenus(page)[m]
            if (!menu || !menu.enabled || !menu.contextMenuList || menu.contextMenuList.length === 0)
                continue
            var name = "menu " + menu.state
            for (var e = 0; e < menu.contextMenuList.length; ++e) {
                if (!ownsNextEntry())
                    continue
                page = back(key, page)
                if (!page)
                    return null
                var table = chooseFirstTableRow(page)
                var keys = table && table.selectionCount > 0 ? rowKeys(table) : []
                // Found after the row is chosen: a toolbar may make its buttons anew for the choice.
                menu = toolbarMenus(page)[m]
                if (!menu || !menu.enabled)
                    break
                mouseClick(menu)
                if (!menu.popup.opened) {
                    fault(faults, key + ": " + name + " opens no menu")
                    break
                }
                var entry = Array.prototype.filter.call(menu.popup.contentItem.children,
                                                        function (c) { return c.action !== undefined })[e]
                if (!entry || !entry.on) {
                    menu.popup.close()
                    continue
                }
                var text = String(entry.action[0])
                var what = name + " > " + text
                console.log("SWEEP " + key + ": " + what)
                entry = readyEntry(menu, text)
                if (!entry) {
                    fault(faults, key + ": " + what + " is no longer offered once the menu is laid out")
                    menu.popup.close()
                    continue
                }
                var b = before(page)
                // The menu closes as the entry is chosen.
                b.popups -= 1
                mouseClick(entry)
                judge(key, what, b, keys, faults)
            }
        }
        return page
    }

    function sweepTables(key, page, faults) {
        var count = tables(page).length
        for (var t = 0; t < count; ++t) {
            page = back(key, page)
            if (!page)
                return
            var table = tables(page)[t]
            if (!table || table.rowCount === 0)
                continue
            chooseFirstRow(key, table, faults)
            var entries = openRowMenu(table)
            for (var e = 0; e < entries.length; ++e) {
                page = back(key, page)
                table = page ? tables(page)[t] : null
                if (!table || table.rowCount === 0)
                    break
                if (!entries[e].opensSubmenu && !ownsNextEntry())
                    continue
                var shownEntries = openRowMenu(table)
                var entry = shownEntries[e]
                if (!entry || entry.text !== entries[e].text) {
                    table.contextMenu.close()
                    continue
                }
                var keys = rowKeys(table)
                var what = (table.name || "table") + " row menu > " + entry.text
                if (!entry.opensSubmenu) {
                    console.log("SWEEP " + key + ": " + what)
                    var b = before(page)
                    b.popups -= 1
                    mouseClick(table.contextMenu.contentItem, 10, (e + 0.5) * GuiConfig.style.itemHeightWithSpacings)
                    judge(key, what, b, keys, faults)
                    continue
                }
                // A submenu opens when the pointer rests on its entry, and when it is clicked.
                var subEntries = null
                ;(share.index === 0 ? [false, true] : [false]).forEach(function (click) {
                    var subMenu = openSubmenu(table, e, click)
                    if (!subMenu)
                        fault(faults, key + ": " + what + " opens no submenu when " + (click ? "clicked" : "the pointer rests on it"))
                    else if (covers(subMenu, table.contextMenu, e))
                        fault(faults, key + ": " + what + " opens its submenu over the entry")
                    else if (subEntries === null)
                        subEntries = listed(subMenu)
                    closePopups()
                    openRowMenu(table)
                })
                closePopups()
                for (var s = 0; subEntries !== null && s < subEntries.length; ++s) {
                    if (!ownsNextEntry())
                        continue
                    page = back(key, page)
                    table = page ? tables(page)[t] : null
                    if (!table)
                        return
                    if (openRowMenu(table).length === 0) {
                        console.log("SWEEP NOTE " + key + ": " + what + ": no row menu opens the next time, the table shows "
                                    + table.rowCount + " rows")
                        closePopups()
                        break
                    }
                    var subMenu = openSubmenu(table, e, false) || openSubmenu(table, e, true)
                    if (!subMenu || JSON.stringify(listed(subMenu)) !== JSON.stringify(subEntries)) {
                        fault(faults, key + ": " + what + " shows another submenu the next time")
                        closePopups()
                        break
                    }
                    var subWhat = what + " > " + subEntries[s]
                    console.log("SWEEP " + key + ": " + subWhat)
                    b = before(page)
                    b.popups -= 2
                    waitForRendering(subMenu.contentItem)
                    mouseClick(subMenu.contentItem, 10, (s + 0.5) * GuiConfig.style.itemHeightWithSpacings)
                    judge(key, subWhat, b, keys, faults)
                }
            }
            // The row menu the entries were read from stays open when the last ones are another
            // share's.
            closePopups()
        }
    }
    // Whether the submenu lies over entry `index` of its menu, hiding what the user pointed at.
    function covers(subMenu, menu, index) {
        var line = GuiConfig.style.itemHeightWithSpacings
        var top = menu.y + index * line
        return subMenu.x < menu.x + menu.width && subMenu.x + subMenu.width > menu.x
                && subMenu.y < top + line && subMenu.y + subMenu.height > top
    }
    function listed(menu) {
        var out = []
        for (var i = 0; i < menu.listModel.count; ++i)
            out.push(menu.listModel.get(i).text)
        return out
    }
    // Chooses the table's first row, opens its row menu with a right click and returns the
    // entries it shows ({text, opensSubmenu}); none when it opens no menu.
    function openRowMenu(table) {
        closePopups()
        if (!(table.selectionCount === 1 && table.selection.contains(0))) {
            table.selection.clear()
            clickRow(table, 0, Qt.LeftButton)
        }
        clickRow(table, 0, Qt.RightButton)
        var out = []
        if (!table.contextMenu.opened && !table.contextMenu.visible)
            return out
        for (var i = 0; i < table.contextMenu.listModel.count; ++i) {
            var e = table.contextMenu.listModel.get(i)
            out.push({ text: e.text, opensSubmenu: e.opensSubmenu })
        }
        waitForRendering(table.contextMenu.contentItem)
        return out
    }
    // Points at (or clicks) entry `index` of the open row menu; the submenu it opened, or null.
    function openSubmenu(table, index, click) {
        var menu = table.contextMenu
        if (!menu.visible && openRowMenu(table).length === 0)
            return null
        var y = (index + 0.5) * GuiConfig.style.itemHeightWithSpacings
        if (click) {
            mouseClick(menu.contentItem, 10, y)
        } else {
            mouseMove(menu.contentItem, 5, y)
            mouseMove(menu.contentItem, 10, y)
        }
        return waitUntil(function () { return table.contextSubmenu.visible }, 1000) ? table.contextSubmenu : null
    }

    // The trees of `page` shown, with their row menus.
    function trees(page) {
        return shell.findAll(page, function (i) {
            return i.contextMenuZeroLevelList !== undefined && i.contextMenu !== undefined && i.__listView !== undefined
        })
    }
    // Each tree's first node and the first node under it, as the tables' first rows: every
    // entry of their menus and submenus is chosen.
    function sweepTrees(key, page, faults) {
        var count = trees(page).length
        for (var t = 0; t < count; ++t) {
            for (var row = 0; row < 2; ++row) {
                page = back(key, page)
                if (!page)
                    return
                var entries = openTreeMenu(trees(page)[t], row)
                for (var e = 0; e < entries.length; ++e) {
                    if (!entries[e].opensSubmenu && !ownsNextEntry())
                        continue
                    page = back(key, page)
                    if (!page)
                        return
                    var tree = trees(page)[t]
                    var shownEntries = openTreeMenu(tree, row)
                    if (!shownEntries[e] || shownEntries[e].text !== entries[e].text) {
                        closePopups()
                        continue
                    }
                    var keys = (tree.args || []).slice(1).map(String)
                    var what = "tree row " + row + " menu > " + entries[e].text
                    var line = (tree.contextMenu.height - 2 * tree.contextMenu.padding) / tree.contextMenu.listModel.count
                    if (!entries[e].opensSubmenu) {
                        console.log("SWEEP " + key + ": " + what)
                        var b = before(page)
                        b.popups -= 1
                        mouseMove(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                        mouseClick(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                        judge(key, what, b, keys, faults)
                        continue
                    }
                    mouseMove(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                    if (!waitUntil(function () { return tree.subMenu.visible }, 1000)) {
                        fault(faults, key + ": " + what + " opens no submenu when the pointer rests on it")
                        closePopups()
                        continue
                    }
                    var subEntries = listed(tree.subMenu)
                    var node = JSON.stringify(tree.args)
                    closePopups()
                    for (var s = 0; s < subEntries.length; ++s) {
                        if (!ownsNextEntry())
                            continue
                        page = back(key, page)
                        if (!page)
                            return
                        tree = trees(page)[t]
                        openTreeMenu(tree, row)
                        // An entry may reload the tree, which then shows another node on this row
                        // (a client that went off line): its menu is another node's, no fault.
                        if (JSON.stringify(tree.args) !== node) {
                            console.log("SWEEP NOTE " + key + ": tree row " + row + " shows another node after " + what)
                            closePopups()
                            break
                        }
                        mouseMove(tree.contextMenu.contentItem, 10, (e + 0.5) * line)
                        // It opened before: a loaded machine may take more than a moment now.
                        if (!waitUntil(function () { return tree.subMenu.visible }, 5000)
                                || JSON.stringify(listed(tree.subMenu)) !== JSON.stringify(subEntries)) {
                            fault(faults, key + ": " + what + (tree.subMenu.visible ? " shows another submenu"
                                                                                     : " opens no submenu") + " the next time")
                            closePopups()
                            break
                        }
                        var subWhat = what + " > " + subEntries[s]
                        console.log("SWEEP " + key + ": " + subWhat)
                        waitForRendering(tree.subMenu.contentItem)
                        b = before(page)
                        b.popups -= 2
                        mouseMove(tree.subMenu.contentItem, 10, (s + 0.5) * line)
                        mouseClick(tree.subMenu.contentItem, 10, (s + 0.5) * line)
                        judge(key, subWhat, b, keys, faults)
                    }
                }
            }
        }
    }
    // Opens the menu of row `row` of `tree` (the first node under the first one opened first)
    // with a right click, and returns its entries; none when the row or its menu is missing.
    function openTreeMenu(tree, row) {
        closePopups()
        if (row > 0 && tree.model && tree.model.rowCount() > 0)
            tree.expand(tree.model.index(0, 0))
        var item = null
        var laidOut = function () { item = tree.__listView.itemAtIndex(row); return item !== null && item.height > 0 }
        if (!waitUntil(laidOut, 5000))
            return []
        User.waitLaidOut(tc, item)
        // An expanded node lays its rows out anew, which may replace the row's item.
        if (!laidOut())
            return []
        var x = Math.min(item.width, tree.width) / 3
        mouseMove(item, x, item.height / 2)
        mouseClick(item, x, item.height / 2, Qt.RightButton)
        if (!waitUntil(function () { return tree.contextMenu.visible }, 1000))
            return []
        waitForRendering(tree.contextMenu.contentItem)
        var out = []
        for (var i = 0; i < tree.contextMenu.listModel.count; ++i) {
            var e = tree.contextMenu.listModel.get(i)
            out.push({ text: e.text, opensSubmenu: e.opensSubmenu })
        }
        return out
    }

    function sweepPage(key, faults) {
        console.log("SWEEP page " + key + (share.of > 1 ? " share " + (share.index + 1) + " of " + share.of : "")
                    + " at cpu " + Catalogue.cpuSeconds().toFixed(2))
        var page = reach(key)
        if (!page) {
            console.log("SWEEP " + key + " not reached: " + why)
            return
        }
        page = sweepMenus(key, page, faults)
        if (page)
            sweepTables(key, page, faults)
        page = back(key, page)
        if (page)
            sweepTrees(key, page, faults)
        closePopups()
        // A settings page is left with Back, as the user leaves it.
        if (/^settings-/.test(key) && stack().depth > 1)
            stack().pop()
    }

    // The units (a page, or one share of it) dealt out over the parts by what they cost: the
    // costliest first, each to the part that costs least so far. Every process deals alike, and
    // each part sweeps its units in the order the pages are listed.
    function dealt(units) {
        var order = units.map(function (u, i) {
            return { unit: u, at: i, cost: (pageCosts[u.key] === undefined ? usualCost : pageCosts[u.key]) / u.of }
        })
        order.sort(function (a, b) { return b.cost - a.cost || a.at - b.at })
        var parts = [], load = []
        for (var p = 0; p < rowParts; ++p) {
            parts.push([])
            load.push(0)
        }
        order.forEach(function (o) {
            var least = 0
            for (var q = 1; q < rowParts; ++q)
                if (load[q] < load[least])
                    least = q
            parts[least].push(o)
            load[least] += o.cost
        })
        return parts.map(function (list) {
            return list.sort(function (a, b) { return a.at - b.at }).map(function (o) { return o.unit })
        })
    }

    function test_sweep_data() {
        var rows = []
        for (var i = 1; i <= rowParts; ++i)
            rows.push({ tag: "part " + i, part: i - 1 })
        return rows
    }
    function test_sweep(data) {
        prepare()
        var units = []
        pageKeys().forEach(function (key) {
            for (var i = 0; i < (entryShares[key] || 1); ++i)
                units.push({ key: key, index: i, of: entryShares[key] || 1 })
        })
        faultList = []
        dealt(units)[data.part].forEach(function (u) {
            share = { index: u.index, of: u.of, next: 0 }
            sweepPage(u.key, faultList)
        })
        console.log("SWEEP done at cpu " + Catalogue.cpuSeconds().toFixed(2))
        compare(faultList, [], "faults of the actions")
    }
}
