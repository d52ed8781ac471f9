import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import modelsView 1.0
import "../CatalogueNames.js" as CatalogueNames

// A table of devices the media server listed: rows are plain objects, columns pick their keys.
C1.TableView {
    id: view
    property string name: ""
    property var keys: []
    property var titles: []
    property var rows: []
    readonly property int selectedCount: selection.count
    frameVisible: false
    backgroundVisible: false
    style: ThemedTableViewStyle {}
    alternatingRowColors: false
    model: ListModel { id: list }

    function setRows(r) {
        selection.clear()
        rows = r
        list.clear()
        for (var i = 0; i < r.length; ++i) {
            var item = {}
            for (var k = 0; k < keys.length; ++k)
                item["k" + k] = String(r[i][keys[k]])
            list.append(item)
        }
        fitColumns()
    }
    // The text a cell shows: the listing's device types ("tape", "mediumx") read as words; the
    // rows keep them.
    function shownText(column, value) {
        return keys[column] === "deviceType" ? CatalogueNames.settingName("device", value) : TableViewLogic.cellText(value)
    }
    // Each column as wide as its title and the texts its cells show, measured rather than read
    // from cells the view has not laid out yet: a column sized before its rows cut every value.
    // Where they do not fit beside each other they give way as the shared table's do: to their
    // typical value, then to their title's and values' first letters; only below that does the
    // table scroll sideways. Room to spare goes to the column with the longest typical value.
    function fitColumns() {
        var pad = 4 * GuiConfig.style.itemSpacing
        var width = function (text) { return Math.ceil(metrics.advanceWidth(text)) + pad }
        var wants = [], typical = [], readable = [], slack = -1, slackValue = 0
        for (var k = 0; k < columnCount; ++k) {
            var cells = rows.map(function (row) { return shownText(k, String(row[keys[k]])) })
            var widths = cells.map(width)
            var want = Math.max.apply(null, [width(titles[k])].concat(widths))
            var start = Math.max.apply(null, [width(TableViewLogic.readableStart(titles[k]))].concat(
                                           cells.map(function (c) { return width(TableViewLogic.readableStart(c)) })))
            var middle = TableViewLogic.median(widths)
            wants.push(want)
            readable.push(Math.min(want, start))
            typical.push(Math.min(want, Math.max(start, middle)))
            if (middle > slackValue) {
                slack = k
                slackValue = middle
            }
        }
        var available = (viewport ? viewport.width : view.width) - 1
        var most = Math.max(available / 3, 2.5 * GuiConfig.style.itemHeight)
        var fitted = TableViewLogic.fittedWidths(wants, available, most, [typical, readable], undefined, slack)
        for (var c = 0; c < fitted.length; ++c)
            getColumn(c).width = fitted[c]
    }
    onWidthChanged: fitColumns()
    // A vertical scroll bar that comes with more rows narrows the viewport.
    Connections {
        target: view.viewport
        function onWidthChanged() { view.fitColumns() }
    }
    FontMetrics {
        id: metrics
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.itemTextSize
    }
    function selectedRows() {
        var out = []
        selection.forEach(function (row) { out.push(rows[row]) })
        return out
    }

    headerDelegate: Rectangle {
        height: GuiConfig.style.tableViewRowHeight
        color: GuiConfig.style.backgroundColorOfDefaultItem
        Text {
            anchors.fill: parent
            // Where a cell's text starts: its badge's margin and padding.
            anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
            verticalAlignment: Text.AlignVCenter
            text: styleData.value
            elide: Text.ElideRight
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem1
        }
    }
    itemDelegate: ModelItemDelegate {
        convertedText: view.shownText(styleData.column, styleData.value)
    }
    rowDelegate: ModelRowDelegate {}

    Component {
        id: columnComponent
        C1.TableViewColumn {}
    }
    Component.onCompleted: {
        for (var k = 0; k < keys.length; ++k)
            addColumn(columnComponent.createObject(view, { role: "k" + k, title: titles[k] }))
        fitColumns()
    }
}
