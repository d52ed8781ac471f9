import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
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
    property bool fetchedPage: false
    property bool nextPageAvailable: false
    property int pageNumber: 1
    property alias applyButtonVisible: applyButton.visible
    property alias applyButtonState: applyButton.buttonText
    property alias searchingBlockVisibility: searchArea.visible
    default property alias searchContent: searchArea.data
    readonly property alias tableViewAlias: table
    readonly property string dataSeparator: Logic.SEP
    signal pageRequested()

    function setColumns(args) {
        columnTitles = args
        while (table.columnCount > 0)
            table.removeColumn(0)
        for (var i = 0; i < args.length; ++i) {
            var c = table.addColumn(columnComponent)
            c.title = args[i]
            c.role = "col" + i
            c.horizontalAlignment = i === sizeColumnNumber ? Text.AlignRight : Text.AlignLeft
        }
    }
    function fillGranularRestorationModel(size, args) {
        rows.clear()
        var list = Logic.fileRows(Number(size), args || [], columnTitles.length, state === "Common", sizeColumnNumber)
        for (var i = 0; i < list.length; ++i)
            rows.append(list[i])
        if (fetchedPage) {
            table.selection.clear()
            for (var r = 0; r < rows.count; ++r)
                if (chosenFilesList.indexOf(entry(r)) !== -1)
                    table.selection.select(r, r)
        }
    }
    function entry(r) { return String(rows.get(r).col0) + Logic.SEP + String(rows.get(r).col2) }
    function bookkeeping() {
        if (state === "Common")
            return
        var selected = [], shown = []
        for (var r = 0; r < rows.count; ++r) {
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
    function shownText(column, value) {
        if (state === "RestoreVM" && column === 3)
            return Utils.convertForHumanFromBytes(Number(value))
        if (state === "RestoreVM" && column === 4)
            return String(value) === "2" ? qsTr("file") : String(value) === "3" ? qsTr("folder") : qsTr("Unknown type")
        return String(value)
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
            table.selection.forEach(function (r) { list.push(String(rows.get(r)["col" + base.fileNameColumnNumber])) })
        }
        if (state === "Common") {
            control.sendChosenList(list)
            closed()
        } else if (recordId !== 0) {
            // Step 3 goes on top; closing here would take it off the stack again.
            control.sendChosenList(Logic.topPaths(list), recordId)
        }
    }

    ListModel { id: rows }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: GuiConfig.spacingOfPageBlock()
        spacing: GuiConfig.itemSpacing()
        ColumnLayout { id: searchArea; Layout.fillWidth: true; visible: false }
        RowLayout {
            Layout.fillWidth: true
            spacing: GuiConfig.itemSpacing()
            CustomReadonlyParameter {
                visible: base.paginationVisibility
                Layout.preferredWidth: 8 * GuiConfig.itemHeight()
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
            Text {
                visible: base.paginationVisibility
                text: String(base.pageNumber)
                font.family: GuiConfig.itemTextFont()
                font.pixelSize: GuiConfig.itemTextSize()
                color: GuiConfig.textColorOfEnabledItem2()
            }
            CustomIconedButton {
                state: "Next page"
                visible: base.paginationVisibility
                enabled: base.nextPageAvailable
                onClicked: { base.pageNumber += 1; base.pageRequested() }
            }
            CustomIconedButton {
                state: "SelectAllButton"
                visible: base.state === "Common"
                onClicked: { if (rows.count > 0) table.selection.selectAll() }
            }
            CustomIconedButton {
                state: "CancelAllButton"
                visible: base.state === "Common"
                onClicked: table.selection.clear()
            }
            Item { Layout.fillWidth: true }
            DefButton {
                id: applyButton
                buttonText: qsTr("Apply")
                enabled: table.selectionCount > 0 || base.chosenFilesList.length > 0
                onClicked: base.apply()
            }
        }
        C1.TableView {
            id: table
            readonly property int selectionCount: selection.count
            Layout.fillWidth: true
            Layout.fillHeight: true
            selectionMode: C1.SelectionMode.MultiSelection
            model: rows
            onClicked: base.bookkeeping()
            Connections {
                target: table.selection
                function onSelectionChanged() { base.bookkeeping() }
            }
            itemDelegate: Text {
                text: base.shownText(styleData.column, styleData.value)
                elide: Text.ElideRight
                horizontalAlignment: styleData.textAlignment
                font.family: GuiConfig.itemTextFont()
                font.pixelSize: GuiConfig.itemTextSize()
                color: styleData.selected ? GuiConfig.textColorOfEnabledItem1() : GuiConfig.textColorOfEnabledItem2()
            }
            Text {
                anchors.centerIn: parent
                visible: rows.count === 0
                text: qsTr("No files")
                font.family: GuiConfig.itemTextFont()
                font.pixelSize: GuiConfig.itemTextSize()
                color: GuiConfig.textColorOfEnabledItem2()
            }
        }
    }
    Component { id: columnComponent; C1.TableViewColumn { width: 8 * GuiConfig.itemHeight() } }
}
