import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0
import "TableViewLogic.js" as Logic
import "ColumnWidths.js" as Widths
import "../customItems/ThemeLogic.js" as ThemeLogic

// The header of one column: the title, the sort arrow and filter mark, and a popup with sort
// buttons, the two resets and either a text filter or, for a status column, pick boxes.
Rectangle {
    id: root
    objectName: "columnHeader"
    enum SortingType { NotSorted, Asc, Desc }

    // The table's model, which sorts and filters its rows.
    property var api: null
    // The table the header belongs to.
    property var tableView: null
    // The header view's styleData goes before this delegate when the table is torn down: read
    // through here, the bindings that follow it see null instead of a name that is gone.
    readonly property var header: typeof styleData !== "undefined" ? styleData : null
    // The table loads its rows by query: a sort or filter also goes to the server.
    readonly property bool fieldMode: tableView !== null && tableView.fields.length > 0
    // The model column the header stands for.
    readonly property int role: tableView && header ? tableView.columns.indexOf(header.value) : -1
    // The database field of that column, in a table loaded by query.
    readonly property string fieldName: fieldMode && role >= 0 && role < tableView.fields.length ? tableView.fields[role] : ""
    // The statuses of a status column, each with a box that shows or hides its rows.
    readonly property var statusList: tableView && tableView.statusMap && tableView.statusMap[role] ? tableView.statusMap[role] : []
    readonly property bool usePickFiltering: statusList.length > 0
    // The arrow shown: not sorted, ascending or descending.
    property int sortingType: ModelHeaderDelegate.SortingType.NotSorted
    // The column has a filter: the filter mark shows.
    property bool isFiltered: false
    property bool isEmit: false
    // The sort and filter popup and its text field, made when the header is first clicked: a
    // table opens without a popup per column that the user may never open. Null before.
    readonly property alias popup: popupLoader.item
    readonly property Item filterField: popup ? popup.filterField : null
    property alias filterTimer: filterTimer
    readonly property alias titleLabel: title
    readonly property alias titleTip: titleTip
    readonly property alias marks: marks
    // The room the shown marks take from the title: their own and the least room a cell keeps,
    // so that in a crowded column they stand apart from the title and from the header's edge
    // (not "ID▼|").
    readonly property int marksRoom: marks.width > 0 ? marks.width + Logic.leastInset : 0
    // When the column last moved, so that the release of a drag does not open the popup.
    property double movedAt: 0
    // The column's place in the table as shown.
    readonly property int shownColumn: header ? header.column : -1
    // The header was clicked (not dragged).
    signal clicked()
    // The sort and filter popup closed.
    signal popupClosed()
    // The user sorted the column ascending, or descending.
    signal sortUp()
    signal sortDown()

    // Every header of a table is as high as the table's titles need: one line, or two once a
    // column is narrower than its title on one line.
    implicitHeight: tableView && tableView.headerLines > 1
                    ? Math.ceil(tableView.headerLines * titleMetrics.lineSpacing + 2 * GuiConfig.style.itemSpacing)
                    : GuiConfig.style.itemHeight
    // The narrowest width that shows the whole title on one line beside its marks. Fitting the
    // columns to their contents reads it. A short title such as "ID" is never cut; a
    // longer one wraps onto a second line and a third, elides below that down to its first
    // letters (`readableWidth`) and shows whole in a tooltip.
    implicitWidth: widthFor(oneLine)
    // The narrowest width that shows the whole title on two lines.
    readonly property int wrappedWidth: widthFor(twoLines)
    // The title's width on one line, and whole on two.
    readonly property real oneLine: measure(fullTitle)
    readonly property real twoLines: Logic.wrappedWidth(fullTitle, measure)
    // The narrowest the header shows its title whole on one line, with the least room beside it.
    readonly property int tightWidth: Math.ceil(oneLine + marksRoom) + Logic.leastInset
                                      + (columnTexts !== undefined && columnTexts.pill === true ? Logic.pillInset(GuiConfig.style.itemSpacing)
                                                                                                : Logic.leastInset)
    // The room kept on either side of the title: less in a crowded table before the title wraps
    // or is cut, as the cells give it; the same as the column's cells where the table measured
    // them, so that they start where the title does.
    readonly property var columnTexts: tableView && tableView.textWidths !== undefined ? tableView.textWidths[role] : undefined
    readonly property int inset: columnTexts !== undefined ? Logic.columnInset(width, columnTexts, 2 * GuiConfig.style.itemSpacing,
                                                                               GuiConfig.style.itemSpacing)
                               : Logic.inset(width - marksRoom, [oneLine, twoLines], 2 * GuiConfig.style.itemSpacing)
    // The room on the title's other side from where it meets its cells' texts: the same, but in a
    // crowded column of pills as little as any title keeps, since no pill's border stands beside
    // the title there.
    readonly property int farRoom: columnTexts !== undefined && columnTexts.pill === true
                                   ? Math.max(Logic.leastInset, Math.min(inset, width - inset - marksRoom - Math.ceil(oneLine)))
                                   : inset
    // The room right of the title and its marks.
    readonly property int rightRoom: standsRight ? inset : farRoom
    // A title over figures stands on the right, where they do: on the left of a wide column it
    // reads as the title of the column before.
    readonly property bool standsRight: columnTexts !== undefined && columnTexts.right === true
    // The narrowest the column goes while it has rows: the whole title on two lines, or its
    // first words that no other title of the table starts with.
    readonly property int floorWidth: cutWidth(Widths.distinctStart(fullTitle, tableView && tableView.columns ? tableView.columns : []))
    // A text's width as the title lays it out. Reading the metrics' font ties a binding that
    // measures to it: a title measured in the font the header had before its own stayed cut or
    // on two lines in a column that held it whole.
    function measure(text) {
        return titleMetrics.font ? Logic.laidOutWidth(titleMetrics.advanceWidth(text), titleMetrics.boundingRect(text)) : 0
    }
    readonly property string fullTitle: header ? header.value : ""
    // The title shows cut (and whole in a tooltip) when two lines do not hold it.
    readonly property bool titleCut: title.text.replace(/\n/g, " ") !== fullTitle || title.truncated
    // The header's width for a title of that width beside its marks.
    function widthFor(titleWidth) {
        return Math.ceil(titleWidth + 2 * sideRoom + marksRoom)
    }
    // The room on each side of the title: as its cells keep, a pill's border and padding in a
    // column of pills.
    readonly property int sideRoom: columnTexts !== undefined && columnTexts.pill === true
                                    ? Logic.pillSideRoom(GuiConfig.style.itemSpacing) : 2 * GuiConfig.style.itemSpacing
    FontMetrics { id: titleMetrics; font: title.font }
    // The narrowest the column goes, in a crowded table and under the user's hand alike: the
    // title's first letters that no other title starts with and the ellipsis ("Clie…"), a short
    // title ("ID") whole, or the whole title on two lines where that is narrower.
    // A title that shares a long start with another ("Макс. заданий пула") keeps those letters
    // narrower on two lines, cut on the second, than on one.
    readonly property int readableWidth: Math.min(cutWidth(letters), cutAt(twoLineLetters))
    readonly property string letters: Widths.distinctLetters(fullTitle, tableView && tableView.columns ? tableView.columns : [])
    readonly property real twoLineLetters: Widths.twoLineCutWidth(fullTitle, letters, measure)
    // The narrowest a title is cut to for a value beside it that is cut, its column's values being
    // narrower: its distinct letters, on two lines where that is narrower, however little the cut
    // saves ("Услови…" over "Да" so that the row's name shows whole).
    readonly property int leastCutWidth: Math.min(readableWidth, widthFor(Math.min(measure(letters), twoLineLetters)))
    // Narrower than its letters on one line, the title needs the second line of a header row.
    readonly property bool needsTwoLines: width > 0 && width < widthFor(measure(letters)) && widthFor(twoLineLetters) <= width
    onNeedsTwoLinesChanged: if (tableView && tableView.updateHeaderLines) tableView.updateHeaderLines()
    // The header's width for the title cut to `text`, unless that saves too little to be worth it.
    function cutWidth(text) {
        return cutAt(measure(text))
    }
    function cutAt(textWidth) {
        return Widths.cutTitleWidth(Math.min(implicitWidth, wrappedWidth), widthFor(textWidth), measure("\u2026"))
    }
    // The divider the user drags to size the column: the view's handle beside this header (none
    // beside the copy the view drags when a column moves).
    readonly property Item resizeHandle: {
        var holder = parent ? parent.parent : null
        var kids = holder ? holder.children : []
        for (var i = kids.length - 1; i >= 0; --i)
            if (kids[i].minimumSize !== undefined && kids[i].offset !== undefined && kids[i].pressed !== undefined)
                return kids[i]
        return null
    }
    Connections {
        target: root.resizeHandle
        function onPressedChanged() {
            if (!root.resizeHandle.pressed && root.tableView && root.tableView.__userLetGo)
                root.tableView.__userLetGo()
        }
    }
    // Later, not inside the width change: the column's width feeds this header's width. A width
    // the user drags the divider to is theirs: the table's fits keep it.
    onWidthChanged: {
        fitTimer.restart()
        if (resizeHandle && resizeHandle.pressed && tableView && tableView.columnSizedByUser && role >= 0)
            tableView.columnSizedByUser(role)
    }
    // A sort or filter mark that comes or goes changes the room the title needs: a table that fits
    // fits its columns again rather than scroll sideways. One that scrolls already keeps its
    // columns where the user scrolled them.
    onImplicitWidthChanged: {
        fitTimer.restart()
        if (tableView && tableView.modelIsLoaded && !tableView.__horizontalScrollBar.visible)
            tableView.resizeColumnsLater()
    }
    // A timer of the header's own, not Qt.callLater: a fit still pending when the table is torn
    // down goes with the header instead of running on a view that is half gone.
    Timer {
        id: fitTimer
        interval: 0
        onTriggered: root.keepTitleReadable()
    }
    // Widens the column back to leastCutWidth, less the room it may give up beside the title,
    // when it was made narrower.
    function keepTitleReadable() {
        var least = leastCutWidth - Logic.spareInset(2 * GuiConfig.style.itemSpacing)
        if (!tableView || !header || header.column < 0 || width <= 0 || width >= least)
            return
        var column = tableView.getColumn(header.column)
        if (column)
            column.width = least
    }
    color: GuiConfig.style.tableViewHeaderColor
    // The theme's text colours are made for its pages, not for this fill: black on the light
    // theme's dark teal reads as poorly as light grey on the dark theme's bright one.
    readonly property color textColor: ThemeLogic.headerText(GuiConfig.style)
    // The table's pointer area takes the hover over headers and cells alike, so the header reads
    // the pointer from the table, as the cells do.
    readonly property bool pointed: titleCut && tableView !== null && tableView.__pointerInside === true
                                    && contains(mapFromItem(tableView, tableView.__pointer.x, tableView.__pointer.y))

    onShownColumnChanged: {
        movedAt = Date.now()
        if (tableView && api && header)
            tableView.recordColumnPositions()
    }
    Connections {
        target: root.header
        function onPressedChanged() {
            if (!root.header.pressed && Date.now() - root.movedAt > 100)
                root.clicked()
        }
    }
    onClicked: openPopup()

    // A status entry's stored value and its label.
    function statusValue(s) { return (s !== null && typeof s === "object") ? String(s.status) : String(s) }
    function statusLabel(s) { return (s !== null && typeof s === "object") ? String(s.statusAlias) : String(s) }

    // Opens the sort and filter popup, showing the column's filter text.
    function openPopup() {
        if (!api)
            return
        popupLoader.active = true
        filterField.text = api.getSoftFilter(role)
        popup.open()
    }
    // Filters the column by a text; an empty text removes the filter.
    function applyText(text) {
        if (!api)
            return
        if (fieldMode) {
            var filterName = "header_filter_" + fieldName
            if (text !== "") {
                tableView.tableFilterColumns[filterName] = [3, [fieldName]]
                tableView.addHeaderFilter([filterName, text])
            } else {
                tableView.rmHeaderFilter(filterName)
            }
        }
        api.setSoftFilter(role, text)
    }
    // Shows or hides the rows of a status.
    function togglePick(status) {
        if (fieldMode) {
            var filterName = "reverse_header_filter_" + status + "_" + fieldName
            if (!tableView.hasReverseFilter(filterName)) {
                tableView.tableFilterColumns[filterName] = [0, [fieldName]]
                tableView.addReverseHeaderFilter([filterName, status])
            } else {
                tableView.rmHeaderFilter(filterName)
            }
        }
        api.setPickFilter(role, status)
    }
    // Sorts the table by the column.
    function sort(ascending) {
        api.setSort(role, ascending)
        if (fieldMode) {
            tableView.orderBy = fieldName
            tableView.order = ascending ? 0 : 1
            tableView.setSQLFilter(tableView.appliedFilters, tableView.appliedReverseFilters)
        }
        ascending ? sortUp() : sortDown()
    }
    // Removes this column's filter.
    function resetFilter() {
        if (usePickFiltering) {
            api.resetReverseFilters(role)
            // The SQL pick filters of this column go too.
            if (fieldMode)
                tableView.rmReverseHeaderFiltersOf(fieldName)
        }
        if (filterField)
            filterField.text = ""
        pendingText = ""
        filterTimer.restart()
    }
    // Removes the filters of all columns.
    function resetFilters() {
        if (fieldMode)
            tableView.rmHeaderFilters()
        api.resetSoftFilters()
    }

    // The filter text waiting for the timer to apply it.
    property string pendingText: ""
    Timer {
        id: filterTimer
        interval: 1000
        onTriggered: root.applyText(root.pendingText)
    }
    Connections {
        target: root.api
        ignoreUnknownSignals: true
        // Column -1 is the server's own order, and the filler header right of the last column
        // has role -1 too: neither is a sort to mark.
        function onSorted(column, isDirect) {
            root.sortingType = column < 0 || column !== root.role ? ModelHeaderDelegate.SortingType.NotSorted
                             : isDirect ? ModelHeaderDelegate.SortingType.Asc : ModelHeaderDelegate.SortingType.Desc
        }
        function onFiltered() {
            root.isFiltered = root.api.isSoftFilteredColumn(root.role) || root.api.isReverseFilteredColumn(root.role)
            if (!root.isFiltered && root.filterField)
                root.filterField.text = ""
        }
    }
    Connections {
        target: root.tableView
        ignoreUnknownSignals: true
        function onColumnHidden(column) { if (column === root.role) root.resetFilter() }
    }

    // Room for the marks is kept beside the title, so a sort or a filter never covers it.
    ThemedText {
        id: title
        x: root.standsRight ? root.farRoom : root.inset
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, marks.x - marks.gap - x)
        text: Widths.titleText(root.fullTitle, width, root.measure, root.tableView ? root.tableView.headerLines : 1)
        horizontalAlignment: root.standsRight ? Text.AlignRight : Text.AlignLeft
        // Below its distinct words only in a column the user narrowed.
        elide: Text.ElideRight
        onLineCountChanged: if (root.tableView && root.tableView.updateHeaderLines) root.tableView.updateHeaderLines()
        color: root.textColor
        CustomToolTip {
            id: titleTip
            text: root.fullTitle
            visible: root.pointed && !(root.popup && root.popup.opened)
            toolTipOpacityTimer: false
            y: root.height
        }
    }
    TextMetrics { id: filterMarkMetrics; text: filterMark.text; font: filterMark.font }
    TextMetrics { id: sortMarkMetrics; text: "\u25BC"; font: sortMark.font }
    Row {
        id: marks
        // Right after a title shown whole on one line, so that a wide column's mark stays with its
        // own title rather than stand beside the next one; at the column's edge otherwise, and
        // after a title on the right.
        x: root.standsRight ? parent.width - width - outer
                            : Math.min(parent.width - width - outer, title.x + Math.ceil(root.oneLine) + gap)
        // The title's room on the right: half between it and the marks, half after them, but
        // never less on either side than the least room a cell keeps.
        readonly property int gap: Math.max(Math.floor(root.rightRoom / 2), Logic.leastInset)
        readonly property int outer: width > 0 ? Math.max(root.rightRoom - gap, Logic.leastInset) : root.rightRoom - gap
        anchors.verticalCenter: parent.verticalCenter
        // Only the marks shown take room from the title.
        readonly property bool sorted: root.sortingType !== ModelHeaderDelegate.SortingType.NotSorted
        width: Math.ceil((root.isFiltered ? filterMarkMetrics.advanceWidth : 0)
                         + (root.isFiltered && sorted ? spacing : 0)
                         + (sorted ? sortMarkMetrics.advanceWidth : 0))
        layoutDirection: Qt.RightToLeft
        spacing: 2
        ThemedText {
            id: sortMark
            visible: marks.sorted
            text: root.sortingType === ModelHeaderDelegate.SortingType.Asc ? "\u25B2" : "\u25BC"
            color: root.textColor
            font.pixelSize: TextRoles.small
        }
        ThemedText {
            id: filterMark
            visible: root.isFiltered
            text: "\u25BD"
            color: GuiConfig.style.backgroundColorOfDefaultItem
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: GuiConfig.style.tableViewRowBorderColor
    }
    // The filler right of the last column (role -1) is no column of its own.
    EdgeLine { lineColor: root.textColor; visible: root.role >= 0 }

    Loader {
        id: popupLoader
        active: false
        sourceComponent: Popup {
            id: popup
            readonly property alias filterField: filterField
            y: root.height
            width: Math.max(root.width, 6 * GuiConfig.style.itemHeight)
            padding: GuiConfig.style.itemSpacing
            onClosed: root.popupClosed()
            background: Rectangle {
                color: GuiConfig.style.backgroundColorOfPageBlock
                border.color: GuiConfig.style.backgroundColorOfDefaultItem
                radius: GuiConfig.style.itemRadius
            }
            contentItem: Column {
                spacing: GuiConfig.style.itemSpacing
                Row {
                    spacing: GuiConfig.style.itemSpacing
                    CustomIconedButton { state: "Sort up"; onClicked: root.sort(true) }
                    CustomIconedButton { state: "Sort down"; onClicked: root.sort(false) }
                    CustomIconedButton { state: "Reset filter"; onClicked: root.resetFilter() }
                    CustomIconedButton { state: "Reset filters"; onClicked: root.resetFilters() }
                }
                CustomTextField {
                    id: filterField
                    visible: !root.usePickFiltering
                    width: popup.width - 2 * popup.padding
                    placeholderText: qsTr("Filter")
                    onTextEdited: {
                        root.pendingText = text
                        filterTimer.restart()
                    }
                }
                ThemedScrollView {
                    visible: root.usePickFiltering
                    width: popup.width - 2 * popup.padding
                    height: Math.min(200, picks.implicitHeight)
                    clip: true
                    Column {
                        id: picks
                        Repeater {
                            model: root.usePickFiltering ? root.statusList : []
                            CheckBox {
                                text: root.statusLabel(modelData)
                                checked: root.api ? root.api.getReverseFilters(root.role).indexOf(root.statusValue(modelData)) === -1 : true
                                onClicked: root.togglePick(root.statusValue(modelData))
                            }
                        }
                    }
                }
            }
        }
    }
}
