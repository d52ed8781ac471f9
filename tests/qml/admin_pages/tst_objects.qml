import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage"
import "../UserActions.js" as User
import "../../../scripts/tour/measures/index.js" as Measures

// The objects page against the test catalogue: its tree, its tables and a client's properties.
Item {
    id: top
    width: 1200
    height: 800

    AdminCase {
        id: tc
        name: "ObjectsPage"

        function test_objectTablesFilterByNode() {
            server()
            var objects = openObjects()
            var tables = objects.tables
            tables.tabs.currentIndex = 1
            tryVerify(function () { return tables.loader.item && tables.loader.item.table !== undefined }, loadLimit)
            var cases = [
                [[1, 4, "g"], [["group", 4]]],
                [[2, 7, "host"], [["client", 7]]],
                [[0, 7, "File system"], [["client", 7], ["resource_type", "File system"]]],
                [[5, 7, "x"], []],
            ]
            for (var i = 0; i < cases.length; ++i) {
                tables.set(cases[i][0])
                compare(tables.loader.item.table.appliedFilters, cases[i][1], JSON.stringify(cases[i][0]))
            }
            // A tab loaded later takes the selected node's filter.
            tables.set([0, 7, "File system"])
            tables.tabs.currentIndex = 0
            tables.tabs.currentIndex = 1
            tryVerify(function () { return tables.loader.item && tables.loader.item.table !== undefined }, loadLimit)
            compare(tables.loader.item.table.appliedFilters, [["client", 7], ["resource_type", "File system"]])
            // Anything but three values is refused and keeps the node.
            tables.set([2, 7])
            compare(tables.node, [0, 7, "File system"])
        }

        // The objects page in Russian in an 800 px window (its menu rail left aside). The tree shows
        // "Default" as a group only beside another group, which other tests' rows in the shared
        // catalogue may or may not give at that moment: this process adds one of its own, with a
        // name short enough to leave the narrow pane as the cases expect it.
        function openNarrowRussianObjects() {
            compare(Catalogue.run("INSERT INTO client_groups (name) VALUES ('" + tag("nw")
                                  + "') ON CONFLICT DO NOTHING"), "")
            verify(Translations.use("ru"))
            var objects = openObjects()
            pages[pages.length - 1].width = 760
            tryVerify(function () { return nodeOf(objects.treeView.tree, "Default") !== null }, loadLimit)
            waitForRendering(pages[pages.length - 1])
            return objects
        }
        // The part of `item` that `bar` shows, in the bar's coordinates.
        function shownPart(item, bar) {
            var left = item.mapToItem(bar, 0, 0).x
            return { left: Math.max(0, left), right: Math.min(bar.width, left + item.width) }
        }

        // Where the tabs do not all fit, the bar shows the first ones whole, with their usual room,
        // and a "More" button beside them; its list names the others, and the one chosen there
        // becomes current and shows whole in the row, its table opened. Nothing is hidden at an
        // edge or jammed (the tour's tab measure finds nothing).
        function test_objectTabsKeepWholeNames() {
            server()
            try {
                var objects = openNarrowRussianObjects()
                var bar = objects.tables.tabs
                var names = ["Задания", "Правила", "Правила стратегий", "Репозиторий", "Удалённая репликация",
                             "План восстановления"]
                compare(bar.count, 6)
                var tabs = []
                for (var i = 0; i < bar.count; ++i)
                    tabs.push(bar.itemAt(i))
                compare(tabs.map(function (t) { return t.text }), names)
                var shownTabs = function () { return tabs.filter(function (t) { return t.visible }) }
                var checkRow = function (where) {
                    waitForRendering(bar)
                    var more = bar.moreButton
                    shownTabs().forEach(function (t) {
                        verify(!t.contentItem.truncated && t.contentItem.width + 1 >= t.contentItem.implicitWidth, t.text + " is cut " + where)
                        compare(t.mapToItem(bar, 0, 0).y, 0, t.text + " on another row " + where)
                        compare(shownPart(t, bar).right - shownPart(t, bar).left, t.width, t.text + " whole " + where)
                        verify(!more.visible || t.mapToItem(bar, t.width, 0).x <= more.mapToItem(bar, 0, 0).x + 1,
                               t.text + " under More " + where)
                    })
                    compare(Measures.measure(bar, { x: 0, y: 0, width: 2000, height: 2000 })
                                .filter(function (f) { return f.kind === "tabs" }).map(function (f) { return f.detail }), [], where)
                }
                tryVerify(function () { return bar.moreButton.visible }, 5000, "all tabs fit: make the page narrower")
                verify(User.find(bar.moreButton, function (o) { return o.text === "Ещё" }) !== null, "the button says Ещё")
                verify(shownTabs().length >= 2, "a few tabs shown")
                checkRow("at first")
                shot("objects-page-narrow")
                // The user opens the list and chooses the last tab.
                mouseClick(bar.moreButton)
                tryCompare(bar.moreList, "opened", true)
                verify(bar.moreList.model.indexOf("План восстановления") >= 0, JSON.stringify(bar.moreList.model))
                var entry = null
                tryVerify(function () {
                    entry = User.find(bar.moreList.contentItem, function (o) { return o.text === "План восстановления" && o.width > 0 })
                    return entry !== null
                }, 5000, "the list names the last tab")
                mouseClick(User.listRowOf(entry))
                tryCompare(bar, "currentIndex", 5)
                tryCompare(bar.moreList, "opened", false)
                verify(tabs[5].visible && tabs[5].checked, "the chosen tab is shown, current")
                checkRow("with the last tab current")
                shot("objects-page-narrow-last-tab")
                tryVerify(function () {
                    return objects.tables.loader.status === Loader.Ready
                            && String(objects.tables.loader.source).indexOf("DisasterRecoveryPlanTableView") >= 0
                }, 10000)
                // The first tab is still there, at the start of the row.
                verify(tabs[0].visible)
                compare(tabs[0].mapToItem(bar, 0, 0).x, 0)
            } finally {
                Translations.use("")
            }
        }

        // Drags the handle between the tree pane and the tables until the pane is `width` wide.
        function dragTreePane(objects, width) {
            var pane = objects.treeView.parent
            var left = pane.mapToItem(objects, 0, 0).x
            var y = pane.height / 2
            var from = (pane.mapToItem(objects, pane.width, 0).x + objects.tables.mapToItem(objects, 0, 0).x) / 2
            var to = from + width - pane.width
            mousePress(objects, from, y)
            for (var step = 1; step <= 4; ++step)
                mouseMove(objects, from + (to - from) * step / 4, y)
            mouseRelease(objects, to, y)
            tryVerify(function () { return Math.abs(pane.width - width) <= 2 }, 5000,
                      "the pane is " + pane.width + " wide, not " + width)
        }

        // A narrow tree pane gives the names their room and leaves no column of a few letters: the
        // description is hidden and a group's name tells it on hover. With room, the description
        // is back beside the names, ending inside the pane (whole in its tooltip when cut). The
        // built-in group and its description read in the page's language.
        function test_objectTreeDescriptionColumn() {
            server()
            try {
                var objects = openNarrowRussianObjects()
                var stack = pages[pages.length - 1]
                var tree = objects.treeView.tree
                var cellOf = function (text) {
                    var cell = null
                    var walk = function (item) {
                        if (cell || !item)
                            return
                        if (item.cut !== undefined && item.text === text && item.visible && item.width > 0)
                            cell = item
                        for (var i = 0; i < item.children.length; ++i)
                            walk(item.children[i])
                    }
                    walk(tree)
                    return cell
                }
                var name = null
                tryVerify(function () { name = cellOf("Стандартная"); return name !== null }, 5000)
                // The columns settle after the first cells are drawn: the name, and a shown
                // description, end uncut inside the view once they have.
                tryVerify(function () { return !name.cut }, 5000, "the name is cut")
                tryVerify(function () {
                    var description = cellOf("Встроенная группа клиентов")
                    return description === null || !description.cut
                           && description.mapToItem(tree.viewport, description.width, 0).x <= tree.viewport.width + 1
                }, 5000, "the description is cut or runs past the view")
                mouseMove(name, name.width / 2, name.height / 2)
                tryVerify(function () { return name.tooltipVisible })
                verify(name.tooltipText.indexOf("Встроенная группа клиентов") >= 0, name.tooltipText)
                mouseMove(stack, stack.width - 5, stack.height - 5)

                stack.width = 1000
                waitForRendering(stack)
                // Other tests leave groups of longer names behind, so the pane is sized from the
                // names it holds: first wide, then a little wider than the names need.
                dragTreePane(objects, 700)
                tryVerify(function () { return tree.getColumn(2).visible && tree.getColumn(2).width > 0 })
                var names = tree.getColumn(0).width
                dragTreePane(objects, names + objects.treeView.descriptionMinimum + 40
                             + objects.treeView.parent.width - tree.viewport.width)
                tryVerify(function () {
                    return tree.getColumn(2).visible
                           && tree.getColumn(0).width + tree.getColumn(2).width <= tree.viewport.width + 1
                }, 5000, "the columns run past the view")
                var cell = null
                tryVerify(function () {
                    cell = cellOf("Встроенная группа клиентов")
                    return cell !== null && cell.mapToItem(tree.viewport, cell.width, 0).x <= tree.viewport.width + 1
                }, 15000, "the description cell runs past the view")
                verify(cell.cut, "the description fits its column: make the page narrower")
                mouseMove(cell, 5, cell.height / 2)
                tryVerify(function () { return cell.tooltipVisible })
                compare(cell.tooltipText, "Встроенная группа клиентов")
                // With the description in sight, the name's tooltip does not repeat it.
                name = cellOf("Стандартная")
                mouseMove(name, name.width / 2, name.height / 2)
                verify(name.mouseAreaContainsMouse)
                verify(!name.tooltipVisible, name.tooltipText)
            } finally {
                Translations.use("")
            }
        }

        function test_objectTreeGroupsAndSearch() {
            server()
            var full = seedGroup("full"), empty = seedGroup("empty")
            var cid = seedClient("treehost", full)
            var objects = openObjects()
            var view = objects.treeView, tree = view.tree
            // The tree loads on a worker: wait for the seeded client rather than assume it is there.
            tryVerify(function () { return nodeOf(tree, tag("treehost")) !== null }, loadLimit)
            shot("objects-page")

            // Group 1 offers no "Delete"; a group with clients is refused by name.
            for (var r = 0; r < tree.model.rowCount(); ++r) {
                var gi = tree.model.index(r, 0)
                if (TreeModel.getId(gi) === 1) {
                    view.selectItem(gi)
                    compare(tree.contextMenuZeroLevelList[1][2], false)
                }
            }
            view.selectItem(nodeOf(tree, tag("full")))
            compare(tree.contextMenuZeroLevelList[1][2], true)
            view.deleteGroup()
            compare(lastWarning()[0], "Can't delete client group " + tag("full"))
            compare(lastWarning()[1], "Group " + tag("full") + " have clients")

            var runs = []
            tree.customTreeDialog.execAction = function (action, args) { runs.push([action, args]) }
            view.selectItem(nodeOf(tree, tag("empty")))
            view.deleteGroup()
            tree.customTreeDialog.acceptAction()
            compare(runs, [[KSDb.DeleteClientGroups, [empty, false]]])

            // A client shows its buttons; a double click opens its properties.
            var node = nodeOf(tree, tag("treehost"))
            view.selectItem(node)
            verify(view.propertiesButton.visible)
            compare(tree.args.slice(0, 3), [2, cid, tag("treehost")])
            var opened = []
            view.doubleSelected.connect(function (t, id, name) { opened.push([t, id, name]) })
            tree.doubleClicked(node)
            compare(opened, [[2, cid, tag("treehost")]])
            var stack = pages[pages.length - 1]
            compare(stack.depth, 2)
            compare(stack.titleText, "Properties: " + tag("treehost"))
            compare(stack.topPage.pageName, "Object properties")
            stack.pop()

            // The search rebuilds the tree once the typing has stopped.
            seedClient("other", full)
            view.reload()
            tryVerify(function () { return !tree.busyIndicatorRunning && nodeOf(tree, tag("other")) !== null }, 15000)
            view.searchField.text = tag("tree")
            verify(view.searchTimer.running)
            verify(nodeOf(tree, tag("other")) !== null)
            tryVerify(function () { return nodeOf(tree, tag("other")) === null }, 5000)
            verify(nodeOf(tree, tag("treehost")) !== null)
        }

        // A right press on a node opens its menu through a reload of the tree (the periodic one,
        // another page's change): when the tree makes its rows anew before the button comes up,
        // and when a fit of its columns comes while the rows are being made anew, before any is
        // laid out, which left the names no room and the tree blank. The click is not lost.
        function test_objectTreeMenuThroughAReload_data() {
            return [
                { tag: "rows made anew before the release", during: "press" },
                { tag: "columns fitted while the rows are made anew", during: "fit" },
            ]
        }
        function test_objectTreeMenuThroughAReload(d) {
            server()
            var group = tag("menu" + d.during)
            seedGroup("menu" + d.during)
            var view = openObjects().treeView, tree = view.tree
            var cell = null
            var inSight = function () {
                cell = null
                var walk = function (o) {
                    if (o.parentTree === tree && o.text === group && o.width > 0)
                        cell = o
                    for (var i = 0; cell === null && i < o.children.length; ++i)
                        walk(o.children[i])
                }
                walk(tree)
                return cell !== null && !tree.busyIndicatorRunning
            }
            tryVerify(inSight, loadLimit, "the group's row")
            if (d.during === "fit") {
                tree.model.makeTree(view.searchField.text)
                tree.fitColumns()
                tryVerify(inSight, loadLimit, "the group's name in sight again")
            }
            waitForRendering(tree)
            var at = cell.mapToItem(tree, cell.implicitWidth / 2, cell.height / 2)
            mousePress(tree, at.x, at.y, Qt.RightButton)
            if (d.during === "press")
                tree.model.makeTree(view.searchField.text)
            mouseRelease(tree, at.x, at.y, Qt.RightButton)
            tryCompare(tree.contextMenu, "opened", true)
            compare(tree.args[2], group)
            tree.contextMenu.close()
        }

        function test_objectTreeClientActions() {
            server()
            var cid = seedClient("acthost", 1)
            var host = tag("acthost"), hwid = tag("acthost_hw")
            var objects = openObjects()
            var view = objects.treeView, tree = view.tree
            view.selectItem(nodeOf(tree, host))
            var runs = []
            tree.customTreeDialog.execAction = function (action, args) { runs.push([action, args]) }
            view.resetPassword()
            tree.customTreeDialog.acceptAction()
            compare(runs, [[KSDb.ResetClientPassword, [cid]]])

            // Log settings: the client's own while no media server shares its host, else the server's.
            view.logsSettings()
            compare(pushed[pushed.length - 1].title, "Add local log setting for the client: " + host)
            compare(pushed[pushed.length - 1].args, ["addSpecific", 1, cid, host + " (" + hwid + ")"])
            var ms = Number(Catalogue.value("INSERT INTO media_servers (hostname) VALUES ('" + host + "') RETURNING id"))
            view.logsSettings()
            compare(pushed[pushed.length - 1].title, "Add local log setting for the media server: " + host)
            compare(pushed[pushed.length - 1].args, ["addSpecific", 0, ms, host + " (" + hwid + ")"])
            Catalogue.run("DELETE FROM media_servers WHERE id = " + ms)

            // Deleting a client asks about archives first.
            var checks = []
            view.commands.exec = function (command, a) { checks.push([command, a]); return false }
            view.deleteClient()
            compare(checks, [[KSDb.CheckArchivesBeforeRemoving, [3, hwid]]])
            compare(tree.customTreeDialog.state, "Common")
            tree.customTreeDialog.acceptAction()
            compare(runs[runs.length - 1], [KSDb.DeleteClient, [cid, false]])
        }

        function test_objectPropertiesApply() {
            server()
            var cid = seedClient("prophost", 1)
            compare(Catalogue.run("UPDATE clients SET storage_capacity = 40 WHERE client_id = " + cid), "")
            var p = open(pageSources.objectProperties, [2, cid, tag("prophost")])
            shot("object-properties")
            compare(p.properties[0][1], String(cid))
            compare(p.properties[1][1], tag("prophost"))
            compare(p.properties[2][1], tag("prophost_hw"))
            compare(p.properties[6][1], "", "never online")
            var loaded = 40
            // With limits on the capacity typed is sent; with limits off the field says "Unlimited"
            // and the client keeps the quota it had, never a stand-in.
            var limits = [{ unlimited: false, shown: "250", sent: 250 }, { unlimited: true, shown: "Unlimited", sent: loaded }]
            for (var i = 0; i < limits.length; ++i) {
                p.unlimited = limits[i].unlimited
                if (!p.unlimited)
                    p.capacityField.setValue(250)
                compare(p.capacityField.input.text, limits[i].shown)
                p.save()
                var a = sent[sent.length - 1]
                compare(a[0], KSDb.UpdateClientSettings)
                compare(a[1][0], cid)
                compare(a[1][1].length, 8)
                compare(a[1][1][7], limits[i].sent)
            }
            p.unlimited = false
            p.capacityField.setValue(250)
            p.save()
            compare(Number(Catalogue.value("SELECT storage_capacity FROM clients WHERE client_id = " + cid)), 250)
            var before = sent.length
            p.capacityField.input.text = ""
            p.save()
            compare(sent.length, before)
            compare(lastWarning()[0], "Storage capacity can't be empty!")
        }

        // The built-in group and pool read in the user's language among the choices; Apply keeps
        // the client in the group stored under its own name.
        function test_objectPropertiesNameBuiltInRowsInRussian() {
            server()
            var cid = seedClient("ruprops", 1)
            verify(Translations.use("ru"))
            try {
                var p = open(pageSources.objectProperties, [2, cid, tag("ruprops")])
                compare(p.groupField.field.text, "Стандартная")
                compare(p.groupField.currentText, "Default")
                verify(p.poolField.model.indexOf("Стандартный пул") !== -1 && p.poolField.model.indexOf("Default pool") === -1,
                       JSON.stringify(p.poolField.model))
                var before = sent.length
                pressApply(p)
                tryVerify(function () { return sent.length > before }, loadLimit)
                compare(sent[sent.length - 1][0], KSDb.UpdateClientSettings)
                compare(sent[sent.length - 1][1][1][0], "Default")
                compare(Number(Catalogue.value("SELECT group_id FROM clients WHERE client_id = " + cid)), 1)
            } finally {
                Translations.use("")
            }
        }
    }
}
