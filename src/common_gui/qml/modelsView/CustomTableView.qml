import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls 2.15 as C2
import customItems 1.0
import "TableViewLogic.js" as Logic

// The table control of every table page: SQL composition from named filters, paging, server
// and client sort, header filters, periodic refresh and buffer swap, selection, context menu,
// confirmed actions over selected rows, per-user column settings and CSV export. The view holds
// the state and the calls pages make; its parts do the work: TableColumnFit (layout and widths),
// TableColumnSettings (shown columns and their order), TableQuery (filters, query and paging),
// TableChosenRows (the chosen rows), TableContextMenu, TableEmptyState (what stands in for rows)
// and TableDialogs.
C1.TableView {
    id: view

    enum Order { Asc = 0, Desc = 1 }

    // The catalogue model (or a client-side one) whose rows the table shows.
    property var modelApi: null
    // The name the user's column settings are saved under.
    property string name: ""
    // The column titles, one per model column.
    property var columns: []
    // Values of the first column whose rows may not be removed (isSelectedRestrictedElement).
    property var removingRestrictedElements: []
    // The row menu's entries: [text, action or openSubMenuAction, shown, submenu entries or argument].
    property var contextMenuList: []
    // The model column of the rows' status, kept for the page.
    property int statusColumnNumber: 2
    // Per model column, the statuses its header filters by picking.
    property var statusMap: []
    // The user may switch to selecting several rows (Ctrl+M).
    property bool multiSelectionAllowed: true
    // The database fields of the columns; a table with fields loads its rows by query.
    property var fields: []
    // Model columns loaded even while hidden.
    property var alwaysLoaded: []
    // The FROM tables of the query.
    property var sqlTables: []
    // Conditions the query always has, joined with AND.
    property var whereConditions: []
    // Clauses after the WHERE (GROUP BY and the like).
    property var commonClauses: []
    // The field of DISTINCT ON; none when empty.
    property string distinctOn: ""
    // The field the server sorts by, and the direction.
    property string orderBy: ""
    property int order: CustomTableView.Order.Desc
    // Rows per page.
    property int limit: GuiConfig.recordsPerPage()
    // Named filters' definitions: name to [type, parameters], as the query builds them.
    property var tableFilterColumns: ({})
    // The page's query has a WHERE of its own: filters join it with AND.
    property bool filterPresence: false
    // Refreshes the rows every timerInterval milliseconds.
    property bool updateTable: true
    property int timerInterval: GuiConfig.updateTablePeriod() * 1000
    // Whether each model column is shown.
    property var viewParams: []
    // Where the user moved each column ("col<n>" to its place).
    property var columnsPositionsMap: ({})
    // Model columns shown first, in this order, until the user moves columns: the key column of a
    // wide table (a task's status) then stands on screen in a narrow window.
    property var firstColumns: []
    // The named filters in force ([name, value]), and the pick (NOT) filters.
    property var appliedFilters: []
    property var appliedReverseFilters: []
    // The filters set from the column headers, a part of the applied ones.
    property var headerFilters: []
    property var reverseHeaderFilters: []
    // The SQL templates of the filter types: ILIKE, LIKE, and a match through a sub-select.
    property string simpleFilterString: Logic.simpleFilterString
    property string strictFilterString: Logic.strictFilterString
    property string embeddedFilterString: Logic.embeddedFilterString
    // The shown page, from 0, and how many there are.
    property int pageNum: 0
    property int pageCount: 0
    // The last query asked for: a new one starts from the first page.
    property string oldFullQuery: ""
    // The row clicked last, -1 when none is selected.
    property int selectedRow: -1
    // Where a Shift selection starts, -1 for none.
    property int shiftSelectedRowStart: -1
    // The model columns whose values tell one row from another. When new rows are swapped in, or
    // the rows are sorted or filtered, the highlight, the current row and the Shift anchor follow
    // the rows the user chose by these values, never by their row numbers. A table whose column 0
    // does not tell its rows apart names the columns that do.
    property var keyColumns: [0]
    // How many rows are selected.
    readonly property int selectionCount: selection.count
    // A selected row may not be removed.
    property bool isSelectedRestrictedElement: false
    // The first rows have come.
    property bool modelIsLoaded: false
    // The rows come only when the user asks for them (a search): until then nothing is read, and
    // the table shows no wait mark and is not waited for.
    property bool rowsOnRequest: false
    // The table's dialogs (TableDialogs), each null until made: madeConfirmDialog(),
    // madeExportDialog(), madeSettingsDialog().
    readonly property alias customTableDialog: dialogs.confirmDialog
    readonly property alias exportDialog: dialogs.exportDialog
    readonly property alias settingsDialog: dialogs.settingsDialog
    property alias settingsModel: dialogs.columnsModel
    // The action that marks a menu entry as opening a submenu.
    readonly property var openSubMenuAction: __openSubMenu
    readonly property alias emptyPicture: emptyPart.picture
    // The one line a loaded table without rows shows ("No clients yet"); none when empty.
    property string emptyText: ""
    // Why the user may not add rows here (set by the toolbar from its Add button); the empty
    // state says so instead of only promising rows to come.
    property string addRefusal: ""
    // What the role may not change here and who may (set by the toolbar), said over the rows.
    property string changeRefusal: ""
    readonly property bool changeRefusalShown: changeRefusal !== "" && modelIsLoaded && rowCount > 0
                                               && queryError === ""
    // Why toolbar actions the role may use wait (what to choose or make first), set by the
    // toolbar: said over the rows, or under the empty table's line.
    property string waitReasons: ""
    readonly property bool waitReasonsShown: waitReasons !== "" && modelIsLoaded && rowCount > 0 && queryError === ""
    readonly property alias emptyLine: emptyPart.line
    // Why the catalogue could not give this table its rows (the model's last failed read); the
    // table says so rather than showing an empty grid as if there were nothing.
    readonly property string queryError: modelApi && modelApi.queryError !== undefined ? modelApi.queryError : ""
    readonly property alias queryErrorLine: emptyPart.errorLine
    // The row menu and its submenu.
    property alias contextMenu: contextPart.menu
    property alias contextSubmenu: contextPart.subMenu
    property bool __columnsReady: false
    property bool __ctrlWindow: false
    // The mode chosen with Ctrl+M or the settings switch; Ctrl and Shift return to it on release.
    property int __restingMode: C1.SelectionMode.SingleSelection
    // Whether the model holds this view's rows: not from its showing, when it reads them again,
    // until they are back. A new view cleared the model: nothing there is another page's.
    property bool __ownRows: false
    // Reads asked of the model (TableQuery.setQuery): a showing that asks none has its rows.
    property int __readsAsked: 0
    // What was asked of the chosen rows while the model still held another page's (whenOwnRows).
    property var __waitingForRows: []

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
    // Only a shown table lays out rows. A hidden one (a page under another on the stack, one
    // being torn down) lets go of them and no longer follows the model, which the shown page
    // clears and fills with its own rows: each of those rebuilt the hidden table's rows, cell by
    // cell. Shown again, it lays out the rows the model holds and reloads its own.
    // A new table lays out no rows before it has cleared the shared model, which still holds the
    // rows of the page before: each would be built only to be torn down again.
    __model: visible && __cleared ? model : null
    property bool __cleared: false
    // A list given its model again starts at its first row: the current row of the shown table
    // is kept while its rows are let go of, and set again once they are back.
    property int __shownCurrentRow: -1
    property bool __rowsLetGo: false
    onCurrentRowChanged: if (visible && !__rowsLetGo) __shownCurrentRow = currentRow
    Connections {
        target: view.__listView
        function onModelChanged() {
            if (!view.__listView.model) {
                view.__rowsLetGo = true
            } else if (view.__rowsLetGo) {
                view.__rowsLetGo = false
                view.currentRow = view.__shownCurrentRow
            }
        }
    }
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

    TableEmptyState {
        id: emptyPart
        view: view
    }
    onQueryErrorChanged: {
        if (queryError === "")
            return
        busy.stop()
        // The rows did not come: what waited for them is not run on the rows shown, nor later
        // out of the blue. The table says why it has no rows.
        __waitingForRows = []
    }
    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        running: false
    }
    TableDialogs {
        id: dialogs
        view: view
    }
    function madeConfirmDialog() { return dialogs.madeConfirm() }
    function madeExportDialog() { return dialogs.madeExport() }
    function madeSettingsDialog() { return dialogs.madeSettings() }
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
        // Read again, the query gave the rows shown: they are this view's own.
        function onRowsUnchanged() { if (view.visible) view.__rowsAreOwn() }
        function onUnpagedModelSizeChanged() { view.updatePageCount() }
        // A client-side sort or filter moves the rows too; not while the shared model still holds
        // another page's rows, before this view's own come back.
        function onSorted() { if (view.visible && view.__ownRows) view.__followChosenRows() }
        function onFiltered() { if (view.visible && view.__ownRows) view.__followChosenRows() }
    }
    onSelectedRowChanged: if (!chosen.following) chosen.clickedKey = __keyOf(selectedRow)
    onShiftSelectedRowStartChanged: if (!chosen.following) chosen.anchorKey = __keyOf(shiftSelectedRowStart)
    Connections {
        target: view.selection
        function onSelectionChanged() {
            if (!chosen.following)
                view.__rememberChosenRows()
            view.isSelectedRestrictedElement = view.containsRestrictedElement(0)
            if (view.selection.count === 0)
                view.selectedRow = -1
            view.highlightedRowsChanged()
        }
    }

    onExportClicked: madeExportDialog().open()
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
    // As the buttons, once the rows are the view's own: the click chose the row standing in the
    // place clicked, another page's until they are back; the list's own row there is chosen then.
    onDoubleClicked: {
        if (row < 0)
            return
        var ready = __ownRows
        whenOwnRows(function () {
            if (!ready) {
                if (row >= rowCount)
                    return
                selection.clear()
                currentRow = row
                selection.select(row, row)
                selectedRow = row
            }
            doubleSelected(row)
        })
    }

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
        if (view === null)
            return
        // What waited for the rows goes with the view: the user has left it.
        if (!visible) {
            __waitingForRows = []
            return
        }
        __ownRows = false
        var asked = __readsAsked
        if (view.query !== undefined)
            setSQLFilter(appliedFilters, appliedReverseFilters)
        initialFiltration()
        // Rows the view does not read (its own model, rows only on request) are its own.
        if (__readsAsked === asked)
            __rowsAreOwn()
    }

    Component.onCompleted: {
        QmlAsserts.withInterrupt(orderBy === "" || distinctOn === "" || orderBy === distinctOn,
                                 "Can't combine 'DISTINCT ON' and 'ORDER BY' clauses", new Error().stack)
        // Rows only for what the table shows: the list's default cache lays out a third of a
        // screen more rows after every load, each with its cells, on the GUI thread.
        __listView.cacheBuffer = 0
        if (modelApi)
            modelApi.clear()
        __cleared = true
        __ownRows = true
        initColumns()
        if (fields.length > 0)
            updateQuery()
        initialFiltration()
        if (modelApi && visible && !rowsOnRequest)
            busy.start()
    }

    TableColumnFit {
        id: fit
        view: view
    }
    TableColumnSettings {
        id: columnsPart
        view: view
    }
    TableQuery {
        id: sql
        view: view
    }
    TableChosenRows {
        id: chosen
        view: view
    }

    // ---- layout and widths (TableColumnFit)

    // Fits the columns after this turn of the event loop, once the cells of new rows exist.
    function resizeColumnsLater() { fit.later() }
    function fitColumns() { fit.run() }
    // Rows a model changes without a swap (a list the page fills) are fitted as swapped ones are.
    onRowCountChanged: if (modelIsLoaded && visible) fit.rowsChanged()
    // The user dragged the divider of model column `role`: it keeps the width they gave it.
    function columnSizedByUser(role) { fit.sizedByUser(role) }
    readonly property alias userSizedColumns: fit.userSized
    // A fit of the columns is still to run.
    readonly property alias fitPending: fit.pending
    // The user let go of a divider: a fit held back meanwhile runs now.
    function __userLetGo() { if (fit.__held) fit.later() }
    readonly property alias headerLines: fit.headerLines
    readonly property alias pathRoles: fit.pathRoles
    readonly property alias textWidths: fit.textWidths
    function updateHeaderLines() { fit.updateHeaderLines() }

    // ---- columns and their settings (TableColumnSettings)

    function initColumns() { columnsPart.initColumns() }
    function __columnOfRole(n) { return columnsPart.columnOfRole(n) }
    function __setColumnVisible(id, checked) { columnsPart.setColumnVisible(id, checked) }
    function recordColumnPositions() { columnsPart.recordColumnPositions() }
    function shownColumns() { return columnsPart.shownColumns() }
    function openColumnsSettingsDialog() { madeSettingsDialog().open() }

    function __toggleSelectionMode() {
        __restingMode = __restingMode === C1.SelectionMode.SingleSelection ? C1.SelectionMode.MultiSelection
                                                                            : C1.SelectionMode.SingleSelection
        selectionMode = __restingMode
        selection.clear()
    }

    // ---- filters, the query and paging (TableQuery)

    function buildFilterString(filters, reverseFilters) { return sql.buildFilterString(filters, reverseFilters) }
    function setSQLFilter(args, revArgs) { sql.setSQLFilter(args, revArgs) }
    function __reload() { sql.__reload() }
    function rmSQLFilter(filterName) { sql.rmSQLFilter(filterName) }
    function rmAllSQLFilters() { sql.rmAllSQLFilters() }
    function addOrReplaceFilter(filter) { sql.addOrReplaceFilter(filter) }
    function addOrReplaceReverseFilter(filter) { sql.addOrReplaceReverseFilter(filter) }
    function hasAppliedFilter(filterName) { return sql.hasAppliedFilter(filterName) }
    function hasReverseFilter(filterName) { return sql.hasReverseFilter(filterName) }
    function getAppliedFilter(filterName) { return sql.getAppliedFilter(filterName) }
    function getAppliedReverseFilter(filterName) { return sql.getAppliedReverseFilter(filterName) }
    function addHeaderFilter(filter) { sql.addHeaderFilter(filter) }
    function addReverseHeaderFilter(filter) { sql.addReverseHeaderFilter(filter) }
    function rmHeaderFilter(filterName) { sql.rmHeaderFilter(filterName) }
    function rmHeaderFilters() { sql.rmHeaderFilters() }
    function rmReverseHeaderFiltersOf(fieldName) { sql.rmReverseHeaderFiltersOf(fieldName) }
    function convertSQLTimeField(field) { return sql.convertSQLTimeField(field) }
    function buildQuery() { return sql.buildQuery() }
    function updateQuery() { sql.updateQuery() }
    function setQuery(fullQuery) { sql.setQuery(fullQuery) }
    function prevPage() { sql.prevPage() }
    function nextPage() { sql.nextPage() }
    function setPage(page) { sql.setPage(page) }
    function updatePageCount() { sql.updatePageCount() }

    // ---- the chosen rows (TableChosenRows)

    function __keyOf(row) { return chosen.keyOf(row) }
    function __rememberChosenRows() { chosen.remember() }
    function __followChosenRows() { return chosen.follow() }
    function currentSelectedRow() { return chosen.currentSelectedRow() }
    function getCurrent(column) { return chosen.getCurrent(column) }
    function getSelected(column) { return chosen.getSelected(column) }
    function isSelected() { return chosen.isSelected() }
    function oneElementSelected() { return chosen.oneElementSelected() }
    function containsRestrictedElement(column) { return chosen.containsRestrictedElement(column) }
    function __selectedRows() { return chosen.selectedRows() }
    function inRange(x, min, max) { return Logic.inRange(x, min, max) }

    function multiAction(message, column, act, arg, state, details, context, customParams) {
        __doneText = ""
        var params = column === -1 ? (customParams === undefined ? [] : customParams) : getSelected(column)
        madeConfirmDialog().multi(message, params, act, arg === undefined ? [] : arg, state === undefined ? "Common" : state,
                            details === undefined ? "" : details, context === undefined ? [] : context)
    }
    // As multiAction, for work that shows nowhere on the page (a rule started on the server): once
    // the command ran for every selected row the user is told `doneText`, or what the function
    // `doneText` makes of the runs ({args, value} each: what each row's command answered).
    property var __doneText: ""
    function multiActionSaying(doneText, message, column, act, arg) {
        multiAction(message, column, act, arg)
        __doneText = doneText
    }


    // ---- refresh and swap

    // Runs `act`, which reads the chosen rows' cells, once the model holds this view's rows: at
    // once, or when they come back after the view was shown again. Until then the shared model
    // holds the rows of the page shown before, and a press right after coming back read that
    // page's cells (or none) as the chosen row's. The toolbars' buttons and drop-downs, the row
    // menu and a double click go through here. While the rows cannot be read it runs at once,
    // as before the rows were waited for.
    function whenOwnRows(act) {
        if (__ownRows || queryError !== "")
            act()
        else
            __waitingForRows = __waitingForRows.concat([act])
    }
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
        } else {
            fit.rowsChanged()
        }
        busy.stop()
        if (!moved && selection.count > 0)
            highlightedRowsChanged()
        __rowsAreOwn()
    }
    function __rowsAreOwn() {
        __ownRows = true
        busy.stop()
        var waiting = __waitingForRows
        __waitingForRows = []
        waiting.forEach(function (act) { act() })
    }

    // ---- context menu (TableContextMenu)

    TableContextMenu {
        id: contextPart
        view: view
    }
    function __rightClick(row) { contextPart.rightClick(row) }
    function updateContextMenuCommon() { contextPart.fill(contextPart.menu, contextMenuList) }
    function updateContextMenu() { updateContextMenuCommon() }
    function __openSubmenuAt(entryIndex, shownIndex) { contextPart.openSubmenuAt(entryIndex, shownIndex) }
    function __menuClicked(entryIndex, opensSubmenu, fromSubmenu) { contextPart.clicked(entryIndex, opensSubmenu, fromSubmenu) }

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
}
