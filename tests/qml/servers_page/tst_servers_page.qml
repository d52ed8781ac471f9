import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/" as Shell
import "qrc:/qml/ServersPage/"
import "qrc:/qml/ServersPage/ServersLogic.js" as Logic
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "qrc:/common_gui/qml/modelsView/TreeViewLogic.js" as TreeLogic
import "../dashboard/PageScrolling.js" as Scrolling
import "../../../scripts/tour/measures/index.js" as Measures

// The tree view's menus and status timer, and the servers page with the real tree facade and
// media-server watcher: what the right side shows, chart merging, and the reload after commands.
Item {
    id: top
    width: 1200
    height: 900

    Component { id: pageComponent; ServersPage { anchors.fill: parent } }
    Component { id: poolInfoComponent; PoolInfo { width: 600; height: 400 } }
    Component { id: stackComponent; Shell.CustomStackView { width: 900; height: 700 } }

    // The contrast ratio of two colours (WCAG): 4.5 is the least for body text.
    function contrast(a, b) {
        var lum = function (c) {
            var ch = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
            return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
        }
        var x = lum(a), y = lum(b)
        return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
    }
    function collectNamed(item, name, out) {
        if (item.objectName === name)
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            collectNamed(item.children[i], name, out)
    }
    function readableOnPage(color) {
        return Math.min(contrast(color, GuiConfig.style.backgroundColorOfPage),
                        contrast(color, GuiConfig.style.backgroundColorOfPageBlock)) >= 4.5
    }

    TestCase {
        name: "TreeViewLogic"
        function marker() {}

        function test_menus_data() {
            var a = function () {}
            return [
                { tag: "plain entries by their flags", entries: [["A", a, true], ["B", a, false], ["C", a, true]],
                  want: "A:0 C:2" },
                { tag: "sub-menu with all sub entries disabled is not listed",
                  entries: [["Logs", marker, true, [["x", a, false], ["y", a, false]]], ["D", a, true]], want: "D:1" },
                { tag: "sub-menu with an enabled sub entry is listed, whatever its own flag",
                  entries: [["Logs", marker, false, [["x", a, false], ["y", a, true]]]], want: "Logs:0>" },
                { tag: "nothing enabled", entries: [["A", a, false]], want: "" }
            ]
        }
        function test_menus(row) {
            var got = TreeLogic.listedEntries(row.entries, marker).map(function (e) {
                return e.text + ":" + e.externalIndex + (e.opensSubmenu ? ">" : "")
            })
            compare(got.join(" "), row.want)
        }
        function test_menuPerNodeType() {
            var zero = [["server", null, true]], first = [["pool", null, true]]
            compare(TreeLogic.entriesForType(1, zero, first), zero)
            compare(TreeLogic.entriesForType(2, zero, first), first)
            compare(TreeLogic.entriesForType(0, zero, first).length, 0, "a storage has no menu")
        }
        function test_statusInterval_data() {
            return [{ tag: "1 s", timeout: 1, want: 10000 }, { tag: "10 s", timeout: 10, want: 10000 },
                    { tag: "45 s", timeout: 45, want: 45000 }]
        }
        function test_statusInterval(row) { compare(TreeLogic.statusInterval(row.timeout), row.want) }
        function test_firstLine() {
            compare(TreeLogic.firstLine({ text: "backup-ms2\nsecond line" }), "backup-ms2")
            compare(TreeLogic.firstLine(null), "")
            compare(TreeLogic.firstLine({ text: undefined }), "")
        }
        function test_menuPlacement() {
            compare(TreeLogic.menuX(100, 300, 1000), 100)
            compare(TreeLogic.menuX(900, 300, 1000), 600)
            compare(TreeLogic.menuX(200, 300, 400), 200, "no room at the left either")
            compare(TreeLogic.menuY(800, 200, 900), 600)
        }
    }

    TestCase {
        name: "ChartMerging"
        function s(times, values) { return Logic.captured("{" + times.join(",") + "}", "{" + values.join(",") + "}") }

        function test_captureIsOldestFirst() {
            compare(JSON.stringify(s([30, 20, 10], [3, 2, 1])), "[[10,1],[20,2],[30,3]]")
            compare(JSON.stringify(s([10, 20], [1, 2])), "[[10,1],[20,2]]", "ids that do not follow the times")
            compare(Logic.captured(null, null).length, 0)
            compare(Logic.captured("{}", "{}").length, 0)
        }
        function test_merge_data() {
            var shown = [[10, 1], [20, 2], [30, 3]]
            return [
                { tag: "empty chart takes the samples", data: [], samples: [[10, 1], [20, 2]], want: [[10, 1], [20, 2]] },
                { tag: "nothing captured keeps the data", data: shown, samples: [], want: shown },
                { tag: "overlap is not appended twice", data: shown, samples: [[30, 3], [40, 4]],
                  want: [[10, 1], [20, 2], [30, 3], [40, 4]] },
                { tag: "samples already shown", data: shown, samples: [[20, 2], [30, 3]], want: shown },
                { tag: "a single stored sample keeps receiving", data: [[10, 1]], samples: [[20, 2], [30, 3]],
                  want: [[10, 1], [20, 2], [30, 3]] },
                { tag: "at most maxLimit kept", data: shown, samples: [[40, 4], [50, 5]], max: 3,
                  want: [[30, 3], [40, 4], [50, 5]] },
                { tag: "hovering keeps the data", data: shown, samples: [[40, 4]], hovering: true, want: shown }
            ]
        }
        function test_merge(row) {
            compare(JSON.stringify(Logic.merge(row.data, row.samples, row.max || 150, row.hovering === true)),
                    JSON.stringify(row.want))
        }
        // Two servers' charts with unequal sample counts share one time range; a chart without
        // samples does not narrow it.
        function test_sharedRange() {
            var a = s([40, 30, 20, 10], [1, 2, 3, 4]), b = s([35, 25], [5, 6])
            compare(JSON.stringify(Logic.sharedRange([a, b, []])), JSON.stringify({ min: 10, max: 40 }))
            compare(Logic.sharedRange([[], []]), null)
            compare(Logic.raisedMax(7, b), 7, "the axis is never lowered")
            compare(Logic.raisedMax(-1, b), 6)
        }
        function test_rightSide_data() {
            return [
                { tag: "media server", type: 1, name: "", want: ["serverInfo", [5]] },
                { tag: "file system pool", type: 2, name: "File system", want: ["localFSTableView", [["storage_local_catalogs.pool", 5]]] },
                { tag: "LTFS pool", type: 2, name: "Tape library, LTFS", want: ["tapeCartridgesTableView", [["tape_cartriges.pool", 5]]] },
                { tag: "native tape pool", type: 2, name: "Tape library, Native", want: ["tapeCartridgesTableView", [["tape_cartriges.pool", 5]]] },
                { tag: "client-defined pool", type: 2, name: "Client defined", want: null },
                { tag: "block device", type: 0, name: "Block device", want: ["blockDevicesProperties", ["edit", 5]] }
            ]
        }
        function test_rightSide(row) {
            compare(JSON.stringify(Logic.rightSide(row.type, 5, row.name)), JSON.stringify(row.want))
        }
    }

    // The line that stands in for an empty chart or card reads clearly in both themes.
    TestCase {
        name: "EmptyLines"
        when: windowShown

        function cleanup() { GuiConfig.setTheme("default_theme") }
        function test_emptyLineReadable_data() {
            return [{ tag: "default", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_emptyLineReadable(row) {
            GuiConfig.setTheme(row.theme)
            var info = createTemporaryObject(poolInfoComponent, top)
            var lines = []
            top.collectNamed(info, "emptyState", lines)
            compare(lines.length, 1)
            var line = lines[0]
            verify(line.visible)
            compare(line.text, "No pool chosen. Choose a pool in the tree under Infrastructure → Servers.")
            verify(top.readableOnPage(line.color), String(line.color))
            // A page with room holds the sentence on one line, no word left alone on a second.
            tryCompare(line, "lineCount", 1)
        }
    }

    TestCase {
        id: testCase
        name: "ServersPage"
        when: windowShown

        SignalSpy { id: mediaUpdated; target: MediaDashboard; signalName: "updated" }

        function init() {
            if (!SimServer.loggedIn)
                skip("no catalogue or substitute server")
        }
        // The colours a ring chart shows on screen at the given angles (degrees clockwise from
        // twelve o'clock), read from the middle of the ring.
        function ringColours(view, angles) {
            var area = view.plotArea
            var cx = area.x + area.width / 2, cy = area.y + area.height / 2
            var r = 0.9 * Math.min(area.width, area.height) / 2 * view.series(0).size
            return SimServer.pixels(view, angles.map(function (a) {
                var rad = a * Math.PI / 180
                return [Math.round(cx + r * Math.sin(rad)), Math.round(cy - r * Math.cos(rad))]
            }))
        }
        function openPage() {
            var stack = createTemporaryObject(pageComponent, top)
            tryVerify(function () { return stack.topPage !== null })
            var page = stack.topPage
            tryVerify(function () { return page.content.topPage !== null }, 10000, "the first server is shown")
            return page
        }

        function test_firstServerShownWithoutSamples() {
            mediaUpdated.clear()
            var page = openPage()
            var info = page.content.topPage
            compare(info.pageName, "Server information")
            compare(info.serverId, 1)
            verify(info.monitoringTimer.running)
            compare(info.monitoringTimer.interval, 2000, "two monitoring periods of 1 s")
            mediaUpdated.wait(10000)
            tryVerify(function () { return info.charts.series.length === 5 })
            compare(info.charts.series[0].length, 0)
            var labels = []
            top.collectNamed(info, "noSamples", labels)
            compare(labels.length, 5)
            verify(labels.every(function (l) { return l.visible }), "each empty chart says so")
            compare(labels[0].text, "No samples", "as a sentence")
            verify(top.readableOnPage(labels[0].color), "readably")
            // An empty chart draws no axes (their ticks would all read one empty time); the first
            // samples bring them back and take the line away.
            var views = []
            var walk = function (item) {
                if (item.plotArea !== undefined && item.axes !== undefined)
                    views.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(info.charts)
            compare(views.length, 5)
            var shownAxes = function (view) {
                var n = 0
                for (var i = 0; i < view.axes.length; ++i)
                    n += view.axes[i].visible ? 1 : 0
                return n
            }
            compare(views.map(shownAxes), [0, 0, 0, 0, 0])
            var now = Date.now()
            info.charts.receive([[[now - 1000, 3], [now, 4]]])
            tryCompare(labels[0], "visible", false)
            compare(shownAxes(views[0]), 2)
            compare(shownAxes(views[1]), 0)
            verify(labels[1].visible)
            // The same server selected again keeps its page.
            page.tree.selectItem(page.tree.model.index(0, 0))
            compare(page.content.topPage, info)
        }

        // Five minutes of samples from an odd moment: each load chart's time axis starts at the
        // first sample and ends at the last, with no empty stretch after them, and names at most
        // ten round moments within them; the tour's measures find no tail and no odd ticks.
        function test_loadChartsSpanTheirSamples() {
            mediaUpdated.clear()
            var page = openPage()
            var info = page.content.topPage
            mediaUpdated.wait(10000)
            var first = new Date(2026, 11, 15, 1, 53, 32).getTime()
            var samples = []
            for (var i = 0; i < 150; ++i)
                samples.push([first + 2000 * i, 10 + (i % 7)])
            var last = samples[samples.length - 1][0]
            info.charts.receive(info.charts.model.map(function () { return samples }))
            var axes = []
            var walk = function (item) {
                if (item.plotArea !== undefined && item.axes !== undefined)
                    for (var a = 0; a < item.axes.length; ++a)
                        if (item.axes[a].objectName === "timeAxis")
                            axes.push(item.axes[a])
                for (var c = 0; c < item.children.length; ++c)
                    walk(item.children[c])
            }
            walk(info.charts)
            compare(axes.length, 5)
            axes.forEach(function (axis) {
                tryCompare(axis, "min", first)
                compare(axis.max, last, "the axis ends at the last sample")
                var labels = axis.categoriesLabels
                verify(labels.length > 0 && labels.length <= 10, JSON.stringify(labels))
                labels.forEach(function (l) {
                    var hms = l.split(":").map(Number)
                    compare(hms.length, 3, l)
                    var t = new Date(2026, 11, 15, hms[0], hms[1], hms[2]).getTime()
                    verify(t >= first && t <= last, l + " within the samples")
                    compare(hms[2] % 10, 0, l + " on a round moment")
                })
            })
            waitForRendering(info)
            compare(Measures.measure(info.charts, { x: 0, y: 0, width: top.width, height: 10000 })
                        .filter(function (f) { return f.kind === "tail" || f.kind === "ticks" })
                        .map(function (f) { return f.kind + ": " + f.detail }), [])
        }

        // The page tour shoots a page once nothing under it is on its way. The servers page is on
        // its way until the tree's first node is selected and the server's figures have arrived:
        // its rings and charts are drawn from them, and a shot before shows them blank.
        function test_pendingUntilTheFiguresArrive() {
            var figures = function (item) {
                return ShellLogic.pendingViews(item).filter(function (n) { return /^figures: /.test(n) })
            }
            var stack = createTemporaryObject(pageComponent, top)
            verify(stack.topPage !== null)
            compare(figures(stack).length, 1, "the first selection is still to come")
            var page = stack.topPage
            tryVerify(function () { return page.content.topPage !== null }, 10000, "the first server is shown")
            tryVerify(function () { return figures(stack).length === 0 }, 10000, JSON.stringify(figures(stack)))

            mediaUpdated.clear()
            var other = createTemporaryObject(stackComponent, top)
            other.push("qrc:/qml/ServersPage/ServerInfo.qml", "", [page.content.topPage.serverId])
            compare(figures(other).length, 1, "the server's figures are asked for")
            mediaUpdated.wait(10000)
            compare(figures(other).length, 0, "the figures arrived")
        }

        // Opened without a title, as any page may open it, the information page names its server.
        function test_serverInfoTitleNamesTheServer() {
            var page = openPage()
            var host = TreeModel.getText(page.tree.model.index(0, 0), 0)
            verify(host !== "")
            var stack = createTemporaryObject(stackComponent, top)
            stack.push("qrc:/qml/ServersPage/ServerInfo.qml", "", [page.content.topPage.serverId])
            compare(stack.titleText, "Server information: " + host)
        }

        // The storage cards shown fill their row on a page as wide as the window: fewer cards
        // than columns left the row's end empty beside them.
        function test_serverInfoCardsFillTheirRow() {
            // A file storage of the first server, so that it has a card to show.
            var made = SimServer.sql("WITH p AS (INSERT INTO pool_list (pool_name, media_server) VALUES ('cards-" + Date.now()
                                     + "', 1) RETURNING id), s AS (INSERT INTO storage_local_catalogs (path, pool) "
                                     + "SELECT '/srv/cards', id FROM p RETURNING id) INSERT INTO storage_local_catalogs_ext "
                                     + "(filesystem, total, available) SELECT id, 1073741824::bigint, 536870912::bigint FROM s RETURNING filesystem")
            verify(made.length === 1 && String(made[0]).indexOf("<failed") !== 0, JSON.stringify(made))
            var page = openPage()
            mediaUpdated.clear()
            var stack = createTemporaryObject(stackComponent, top, { width: 1200 })
            var info = stack.push("qrc:/qml/ServersPage/ServerInfo.qml", "", [page.content.topPage.serverId])
            mediaUpdated.wait(10000)
            var grid = info.cards
            var shown = function () {
                return Array.prototype.filter.call(grid.children, function (c) { return c.visible && c.width > 0 })
            }
            tryVerify(function () { return shown().length > 0 }, 10000, "the demo server has storage to show")
            var top0 = Math.min.apply(null, shown().map(function (c) { return c.y }))
            var firstRow = shown().filter(function (c) { return c.y === top0 })
            var end = Math.max.apply(null, firstRow.map(function (c) { return c.x + c.width }))
            fuzzyCompare(end, grid.width, 1, firstRow.length + " cards in a row of " + grid.columns + " columns")
        }

        // The storage rings: the used share is drawn as an arc of its own colour, and the shares
        // are written the way the chosen language writes numbers.
        function test_storageRingsInTheSessionLanguage_data() {
            return [{ tag: "En", lang: "En", share: /^\d+\.\d\d$/, width: 1200, height: 900 },
                    { tag: "Ru beside the menu of an 800x700 window", lang: "Ru", share: /^\d+,\d\d$/, width: 760, height: 650 }]
        }
        function test_storageRingsInTheSessionLanguage(row) {
            // A file storage of the first server, 384 of 2048 GiB used.
            var gib = "1073741824::bigint"
            var made = SimServer.sql("WITH p AS (INSERT INTO pool_list (pool_name, media_server) VALUES ('ring-" + row.tag + "-"
                                     + Date.now() + "', 1) RETURNING id), s AS (INSERT INTO storage_local_catalogs (path, pool) "
                                     + "SELECT '/srv/ring', id FROM p RETURNING id) INSERT INTO storage_local_catalogs_ext "
                                     + "(filesystem, total, available) SELECT id, 2048 * " + gib + ", 1664 * " + gib + " FROM s RETURNING filesystem")
            verify(made.length === 1 && String(made[0]).indexOf("<failed") !== 0, JSON.stringify(made))
            GuiConfig.setLang(row.lang)
            top.width = row.width
            top.height = row.height
            try {
                mediaUpdated.clear()
                var page = openPage()
                var info = page.content.topPage
                mediaUpdated.wait(10000)
                var rings = []
                var walk = function (item) {
                    if (item.pieChartModel !== undefined && item.usedKey !== undefined)
                        rings.push(item)
                    for (var i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(info)
                var fs = rings.filter(function (r) { return r.usedKey === "FSUsed" })[0]
                tryVerify(function () { return fs.visible && Number(fs.used) > 0 }, 10000, "the demo server has used file storage")
                waitForRendering(fs)
                var legend = []
                var items = function (item) {
                    if (item.percentValue !== undefined)
                        legend.push(item)
                    for (var i = 0; i < item.children.length; ++i)
                        items(item.children[i])
                }
                items(fs)
                compare(legend.length, 2)
                legend.forEach(function (l) { verify(row.share.test(l.percentValue), l.percentValue) })
                // The ring draws the used share in the used colour, not the grey stand-in.
                var views = []
                var charts = function (item) {
                    if (item.plotArea !== undefined && item.axes !== undefined)
                        views.push(item)
                    for (var i = 0; i < item.children.length; ++i)
                        charts(item.children[i])
                }
                charts(fs)
                compare(views.length, 1)
                var series = views[0].series(0)
                compare(series.count, 2)
                compare(series.at(0).value, Number(fs.used))
                compare(series.at(1).value, Number(fs.available))
                verify(Qt.colorEqual(series.at(0).color, fs.pieChartModel.slices[0].color), String(series.at(0).color))
                verify(series.at(0).percentage > 0.18 && series.at(0).percentage < 0.19, series.at(0).percentage)
                // And so it is on screen: the ring starts at twelve o'clock and runs clockwise, so
                // the used 18.75 % covers 0° to 67.5°.
                var drawn = ringColours(views[0], [30, 180])
                verify(Qt.colorEqual(drawn[0], series.at(0).color), "used arc drawn " + drawn[0] + ", not " + series.at(0).color)
                verify(Qt.colorEqual(drawn[1], series.at(1).color), "available arc drawn " + drawn[1] + ", not " + series.at(1).color)
                verify(Qt.colorEqual(series.at(1).color, GuiConfig.style.backgroundColorOfDisabledItem),
                       "available room in the quiet fill, not " + series.at(1).color)
            } finally {
                GuiConfig.setLang("En")
                top.width = 1200
                top.height = 900
            }
        }

        // A server's load charts run below an 800x700 window: its page shows the bar and the
        // wheel brings the charts up; a window tall enough for all of them shows no bar.
        function test_serverInfoScrollsOnlyWhenItDoesNotFit_data() {
            return [{ tag: "800x700", width: 800, height: 700, scrolls: true },
                    { tag: "tall", width: 1200, height: 3000, scrolls: false }]
        }
        function test_serverInfoScrollsOnlyWhenItDoesNotFit(row) {
            top.width = row.width
            top.height = row.height
            try {
                var info = openPage().content.topPage
                tryCompare(info, "figuresLoaded", true, 10000)
                Scrolling.checkScrolling(testCase, info, SimServer.pixels, GuiConfig.style, row.scrolls)
            } finally {
                top.width = 1200
                top.height = 900
            }
        }

        function test_menusOfAMediaServer() {
            var page = openPage()
            var tree = page.tree
            var index = tree.model.index(0, 0)
            tree.selectItem(index)
            tree.updateContextMenu(index)
            var texts = []
            for (var i = 0; i < tree.contextMenu.listModel.count; ++i)
                texts.push(tree.contextMenu.listModel.get(i).text)
            compare(texts, ["Add pool", "Delete", "Logs"])
            tree.openMainMenu(index, 10, 10)
            verify(tree.contextMenu.opened)
            tree.contextMenu.close()
        }

        // One page for the whole table: a command reads the tree again or leaves it, whatever the
        // commands before it did.
        function test_reloadAfterCommands() {
            var rows = [{ tag: "RemovePool", db: KSDb.RemovePool }, { tag: "AddPool", db: KSDb.AddPool },
                        { tag: "UpdatePool", db: KSDb.UpdatePool }, { tag: "DeleteMediaServer", db: KSDb.DeleteMediaServer },
                        { tag: "UpdateLCStorage", db: KSDb.UpdateLCStorage }, { tag: "DeleteLCStorage", db: KSDb.DeleteLCStorage },
                        { tag: "UpdateBlockDeviceStorage", db: KSDb.UpdateBlockDeviceStorage },
                        { tag: "AddCloudStorage", db: KSDb.AddCloudStorage }, { tag: "UpdateCloudStorage", db: KSDb.UpdateCloudStorage },
                        { tag: "RemoveCloudStorage", db: KSDb.RemoveCloudStorage },
                        { tag: "add local file system", serv: 284 }, { tag: "delete block device", serv: 279 },
                        { tag: "add block device", serv: 278 }, { tag: "remove cartridges", serv: 322 },
                        { tag: "add cartridge", serv: 321 }, { tag: "change cartridges", serv: 320 },
                        { tag: "AddUser does not reload", db: KSDb.AddUser, keep: true }]
            var page = openPage()
            rows.forEach(function (row) {
                var before = page.tree.model
                if (row.db !== undefined)
                    KSDb.actionExecuted(row.db)
                else
                    KSServ.actionExecuted(row.serv)
                if (row.keep)
                    compare(page.tree.model, before, row.tag)
                else
                    verify(page.tree.model !== before, row.tag + ": the tree was read again")
            })
        }
    }
}
