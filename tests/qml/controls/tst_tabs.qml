import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import customItems 1.0
import "../UserActions.js" as User
import "../../../scripts/tour/measures/index.js" as Measures

// Tab bars too narrow for their tabs: the room beside the names, then the "More" list.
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

    // Plain tab rows as the tour's measure sees them: names jammed edge to edge, and a row whose
    // last tabs lie beyond its edge.
    component PlainTab: TabButton {
        horizontalPadding: 0
        width: contentItem.implicitWidth + room
        property real room: 20
        contentItem: Text { text: parent.text; horizontalAlignment: Text.AlignHCenter }
    }
    // A row that scrolls sideways from its first tab, as a plain strip does.
    component PlainBar: TabBar {
        contentItem: ListView {
            model: parent.contentModel
            orientation: ListView.Horizontal
            clip: true
        }
    }
    Component {
        id: jammedRow
        PlainBar {
            width: 400
            PlainTab { text: "Tasks"; room: 4 }
            PlainTab { text: "Rules"; room: 4 }
        }
    }
    Component {
        id: hidingRow
        PlainBar {
            width: 150
            PlainTab { text: "Tasks" }
            PlainTab { text: "Rules" }
            PlainTab { text: "Strategy rules" }
            PlainTab { text: "Recovery plan" }
        }
    }
    Component {
        id: roomyRow
        PlainBar {
            width: 400
            PlainTab { text: "Tasks" }
            PlainTab { text: "Rules" }
        }
    }

    ControlsCase {
        id: tc

        function test_tabMeasure_data() {
            return [{ tag: "jammed", row: jammedRow, found: ["tab \"Tasks\" jammed: 4 px beside its name",
                                                             "tab \"Rules\" jammed: 4 px beside its name"] },
                    { tag: "hidden at the edge", row: hidingRow,
                      found: ["tab \"Strategy rules\" hidden at the edge of its row", "tab \"Recovery plan\" hidden at the edge of its row"] },
                    { tag: "room beside each name", row: roomyRow, found: [] }]
        }
        function test_tabMeasure(d) {
            var row = createTemporaryObject(d.row, page)
            waitForRendering(row)
            compare(Measures.measure(row, { x: 0, y: 0, width: page.width, height: page.height })
                        .filter(function (f) { return f.kind === "tabs" }).map(function (f) { return f.detail }), d.found)
        }

        name: "Tabs"

        function shownTabs(bar) {
            var out = []
            for (var i = 0; i < bar.count; ++i)
                if (bar.itemAt(i).visible)
                    out.push(i)
            return out
        }
        // Every tab shown is whole, with room beside its name, inside the bar and left of its
        // "More" button; the tour's tab measure finds nothing.
        function checkShown(bar, room, where) {
            waitForRendering(bar)
            var more = bar.moreButton
            var end = more.visible ? more.mapToItem(bar, 0, 0).x : bar.width
            var right = -1
            shownTabs(bar).forEach(function (t) {
                var tab = bar.itemAt(t)
                var at = tab.mapToItem(bar, 0, 0).x
                verify(!tab.contentItem.truncated && tab.contentItem.width + 1 >= tab.contentItem.implicitWidth,
                       tab.text + " is cut " + where)
                verify(tab.width - tab.contentItem.implicitWidth >= room - 1, tab.text + " crowded " + where)
                verify(at >= right - 1 && at + tab.width <= end + 1, tab.text + " beyond the bar or under More " + where)
                right = at + tab.width
            })
            compare(Measures.measure(bar, { x: 0, y: 0, width: page.width, height: page.height })
                        .filter(function (f) { return f.kind === "tabs" }).map(function (f) { return f.detail }), [], where)
        }

        // Tabs that do not fit with their usual room beside the names give up some of it, down to
        // three spacings, before the bar keeps the last ones in its list.
        function test_tabsShrinkTheirRoomBeforeOverflowing_data() {
            return [{ tag: "fits with less room", room: 3.5, overflows: false },
                    { tag: "too many for the least room", room: 2, overflows: true }]
        }
        function test_tabsShrinkTheirRoomBeforeOverflowing(d) {
            var names = 0
            for (var i = 0; i < tabs.count; ++i)
                names += Math.ceil(tabs.itemAt(i).nameWidth)
            tabs.width = names + tabs.count * d.room * GuiConfig.style.itemSpacing
            waitForRendering(tabs)
            tryCompare(tabs.moreButton, "visible", d.overflows)
            compare(shownTabs(tabs).length < tabs.count, d.overflows)
            checkShown(tabs, (d.overflows ? 5 : 3) * GuiConfig.style.itemSpacing, d.tag)
            for (var t = 0; t < tabs.count; ++t) {
                var tab = tabs.itemAt(t)
                // With less than the usual room the names are parted by a line, but beside the
                // current tab's fill and after the last.
                var line = User.find(tab, function (o) { return o.objectName === "tabSeparator" })
                compare(line.visible, !d.overflows && t < tabs.count - 1 && t !== tabs.currentIndex && t + 1 !== tabs.currentIndex,
                        tab.text)
            }
        }

        // A bar narrower than its tabs shows those from the first that fit, whole and with the
        // usual room, and a "More" button whose list names the others in order; a tab chosen
        // there becomes current and is shown in place of the last ones. Given room again, the bar
        // shows every tab and no button. A bar without a width of its own takes its tabs' width.
        function test_overflowingTabsOfferTheRestInTheMoreList_data() {
            var english = ["Tasks", "Rules", "Strategy rules", "Repository", "Remote replication", "Recovery plan"]
            var russian = ["Задания", "Правила", "Правила стратегий", "Репозиторий", "Удалённая репликация",
                           "План восстановления"]
            return [{ tag: "English", names: english, layout: false },
                    { tag: "Russian in a layout", names: russian, layout: true }]
        }
        function test_overflowingTabsOfferTheRestInTheMoreList(d) {
            var usual = 5 * GuiConfig.style.itemSpacing
            var tabsText = "CustomTabBar { id: bar; %1 Repeater { model: %2; CustomTabButton { text: modelData } } }"
                    .arg(d.layout ? "Layout.fillWidth: true;" : "").arg(JSON.stringify(d.names))
            var host = createTemporaryQmlObject("import QtQuick 2.15; import QtQuick.Layouts 1.15; import customItems 1.0; "
                                                + (d.layout ? "ColumnLayout { property alias bar: bar; " + tabsText + " }"
                                                            : "Item { property alias bar: bar; " + tabsText + " }"),
                                                page)
            host.y = 560
            host.z = 5
            var bar = host.bar
            var names = 0
            for (var i = 0; i < bar.count; ++i)
                names += Math.ceil(bar.itemAt(i).nameWidth)

            tryVerify(function () { return bar.width > names }, 5000, "the bar takes its tabs' width")
            compare(bar.width, names + bar.count * usual + (bar.count - 1) * bar.spacing)
            verify(!bar.moreButton.visible, "no More on a bar that fits")
            compare(shownTabs(bar).length, bar.count)
            checkShown(bar, usual, "on a bar of its own width")

            if (d.layout)
                host.width = names / 2
            else
                bar.width = names / 2
            tryVerify(function () { return bar.moreButton.visible }, 5000, "the bar offers More")
            var shown = shownTabs(bar)
            verify(shown.length >= 1 && shown.length < bar.count)
            shown.forEach(function (t, k) { compare(t, k, "the first tabs, in order") })
            checkShown(bar, usual, "narrow")
            compare(User.layoutFaults(bar), [])

            // The list names the tabs not shown, in order; the last chosen there becomes current.
            User.click(tc, bar.moreButton)
            tryCompare(bar.moreList, "opened", true)
            var listed = d.names.slice(shown.length)
            compare(bar.moreList.model, listed)
            var last = d.names[d.names.length - 1]
            var entry = null
            tryVerify(function () {
                entry = User.find(bar.moreList.contentItem, function (o) { return o.text === last && o.width > 0 })
                return entry !== null
            }, 5000, "no entry " + last)
            User.click(tc, User.listRowOf(entry))
            tryCompare(bar, "currentIndex", bar.count - 1)
            tryCompare(bar.moreList, "opened", false)
            shown = shownTabs(bar)
            compare(shown[shown.length - 1], bar.count - 1, "the chosen tab is shown, last")
            verify(bar.itemAt(bar.count - 1).checked)
            waitForRendering(bar)
            checkShown(bar, usual, "with the last tab current")
            verify(bar.moreList.model.indexOf(last) < 0, "and no longer listed")

            // Given room again: every tab, no More.
            if (d.layout)
                host.width = names + bar.count * 4 * GuiConfig.style.itemSpacing
            else
                bar.width = names + bar.count * 4 * GuiConfig.style.itemSpacing
            tryVerify(function () { return !bar.moreButton.visible }, 5000, "no More once the tabs fit")
            compare(shownTabs(bar).length, bar.count)
            checkShown(bar, 3 * GuiConfig.style.itemSpacing, "given room again")
        }
    }
}
