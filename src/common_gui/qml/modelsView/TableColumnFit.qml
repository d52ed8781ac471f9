import QtQuick 2.15
import QtQuick.Window 2.15
import QtQml 2.15
import customItems 1.0
import "ColumnWidths.js" as Widths
import "TableViewLogic.js" as Logic

// The widths of a table's shown columns, fitted by ColumnWidths.js to what their headers and the
// cells laid out need: when rows come, and when the view or its viewport changes width (a
// narrower window, a vertical scroll bar that comes with more rows). Where the columns do not fit
// even with their texts cut as far as they read, the table scrolls sideways and its scroll bar
// stands right under its rows.
Item {
    id: fit
    property Item view: null
    visible: false
    // The model columns whose values are paths: their cells keep the file name and cut the start.
    property var pathRoles: []
    // Per model column, the widths of the texts its room is kept beside (TableViewLogic.columnInset):
    // its widest value's, whole and as a moment without its seconds, and its title's with the
    // marks, on one, two and three lines; and whether its values stand on the right (`right`).
    property var textWidths: ({})
    // Lines of the header row: two or three once a shown title wraps, so that every header is as high.
    property int headerLines: 1
    property bool sideways: false
    property int __waits: 0

    function later() { timer.restart() }
    Timer {
        id: timer
        interval: 0
        onTriggered: fit.run()
    }
    Connections {
        target: fit.view
        function onWidthChanged() { if (fit.view.modelIsLoaded) fit.later() }
    }
    Connections {
        target: fit.view ? fit.view.viewport : null
        function onWidthChanged() { if (fit.view.modelIsLoaded) fit.later() }
    }
    ScrollBarUnderRows { table: fit.view }
    RowsUnderHeader { table: fit.view }

    function run() {
        if (!view)
            return
        var model = view.model
        // The rows' cells are made when the window lays the rows out; until then there is nothing
        // to fit to, so the fit waits for a later frame (a few at the most).
        var rows = !model ? 0 : model.count !== undefined ? model.count
                 : typeof model.rowCount === "function" ? model.rowCount() : 0
        var window = fit.Window.window
        if (rows > 0 && (view.rowCount === 0 || view.__listView.contentItem.children.length <= 1) && window
                && __waits < 10) {
            ++__waits
            var once = function () {
                window.afterAnimating.disconnect(once)
                timer.restart()
            }
            window.afterAnimating.connect(once)
            window.requestUpdate()
            return
        }
        __waits = 0
        var shown = [], described = [], paths = [], texts = {}
        var room = 4 * GuiConfig.style.itemSpacing
        for (var i = 0; i < view.columnCount; ++i) {
            var column = view.getColumn(i)
            if (!column.visible)
                continue
            var cells = cellsOf(i)
            var header = headerOf(i)
            shown.push(column)
            described.push({ fixed: cells.fixed, content: cells.widest, least: cells.least, rare: cells.rare,
                             name: cells.name, padded: cells.keepsRoom,
                             header: header ? header.implicitWidth : column.width,
                             wrapped: header ? header.wrappedWidth : 0, tall: header ? header.tallWidth : 0,
                             floor: header ? header.floorWidth : 0,
                             readable: header ? header.readableWidth : 0 })
            var role = Number(String(column.role).substring(3))
            if (cells.paths)
                paths.push(role)
            texts[role] = { cells: cells.widest <= 0 ? [] : cells.least < cells.widest ? [cells.widest - room, cells.least - room]
                                                                                     : [cells.widest - room],
                            title: header ? [header.oneLine, header.twoLines, header.threeLines].map(function (w) {
                                return w + header.marksRoom }) : [],
                            right: cells.right }
        }
        pathRoles = paths
        textWidths = texts
        var itemHeight = GuiConfig.style.itemHeight
        var available = (view.viewport ? view.viewport.width : view.width) - 1
        var out = Widths.fit(described, available, { value: 6 * itemHeight,
                                                      short: 4 * itemHeight, squeezed: 2 * itemHeight,
                                                      sideways: Math.max(available / 2, 5 * itemHeight),
                                                      pad: Logic.spareInset(2 * GuiConfig.style.itemSpacing) })
        for (var j = 0; j < shown.length; ++j)
            shown[j].width = out.widths[j]
        sideways = out.sideways
    }

    // Later, not inside the title's change: a title cut in a row two lines high takes both.
    function updateHeaderLines() { linesTimer.restart() }
    Timer {
        id: linesTimer
        interval: 0
        onTriggered: fit.countHeaderLines()
    }
    function countHeaderLines() {
        var lines = 1
        for (var i = 0; i < view.columnCount; ++i) {
            var header = view.getColumn(i).visible ? headerOf(i) : null
            if (header)
                lines = Math.max(lines, header.titleLabel.lineCount)
        }
        headerLines = lines
    }
    // The header delegate of shown column `index`.
    function headerOf(index) {
        var list = view.__listView
        var header = list.headerItem ? list.headerItem.headerRepeater.itemAt(index) : null
        return header && header.children[0] ? header.children[0].item : null
    }
    FontMetrics { id: metrics }
    // What the cells made for shown column `index` (the rows laid out) need: the widest and the
    // least its values read at (moments without their seconds), the widest path's last name as a
    // cut path shows it; whether any cell keeps its room (a pill) and every value stands on the
    // right; whether every value is a figure, a date, an id or a pill (`fixed`), whether every
    // value is a path and whether most cells are empty. The rows are read the way the control's
    // own resizeColumnsToContents reads them.
    function cellsOf(index) {
        var out = { fixed: false, widest: 0, least: 0, paths: false, rare: false, name: 0, keepsRoom: false, right: false }
        var texts = 0, whole = 0, paths = 0, empty = 0, right = 0
        var rows = view.__listView.children[0] ? view.__listView.children[0].children : []
        for (var r = 0; r < rows.length; ++r) {
            var rowItem = rows[r] ? rows[r].rowItem : undefined
            var cellRow = rowItem ? rowItem.children[1] : undefined
            var loader = cellRow ? cellRow.children[index] : undefined
            var cell = loader ? loader.item : undefined
            if (!cell || cell.implicitWidth === undefined || cell.convertedText === undefined)
                continue
            if (cell.convertedText === "") {
                ++empty
                continue
            }
            out.widest = Math.max(out.widest, cell.implicitWidth)
            out.least = Math.max(out.least, cell.leastWidth !== undefined ? cell.leastWidth : cell.implicitWidth)
            ++texts
            if (cell.rightAligned === true || cell.keptWhole === true)
                ++whole
            if (cell.rightAligned === true)
                ++right
            out.keepsRoom = out.keepsRoom || cell.keepsRoom === true
            if (Logic.isPath(cell.convertedText)) {
                ++paths
                out.name = Math.max(out.name, cell.nameWidth + 4 * GuiConfig.style.itemSpacing)
            }
        }
        out.fixed = texts > 0 && whole === texts
        out.paths = texts > 0 && paths === texts
        out.right = texts > 0 && right === texts
        // A column most rows leave empty (an address one row of three holds) gives way before
        // the one every row fills.
        out.rare = empty > texts
        return out
    }
}
