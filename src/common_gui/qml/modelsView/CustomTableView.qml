import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls 2.15 as C2
import customItems 1.0
import dialogs 1.0
import "TableViewLogic.js" as Logic

// The table control of every table page: SQL composition from named filters, paging, server
// and client sort, header filters, periodic refresh and buffer swap, selection, context menu,
// confirmed actions over selected rows, per-user column settings and CSV export.
C1.TableView {
    id: view

    enum Order { Asc = 0, Desc = 1 }

    property var modelApi: null
    property string name: ""
    property var columns: []
    property var removingRestrictedElements: []
    property var contextMenuList: []
    property int statusColumnNumber: 2
    property var statusMap: []
    property bool multiSelectionAllowed: true
    property var fields: []
    property var alwaysLoaded: []
    property var sqlTables: []
    property var whereConditions: []
    property var commonClauses: []
    property string distinctOn: ""
    property string orderBy: ""
    property int order: CustomTableView.Order.Desc
    property int limit: GuiConfig.recordsPerPage()
    property var tableFilterColumns: ({})
    property bool filterPresence: false
    property bool updateTable: true
    property int timerInterval: GuiConfig.updateTablePeriod() * 1000
    property var viewParams: []
    property var columnsPositionsMap: ({})
    // Model columns shown first, in this order, until the user moves columns: the key column of a
    // wide table (a task's status) then stands on screen in a narrow window.
    property var firstColumns: []
    property var appliedFilters: []
    property var appliedReverseFilters: []
    property var headerFilters: []
    property var reverseHeaderFilters: []
    property string simpleFilterString: Logic.simpleFilterString
    property string strictFilterString: Logic.strictFilterString
    property string embeddedFilterString: Logic.embeddedFilterString
    property int pageNum: 0
    property int pageCount: 0
    property string oldFullQuery: ""
    property int selectedRow: -1
    property int shiftSelectedRowStart: -1
    // The model columns whose values tell one row from another. When new rows are swapped in, or
    // the rows are sorted or filtered, the highlight, the current row and the Shift anchor follow
    // the rows the user chose by these values, never by their row numbers. A table whose column 0
    // does not tell its rows apart names the columns that do.
    property var keyColumns: [0]
    readonly property int selectionCount: selection.count
    property bool isSelectedRestrictedElement: false
    property bool modelIsLoaded: false
    property alias customTableDialog: confirmDialog
    readonly property var openSubMenuAction: __openSubMenu
    property alias settingsModel: columnSettings
    property alias exportDialog: exporter
    readonly property alias emptyPicture: emptyPicture
    // The one line a loaded table without rows shows ("No clients yet"); none when empty.
    property string emptyText: ""
    readonly property alias emptyLine: emptyLine
    // Why the catalogue could not give this table its rows (the model's last failed read); the
    // table says so rather than showing an empty grid as if there were nothing.
    readonly property string queryError: modelApi && modelApi.queryError !== undefined ? modelApi.queryError : ""
    readonly property alias queryErrorLine: queryErrorLine
    property alias contextMenu: menu
    property bool __columnsReady: false
    property bool __ctrlWindow: false
    // The mode chosen with Ctrl+M or the settings switch; Ctrl and Shift return to it on release.
    property int __restingMode: C1.SelectionMode.SingleSelection
    // The keys of what the user chose: the highlighted rows, the current row, the row clicked last
    // and the Shift anchor. Taken when the user changes them, kept while rows move under them.
    property var __chosenKeys: []
    property string __currentKey: ""
    property string __clickedKey: ""
    property string __anchorKey: ""
    property bool __following: false
    // Whether the model holds this view's rows: not from its showing until its next swap.
    property bool __ownRows: false

    signal rightClicked(int row)
    signal leftClicked(int row)
    signal deselectionLeftClicked(int row)
    signal allRowsSelected()
    signal doubleSelected(int row)
    signal columnHidden(int column)
    signal exportClicked()
    // The highlighted rows changed, or new rows were swapped in under them. The table view moves
    // its current row before it changes the selection, so pages that keep values of the selected
    // rows read them here, never on a current-row or count change.
    signal highlightedRowsChanged()

    function __openSubMenu() {}

    model: modelApi ? modelApi.getModel() : null
    selectionMode: C1.SelectionMode.SingleSelection
    frameVisible: false
    backgroundVisible: false
    style: ThemedTableViewStyle {}
    alternatingRowColors: false
    focus: true

    headerDelegate: ModelHeaderDelegate {
        api: view.modelApi
        tableView: view
    }
    itemDelegate: ModelItemDelegate {}
    rowDelegate: ModelRowDelegate {
        onRightClicked: view.__rightClick(row)
    }

    // Only over a loaded table without rows: behind rows it would show through them. The line
    // stands below the picture, the two centred together, never one drawn over the other.
    Column {
        anchors.centerIn: parent
        spacing: GuiConfig.style.itemSpacing
        Image {
            id: emptyPicture
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.modelIsLoaded && view.rowCount === 0
            source: GuiConfig.style.pagePlaceholderPath
            opacity: 0.05
        }
        EmptyStateText {
            id: emptyLine
            objectName: "emptyText"
            width: view.width - 2 * GuiConfig.style.itemSpacing
            visible: emptyPicture.visible && text !== "" && view.queryError === ""
            text: view.emptyText
        }
    }
    // Over the rows of an earlier read too, so it stands on a block of its own.
    Rectangle {
        visible: view.queryError !== ""
        anchors.centerIn: parent
        width: Math.min(view.width - 2 * GuiConfig.style.itemSpacing,
                        queryErrorLine.implicitWidth + 2 * GuiConfig.style.itemSpacing)
        height: queryErrorLine.height + 2 * GuiConfig.style.itemSpacing
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.frameColorOfItem
        radius: GuiConfig.style.itemRadius
        z: 1
        EmptyStateText {
            id: queryErrorLine
            objectName: "queryError"
            anchors.centerIn: parent
            width: parent.width - 2 * GuiConfig.style.itemSpacing
            text: qsTr("The table could not be read from the catalogue.") + "\n" + view.queryError.split("\n")[0]
        }
    }
    onQueryErrorChanged: if (queryError !== "") busy.stop()
    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        running: false
    }
    CustomDialog {
        id: confirmDialog
        onActionDone: {
            view.selection.clear()
            if (view.__doneText !== "" && allSucceeded)
                Notifier.showInfo(view.__doneText)
            view.__doneText = ""
        }
    }
    TableSettingsDialog {
        id: settingsDialog
        settingsModel: columnSettings
        tableName: view.name
        multiselectionEnabled: view.multiSelectionAllowed
        multiselectionChecked: view.selectionMode !== C1.SelectionMode.SingleSelection
        onDelegateClicked: view.__setColumnVisible(id, checked)
        onMultiselectionClicked: view.__toggleSelectionMode()
    }
    ListModel { id: columnSettings }
    TableExportDialog {
        id: exporter
        tableView: view
    }
    CustomTableMenu {
        id: menu
        onClicked: view.__menuClicked(externalModelIndex, opensSubmenu, false)
        onHoverAppeared: {
            if (opensSubmenu)
                view.__openSubmenuAt(externalModelIndex, index)
            else
                subMenu.close()
        }
    }
    CustomTableMenu {
        id: subMenu
        property var entries: []
        onClicked: view.__menuClicked(externalModelIndex, false, true)
    }
    Component {
        id: columnComponent
        C1.TableViewColumn { movable: true }
    }
    Timer {
        id: refreshTimer
        interval: view.timerInterval
        running: view.updateTable
        repeat: false
        onTriggered: {
            if (view.visible && view.modelApi)
                view.updateModel()
            if (view.updateTable)
                start()
        }
    }
    // Fits the columns after this turn of the event loop, once the cells of new rows exist. A timer
    // of the view's own, not Qt.callLater: a fit still pending when the view is torn down goes
    // with it.
    function resizeColumnsLater() { columnFit.restart() }
    // A page laid out again (a window made narrower, a page placed in its stack after its rows
    // came) fits its columns to the new width.
    onWidthChanged: if (modelIsLoaded) resizeColumnsLater()
    // So does a vertical scrollbar that comes with more rows: it takes its width from the last
    // column, which would otherwise be cut at the edge with no ellipsis.
    Connections {
        target: view.viewport
        function onWidthChanged() { if (view.modelIsLoaded) view.resizeColumnsLater() }
    }
    property int __fitWaits: 0
    Timer {
        id: columnFit
        interval: 0
        onTriggered: view.fitColumns()
    }
    // The narrowest a text column is made to fit the view: a short word and the ellipsis. A column
    // whose header and cells need less keeps what it needs.
    readonly property int leastColumnWidth: 2.5 * GuiConfig.style.itemHeight
    // The narrowest the columns are made before the table's own many columns force it: the start
    // of a word and the ellipsis, the whole value in a tooltip.
    readonly property int squeezedColumnWidth: 2 * GuiConfig.style.itemHeight
    // Columns as wide as their cells and headers, but none wider than a third of the view; when
    // they do not fit beside each other the widest text columns give way first: at first titles
    // wrap onto two lines with every value whole, then moments give up their seconds (a coarser
    // moment, not a cut one), then values down to the typical one under a whole title, then the
    // values longer than a column's typical one, then a long value gives way to a whole title,
    // then a title to a name's typical value, then the title of a column of Yes/No to its
    // values, then down to `leastColumnWidth`, but never below their title's first
    // words, their typical value, their widest pill or Yes/No, or a figure (number, size, date);
    // then the text columns, and then the others, down to `squeezedColumnWidth`, and last every
    // column down to its readable floor (`__readableFloor`), so that the table fits its view:
    // only a table whose columns' floors are wider than its view scrolls sideways, since a
    // column cut to "…" tells nothing. One long value (a path, a message) must not push the key columns off
    // screen. Cells and headers elide and show the whole text in a tooltip. Room to spare goes to
    // the column that describes each row (the text column with the longest typical value).
    function fitColumns() {
        // The rows' cells are made when the window lays the rows out; until then there is nothing
        // to fit to, so the fit waits for a later frame (a few at the most).
        var rows = !model ? 0 : model.count !== undefined ? model.count
                 : typeof model.rowCount === "function" ? model.rowCount() : 0
        var window = Window.window
        if (rows > 0 && (rowCount === 0 || __listView.contentItem.children.length <= 1) && window
                && __fitWaits < 10) {
            ++__fitWaits
            var once = function () {
                window.afterAnimating.disconnect(once)
                columnFit.restart()
            }
            window.afterAnimating.connect(once)
            window.requestUpdate()
            return
        }
        __fitWaits = 0
        resizeColumnsToContents()
        var available = (viewport ? viewport.width : width) - 1
        var most = Math.max(available / 3, leastColumnWidth)
        var shown = [], wants = [], widest = [], minutes = [], typical = [], read = [], titled = [], valued = [],
            brief = [], least = [], squeezed = [], shortened = [], readable = []
        var slack = -1, slackValue = 0
        for (var i = 0; i < columnCount; ++i) {
            var column = getColumn(i)
            if (!column.visible)
                continue
            var cells = __cellsOf(i)
            var header = __headerOf(i)
            var floors = Logic.columnFloors(column.width, cells.widths, cells.figure, leastColumnWidth,
                                            { title: header ? header.floorWidth : 0, whole: cells.whole,
                                              onlyWhole: cells.onlyWhole, rare: cells.rare,
                                              figureLeast: cells.figure ? cells.shortest : 0,
                                              titleWhole: header ? header.wrappedWidth : 0,
                                              valueCap: 5 * GuiConfig.style.itemHeight, most: most,
                                              narrowest: 2 * GuiConfig.style.itemHeight })
            shown.push(column)
            wants.push(column.width)
            widest.push(Math.max.apply(null, [0].concat(cells.widths)))
            minutes.push(Math.max(Math.min(cells.shortest, most), floors.typical))
            typical.push(floors.typical)
            read.push(floors.read)
            titled.push(floors.titled)
            valued.push(floors.valued)
            brief.push(floors.brief)
            least.push(floors.least)
            var text = cells.widths.length > 0 && !cells.figure && !cells.onlyWhole
            var floor = Math.min(floors.least, __readableFloor(header, cells))
            shortened.push(Math.max(Math.min(floors.least, squeezedColumnWidth), floor))
            squeezed.push(text ? shortened[shortened.length - 1] : Math.max(Math.min(floors.least, floors.brief), floor))
            readable.push(floor)
            var median = Logic.median(cells.widths)
            if (text && median > slackValue) {
                slack = shown.length - 1
                slackValue = median
            }
        }
        // Titles over Yes/No give way only in a table that has such a title to give.
        var sets = [minutes, typical, read, titled, valued]
        if (brief.some(function (w, k) { return w < valued[k] }))
            sets.push(brief)
        var widths = Logic.fittedWidths(wants, available, most, sets.concat([least, squeezed, shortened, readable]), widest, slack)
        for (var j = 0; j < shown.length; ++j)
            shown[j].width = widths[j]
    }
    // Lines of the header row: two once a shown title wraps, so that every header is as high.
    property int headerLines: 1
    function updateHeaderLines() {
        var lines = 1
        for (var i = 0; i < columnCount; ++i) {
            var header = getColumn(i).visible ? __headerOf(i) : null
            if (header)
                lines = Math.max(lines, header.titleLabel.lineCount)
        }
        headerLines = lines
    }
    // The header delegate of shown column `index`.
    function __headerOf(index) {
        var header = __listView.headerItem ? __listView.headerItem.headerRepeater.itemAt(index) : null
        return header && header.children[0] ? header.children[0].item : null
    }
    // The narrowest a column reads at: its title's and its values' first letters and the
    // ellipsis, its figures and pills whole (a cut figure reads as another).
    function __readableFloor(header, cells) {
        return Math.max(header ? header.readableWidth : 0, cells.whole, cells.figure ? cells.shortest : cells.readable)
    }
    FontMetrics { id: cellMetrics }
    // The widths of the cells made for column `index` (the rows laid out), whether they hold
    // figures, the widest pill or Yes/No among them (and whether they are all such), and whether
    // most of them are empty. The rows
    // are read the way the control's own resizeToContents reads them.
    function __cellsOf(index) {
        var out = { widths: [], figure: false, whole: 0, onlyWhole: false, rare: false, shortest: 0, readable: 0 }
        var texts = 0, figures = 0, kept = 0, empty = 0
        var rows = __listView.children[0] ? __listView.children[0].children : []
        for (var r = 0; r < rows.length; ++r) {
            var rowItem = rows[r] ? rows[r].rowItem : undefined
            var cellRow = rowItem ? rowItem.children[1] : undefined
            var loader = cellRow ? cellRow.children[index] : undefined
            var cell = loader ? loader.item : undefined
            if (!cell || cell.implicitWidth === undefined)
                continue
            out.widths.push(cell.implicitWidth)
            out.shortest = Math.max(out.shortest, cell.leastWidth !== undefined ? cell.leastWidth : cell.implicitWidth)
            if (cell.keptWhole === true) {
                out.whole = Math.max(out.whole, cell.implicitWidth)
                ++kept
            }
            if (cell.convertedText === "")
                ++empty
            if (cell.convertedText !== undefined && cell.convertedText !== "") {
                if (cell.textAlias)
                    cellMetrics.font = cell.textAlias.font
                // The room the cell's text leaves beside it, as its whole width measures it.
                var room = cell.textAlias ? cell.implicitWidth - cell.textAlias.implicitWidth : 0
                out.readable = Math.max(out.readable, Math.min(cell.implicitWidth, Math.ceil(
                    cellMetrics.advanceWidth(Logic.readableStart(cell.convertedText)) + room)))
                ++texts
                if (cell.rightAligned === true)
                    ++figures
            }
        }
        out.figure = texts > 0 && figures === texts
        out.onlyWhole = kept > 0 && kept === out.widths.length
        out.rare = empty * 2 > out.widths.length
        return out
    }
    Timer {
        id: ctrlTimer
        interval: 500
        onTriggered: view.__ctrlWindow = false
    }
    C2.Action {
        shortcut: "Ctrl+M"
        enabled: view.visible && view.multiSelectionAllowed
        onTriggered: view.__toggleSelectionMode()
    }
    Connections {
        target: view.modelApi
        ignoreUnknownSignals: true
        function onModelIsLoaded() { view.__swap() }
        function onUnpagedModelSizeChanged() { view.updatePageCount() }
        // A client-side sort or filter moves the rows too; not while the shared model still holds
        // another page's rows, before this view's own come back.
        function onSorted() { if (view.visible && view.__ownRows) view.__followChosenRows() }
        function onFiltered() { if (view.visible && view.__ownRows) view.__followChosenRows() }
    }
    onSelectedRowChanged: if (!__following) __clickedKey = __keyOf(selectedRow)
    onShiftSelectedRowStartChanged: if (!__following) __anchorKey = __keyOf(shiftSelectedRowStart)
    Connections {
        target: view.selection
        function onSelectionChanged() {
            if (!view.__following)
                view.__rememberChosenRows()
            view.isSelectedRestrictedElement = view.containsRestrictedElement(0)
            if (view.selection.count === 0)
                view.selectedRow = -1
            view.highlightedRowsChanged()
        }
    }

    onExportClicked: exporter.open()
    onClicked: {
        if (selection.contains(row)) {
            if (shiftSelectedRowStart >= 0 && selectionMode !== C1.SelectionMode.SingleSelection)
                selection.select(Math.min(shiftSelectedRowStart, row), Math.max(shiftSelectedRowStart, row))
            selectedRow = row
            leftClicked(row)
        } else {
            deselectionLeftClicked(row)
        }
    }
    onDoubleClicked: if (row >= 0) doubleSelected(row)

    Keys.onPressed: {
        if (event.isAutoRepeat || !multiSelectionAllowed)
            return
        if (event.key === Qt.Key_Control) {
            selectionMode = C1.SelectionMode.MultiSelection
        } else if (event.key === Qt.Key_Shift) {
            selectionMode = C1.SelectionMode.MultiSelection
            shiftSelectedRowStart = selectedRow
        }
    }
    Keys.onReleased: {
        if (event.isAutoRepeat || !multiSelectionAllowed)
            return
        if (event.key === Qt.Key_Control) {
            selectionMode = __restingMode
            __ctrlWindow = true
            ctrlTimer.restart()
        } else if (event.key === Qt.Key_Shift) {
            selectionMode = __restingMode
            shiftSelectedRowStart = -1
        } else if (event.key === Qt.Key_A && ((event.modifiers & Qt.ControlModifier) || __ctrlWindow)) {
            // The inner list forwards its keys here and the event also rises to this item:
            // accepted, it is handled once.
            event.accepted = true
            if (rowCount > 0) {
                selection.selectAll()
                allRowsSelected()
            }
        }
    }

    onVisibleChanged: {
        // Also called while a page is torn down, when the view's own names are already gone.
        if (!visible || view === null)
            return
        __ownRows = false
        if (view.query !== undefined)
            setSQLFilter(appliedFilters, appliedReverseFilters)
        initialFiltration()
    }

    Component.onCompleted: {
        QmlAsserts.withInterrupt(orderBy === "" || distinctOn === "" || orderBy === distinctOn,
                                 "Can't combine 'DISTINCT ON' and 'ORDER BY' clauses", new Error().stack)
        if (modelApi)
            modelApi.clear()
        initColumns()
        if (fields.length > 0)
            updateQuery()
        initialFiltration()
        if (modelApi && visible)
            busy.start()
    }

    // ---- columns and their settings

    function initColumns() {
        var stored = GuiConfig.loadColumnsViewParameters(name)
        var defaults = (typeof viewParamsData !== "undefined" && viewParamsData.params) ? viewParamsData.params[name] : undefined
        var params = []
        for (var i = 0; i < columns.length; ++i) {
            var v = stored && stored.length > 0 ? stored[i] : (defaults !== undefined ? defaults[i] : true)
            params.push(v === undefined ? true : !!v)
        }
        viewParams = params
        columnsPositionsMap = Logic.positionsOrDefault(GuiConfig.loadColumnsPositions(name), firstColumns, columns.length)
        __columnsReady = false
        while (columnCount > 0)
            removeColumn(0)
        var placed = []
        for (var pos = 0; pos < columns.length; ++pos) {
            var n = pos
            for (var key in columnsPositionsMap) {
                if (columnsPositionsMap[key] === pos && placed.indexOf(Number(key.substring(3))) === -1) {
                    n = Number(key.substring(3))
                    break
                }
            }
            if (placed.indexOf(n) !== -1 || n >= columns.length) {
                for (n = 0; placed.indexOf(n) !== -1; ++n) {}
            }
            placed.push(n)
            addColumn(columnComponent.createObject(view, {
                role: "col" + n,
                title: columns[n],
                visible: viewParams[n],
                width: String(columns[n]).length * GuiConfig.style.itemTextSize * 0.6 + GuiConfig.style.itemHeight
            }))
        }
        columnSettings.clear()
        for (var c = 0; c < columns.length; ++c)
            columnSettings.append({ label: columns[c], value: viewParams[c] === undefined ? true : viewParams[c], id: c })
        __columnsReady = true
    }

    function __columnOfRole(n) {
        for (var i = 0; i < columnCount; ++i)
            if (getColumn(i).role === "col" + n)
                return getColumn(i)
        return null
    }

    function __setColumnVisible(id, checked) {
        var params = viewParams.slice()
        params[id] = checked
        viewParams = params
        var column = __columnOfRole(id)
        if (column)
            column.visible = checked
        if (fields.length > 0) {
            updateQuery()
            setSQLFilter(appliedFilters, appliedReverseFilters)
            if (!checked)
                columnHidden(id)
        }
    }

    // Called by the headers when a column moved: every changed position is stored at once.
    function recordColumnPositions() {
        if (!__columnsReady)
            return
        var map = columnsPositionsMap
        for (var i = 0; i < columnCount; ++i) {
            var role = getColumn(i).role
            if (map[role] !== i) {
                map[role] = i
                GuiConfig.saveColumnPosition(name, Number(role.substring(3)), i)
            }
        }
        columnsPositionsMap = map
    }

    // The model columns in shown order with their visibility.
    function shownColumns() {
        var out = []
        for (var i = 0; i < columnCount; ++i) {
            var c = getColumn(i)
            out.push({ column: Number(c.role.substring(3)), visible: c.visible })
        }
        return out
    }

    function openColumnsSettingsDialog() { settingsDialog.open() }

    function __toggleSelectionMode() {
        __restingMode = __restingMode === C1.SelectionMode.SingleSelection ? C1.SelectionMode.MultiSelection
                                                                            : C1.SelectionMode.SingleSelection
        selectionMode = __restingMode
        selection.clear()
    }

    // ---- reading rows

    // The current row when it is highlighted, else the first highlighted row: a click that takes
    // a row out of the selection leaves the current row on it. Read from the selection's sorted
    // ranges: its forEach writes to the selection, which a binding that calls this must not do.
    function currentSelectedRow() {
        if (selection.count === 0)
            return -1
        if (currentRow >= 0 && selection.contains(currentRow))
            return currentRow
        return selection.__ranges.length > 0 ? selection.__ranges[0][0] : -1
    }
    function getCurrent(column) {
        var row = currentSelectedRow()
        if (!modelApi || row < 0)
            return ""
        return modelApi.get(row, column)
    }
    function getSelected(column) {
        var out = []
        if (!modelApi || column < 0)
            return out
        __selectedRows().forEach(function (row) { out.push(modelApi.get(row, column)) })
        return out
    }
    function isSelected() { return selection.count > 0 && rowCount > 0 }
    function oneElementSelected() { return selection.count === 1 && rowCount > 0 }
    function containsRestrictedElement(column) {
        if (!modelApi)
            return false
        return __selectedRows().some(function (row) {
            return removingRestrictedElements.indexOf(modelApi.get(row, column)) !== -1
        })
    }
    // The selected rows in order, read from the selection's ranges. The selection's own forEach
    // writes the selection as it walks, which a binding that reads the rows must not do.
    function __selectedRows() {
        var rows = [], ranges = selection.__ranges
        if (selection.count === 0)
            return rows
        for (var i = 0; i < ranges.length; ++i)
            for (var r = ranges[i][0]; r <= ranges[i][1]; ++r)
                rows.push(r)
        return rows
    }
    function inRange(x, min, max) { return Logic.inRange(x, min, max) }

    function multiAction(message, column, act, arg, state, details, context, customParams) {
        __doneText = ""
        var params = column === -1 ? (customParams === undefined ? [] : customParams) : getSelected(column)
        confirmDialog.multi(message, params, act, arg === undefined ? [] : arg, state === undefined ? "Common" : state,
                            details === undefined ? "" : details, context === undefined ? [] : context)
    }
    // As multiAction, for work that shows nowhere on the page (a rule started on the server): once
    // the command ran for every selected row the user is told `doneText`.
    property string __doneText: ""
    function multiActionSaying(doneText, message, column, act, arg) {
        multiAction(message, column, act, arg)
        __doneText = doneText
    }

    // ---- filters and the query

    function __warn(text) { console.warn(text) }

    function buildFilterString(filters, reverseFilters) {
        QmlAsserts.withInterrupt(filters !== undefined && reverseFilters !== undefined
                                 && (filters.length > 0 || reverseFilters.length > 0),
                                 "Can't build filterString out of nothing", new Error().stack)
        return Logic.buildFilterString(filters, reverseFilters, tableFilterColumns,
                                       whereConditions.length > 0 || filterPresence, __warn, Authorizer)
    }

    function setSQLFilter(args, revArgs) {
        if (revArgs === undefined)
            revArgs = []
        if (args === undefined || args === null || revArgs === null) {
            console.warn("Unknown arguments for setSQLFilter function")
            setQuery(Logic.fillQuery(view.query, ""))
            return
        }
        if (args.length === 0 && revArgs.length === 0) {
            setQuery(Logic.fillQuery(view.query, ""))
            return
        }
        var applied = appliedFilters.slice()
        for (var i = 0; i < args.length; ++i)
            Logic.addOrReplace(applied, args[i])
        var reverse = appliedReverseFilters.slice()
        for (var j = 0; j < revArgs.length; ++j)
            Logic.addOrReplace(reverse, revArgs[j])
        appliedFilters = applied
        appliedReverseFilters = reverse
        setQuery(Logic.fillQuery(view.query, buildFilterString(appliedFilters, appliedReverseFilters)))
    }
    function __reload() {
        if (appliedFilters.length === 0 && appliedReverseFilters.length === 0)
            setQuery(Logic.fillQuery(view.query, ""))
        else
            setQuery(Logic.fillQuery(view.query, buildFilterString(appliedFilters, appliedReverseFilters)))
    }
    function rmSQLFilter(filterName) {
        appliedFilters = Logic.removeNames(appliedFilters, [filterName])
        appliedReverseFilters = Logic.removeNames(appliedReverseFilters, [filterName])
        __reload()
    }
    function rmAllSQLFilters() {
        appliedFilters = []
        appliedReverseFilters = []
        headerFilters = []
        reverseHeaderFilters = []
    }
    function addOrReplaceFilter(filter) { appliedFilters = Logic.addOrReplace(appliedFilters.slice(), filter) }
    function addOrReplaceReverseFilter(filter) {
        appliedReverseFilters = Logic.addOrReplace(appliedReverseFilters.slice(), filter)
    }
    function hasAppliedFilter(filterName) { return Logic.indexOfName(appliedFilters, filterName) !== -1 }
    function hasReverseFilter(filterName) { return Logic.indexOfName(appliedReverseFilters, filterName) !== -1 }
    function getAppliedFilter(filterName) {
        var i = Logic.indexOfName(appliedFilters, filterName)
        return { "filter": i === -1 ? undefined : appliedFilters[i], "index": i }
    }
    function getAppliedReverseFilter(filterName) {
        var i = Logic.indexOfName(appliedReverseFilters, filterName)
        return { "filter": i === -1 ? undefined : appliedReverseFilters[i], "index": i }
    }
    function addHeaderFilter(filter) {
        headerFilters = Logic.addOrReplace(headerFilters.slice(), filter)
        setSQLFilter([filter])
    }
    function addReverseHeaderFilter(filter) {
        reverseHeaderFilters = Logic.addOrReplace(reverseHeaderFilters.slice(), filter)
        setSQLFilter([], [filter])
    }
    function rmHeaderFilter(filterName) {
        if (Logic.indexOfName(headerFilters, filterName) === -1
                && Logic.indexOfName(reverseHeaderFilters, filterName) === -1)
            return
        headerFilters = Logic.removeNames(headerFilters, [filterName])
        reverseHeaderFilters = Logic.removeNames(reverseHeaderFilters, [filterName])
        rmSQLFilter(filterName)
    }
    // The header filters go by name, wherever they stand among the applied ones.
    function rmHeaderFilters() {
        var names = headerFilters.concat(reverseHeaderFilters).map(function (f) { return f[0] })
        appliedFilters = Logic.removeNames(appliedFilters, names)
        appliedReverseFilters = Logic.removeNames(appliedReverseFilters, names)
        headerFilters = []
        reverseHeaderFilters = []
        __reload()
    }
    // The SQL pick filters of one status column ("Reset filter" on that column).
    function rmReverseHeaderFiltersOf(fieldName) {
        var names = []
        for (var i = 0; i < reverseHeaderFilters.length; ++i) {
            var n = reverseHeaderFilters[i][0]
            if (n.indexOf("reverse_header_filter_") === 0 && n.endsWith("_" + fieldName))
                names.push(n)
        }
        if (names.length === 0)
            return
        reverseHeaderFilters = Logic.removeNames(reverseHeaderFilters, names)
        appliedReverseFilters = Logic.removeNames(appliedReverseFilters, names)
        __reload()
    }

    function convertSQLTimeField(field) {
        return "to_char(" + field + " AT TIME ZONE " + Logic.quoted(Authorizer, GuiConfig.timeZone())
                + ", 'YYYY.MM.DD HH24:MI:SS')"
    }
    function buildQuery() {
        // The key columns are read even when hidden: the highlight follows the rows by them.
        return Logic.buildQuery({ fields: fields, columns: columns, viewParams: viewParams,
                                  alwaysLoaded: alwaysLoaded.concat(keyColumns),
                                  sqlTables: sqlTables, whereConditions: whereConditions,
                                  commonClauses: commonClauses, distinctOn: distinctOn })
    }
    function updateQuery() { view.query = buildQuery() }

    function setQuery(fullQuery) {
        if (!fullQuery) {
            pageCount = 0
            pageNum = 0
            return
        }
        var text = fullQuery + Logic.orderClause(orderBy, order)
        // A new filter or order starts from the first page.
        if (text !== oldFullQuery) {
            oldFullQuery = text
            pageNum = 0
        }
        if (modelApi)
            modelApi.setQuery(text, Logic.paginationTail(pageNum, limit, fields.length))
    }

    // ---- paging

    function prevPage() {
        if (pageNum <= 0)
            return
        --pageNum
        __reload()
    }
    function nextPage() {
        if (pageNum >= pageCount - 1)
            return
        ++pageNum
        __reload()
    }
    function setPage(page) {
        if (page < 0 || page > pageCount - 1) {
            console.error("You tried to call setPage(", page, "), when pageCount =", pageCount)
            return
        }
        pageNum = page
        __reload()
    }
    function updatePageCount() {
        limit = GuiConfig.recordsPerPage()
        var size = modelApi && typeof modelApi.getUnpagedModelSize === "function" ? modelApi.getUnpagedModelSize() : limit
        var count = Logic.pageCount(size, limit)
        var changed = count !== pageCount
        pageCount = count
        if (changed && pageCount !== 0 && pageNum >= pageCount)
            setPage(0)
    }

    // ---- refresh and swap

    function updateModel() {
        if (!modelApi)
            return
        modelApi.select()
        if (selection.count > 0) {
            var gone = __selectedRows().some(function (row) { return modelApi.get(row, 0) === undefined })
            if (gone)
                selection.clear()
        }
    }
    function initialFiltration() {
        if (!modelApi)
            return
        modelApi.resetSoftFilters()
        modelApi.setSort(0, false)
    }
    function __swap() {
        if (!visible)
            return
        var y = flickableItem ? flickableItem.contentY : 0
        modelApi.swapModel()
        __ownRows = true
        var moved = __followChosenRows()
        if (flickableItem)
            flickableItem.contentY = Math.min(y, Math.max(0, flickableItem.contentHeight - flickableItem.height))
        if (!modelIsLoaded) {
            resizeColumnsLater()
            modelIsLoaded = true
            updatePageCount()
        }
        busy.stop()
        if (!moved && selection.count > 0)
            highlightedRowsChanged()
    }

    // ---- the chosen rows across refreshes

    // The values of the key columns of `row` as one text; "" when the row has no key (no such
    // row, or key cells that are all empty, as a hidden column that is not loaded is).
    function __keyOf(row) {
        if (!modelApi || row < 0)
            return ""
        var values = [], known = false
        for (var i = 0; i < keyColumns.length; ++i) {
            var v = modelApi.get(row, keyColumns[i])
            if (v === undefined)
                v = null
            known = known || (v !== null && v !== "")
            values.push(v)
        }
        return known ? JSON.stringify(values) : ""
    }
    function __rememberChosenRows() {
        __chosenKeys = __selectedRows().map(function (r) { return __keyOf(r) }).filter(function (k) { return k !== "" })
        __currentKey = __keyOf(currentRow)
    }
    // Highlights the rows of the chosen keys wherever they stand now and moves the current row,
    // the row clicked last and the Shift anchor with them. A chosen row that is not shown leaves
    // the highlight, and so does one whose key is on several rows: no row is highlighted that
    // the user did not choose. True when the highlight changed (and was announced).
    function __followChosenRows() {
        if (__chosenKeys.length === 0 && __currentKey === "" && __clickedKey === "" && __anchorKey === "")
            return false
        var at = {}
        for (var r = 0; r < __listView.count; ++r) {
            var k = __keyOf(r)
            if (k !== "")
                at[k] = at.hasOwnProperty(k) ? -1 : r
        }
        var rowOf = function (key) { return key !== "" && at.hasOwnProperty(key) ? at[key] : -1 }
        var rows = __chosenKeys.map(rowOf).filter(function (row) { return row >= 0 })
        rows.sort(function (a, b) { return a - b })
        var ranges = [], count = 0
        for (var i = 0; i < rows.length; ++i) {
            var last = ranges.length > 0 ? ranges[ranges.length - 1] : null
            if (last && rows[i] <= last[1])
                continue
            ++count
            if (last && rows[i] === last[1] + 1)
                last[1] = rows[i]
            else
                ranges.push([rows[i], rows[i]])
        }
        // What is not shown leaves the choice for good: it is not highlighted again when a later
        // refresh brings it back.
        var shownKey = function (key) { return rowOf(key) >= 0 ? key : "" }
        __chosenKeys = __chosenKeys.filter(function (key) { return rowOf(key) >= 0 })
        __currentKey = shownKey(__currentKey)
        __clickedKey = shownKey(__clickedKey)
        __anchorKey = shownKey(__anchorKey)
        __following = true
        // Set even when the number is the same: the list applies its pending row changes first,
        // which may have moved its current row.
        currentRow = rowOf(__currentKey)
        selectedRow = rowOf(__clickedKey)
        shiftSelectedRowStart = rowOf(__anchorKey)
        var changed = JSON.stringify(ranges) !== JSON.stringify(selection.__ranges)
        if (changed) {
            // Set at once, as the table's own keyboard selection does: one announcement of the
            // new highlight rather than one per row.
            selection.__ranges = ranges
            selection.__dirty = true
            selection.count = count
            selection.selectionChanged()
        }
        __following = false
        return changed
    }

    // ---- context menu

    function __rightClick(row) {
        if (typeof Authorizer === "undefined" || !Authorizer.checkUserPermission(0x1e))
            return
        if (!selection.contains(row)) {
            // The current row first, as a click moves it: the selection's change takes its key.
            currentRow = row
            if (selectionMode === C1.SelectionMode.SingleSelection)
                selection.clear()
            selection.select(row, row)
            selectedRow = row
            leftClicked(row)
        }
        rightClicked(row)
        updateContextMenu()
        if (menu.listModel.count === 0)
            return
        menu.openAt(view, __pointer.x, __pointer.y)
    }
    // Cells read the pointer here: this area takes the hover, so they get none of their own. The
    // point follows the entry too, not only later moves: a stale one would show a header's tooltip
    // over the row the pointer entered, and that tooltip would take the click.
    readonly property point __pointer: Qt.point(pointerArea.mouseX, pointerArea.mouseY)
    readonly property bool __pointerInside: pointerArea.containsMouse
    MouseArea {
        id: pointerArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        z: 10
    }

    function __fillMenu(target, entries) {
        target.listModel.clear()
        for (var i = 0; i < entries.length; ++i) {
            var e = entries[i]
            if (e[2])
                target.listModel.append({ text: String(e[0]), externalModelIndex: i,
                                          opensSubmenu: e[1] === openSubMenuAction })
        }
    }
    function updateContextMenuCommon() { __fillMenu(menu, contextMenuList) }
    function updateContextMenu() { updateContextMenuCommon() }

    function __openSubmenuAt(entryIndex, shownIndex) {
        subMenu.entries = contextMenuList[entryIndex][3] || []
        __fillMenu(subMenu, subMenu.entries)
        var right = menu.x + menu.width
        var x = right + subMenu.width <= view.width ? right : menu.x - subMenu.width
        subMenu.openAt(view, x, menu.y + shownIndex * GuiConfig.style.itemHeightWithSpacings, true)
    }
    function __menuClicked(entryIndex, opensSubmenu, fromSubmenu) {
        var list = fromSubmenu ? subMenu.entries : contextMenuList
        var e = list[entryIndex]
        if (!e || opensSubmenu)
            return
        menu.close()
        subMenu.close()
        if (e.length > 3)
            e[1](e[3])
        else
            e[1]()
    }
}
