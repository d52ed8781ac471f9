import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import modelsView 1.0
import TableModels 1.0
import "../RepositoryLogic.js" as Logic
import "../.."

// The file list pages' common part: a table of server rows, the chosen-files bookkeeping across
// pages and the apply step that hands the chosen names to the concrete page.
CustomPageInStackView {
    id: base
    state: "Common"
    property var control: null
    property int fileNameColumnNumber: 0
    property int sizeColumnNumber: 2
    property bool paginationVisibility: false
    property var chosenFilesList: []
    property var columnTitles: []
    property string viewName: ""
    property bool fetchedPage: false
    property bool nextPageAvailable: false
    property int pageNumber: 1
    property alias applyButtonVisible: apply.visible
    // "Apply", or "Next" where a further step follows.
    property alias applyButtonState: apply.state
    property alias searchingBlockVisibility: searchArea.visible
    // The files are listed only once the user searches (a search block's page).
    property alias rowsOnRequest: table.rowsOnRequest
    default property alias searchContent: searchArea.data
    readonly property alias tableViewAlias: table
    readonly property alias hintNotice: hintNotice
    readonly property string dataSeparator: Logic.SEP
    signal pageRequested()

    function setColumns(args) {
        columnTitles = args
        table.columns = args
        table.initColumns()
    }
    function fillGranularRestorationModel(size, args) {
        var rows = Logic.fileRows(Number(size), args || [], columnTitles.length, state === "Common", sizeColumnNumber)
        var values = []
        for (var i = 0; i < rows.length; ++i)
            for (var c = 0; c < columnTitles.length; ++c)
                values.push(rows[i]["col" + c])
        reselectPending = fetchedPage
        rowsApi.setRows(values, columnTitles.length)
    }
    // After a fetched page is shown, the rows chosen on earlier visits are selected again.
    property bool reselectPending: false
    property bool reselecting: false
    function reselect() {
        if (!reselectPending)
            return
        reselectPending = false
        // The list stays as it is meanwhile: a row the user chose before this ran stays chosen.
        reselecting = true
        table.selection.clear()
        for (var r = 0; r < table.rowCount; ++r)
            if (chosenFilesList.indexOf(entry(r)) !== -1)
                table.selection.select(r, r)
        reselecting = false
    }
    function entry(r) { return String(rowsApi.get(r, 0)) + Logic.SEP + String(rowsApi.get(r, 2)) }
    function bookkeeping() {
        if (state === "Common" || reselecting)
            return
        var selected = [], shown = []
        for (var r = 0; r < table.rowCount; ++r) {
            shown.push(entry(r))
            if (table.selection.contains(r))
                selected.push(entry(r))
        }
        chosenFilesList = Logic.updateChosen(chosenFilesList, selected, shown)
    }
    function clearAll() {
        chosenFilesList = []
        table.selection.clear()
    }
    // Sizes in the common size texts and dates in the session's style, as every table shows them;
    // the model keeps the server's values for sorting, the chosen list and the export.
    function shownText(column, value) {
        if (value === undefined || value === null || value === "")
            return ""
        if (column === sizeColumnNumber && !isNaN(Number(value)))
            return Utils.convertForHumanFromBytes(Number(value))
        if (state === "RestoreVM" && column === 4)
            return String(value) === "2" ? qsTr("file") : String(value) === "3" ? qsTr("folder") : qsTr("Unknown type")
        return TableViewLogic.cellText(value)
    }
    // Sizes, numbers and dates stand on the right; a virtual machine file's type is a word.
    function onRight(column, value) {
        return column === sizeColumnNumber
                || (!(state === "RestoreVM" && column === 4) && TableViewLogic.alignsRight(value))
    }
    function apply() {
        var list = [], recordId = 0
        if (chosenFilesList.length > 0) {
            var split = Logic.splitChosen(chosenFilesList)
            if (split.mixed) {
                Notifier.showError(qsTr("There are files from different backups in chosen files list. Restoration is restricted!"))
                return
            }
            list = split.list
            recordId = split.recordId
        } else {
            list = table.getSelected(fileNameColumnNumber).map(String)
        }
        if (state === "Common") {
            control.sendChosenList(list)
            closed()
        } else if (recordId !== 0) {
            // Step 3 goes on top; closing here would take it off the stack again.
            control.sendChosenList(Logic.topPaths(list), recordId)
        }
    }

    // In the stack's title bar, as on the property pages; Enter applies too.
    property Item applyItem: ApplyButton {
        id: apply
        parent: base.contentItem
        enabled: table.selectionCount > 0 || base.chosenFilesList.length > 0
        onClicked: {
            forceActiveFocus()
            if (!base.numbersRefused(base))
                base.apply()
        }
    }
    function applyByKey() {
        if (apply.visible && apply.enabled)
            apply.clicked()
    }
    Keys.onReturnPressed: applyByKey()
    Keys.onEnterPressed: applyByKey()
    focus: true
    // The table keeps Return for itself (it activates its row), so there Enter comes by a
    // shortcut, and only while the table has the keys: an open dialog keeps its own Enter.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: table.activeFocus
        onActivated: base.applyByKey()
    }

    TableModel { id: rowsApi }
    Connections {
        target: rowsApi
        function onModelIsLoaded() { reselectLater.restart() }
    }
    // Owned by the page, so a page closed meanwhile never runs it.
    Timer {
        id: reselectLater
        interval: 0
        onTriggered: base.reselect()
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        // A layout in a layout fills the height by default: these rows would share the table's room.
        ColumnLayout { id: searchArea; Layout.fillWidth: true; Layout.fillHeight: false; visible: false }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: GuiConfig.style.itemSpacing
            CustomReadonlyParameter {
                id: chosenCount
                visible: base.paginationVisibility
                // The whole label on one line, then room for the count. A narrow parameter gives
                // its label half its width.
                labelWidth: LayoutLogic.columnLabelWidth([chosenCount], GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize)
                Layout.preferredWidth: Math.max(2 * labelWidth, labelWidth + 2 * GuiConfig.style.itemHeight)
                label: qsTr("Chosen files number: ")
                text: String(base.chosenFilesList.length)
            }
            CustomIconedButtonWithLabel { state: "ClearAll"; visible: base.paginationVisibility; onClicked: base.clearAll() }
            CustomIconedButton {
                state: "Prev page"
                visible: base.paginationVisibility
                enabled: base.pageNumber > 1
                onClicked: { base.pageNumber -= 1; base.pageRequested() }
            }
            PageText {
                visible: base.paginationVisibility
                text: String(base.pageNumber)
            }
            CustomIconedButton {
                state: "Next page"
                visible: base.paginationVisibility
                enabled: base.nextPageAvailable
                onClicked: { base.pageNumber += 1; base.pageRequested() }
            }
            Item { Layout.fillWidth: true }
            // Select all and cancel all (choosing across pages has its own count and "Clear all"),
            // export and the column settings.
            CustomControlsAboveTable {
                id: tableButtons
                table: table
                hasSelectionButtons: base.state === "Common"
            }
        }
        // Apply stays greyed until files are chosen: the line says what to choose.
        PageNotice {
            id: hintNotice
            visible: apply.visible && table.rowCount > 0 && table.selectionCount === 0 && base.chosenFilesList.length === 0
            notice: apply.state === "Next" ? qsTr("Select the files to restore, then press Next.")
                                           : qsTr("Select the files to restore, then press Apply.")
        }
        CustomTableView {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            modelApi: rowsApi
            name: base.viewName
            // A server's file list has no key column (one path may come from several backups): the
            // whole row is one.
            keyColumns: base.columnTitles.map(function (title, column) { return column })
            updateTable: false
            function initialFiltration() { Logic.serverOrder(modelApi) }
            onClicked: base.bookkeeping()
            Connections {
                target: table.selection
                function onSelectionChanged() { base.bookkeeping() }
            }
            itemDelegate: ModelItemDelegate {
                convertedText: base.shownText(role, styleData.value)
                rightAligned: base.onRight(role, styleData.value)
            }
            PageText {
                anchors.centerIn: parent
                visible: table.modelIsLoaded && table.rowCount === 0
                text: qsTr("No files")
            }
        }
    }
}
