import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User
import "qrc:/qml/Dashboard/"
import "qrc:/qml/Dashboard/DashboardLogic.js" as Logic
import "PageScrolling.js" as Scrolling
import "../../../scripts/tour/measures/index.js" as Measures

// The dashboard with the real watcher and health request: what each widget shows of the
// watcher's figures, and the database health when the server answers, fails or stays silent.
Item {
    id: top
    width: 1200
    height: 900

    Component { id: pageComponent; DashboardPage { anchors.fill: parent } }

    readonly property var colors: ({ success: "green", process: "blue", error: "red", neutral: "grey",
                                     accent: "teal", grey: "lightgrey", room: "dimgrey" })

    TestCase {
        name: "DashboardLogic"

        // Every key the watcher reports, with the widget value it becomes.
        function test_mapping_data() {
            var p = {
                done_tasks: 7, executioning_tasks: 2, paused_tasks: 1, error_tasks: 3,
                online_clients: 4, offline_clients: 5, unauthorized_clients: 6,
                online_media: 1, offline_media: 0, unauthorized_media: 2,
                fs_total: 100.5, fs_available: 60.25, fs_used: 40.25, bd_total: 20, bd_available: 15, bd_used: 5,
                complied_to_rpo: ["1", "2", "3", "4", "5", "6"], not_complied_to_rpo: ["9", "8", "7", "6", "5", "4"],
                tasks_today: { "Done": 1, "Execution": 2, "On pause": 0, "Error": 1 },
                tasks_day_ago: { "Done": 3, "Execution": 0, "On pause": 1, "Error": 0 },
                tasks_two_days_ago: { "Done": 0, "Execution": 0, "On pause": 0, "Error": 9 },
                tasks_three_days_ago: { "Done": 0, "Execution": 0, "On pause": 0, "Error": 0 },
                tasks_four_days_ago: { "Done": 2, "Execution": 0, "On pause": 0, "Error": 0 },
                tasks_five_days_ago: { "Done": 0, "Execution": 5, "On pause": 0, "Error": 0 },
                tasks_six_days_ago: { "Done": 0, "Execution": 0, "On pause": 4, "Error": 0 },
                primary_online: true, secondary_online: false,
                filesystem_count: 2, block_devices_count: 1, clouds_count: 0, tape_libs_count: 3,
                week_trend: { "1700000000000": 1.5, "1699900000000": 1.25 }, month_trend: {}, halfyear_trend: {},
                year_trend: { "1690000000000": 3 }
            }
            var v = Logic.merged(Logic.initialValues(), p)
            var bars = Logic.taskBars(v, new Date(2024, 2, 3), top.colors, { title: "", 0: "S", 1: "P", 2: "Pa", 3: "E" })
            var rpo = Logic.rpoPie(v, 4, top.colors, { title: "", total: "", ok: "", bad: "" })
            var cap = Logic.capacityPie(v, top.colors, { title: "", total: "", used: "", free: "" })
            return [
                { tag: "done_tasks", got: Logic.text(v.done_tasks), want: "7" },
                { tag: "executioning_tasks", got: Logic.text(v.executioning_tasks), want: "2" },
                { tag: "paused_tasks", got: Logic.text(v.paused_tasks), want: "1" },
                { tag: "error_tasks", got: Logic.text(v.error_tasks), want: "3" },
                { tag: "online_clients", got: Logic.text(v.online_clients), want: "4" },
                { tag: "offline_clients", got: Logic.text(v.offline_clients), want: "5" },
                { tag: "unauthorized_clients", got: Logic.text(v.unauthorized_clients), want: "6" },
                { tag: "online_media", got: Logic.text(v.online_media), want: "1" },
                { tag: "offline_media", got: Logic.text(v.offline_media), want: "0" },
                { tag: "unauthorized_media", got: Logic.text(v.unauthorized_media), want: "2" },
                { tag: "capacity total (fs_total + bd_total)", got: cap.totalValue, want: "120.50" },
                { tag: "capacity used (fs_used + bd_used)", got: cap.slices[0].shown, want: "45.25" },
                { tag: "capacity free (fs_available + bd_available)", got: cap.slices[1].shown, want: "75.25" },
                { tag: "used share", got: cap.slices[0].percent, want: "37.55" },
                { tag: "RPO week: complied", got: rpo.slices[0].shown, want: "5" },
                { tag: "RPO week: not complied", got: rpo.slices[1].shown, want: "5" },
                { tag: "RPO week: total", got: rpo.totalValue, want: "10" },
                // Resources out of their RPO are a fault, drawn as one; free room is no status.
                { tag: "RPO not complied drawn as an error", got: rpo.slices[1].color, want: "red" },
                { tag: "free capacity drawn as room", got: cap.slices[1].color, want: "dimgrey" },
                { tag: "categories", got: bars.categories.join(" "), want: "26.02 27.02 28.02 29.02 01.03 02.03 03.03" },
                { tag: "Done by day", got: bars.bars[0].values.join(" "), want: "0 0 2 0 0 3 1" },
                { tag: "Execution by day", got: bars.bars[1].values.join(" "), want: "0 5 0 0 0 0 2" },
                { tag: "On pause by day", got: bars.bars[2].values.join(" "), want: "4 0 0 0 0 1 0" },
                { tag: "Error by day", got: bars.bars[3].values.join(" "), want: "0 0 0 0 9 0 1" },
                { tag: "y axis reaches the largest stacked day", got: Logic.stackedMax(bars.bars), want: 9 },
                { tag: "primary_online", got: v.primary_online, want: true },
                { tag: "secondary_online", got: v.secondary_online, want: false },
                { tag: "filesystem_count", got: Logic.text(v.filesystem_count), want: "2" },
                { tag: "block_devices_count", got: Logic.text(v.block_devices_count), want: "1" },
                { tag: "clouds_count", got: Logic.text(v.clouds_count), want: "0" },
                { tag: "tape_libs_count", got: Logic.text(v.tape_libs_count), want: "3" },
                { tag: "week_trend, oldest first", got: JSON.stringify(Logic.trendPoints(v.week_trend)),
                  want: "[[1699900000000,1.25],[1700000000000,1.5]]" },
                { tag: "week_trend y span", got: JSON.stringify(Logic.valueRange(Logic.trendPoints(v.week_trend))),
                  want: JSON.stringify({ min: 0.75, max: 2 }) },
                { tag: "month_trend empty", got: Logic.trendPoints(v.month_trend).length, want: 0 },
                { tag: "year_trend", got: JSON.stringify(Logic.trendPoints(v.year_trend)), want: "[[1690000000000,3]]" }
            ]
        }
        function test_mapping(row) { compare(row.got, row.want) }

        // Chart axes tick on round values and end on a tick.
        function test_niceAxis_data() {
            return [
                { tag: "a load chart's span", args: [0, 28.9, 4], want: { min: 0, max: 30, tickCount: 4, decimals: 0 } },
                { tag: "a fraction", args: [0, 1.05, 4], want: { min: 0, max: 1.5, tickCount: 4, decimals: 1 } },
                { tag: "off zero", args: [0.75, 2, 3], want: { min: 0.5, max: 2, tickCount: 4, decimals: 1 } },
                { tag: "hundreds", args: [0, 1000, 5], want: { min: 0, max: 1000, tickCount: 6, decimals: 0 } },
                { tag: "hundredths", args: [0, 0.05, 4], want: { min: 0, max: 0.06, tickCount: 4, decimals: 2 } },
                { tag: "one value", args: [3, 3, 3], want: { min: 3, max: 4, tickCount: 3, decimals: 1 } }
            ]
        }
        function test_niceAxis(row) {
            compare(JSON.stringify(Logic.niceAxis.apply(null, row.args)), JSON.stringify(row.want))
        }

        function test_placeholdersBeforeTheFirstRefresh() {
            var v = Logic.initialValues()
            compare(Logic.text(v.done_tasks), "-")
            compare(v.primary_online, false)
            compare(JSON.stringify(v.tasks_today), JSON.stringify({ "Done": 0, "Execution": 0, "On pause": 0, "Error": 0 }))
            var rpo = Logic.rpoPie(v, 3, top.colors, { title: "", total: "", ok: "", bad: "" })
            compare(rpo.totalValue, "-")
            compare(rpo.slices[0].value, 1)
            compare(rpo.slices[0].color, "lightgrey")
        }
        function test_capacityWithoutBlockDevices() {
            var v = Logic.merged(Logic.initialValues(), { fs_total: 10, fs_used: 4, fs_available: 6 })
            var cap = Logic.capacityPie(v, top.colors, { title: "", total: "", used: "", free: "" })
            compare(cap.totalValue, "10.00")
            compare(cap.slices[0].shown, "4.00")
        }
        function test_zeroTotalDrawsGreySlices() {
            var v = Logic.merged(Logic.initialValues(), { complied_to_rpo: ["0", "0", "0", "0", "0", "0"],
                                                            not_complied_to_rpo: ["0", "0", "0", "0", "0", "0"] })
            var rpo = Logic.rpoPie(v, 0, top.colors, { title: "", total: "", ok: "", bad: "" })
            compare(rpo.totalValue, "0")
            compare(rpo.slices[1].value, 1)
            compare(rpo.slices[1].percent, "0")
        }
        function test_healthReply() {
            var items = Logic.healthItems(JSON.stringify({ result: [
                { name: "work_mem", current: "1024", recommended: "2048", state: "low" },
                { name: "max_connections", current: "100", recommended: "200", state: "low" },
                { name: "unknown", current: "1", recommended: "1", state: "normal" }] }),
                function (b) { return b + " B" }, function (t) { return t })
            compare(items.length, 9)
            compare(items[4].value, "1024 B")
            compare(items[4].valueOk, false)
            compare(items[4].hint, "Current: 1024 B\nRecommended: 2048 B")
            compare(items[5].value, "100")
            compare(items[5].colored, false)
            compare(items[5].hint, "")
            compare(items[0].value, "-")
            compare(Logic.healthItems("not json", String, String), null)
        }
    }

    Component {
        id: blockComponent
        DashboardBlock { width: 300; height: 120; title: "Хранилище на блочных устройствах" }
    }

    // A block's title that does not fit its block is cut, and shows whole where the pointer rests.
    TestCase {
        name: "DashboardBlockTitle"
        when: windowShown

        function test_cutTitleShowsWholeOnHover() {
            var block = createTemporaryObject(blockComponent, top)
            var title = User.find(block, function (i) { return i.tip !== undefined && i.truncated !== undefined })
            verify(title !== null)
            waitForRendering(block)
            verify(title.truncated, "the title is cut in a narrow block")
            verify(!title.tip.visible, "no tooltip before the pointer comes")
            mouseMove(title, 10, title.height / 2)
            tryCompare(title.tip, "visible", true)
            compare(title.tip.text, "Хранилище на блочных устройствах")
            mouseMove(top, top.width - 1, top.height - 1)
            tryCompare(title.tip, "visible", false)
            block.width = 900
            waitForRendering(block)
            verify(!title.truncated)
            mouseMove(title, 10, title.height / 2)
            waitForRendering(block)
            verify(!title.tip.visible, "a whole title needs no tooltip")
        }
    }

    TestCase {
        id: testCase
        name: "DashboardPage"
        when: windowShown

        SignalSpy { id: updated; target: DashboardDataWatcher; signalName: "updated" }
        SignalSpy { id: answered; target: HealthCheck; signalName: "answered" }
        SignalSpy { id: failed; target: HealthCheck; signalName: "failed" }

        function init() {
            if (!SimServer.loggedIn)
                skip("no catalogue or substitute server")
        }
        function findNamed(item, name) { return User.find(item, function (i) { return i.objectName === name }) }
        function openPage() {
            var stack = createTemporaryObject(pageComponent, top)
            tryVerify(function () { return stack.topPage !== null })
            return stack.topPage
        }
        function refreshed(page) {
            updated.clear()
            DashboardDataWatcher.update()
            tryVerify(function () { return Object.keys(DashboardDataWatcher.getParams()).length > 0 }, 15000)
            page.applyParams(DashboardDataWatcher.getParams())
        }

        // The widgets show the watcher's own figures.
        function test_widgetsShowTheWatchersFigures() {
            var page = openPage()
            refreshed(page)
            var p = DashboardDataWatcher.getParams()
            var tasks = findNamed(page, "taskStatuses").itemsModel
            compare(tasks.map(function (i) { return i.value }),
                    [p.done_tasks, p.executioning_tasks, p.paused_tasks, p.error_tasks].map(String))
            var clients = findNamed(page, "clients").itemsModel
            compare(clients.map(function (i) { return i.value }),
                    [p.online_clients, p.offline_clients, p.unauthorized_clients].map(String))
            var amounts = findNamed(page, "storagesAmount").itemsModel
            compare(amounts.map(function (i) { return i.value }),
                    [p.filesystem_count, p.block_devices_count, p.clouds_count, p.tape_libs_count].map(String))
            var servers = findNamed(page, "serverStatus").itemsModel
            compare(servers[0].status, p.primary_online)
            verify(page.refreshTimer.running, "the page refreshes while shown")
            compare(page.refreshTimer.interval, 30000)
        }

        // However narrow the page, no figure or its caption is cut to an ellipsis: a narrow block
        // draws it smaller and a legend wraps it, and a caption keeps clear of its separators
        // (figures are the bold texts with digits; the blocks' titles elide with a tooltip).
        function test_figuresNeverElided_data() {
            // `words`: every caption's words are whole too (narrower, a long one may break).
            return [{ tag: "wide", width: 1200, words: true }, { tag: "small window", width: 560, words: true },
                    { tag: "narrow", width: 300 },
                    { tag: "Russian beside the menu of an 800 px window", width: 760, lang: "Ru", words: true,
                      fullSize: true }]
        }
        function test_figuresNeverElided(row) {
            top.width = row.width
            if (row.lang)
                GuiConfig.setLang(row.lang)
            try {
                var page = openPage()
                refreshed(page)
                tryCompare(HealthCheck, "busy", false, 15000)
                answered.clear()
                page.applyParams(DashboardDataWatcher.getParams())
                answered.wait(10000)
                waitForRendering(page)
                var figures = []
                var cut = []
                // The figures' captions are read whole too: smaller, or wrapped between words.
                var captions = 0
                var small = []
                var crowded = []
                var walk = function (item, figure) {
                    if (!item.visible)
                        return
                    if (item.font !== undefined && item.font.bold && item.truncated !== undefined && /\d/.test(item.text)) {
                        figures.push(item.text)
                        if (item.truncated)
                            cut.push(item.text)
                    }
                    if (figure && item.truncated !== undefined && item.text === figure.name && item.text !== "") {
                        ++captions
                        if (item.truncated || (row.words && item.lineCount > item.text.split(" ").length))
                            cut.push(item.text)
                        // Where every word has room, none is drawn smaller to fit.
                        if (row.fullSize && item.font.pixelSize < Math.floor(item.nameSize))
                            small.push(item.text + " " + item.font.pixelSize)
                        // Clear of the separators on both sides: a spacing and a half between them and the text.
                        var gap = (figure.width - item.contentWidth) / 2
                        if (row.words && gap < 1.5 * GuiConfig.style.itemSpacing - 0.5)
                            crowded.push(item.text + " " + gap.toFixed(1))
                    }
                    for (var i = 0; i < item.children.length; ++i)
                        walk(item.children[i], item.visibleSeparator !== undefined ? item : figure)
                }
                walk(page, null)
                verify(figures.length > 10, figures.join(" | "))
                verify(captions >= 10, "captions found: " + captions)
                compare(cut.join(" | "), "")
                compare(small.join(" | "), "")
                compare(crowded.join(" | "), "")
            } finally {
                top.width = 1200
                GuiConfig.setLang("En")
            }
        }

        // Each ring's legend gives a count (or size) and its share as two figures a reader tells
        // apart: separate texts, parted by a line and clear of each other, beside or below; the
        // tour's measure finds no figures run together on the page, in either language.
        function test_legendFiguresReadApart_data() {
            return [{ tag: "English, wide", width: 1200, lang: "En" },
                    { tag: "Russian beside the menu of an 800 px window", width: 760, lang: "Ru" },
                    { tag: "narrow", width: 300, lang: "En" }]
        }
        function test_legendFiguresReadApart(row) {
            top.width = row.width
            GuiConfig.setLang(row.lang)
            try {
                var page = openPage()
                refreshed(page)
                waitForRendering(page)
                var legends = []
                var walk = function (item) {
                    if (item.percentValue !== undefined && item.markerColor !== undefined)
                        legends.push(item)
                    for (var i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(page)
                compare(legends.length, 4, "two slices of the RPO and capacity rings")
                legends.forEach(function (l) {
                    var value = findNamed(l, "legendValue"), share = findNamed(l, "legendShare")
                    var edge = findNamed(l, "legendValueEdge")
                    verify(value && share && edge, l.name + ": value, line and share")
                    compare(share.text, l.percentValue + " %")
                    verify(value.text.indexOf("%") < 0, value.text)
                    var v = value.mapToItem(l, 0, 0), sh = share.mapToItem(l, 0, 0), e = edge.mapToItem(l, 0, 0)
                    var beside = Math.abs(v.y - sh.y) < 1
                    if (beside) {
                        verify(e.x >= v.x + value.contentWidth + GuiConfig.style.itemSpacing - 1
                               && sh.x >= e.x + GuiConfig.style.itemSpacing, l.name + ": the line parts the figures")
                    } else {
                        verify(sh.y >= v.y + value.height - 1, l.name + ": the share below the value")
                    }
                    verify(edge.visible && edge.height > 0, l.name + ": the line shows")
                })
                var joined = Measures.measure(page, { x: 0, y: 0, width: top.width, height: top.height })
                        .filter(function (f) { return f.kind === "joined" })
                        .map(function (f) { return f.detail })
                compare(joined, [])
            } finally {
                top.width = 1200
                GuiConfig.setLang("En")
            }
        }

        // "Tasks by day" and what follows run below an 800x700 window: the page shows its bar
        // and the wheel brings them up; a window tall enough for all of it shows no bar.
        function test_scrollsOnlyWhenItDoesNotFit_data() {
            return [{ tag: "800x700", width: 800, height: 700, scrolls: true },
                    { tag: "tall", width: 1200, height: 2400, scrolls: false }]
        }
        function test_scrollsOnlyWhenItDoesNotFit(row) {
            top.width = row.width
            top.height = row.height
            try {
                var page = openPage()
                refreshed(page)
                Scrolling.checkScrolling(testCase, page, SimServer.pixels, GuiConfig.style, row.scrolls)
            } finally {
                top.width = 1200
                top.height = 900
            }
        }

        // WCAG contrast of two colours.
        function contrast(a, b) {
            var lum = function (c) {
                var ch = [c.r, c.g, c.b].map(function (x) { return x <= 0.03928 ? x / 12.92 : Math.pow((x + 0.055) / 1.055, 2.4) })
                return 0.2126 * ch[0] + 0.7152 * ch[1] + 0.0722 * ch[2]
            }
            var la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        // The coloured figures and their names read on their block in both themes.
        function test_figureColoursReadableOnTheirBlock_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_figureColoursReadableOnTheirBlock(row) {
            GuiConfig.setTheme(row.theme)
            try {
                var page = openPage()
                refreshed(page)
                waitForRendering(page)
                var poor = [], seen = 0
                var walk = function (item, block) {
                    if (item.title !== undefined && item.radius !== undefined && item.color !== undefined)
                        block = item
                    if (item.valueColor !== undefined && item.visibleSeparator !== undefined && block) {
                        ++seen
                        var c = contrast(item.valueColor, block.color)
                        if (c < 4.5)
                            poor.push(item.name + " " + item.valueColor + " on " + block.color + ": " + c.toFixed(2))
                    }
                    for (var i = 0; i < item.children.length; ++i)
                        walk(item.children[i], block)
                }
                walk(page, null)
                verify(seen >= 10, "figures found: " + seen)
                compare(poor.join(" | "), "")
            } finally {
                GuiConfig.setTheme("default_theme")
            }
        }

        function test_healthAnswered() {
            var page = openPage()
            tryCompare(HealthCheck, "busy", false, 15000)
            answered.clear()
            page.applyParams({})
            answered.wait(10000)
            var items = findNamed(page, "database").itemsModel
            compare(items.length, 9)
            compare(items[0].value, Utils.convertForHumanFromBytes(4294967296))
            compare(items[0].valueOk, true)
            compare(items[2].valueOk, false, "shared_buffers is low in the fixture")
            compare(items[8].value, "15")
        }

        // The error and the silent server: the request never blocks, and the user sees one
        // warning however many refreshes fail.
        function test_healthFailures_data() {
            return [{ tag: "error reply", script: function () { SimServer.reply("HEALTH CHECK:", "SERVER IS BROKEN") } },
                    { tag: "no reply", script: function () { SimServer.noReply("HEALTH CHECK:") } }]
        }
        function test_healthFailures(row) {
            var page = openPage()
            tryCompare(HealthCheck, "busy", false, 15000)
            row.script()
            failed.clear()
            var before = findNamed(page, "database").itemsModel
            for (var i = 0; i < 3; ++i) {
                tryCompare(HealthCheck, "busy", false, 15000)
                var reported = failed.count
                page.applyParams({})
                // The answer comes through the event loop: it would be here, had the call waited.
                verify(HealthCheck.busy, "the request does not wait for the server")
                compare(failed.count, reported)
                tryVerify(function () { return failed.count > i }, 15000)
            }
            tryCompare(HealthCheck, "busy", false, 15000)
            // Only the first failure is shown to the user (the flag is what sends it to Notifier).
            compare(failed.signalArguments[0][1], true)
            for (var k = 1; k < failed.count; ++k)
                compare(failed.signalArguments[k][1], false)
            compare(findNamed(page, "database").itemsModel, before, "the figures stay")
            // A success after the failures lets the next failure show again.
            SimServer.restoreHealthAnswer()
            answered.clear()
            page.applyParams({})
            answered.wait(10000)
        }
        function cleanup() {
            tryCompare(HealthCheck, "busy", false, 15000)
            if (SimServer.loggedIn)
                SimServer.restoreHealthAnswer()
        }
    }
}
