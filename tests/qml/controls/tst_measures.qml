import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 1.4 as C1
import "../UserActions.js" as User

// The layout measures the page tour runs on every shot and page tests run on their items: one
// item of each fault, and the look-alikes that are none.
Item {
    id: page
    width: 600
    height: 400

    Component {
        id: faults
        Item {
            anchors.fill: parent
            Text { x: 10; y: 10; width: 50; text: "Runs past its box" }
            Item {
                x: 10; y: 40; width: 60; height: 20
                clip: true
                Text { text: "Cut at the edge" }
            }
            Text { x: 10; y: 70; width: 60; height: 20; wrapMode: Text.WordWrap; maximumLineCount: 1; text: "Two lines" }
            Text { x: 560; y: 100; text: "Past the window" }
            Text { x: 300; y: 10; text: "Under" }
            Text { x: 310; y: 12; text: "Over" }
            Text { x: 300; y: 60; text: "2048 Gb" }
            Text { x: 300; y: 90; text: "Total, GB" }
            Text { x: 300; y: 120; text: "Block size, bytes" }
            Flickable {
                x: 300; y: 150; width: 100; height: 40
                contentWidth: 300
                clip: true
                Text { text: "Wide content" }
            }
            // A column squeezed until its cells and its title say nothing.
            Text { x: 10; y: 130; width: 16; elide: Text.ElideRight; text: "Elided to a letter" }
            Text { x: 10; y: 160; text: "\u2026" }
            // A tab row whose edge arrow lies over its first name.
            Item {
                x: 10; y: 250; width: 200; height: 30
                ListView {
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    clip: true
                    model: ["Tasks", "Rules"]
                    delegate: Text { width: 80; height: 30; text: modelData }
                }
                Rectangle { width: 20; height: 30; color: "grey" }
            }
        }
    }
    Component {
        id: fine
        Item {
            anchors.fill: parent
            Text { x: 10; y: 10; width: 50; elide: Text.ElideRight; text: "Elides at its end" }
            Text { x: 10; y: 40; width: 60; wrapMode: Text.Wrap; text: "Wraps onto lines" }
            // A closed part shows nothing of what it holds.
            Item {
                x: 10; y: 100; width: 100; height: 0
                clip: true
                Text { text: "Folded" }
                Text { y: 2; text: "Away" }
            }
            Text { x: 300; y: 10; text: "1.50 KiB" }
            // A list scrolled down: the rows above and below its view are cut by it, as they are
            // in any list.
            ListView {
                x: 300; y: 100; width: 200; height: 45
                clip: true
                contentY: 10
                model: 5
                delegate: Text { height: 20; text: "Row " + index }
            }
            // A tab row beside its edge arrow, and one whose arrow draws nothing.
            Item {
                x: 10; y: 250; width: 200; height: 30
                ListView {
                    x: 20; width: 180; height: 30
                    orientation: ListView.Horizontal
                    clip: true
                    model: ["Tasks", "Rules"]
                    delegate: Text { width: 80; height: 30; text: modelData }
                }
                Rectangle { width: 20; height: 30; color: "grey" }
            }
            Item {
                x: 10; y: 300; width: 200; height: 30
                ListView {
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    clip: true
                    model: ["Tasks", "Rules"]
                    delegate: Text { width: 80; height: 30; text: modelData }
                }
                Rectangle { width: 20; height: 30; color: "transparent" }
            }
        }
    }

    // A view that shows no sideways scroll bar: its content may be wider than it, and only what
    // that hides counts.
    Component {
        id: noSidewaysBar
        C1.ScrollView {
            property string name: ""
            x: 10; y: 200; width: 120; height: 40
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
            Item {
                width: 400; height: 20
                Text { text: name }
            }
        }
    }

    TestCase {
        name: "Measures"
        when: windowShown

        function test_each_fault_is_found() {
            var item = createTemporaryObject(faults, page)
            waitForRendering(item)
            compare(User.layoutFaults(item), [
                "clipped: Text \"Runs past its box\": runs past its box (" + Math.round(item.children[0].contentWidth)
                        + " px in 50)",
                "clipped: Text \"Cut at the edge\": cut sideways at the edge of Item",
                "clipped: Text \"Two lines\": lines dropped without an ellipsis",
                "clipped: Text \"Past the window\": cut sideways at the window's edge",
                "clipped: Text \"Elided to a letter\": cut to \"" + elided(item.children[10]) + "\"",
                "clipped: Text \"\u2026\": cut to \"\u2026\"",
                "sideways: Flickable: content 300 px wide in a viewport of 100",
                "overlap: Text \"Under\": drawn over Text \"Over\" at 310,12 " + overlapSize(item.children[4], item.children[5]),
                "overlap: Text \"Tasks\": drawn under Rectangle at 10,250 20x" + Math.round(tabName(item.children[12]).contentHeight),
                "raw: Text \"2048 Gb\": a size in raw units",
                "raw: Text \"Total, GB\": a size in raw units",
                "raw: Text \"Block size, bytes\": a size in raw units",
            ])
        }
        TextMetrics { id: metrics; elide: Text.ElideRight }
        function elided(text) {
            metrics.font = text.font
            metrics.elideWidth = text.width
            metrics.text = text.text
            return metrics.elidedText
        }
        function tabName(row) {
            return row.children[0].itemAtIndex(0)
        }
        function overlapSize(a, b) {
            return Math.round(a.x + a.contentWidth - b.x) + "x" + Math.round(a.y + a.contentHeight - b.y)
        }
        function test_a_view_without_a_sideways_bar_counts_what_it_cuts_data() {
            return [{ tag: "short name", name: "Short", cut: false },
                    { tag: "long name", name: "A name much longer than its view", cut: true }]
        }
        function test_a_view_without_a_sideways_bar_counts_what_it_cuts(d) {
            var view = createTemporaryObject(noSidewaysBar, page, { name: d.name })
            waitForRendering(view)
            var found = User.layoutFaults(view)
            compare(found.filter(function (f) { return f.indexOf("sideways:") === 0 }), [])
            compare(found.filter(function (f) { return f.indexOf("clipped:") === 0 && f.indexOf(d.name) > 0 }).length,
                    d.cut ? 1 : 0, JSON.stringify(found))
        }
        function test_look_alikes_are_none() {
            var item = createTemporaryObject(fine, page)
            waitForRendering(item)
            compare(User.layoutFaults(item), [])
        }
    }
}
