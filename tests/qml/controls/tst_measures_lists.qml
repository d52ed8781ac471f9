import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 1.4 as C1
import "qrc:/common_gui/qml/modelsView/" as ModelsView
import "../../../scripts/tour/measures/index.js" as Measures

// A table a page fills itself (a media server's device list) in a view taller than its rows and
// narrower than its columns: the tour finds its sideways scroll bar far below the rows, and the
// binding the tables share puts the bar right under them.
Item {
    id: page
    width: 400
    height: 400

    component DeviceList: C1.TableView {
        width: 300
        height: 300
        model: ListModel {
            ListElement { a: "[3:0:0:0]"; b: "Tape drive" }
            ListElement { a: "[3:0:0:2]"; b: "Tape drive" }
        }
        C1.TableViewColumn { role: "a"; title: "SCSI path"; width: 250 }
        C1.TableViewColumn { role: "b"; title: "Device type"; width: 250 }
    }
    Component {
        id: atFoot
        DeviceList {}
    }
    Component {
        id: underRows
        DeviceList {
            id: list
            ModelsView.ScrollBarUnderRows { table: list }
        }
    }
    Component {
        id: underHeader
        DeviceList {
            id: list
            ModelsView.RowsUnderHeader { table: list }
        }
    }

    // Two columns whose cells and titles keep `room` px beside their texts.
    Component {
        id: crowdedList
        C1.TableView {
            id: crowded
            property int room: 6
            width: 300
            height: 120
            model: ListModel {
                ListElement { a: "3"; b: "Datacenter" }
            }
            headerDelegate: Rectangle {
                property alias titleLabel: title
                height: 24
                color: "teal"
                Text { id: title; x: crowded.room; anchors.verticalCenter: parent.verticalCenter; text: styleData.value }
            }
            itemDelegate: Item {
                property alias textAlias: label
                property string convertedText: String(styleData.value)
                Text {
                    id: label
                    x: styleData.column === 0 ? parent.width - crowded.room - width : crowded.room
                    anchors.verticalCenter: parent.verticalCenter
                    text: styleData.value
                }
            }
            C1.TableViewColumn { role: "a"; title: "ID"; width: 40 }
            C1.TableViewColumn { role: "b"; title: "Client group"; width: 150 }
        }
    }
    // Status pills keeping `padding` px between their text and border; titles `lines` lines high.
    Component {
        id: pillList
        C1.TableView {
            id: pills
            property int padding: 5
            property int lines: 1
            width: 300
            height: 120
            model: ListModel {
                ListElement { a: "Running"; b: "Datacenter pool" }
            }
            headerDelegate: Rectangle {
                property alias titleLabel: title
                height: 60
                color: "teal"
                Text {
                    id: title
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: styleData.value + (pills.lines > 1 ? "\nsecond" : "") + (pills.lines > 2 ? "\nthird" : "")
                }
            }
            itemDelegate: Item {
                property alias textAlias: label
                property string convertedText: String(styleData.value)
                property var figureRoles: []
                Rectangle {
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: label.implicitWidth + 2 * pills.padding
                    height: label.implicitHeight + 2 * pills.padding
                    radius: height / 2.5
                    color: styleData.column === 0 ? "#ccf2cc" : "transparent"
                    border.color: "green"
                    Text { id: label; anchors.centerIn: parent; text: styleData.value }
                }
            }
            C1.TableViewColumn { role: "a"; title: "Status"; width: 110 }
            C1.TableViewColumn { role: "b"; title: "Pool name"; width: 150 }
        }
    }

    // A name and a crypto column `nameWidth` and `otherWidth` wide, with the values `name` and
    // `other`: cells and titles keep 6 px beside their texts, a cell elides its value, or keeps
    // it whole where `whole` says so (a figure, a status).
    Component {
        id: roomList
        C1.TableView {
            id: roomTable
            property bool whole: false
            property int nameWidth: 60
            property int otherWidth: 200
            property string name: "Servers weekly"
            property string other: "None"
            width: 300
            height: 120
            model: ListModel { id: rows }
            Component.onCompleted: rows.append({ a: name, b: other })
            headerDelegate: Rectangle {
                property alias titleLabel: title
                implicitWidth: title.implicitWidth + 12
                height: 24
                color: "teal"
                Text { id: title; x: 6; anchors.verticalCenter: parent.verticalCenter; text: styleData.value }
            }
            itemDelegate: Item {
                property alias textAlias: label
                property string convertedText: String(styleData.value)
                readonly property bool keptWhole: roomTable.whole
                implicitWidth: label.implicitWidth + 12
                Text {
                    id: label
                    x: 6
                    width: parent.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: styleData.value
                }
            }
            C1.TableViewColumn { role: "a"; title: "Name"; width: nameWidth }
            C1.TableViewColumn { role: "b"; title: "Crypto"; width: otherWidth }
        }
    }

    TestCase {
        name: "MeasuresLists"
        when: windowShown

        function barFindings(item) {
            return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height })
                    .filter(function (f) { return f.detail.indexOf("sideways scroll bar") === 0 })
        }

        function test_scroll_bar_stands_under_the_rows_data() {
            return [{ tag: "at the foot of the view", list: atFoot, found: 1 },
                    { tag: "under the rows", list: underRows, found: 0 }]
        }
        function test_scroll_bar_stands_under_the_rows(d) {
            var list = createTemporaryObject(d.list, page)
            // Shown and laid out: both rows drawn and the scroll bar placed.
            tryVerify(function () {
                return list.__horizontalScrollBar.visible && list.__listView.count === 2
                        && list.__listView.itemAtIndex(1) !== null && list.__horizontalScrollBar.height > 0
            })
            compare(barFindings(list).length, d.found)
        }

        // An id beside the next value reads as part of it ("3 Datacenter") unless their texts
        // stand 12 px apart; a title needs half that from its column's dividers.
        function test_cells_apart_and_titles_padded_data() {
            return [{ tag: "crowded", room: 2, found: ["cells of \"ID\" and \"Client group\" 4 px apart",
                                                       "title \"ID\" 2 px from its column's divider",
                                                       "title \"Client group\" 2 px from its column's divider"] },
                    { tag: "apart", room: 6, found: [] }]
        }
        function test_cells_apart_and_titles_padded(d) {
            var list = createTemporaryObject(crowdedList, page, { room: d.room })
            tryVerify(function () { return list.__listView.count === 1 && list.__listView.itemAtIndex(0) !== null })
            waitForRendering(list)
            var found = Measures.measure(list, { x: 0, y: 0, width: page.width, height: page.height })
                    .filter(function (f) { return f.kind === "gaps" }).map(function (f) { return f.detail })
            compare(found, d.found)
        }

        // At the window's default size a table shows its columns without scrolling sideways; at
        // any size a title takes two lines at the most.
        function test_tables_fit_at_the_default_size_data() {
            return [{ tag: "wider at the default size", list: atFoot, atDefaultSize: true,
                      found: ["columns 500 px wide in a view of 298 at the default size"] },
                    { tag: "wider in a smaller window", list: atFoot, atDefaultSize: false, found: [] },
                    { tag: "titles on two lines", list: pillList, lines: 2, atDefaultSize: true, found: [] },
                    { tag: "titles on three lines", list: pillList, lines: 3, atDefaultSize: false,
                      found: ["title \"Status\" on 3 lines", "title \"Pool name\" on 3 lines"] }]
        }
        function test_tables_fit_at_the_default_size(d) {
            var list = createTemporaryObject(d.list, page, d.lines ? { lines: d.lines } : {})
            tryVerify(function () { return list.__listView.count > 0 && list.__listView.itemAtIndex(0) !== null })
            waitForRendering(list)
            var found = Measures.measure(list, { x: 0, y: 0, width: page.width, height: page.height },
                                         { atDefaultSize: d.atDefaultSize })
                    .filter(function (f) { return f.kind === "columns" }).map(function (f) { return f.detail })
            compare(found, d.found)
        }

        // A status pill's text touching its border reads as cut; the theme's spacing around it
        // does not. A text without a fill of its own is no pill.
        function test_pill_text_keeps_room_from_its_border_data() {
            return [{ tag: "touching", padding: 1, found: 1 },
                    { tag: "padded", padding: 5, found: 0 }]
        }
        function test_pill_text_keeps_room_from_its_border(d) {
            var list = createTemporaryObject(pillList, page, { padding: d.padding })
            tryVerify(function () { return list.__listView.count === 1 && list.__listView.itemAtIndex(0) !== null })
            waitForRendering(list)
            var found = Measures.measure(list, { x: 0, y: 0, width: page.width, height: page.height })
                    .filter(function (f) { return f.kind === "pill" })
            compare(found.length, d.found, JSON.stringify(found))
            if (d.found > 0)
                verify(found[0].path.indexOf("\"Running\"") > 0, found[0].path)
        }

        // A list whose header grew after its rows were placed (a plain table does as its font is
        // laid out) shows its first row partly under the header: found. One that keeps its rows
        // under the header shows them whole, until it is moved by part of a row.
        function test_first_row_under_the_header_data() {
            return [{ tag: "plain table", list: atFoot, by: 0, found: 1 },
                    { tag: "rows kept under the header", list: underHeader, by: 0, found: 0 },
                    { tag: "moved by half a row", list: underHeader, by: 0.5, found: 1 }]
        }
        function test_first_row_under_the_header(d) {
            // Lower than its header and rows, so that it can be moved.
            var list = createTemporaryObject(d.list, page, { height: 60 })
            tryVerify(function () { return list.__listView.count === 2 && list.__listView.itemAtIndex(0) !== null })
            var view = list.__listView
            waitForRendering(list)
            if (d.by > 0)
                view.contentY += d.by * view.itemAtIndex(0).height
            waitForRendering(list)
            var found = Measures.measure(list, { x: 0, y: 0, width: page.width, height: page.height })
                    .filter(function (f) { return f.detail.indexOf("under the header") >= 0 })
            compare(found.length, d.found, JSON.stringify(found))
        }

        // A value cut while another column has room past its value and title, or while another
        // cut text has room past its least that would show it whole: the room should have gone
        // to the cut value. Room within the margin, or a value too long for any room
        // the table has, is no fault; a table that scrolls sideways while its columns need less
        // than its view is one, and so is one whose long texts, cut to their start, would fit it:
        // only values that are never cut (figures, statuses) may make a table scroll, and such a
        // table's scrolling is named with what its columns need, for the tour's exceptions to show.
        function test_value_cut_beside_room_data() {
            var fewer = "2 columns cut (\"Name\", \"Crypto\") where 1 (\"Crypto\") would show the others whole: they need N px in a view of N px"
            return [{ tag: "cut beside room", props: {},
                      found: ["\"Name\" value \"Servers weekly\" cut while \"Crypto\" has N px past its values and title"] },
                    { tag: "cut beside a snug column", props: {}, snug: true, found: [] },
                    { tag: "whole", props: { nameWidth: 200, otherWidth: 90 }, found: [] },
                    { tag: "scrolls while the columns fit", props: { nameWidth: 200, otherWidth: 200, name: "1" },
                      found: ["scrolls sideways while its columns need N px of the N in view"] },
                    { tag: "cut a little beside a cut text with room past its least", shortBy: 6,
                      props: { name: "Supervisors group", other: "Backups of every office file server, kept for a month",
                               otherWidth: 120 },
                      found: ["\"Name\" value \"Supervisors group\" cut by N px while \"Crypto\", cut too, keeps N px past its least",
                              fewer] },
                    // The room the view has past the columns would show the name whole.
                    { tag: "cut a little beside a cut text at its least", shortBy: 6, found: [fewer],
                      props: { name: "Supervisors group", other: "Backups of every office file server, kept for a month",
                               otherWidth: 75 } },
                    { tag: "scrolls with long texts that fit cut to their start",
                      found: ["scrolls sideways while its columns fit at their least: N px of the N in view"],
                      props: { nameWidth: 200, otherWidth: 200, name: "Servers weekly, all the file servers of every office",
                               other: "GOST R 34.12-2015 Kuznyechik, 256-bit key" } },
                    { tag: "scrolls with values that are never cut", found: [],
                      sideways: ["its columns need N px with their values whole, N at their least, in a view of N"],
                      props: { nameWidth: 200, otherWidth: 200, whole: true,
                               name: "Servers weekly, all the file servers of every office",
                               other: "GOST R 34.12-2015 Kuznyechik, 256-bit key" } }]
        }
        function test_value_cut_beside_room(d) {
            var list = createTemporaryObject(roomList, page, d.props)
            tryVerify(function () { return list.__listView.count === 1 && list.__listView.itemAtIndex(0) !== null })
            if (d.snug) {
                var cell = findCell(list, "None")
                list.getColumn(1).width = Math.max(cell.implicitWidth, 50) + 10
            }
            if (d.shortBy)
                list.getColumn(0).width = findCell(list, d.props.name).implicitWidth - d.shortBy
            waitForRendering(list)
            var all = Measures.measure(list, { x: 0, y: 0, width: page.width, height: page.height })
            var found = all.filter(function (f) { return f.kind === "room" })
                    .map(function (f) { return f.detail.replace(/[0-9]+ px/g, "N px").replace(/[0-9]+ in view/, "N in view") })
            compare(found, d.found)
            var named = all.filter(function (f) { return f.kind === "sideways" && f.detail.indexOf("its columns need") === 0 })
            compare(named.map(function (f) { return f.detail.replace(/[0-9]+/g, "N") }), d.sideways || [])
            named.forEach(function (f) { verify(/\/ListView$/.test(f.path), f.path) })
        }
        function findCell(item, text) {
            if (item.textAlias !== undefined && item.textAlias.text === text)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var c = findCell(item.children[i], text)
                if (c)
                    return c
            }
            return null
        }
    }
}
