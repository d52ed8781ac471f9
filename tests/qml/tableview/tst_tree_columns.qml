import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtTest 1.15
import modelsView 1.0

// A tree's columns share its width as a table's do: each takes its widest text, the room left
// goes to them in proportion, and where they do not fit the longest gives way; none runs past
// the tree's edge, which never scrolls sideways. A column the fit leaves a few letters goes, and
// the names that tell the nodes apart are never cut while another column can go.
Item {
    id: page
    width: 1000
    height: 600

    TestCase {
        id: testCase
        name: "TreeColumns"
        when: windowShown

        readonly property var names: ["files-01", "ws-accounting", "File system", "PostgreSQL"]
        readonly property string longText: "Nightly copy of the accounting department's shared folders"

        Component {
            id: treeView
            CustomTreeView {
                id: tree
                // The second row's description.
                property string description: ""
                isAutoUpdateRunning: false
                height: 300
                // A cell's value is a node as the tree facade gives it: its text and more.
                model: ListModel {
                    Component.onCompleted: {
                        append({ col0: { text: "files-01" }, col1: { text: "File system" }, col2: { text: "" } })
                        append({ col0: { text: "ws-accounting" }, col1: { text: "PostgreSQL" },
                                 col2: { text: tree.description } })
                    }
                }
                C1.TableViewColumn { role: "col0"; title: "Object" }
                C1.TableViewColumn { role: "col1"; title: "Type" }
                C1.TableViewColumn { role: "col2"; title: "Description" }
            }
        }

        function widths(v) {
            var out = []
            for (var i = 0; i < v.columnCount; ++i)
                out.push(Math.round(v.getColumn(i).width))
            return out
        }
        // The shown cells of the tree: its delegates with a text.
        function cells(v) {
            var out = []
            var walk = function (o) {
                if (o.parentTree === v && o.text !== undefined && o.text !== "" && o.visible)
                    out.push(o)
                for (var i = 0; i < o.children.length; ++i)
                    walk(o.children[i])
            }
            walk(v)
            return out
        }
        // The cells of `texts` show them whole.
        function whole(v, texts) {
            return cells(v).filter(function (c) { return texts.indexOf(c.text) >= 0 })
                           .every(function (c) { return c.width >= c.implicitWidth })
        }
        function sum(list) {
            return list.reduce(function (a, b) { return a + b }, 0)
        }
        function fitted(v) {
            tryVerify(function () {
                return cells(v).filter(function (c) { return c.text === "ws-accounting" }).length === 1
            }, 3000, "the rows' cells")
            // The fit runs once the rows' cells are in; it runs again for nothing new.
            tryVerify(function () { return Math.abs(sum(widths(v)) - v.viewport.width) <= 1 }, 3000,
                      "columns " + widths(v) + " in a view of " + v.viewport.width)
            v.fitColumns()
            return widths(v)
        }

        function test_columns_fill_the_tree_data() {
            return [
                { tag: "room to spare goes to the texts", width: 600, description: "Archive",
                  whole: names.concat(["Archive"]) },
                { tag: "a long text gives way, the short ones stay whole", width: 400, description: longText, whole: names },
                { tag: "a description left a few letters goes: the names keep the tree", width: 300, least: 150,
                  description: longText, whole: names, gone: [2] },
                { tag: "the names stay whole: the other columns go", width: 170, description: longText,
                  whole: ["files-01", "ws-accounting"], gone: [1, 2] },
            ]
        }
        function test_columns_fill_the_tree(d) {
            var v = createTemporaryObject(treeView, page, { width: d.width, leastColumnWidth: d.least || 0,
                                                            description: d.description })
            var w = fitted(v)
            verify(sum(w) <= v.viewport.width + 1, "no column runs past the edge: " + w)
            verify(whole(v, d.whole), "shown whole: " + d.whole + " in " + w)
            var gone = d.gone || []
            gone.forEach(function (i) { compare(w[i], 0, "column " + i + " goes: " + w) })
            var drawn = cells(v).map(function (c) { return c.text })
            verify(drawn.indexOf(d.description) < 0 || gone.indexOf(2) < 0, "a column that went draws nothing: " + drawn)
            if (gone.length === 0)
                verify(w[2] > 0, "the description shows: " + w)
        }

        // A narrower tree fits its columns again.
        function test_columns_follow_the_width() {
            var v = createTemporaryObject(treeView, page, { width: 600, description: longText })
            fitted(v)
            v.width = 350
            tryVerify(function () { return Math.abs(sum(widths(v)) - v.viewport.width) <= 1 }, 3000,
                      "columns " + widths(v) + " in a view of " + v.viewport.width)
        }
    }
}
