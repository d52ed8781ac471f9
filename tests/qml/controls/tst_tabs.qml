import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import "../UserActions.js" as User

// Tab bars too narrow for their tabs: the room beside the names, the arrows and scrolling.
Item {
    id: page
    width: 900
    height: 700

    CustomTabBar {
        id: tabs
        x: 0; y: 620; z: -1
        Repeater {
            model: ["Tasks", "Rules", "Strategy rules", "Repository", "Remote replication", "Recovery plan"]
            CustomTabButton { text: modelData }
        }
    }

    ControlsCase {
        id: tc
        name: "Tabs"

        // Tabs that do not fit with their usual room beside the names give up some of it before
        // the bar scrolls; every name stays whole either way, and the arrow shows only where
        // tabs lie beyond the edge.
        function test_tabsShrinkTheirRoomBeforeScrolling_data() {
            return [{ tag: "fits with less room", room: 3, scrolls: false },
                    { tag: "too many for the least room", room: 0.5, scrolls: true }]
        }
        function test_tabsShrinkTheirRoomBeforeScrolling(d) {
            var names = 0
            for (var i = 0; i < tabs.count; ++i)
                names += Math.ceil(tabs.itemAt(i).nameWidth)
            tabs.width = names + tabs.count * d.room * GuiConfig.style.itemSpacing
            verify(tabs.width < names + tabs.count * 5 * GuiConfig.style.itemSpacing, "the usual room does not fit")
            waitForRendering(tabs)
            var more = User.find(tabs, function (o) { return o.objectName === "moreTabsRight" })
            tryCompare(more, "visible", d.scrolls)
            for (var t = 0; t < tabs.count; ++t) {
                var tab = tabs.itemAt(t)
                verify(!tab.contentItem.truncated && tab.contentItem.width + 1 >= tab.contentItem.implicitWidth,
                       tab.text + " is cut")
                if (!d.scrolls)
                    verify(tab.mapToItem(tabs, tab.width, 0).x <= tabs.width + 1, tab.text + " beyond the edge")
                // With less than the usual room the names are parted by a line, but beside the
                // current tab's fill and after the last; a bar that scrolls keeps the usual room.
                var line = User.find(tab, function (o) { return o.objectName === "tabSeparator" })
                compare(line.visible, !d.scrolls && t < tabs.count - 1 && t !== tabs.currentIndex && t + 1 !== tabs.currentIndex,
                        tab.text)
            }
        }

        // A bar narrower than its tabs scrolls with the usual room beside each name, and its arrows
        // cover no name: at every stop of its arrows, and in a layout as on the task page. Given
        // room again, it shows its first tab whole. A bar without a width of its own takes its
        // tabs' width with the usual room.
        function test_scrolledTabsKeepRoomClearOfTheArrows_data() {
            var english = ["Tasks", "Rules", "Strategy rules", "Repository", "Remote replication", "Recovery plan"]
            var russian = ["Задания", "Правила", "Правила стратегий", "Репозиторий", "Удалённая репликация",
                           "План восстановления"]
            return [{ tag: "English", names: english, layout: false },
                    { tag: "Russian in a layout", names: russian, layout: true }]
        }
        function test_scrolledTabsKeepRoomClearOfTheArrows(d) {
            var usual = 5 * GuiConfig.style.itemSpacing
            var tabs = "CustomTabBar { id: bar; %1 Repeater { model: %2; CustomTabButton { text: modelData } } }"
                    .arg(d.layout ? "Layout.fillWidth: true;" : "").arg(JSON.stringify(d.names))
            var host = createTemporaryQmlObject("import QtQuick 2.15; import QtQuick.Layouts 1.15; import customItems 1.0; "
                                                + (d.layout ? "ColumnLayout { property alias bar: bar; " + tabs + " }"
                                                            : "Item { property alias bar: bar; " + tabs + " }"),
                                                page)
            host.y = 560
            host.z = 5
            var bar = host.bar
            var list = bar.contentItem
            var names = 0
            for (var i = 0; i < bar.count; ++i)
                names += Math.ceil(bar.itemAt(i).nameWidth)
            var arrow = function (name) { return User.find(bar, function (o) { return o.objectName === name }) }
            var inBar = function (item, x, w) {
                var a = item.mapToItem(bar, x, 0)
                return { left: a.x, right: a.x + w }
            }
            var nameOf = function (tab) {
                var t = tab.contentItem
                return inBar(t, (t.width - t.contentWidth) / 2, t.contentWidth)
            }
            var check = function (where) {
                waitForRendering(bar)
                var view = inBar(list, 0, list.width)
                var covers = [arrow("moreTabsLeft"), arrow("moreTabsRight")].filter(function (a) { return a.visible })
                for (var t = 0; t < bar.count; ++t) {
                    var tab = bar.itemAt(t)
                    var name = nameOf(tab)
                    verify(!tab.contentItem.truncated, tab.text + " is cut " + where)
                    // A tab the edge cuts is not drawn, but the current one; one in sight is.
                    var whole = inBar(tab, 0, tab.width)
                    if (whole.left < view.left - 1 || whole.right > view.right + 1)
                        compare(tab.opacity, t === bar.currentIndex ? 1 : 0, tab.text + " cut at the edge " + where)
                    else
                        compare(tab.opacity, 1, tab.text + " whole in sight " + where)
                    var shown = { left: Math.max(name.left, view.left), right: Math.min(name.right, view.right) }
                    covers.forEach(function (a) {
                        var r = inBar(a, 0, a.width)
                        verify(Math.min(shown.right, r.right) - Math.max(shown.left, r.left) <= 0,
                               tab.text + " drawn under " + a.objectName + " " + where)
                    })
                    if (t + 1 < bar.count)
                        verify(nameOf(bar.itemAt(t + 1)).left - name.right >= usual - 1,
                               tab.text + " crowds its neighbour " + where)
                }
                compare(User.layoutFaults(bar), [], where)
            }

            // Without a width of its own: every tab in sight with the usual room.
            tryVerify(function () { return bar.width > names }, 5000, "the bar takes its tabs' width")
            compare(bar.width, names + bar.count * usual + (bar.count - 1) * bar.spacing)
            verify(!arrow("moreTabsLeft").visible && !arrow("moreTabsRight").visible, "arrows on a bar that fits")
            check("on a bar of its own width")

            if (d.layout)
                host.width = names / 2
            else
                bar.width = names / 2
            tryVerify(function () { return arrow("moreTabsRight").visible && arrow("moreTabsRight").enabled }, 5000,
                      "the bar scrolls")
            // With no tabs before, the left arrow keeps its room faded and does nothing.
            verify(arrow("moreTabsLeft").visible && !arrow("moreTabsLeft").enabled)
            check("at the start")
            var stops = 0
            while (arrow("moreTabsRight").enabled && stops < 10) {
                var before = list.contentX
                User.click(tc, arrow("moreTabsRight"))
                tryVerify(function () { return list.contentX > before }, 5000, "the right arrow slides the bar")
                check("after " + (++stops) + " slides")
            }
            verify(list.atXEnd, "the last tab comes into sight")
            verify(arrow("moreTabsRight").visible, "faded at the end")
            // A click in the room of a tab the edge cuts makes it current, and brings it into sight.
            var view = inBar(list, 0, list.width)
            for (var c = 0; c < bar.count; ++c) {
                var cut = bar.itemAt(c), at = inBar(cut, 0, cut.width)
                if (cut.opacity === 0 && at.right > view.left + 2) {
                    mouseClick(bar, at.right - 2, bar.height / 2)
                    tryVerify(function () { return bar.currentIndex === c && cut.opacity === 1 }, 5000,
                              cut.text + " comes into sight")
                    // Whole, where the bar holds it beside its neighbours' edges.
                    if (cut.width <= list.width - 2 * GuiConfig.style.itemHeight)
                        tryVerify(function () { var r = inBar(cut, 0, cut.width); return r.left >= view.left - 1 && r.right <= view.right + 1 },
                                  5000, cut.text + " whole")
                    check("after a click on " + cut.text)
                    break
                }
            }
            verify(c < bar.count, "a tab cut at the start of a bar slid to its end")
            while (arrow("moreTabsLeft").enabled && stops > -10) {
                var was = list.contentX
                User.click(tc, arrow("moreTabsLeft"))
                tryVerify(function () { return list.contentX < was }, 5000, "the left arrow slides the bar")
                check("after sliding back " + (--stops))
            }
            verify(list.atXBeginning, "the first tab comes back into sight")

            // Slid away and then given room again: the row shows its first tab at the start.
            User.click(tc, arrow("moreTabsRight"))
            tryVerify(function () { return list.contentX > 0 }, 5000)
            if (d.layout)
                host.width = names + bar.count * 3 * GuiConfig.style.itemSpacing
            else
                bar.width = names + bar.count * 3 * GuiConfig.style.itemSpacing
            tryVerify(function () { return !arrow("moreTabsLeft").visible && !arrow("moreTabsRight").visible },
                      5000, "arrows on a bar that fits")
            tryVerify(function () { return Math.abs(bar.itemAt(0).mapToItem(bar, 0, 0).x) < 1 }, 5000,
                      "the first tab at the start")
        }
    }
}
