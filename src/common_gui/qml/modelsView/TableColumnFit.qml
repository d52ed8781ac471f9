import QtQuick 2.15
import QtQuick.Window 2.15
import QtQml 2.15
import customItems 1.0
import "ColumnWidths.js" as Widths
import "TableViewLogic.js" as Logic

// The widths of a table's shown columns, fitted by ColumnWidths.js to what their headers and the
// cells laid out need: when the first rows come, when rows come or go later (an add, a slow first
// read, another page or filter), when a value comes that its column is too narrow for, and when
// the view or its viewport changes width (a narrower window, a vertical scroll bar that comes
// with more rows). Values that change within their room move nothing, and nothing moves while
// the user drags a divider or scrolls: the fit waits until they let go. A column the user sized
// keeps its width; the others share the rest. Where the columns do not fit even with their texts
// cut as far as they read, the table scrolls sideways and its scroll bar stands right under its
// rows.
Item {
    id: fit
    property Item view: null
    visible: false
    // The model columns whose values are paths: their cells keep the file name and cut the start.
    property var pathRoles: []
    // Per model column, the widths of the texts its room is kept beside (TableViewLogic.columnInset):
    // its widest value's, whole and as a moment without its seconds, and its title's with the
    // marks, on one and two lines; and whether its values stand on the right (`right`).
    property var textWidths: ({})
    // Lines of the header row: two once a shown title wraps, so that every header is as high.
    property int headerLines: 1
    property bool sideways: false
    // The model columns whose divider the user dragged: they keep the width the user gave them.
    property var userSized: ({})
    // What the last fit saw: the rows and the query they came from, and each column's widest value.
    property int __fittedRows: -1
    property string __fittedQuery: ""
    property var __fittedValues: ({})
    // A fit that waits for the rows' cells of the next frame, or for the user to let go.
    property bool __afterFrame: false
    property bool __held: false
    property bool __swapped: false
    // A fit asked for whatever the rows (a new width, the first rows, a title's marks).
    property bool __full: false
    property real __fittedWidth: -1
    property int __waits: 0
    // Frames a fit waits for before it runs.
    property int __frames: 0
    // A fit is still to run: what a reader measures now may move.
    readonly property bool pending: timer.running || __frames > 0

    function later() {
        __full = true
        timer.restart()
    }
    // Rows were swapped in or came or went: a fit once their cells are laid out, when the rows
    // are others than the last fit saw or a value needs more room than it had.
    function rowsChanged() {
        __afterFrame = true
        timer.restart()
    }
    // The user dragged the divider of model column `role`.
    function sizedByUser(role) {
        if (userSized[role] === true)
            return
        var map = userSized
        map[role] = true
        userSized = map
    }
    // Whether the user is dragging a divider or scrolling the rows: a fit now would move what
    // they hold.
    function userHolds() {
        var list = view.__listView
        if (list && (list.moving || list.dragging))
            return true
        var bar = view.__horizontalScrollBar
        if (bar && bar.__scroller && bar.__scroller.pressed === true)
            return true
        var header = list && list.headerItem ? list.headerItem.headerRepeater : null
        for (var i = 0; header && i < header.count; ++i) {
            var holder = header.itemAt(i)
            var h = holder && holder.children[0] ? holder.children[0].item : null
            if (h && h.resizeHandle && h.resizeHandle.pressed)
                return true
        }
        return false
    }
    Connections {
        target: fit.view ? fit.view.__listView : null
        function onMovingChanged() { if (fit.__held) fit.later() }
    }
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
        // A hidden table has no rows laid out to fit to; it fits again when it shows its rows.
        if (!view || !view.visible)
            return
        if (userHolds()) {
            __held = true
            return
        }
        __held = false
        var window = fit.Window.window
        if (__afterFrame && window) {
            __afterFrame = false
            __swapped = true
            var next = function () {
                window.afterAnimating.disconnect(next)
                // The table may be gone by the next frame.
                if (!fit)
                    return
                --fit.__frames
                timer.restart()
            }
            ++__frames
            window.afterAnimating.connect(next)
            window.requestUpdate()
            return
        }
        var model = view.model
        // The rows' cells are made when the window lays the rows out; until then there is nothing
        // to fit to, so the fit waits for a later frame (a few at the most).
        var rows = !model ? 0 : model.count !== undefined ? model.count
                 : typeof model.rowCount === "function" ? model.rowCount() : 0
        if (rows > 0 && (view.rowCount === 0 || view.__listView.contentItem.children.length <= 1) && window
                && __waits < 10) {
            ++__waits
            var once = function () {
                window.afterAnimating.disconnect(once)
                // The table may be gone by the next frame.
                if (!fit)
                    return
                --fit.__frames
                timer.restart()
            }
            ++__frames
            window.afterAnimating.connect(once)
            window.requestUpdate()
            return
        }
        __waits = 0
        var query = String(view.oldFullQuery) + "|" + view.pageNum
        var swapped = __swapped && !__full
        __swapped = false
        __full = false
        var shown = [], heads = [], described = [], paths = [], texts = {}, values = {}
        var room = 4 * GuiConfig.style.itemSpacing
        var kept = 0, grown = false
        for (var i = 0; i < view.columnCount; ++i) {
            var column = view.getColumn(i)
            if (!column.visible)
                continue
            var cells = cellsOf(i)
            var header = headerOf(i)
            var role = Number(String(column.role).substring(3))
            values[role] = cells.widest
            // A value wider than any the last fit saw, in a column that does not give it its room.
            grown = grown || (cells.widest > (__fittedValues[role] || 0) && cells.widest > column.width)
            if (userSized[role] === true) {
                kept += column.width
                continue
            }
            shown.push(column)
            heads.push(header)
            described.push({ fixed: cells.fixed, host: cells.hosts, content: cells.widest, least: cells.least, rare: cells.rare,
                             name: cells.name, start: cells.start, padded: cells.keepsRoom,
                             header: header ? header.implicitWidth : column.width,
                             wrapped: header ? header.wrappedWidth : 0,
                             floor: header ? header.floorWidth : 0,
                             readable: header ? header.readableWidth : 0,
                             cut: header ? header.leastCutWidth : 0 })
            if (cells.paths)
                paths.push(role)
            texts[role] = { cells: cells.widest <= 0 ? [] : cells.least < cells.widest ? [cells.widest - room, cells.least - room]
                                                                                     : [cells.widest - room],
                            title: header ? [header.oneLine, header.twoLines].map(function (w) {
                                return w + header.marksRoom }) : [],
                            right: cells.right, pill: cells.keepsRoom }
        }
        // After a swap, the same rows with values that still fit keep their widths.
        var width = view.viewport ? view.viewport.width : view.width
        if (swapped && rows === __fittedRows && query === __fittedQuery && width === __fittedWidth && !grown)
            return
        __fittedRows = rows
        __fittedQuery = query
        __fittedValues = values
        __fittedWidth = width
        pathRoles = paths
        textWidths = texts
        var itemHeight = GuiConfig.style.itemHeight
        // Whole pixels: the scroll bar compares the columns with the view's whole width.
        var available = Math.floor(width) - kept
        var caps = Widths.textCaps(itemHeight, available)
        caps.pad = Logic.spareInset(2 * GuiConfig.style.itemSpacing)
        caps.paddedTitle = Logic.pillPadding(GuiConfig.style.itemSpacing)
        var out = Widths.fit(described, available, caps)
        for (var j = 0; j < shown.length; ++j)
            shown[j].width = out.widths[j]
        sideways = out.sideways
        // A column of pills keeps more room beside its title than its header asked before the
        // fit found the pills: fitted again with the room the title now asks for.
        for (var h = 0; h < heads.length; ++h)
            if (heads[h] && heads[h].implicitWidth !== described[h].header)
                return later()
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
                lines = Math.max(lines, header.needsTwoLines ? 2 : Math.min(header.titleLabel.lineCount, 2))
        }
        headerLines = lines
    }
    // The header delegate of shown column `index`.
    function headerOf(index) {
        var list = view.__listView
        var header = list.headerItem ? list.headerItem.headerRepeater.itemAt(index) : null
        return header && header.children[0] ? header.children[0].item : null
    }
    // What the cells made for shown column `index` (the rows laid out) need: the widest and the
    // least its values read at (moments without their seconds), the widest path's last name as a
    // cut path shows it, the widest of the starts its cut values keep (ColumnWidths.valueStart);
    // whether any cell keeps its room (a pill) and every value stands on the right; whether every
    // value is a figure, a date, an id or a pill (`fixed`), whether every value is a path, whether
    // every value is a domain name (`hosts`) and whether most cells are empty. The rows are read
    // the way the control's own resizeColumnsToContents reads them.
    function cellsOf(index) {
        var out = { fixed: false, widest: 0, least: 0, paths: false, hosts: false, rare: false, name: 0, start: 0, keepsRoom: false,
                    right: false }
        var texts = 0, whole = 0, paths = 0, hosts = 0, empty = 0, right = 0, plain = 0, plainLeast = 0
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
            if (cell.keepsRoom !== true) {
                plain = Math.max(plain, cell.implicitWidth)
                plainLeast = Math.max(plainLeast, cell.leastWidth !== undefined ? cell.leastWidth : cell.implicitWidth)
            }
            if (cell.hostName === true)
                ++hosts
            if (Logic.isPath(cell.convertedText)) {
                ++paths
                out.name = Math.max(out.name, cell.nameWidth + 4 * GuiConfig.style.itemSpacing)
            } else if (typeof cell.measure === "function" && cell.implicitWidth > out.start) {
                var start = Widths.valueStart(cell.convertedText)
                out.start = Math.max(out.start, start === String(cell.convertedText).trim() ? cell.implicitWidth
                                     : Math.min(cell.implicitWidth, Math.ceil(cell.measure(start)) + 4 * GuiConfig.style.itemSpacing))
            }
        }
        // A plain value beside pills starts its text where theirs do ("Not verified" under "Verified"):
        // it needs their room on each side, more than it measured itself.
        if (out.keepsRoom && plain > 0) {
            var more = 2 * (Logic.pillSideRoom(GuiConfig.style.itemSpacing) - 2 * GuiConfig.style.itemSpacing)
            out.widest = Math.max(out.widest, plain + more)
            out.least = Math.max(out.least, plainLeast + more)
        }
        out.fixed = texts > 0 && whole === texts
        out.paths = texts > 0 && paths === texts
        out.hosts = texts > 0 && hosts === texts
        out.right = texts > 0 && right === texts
        // A column most rows leave empty (an address one row of three holds) gives way before
        // the one every row fills.
        out.rare = empty > texts
        return out
    }
}
