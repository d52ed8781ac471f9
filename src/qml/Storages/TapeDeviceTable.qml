import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import modelsView 1.0
import customItems 1.0
import "../CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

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
                item["col" + k] = String(r[i][keys[k]])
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
    // The widths follow the shared tables' rules (ColumnWidths.js).
    function fitColumns() {
        var pad = 4 * GuiConfig.style.itemSpacing
        var advance = measure
        // Whole pixels up, as the shared headers count: a column a fraction narrower than its
        // title cut it.
        var whole = function (textWidth) { return Math.ceil(textWidth) + pad }
        var width = function (text) { return whole(advance(text)) }
        var columns = [], texts = {}
        for (var k = 0; k < columnCount; ++k) {
            var cells = rows.map(function (row) { return shownText(k, String(row[keys[k]])) })
                            .filter(function (c) { return c !== "" })
            var widths = cells.map(width)
            var content = Math.max.apply(null, [0].concat(widths))
            var twoLines = TableViewLogic.wrappedWidth(titles[k], advance)
            var cutWidth = function (text) {
                return ColumnWidths.cutTitleWidth(Math.min(width(titles[k]), whole(twoLines)), width(text), advance("\u2026"))
            }
            var right = cells.length > 0 && cells.every(function (c) { return TableViewLogic.alignsRight(c) })
            columns.push({ fixed: right,
                           content: content, header: width(titles[k]), wrapped: whole(twoLines),
                           name: Math.max.apply(null, [0].concat(cells.filter(TableViewLogic.isPath).map(function (c) {
                               return width(TableViewLogic.pathEnd(c)) }))),
                           start: Math.max.apply(null, [0].concat(cells.filter(function (c) { return !TableViewLogic.isPath(c) })
                                                                       .map(function (c) {
                               return Math.min(width(c), width(ColumnWidths.valueStart(c))) }))),
                           floor: cutWidth(ColumnWidths.distinctStart(titles[k], titles)),
                           readable: cutWidth(ColumnWidths.distinctLetters(titles[k], titles)) })
            texts[k] = { cells: content > 0 ? [content - pad] : [], title: [advance(titles[k]), twoLines], right: right }
        }
        var available = (viewport ? viewport.width : view.width) - 1
        var itemHeight = GuiConfig.style.itemHeight
        var fitted = ColumnWidths.fit(columns, available, { value: 6 * itemHeight,
                                                            short: 4 * itemHeight, squeezed: 2 * itemHeight,
                                                            least: 3 * itemHeight,
                                                            sideways: Math.max(available / 2, 5 * itemHeight),
                                                            pad: TableViewLogic.spareInset(2 * GuiConfig.style.itemSpacing) })
        var lines = 1
        for (var c = 0; c < fitted.widths.length; ++c) {
            getColumn(c).width = fitted.widths[c]
            var room = fitted.widths[c] - 2 * TableViewLogic.columnInset(fitted.widths[c], texts[c], 2 * GuiConfig.style.itemSpacing)
            lines = Math.max(lines, ColumnWidths.titleText(titles[c], room, advance, 1).split("\n").length)
        }
        textWidths = texts
        headerLines = lines
    }
    // What the cells and titles keep room beside (TableViewLogic.columnInset), per column, and the
    // lines of the header row: two once a title wraps.
    property var textWidths: ({})
    property int headerLines: 1
    onWidthChanged: fitColumns()
    ScrollBarUnderRows { table: view }
    RowsUnderHeader { table: view }
    // A vertical scroll bar that comes with more rows narrows the viewport.
    Connections {
        target: view.viewport
        function onWidthChanged() { view.fitColumns() }
    }
    // A text's width as a Text lays the line out: at the advance alone a title was cut by its
    // last letter.
    function measure(text) {
        return TableViewLogic.laidOutWidth(metrics.advanceWidth(text), metrics.boundingRect(text))
    }
    FontMetrics {
        id: metrics
        font.family: TextRoles.family
        font.pixelSize: TextRoles.body
    }
    function selectedRows() {
        var out = []
        selection.forEach(function (row) { out.push(rows[row]) })
        return out
    }

    headerDelegate: Rectangle {
        implicitHeight: view.headerLines > 1 ? Math.ceil(view.headerLines * metrics.lineSpacing + 2 * GuiConfig.style.itemSpacing)
                                             : GuiConfig.style.tableViewRowHeight
        color: GuiConfig.style.backgroundColorOfDefaultItem
        // The column's model index: the user may have moved it.
        readonly property int role: styleData.column >= 0 && styleData.column < view.columnCount
                                    ? Number(String(view.getColumn(styleData.column).role).substring(3)) : -1
        // Where the column's cells start.
        readonly property int inset: columnTexts !== undefined
                                     ? TableViewLogic.columnInset(width, columnTexts, 2 * GuiConfig.style.itemSpacing)
                                     : 2 * GuiConfig.style.itemSpacing
        readonly property var columnTexts: view.textWidths[role]
        readonly property bool standsRight: columnTexts !== undefined && columnTexts.right === true
        readonly property string fullTitle: styleData.value
        readonly property alias titleLabel: title
        // The title whole on one line, with its full room and with the least.
        implicitWidth: Math.ceil(view.measure(fullTitle)) + 4 * GuiConfig.style.itemSpacing
        readonly property int tightWidth: Math.ceil(view.measure(fullTitle)) + 2 * TableViewLogic.leastInset
        ThemedText {
            id: title
            anchors.fill: parent
            anchors.leftMargin: parent.inset
            anchors.rightMargin: parent.inset
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: parent.standsRight ? Text.AlignRight : Text.AlignLeft
            text: ColumnWidths.titleText(styleData.value, width, view.measure, view.headerLines)
            elide: Text.ElideRight
            color: ThemeLogic.textOn(GuiConfig.style, parent.color)
        }
        EdgeLine { lineColor: title.color; visible: parent.role >= 0 }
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
            addColumn(columnComponent.createObject(view, { role: "col" + k, title: titles[k] }))
        fitColumns()
    }
}
