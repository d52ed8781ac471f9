import QtQuick 2.15
import QtTest 1.15
import "qrc:/common_gui/qml/modelsView/ColumnWidths.js" as ColumnWidths

// How an empty table shares the room its titles leave: among its titles in proportion, but for
// the short ones (an id's), which keep their sort mark beside them.
TestCase {
    name: "EmptyTableColumns"

    function title(width) { return { fixed: false, content: 0, header: width } }

    function test_room_goes_to_the_longer_titles_data() {
        return [
            { tag: "an id beside a name", available: 700, titles: [45, 120], out: [45, 655] },
            { tag: "equal titles share alike", available: 400, titles: [100, 100], out: [200, 200] },
            { tag: "two long titles share by their widths", available: 640,
              titles: [40, 200, 200], out: [40, 300, 300] },
            { tag: "a shorter title beside a long one takes its share", available: 900,
              titles: [100, 200], out: [300, 600] },
        ]
    }
    function test_room_goes_to_the_longer_titles(d) {
        var out = ColumnWidths.fit(d.titles.map(title), d.available, { value: 150, squeezed: 60, sideways: 200 })
        compare(out.widths, d.out)
        compare(out.sideways, false)
    }
}
