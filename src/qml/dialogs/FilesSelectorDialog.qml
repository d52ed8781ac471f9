import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import dialogs 1.0
import KSDb 1.0
import KSServ 1.0
import "FilesSelectorLogic.js" as Logic
import ".."

// Picks a path or a resource on a client or media server from what the backup server lists.
CustomBigDialog {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    // Runs the catalogue commands; a failed one reads as no answer.
    readonly property Commands commands: Commands { who: "FilesSelectorDialog" }
    property bool isDir: false
    property string moduleName: fileSystem
    readonly property string fileSystem: "File system"
    readonly property string fileSystemWin: "File system WIN"
    readonly property string blockDevice: "Block device"
    property string rootPath: moduleName === fileSystemWin ? "" : "/"
    property string currentPath: ""
    property string clientHWID: ""
    property int secretMethodId: 0
    property var headerList: []
    property bool isBrowsable: true
    property bool multiSelectAllowed: false
    property int currentRow: -1
    property var selectedRows: []
    property int anchorRow: -1
    property var columnWidths: []
    property alias table: tableModel
    property alias pathField: pathField
    property alias rowsView: view

    headerText: qsTr("Select")
    parent: Overlay.overlay
    width: parent ? Math.min(parent.width - 2 * GuiConfig.style.itemSpacing, 36 * GuiConfig.style.itemHeight) : 600
    height: parent ? Math.min(parent.height - 2 * GuiConfig.style.itemSpacing, 22 * GuiConfig.style.itemHeight) : 500

    CustomModelAdapter { id: tableModel }
    TextMetrics { id: metrics; font.family: TextRoles.family; font.pixelSize: TextRoles.body }

    function cell(row, column) { return tableModel.get(row, column) }
    function rowCells(row) {
        var out = []
        for (var c = 0; c < Math.max(1, headerList.length) && c < 24; ++c)
            out.push(cell(row, c))
        return out
    }

    function show(client, module, path, multiSelectIfAvailable, secretMethod, externalJsonData) {
        if (visible)
            return
        multiSelectAllowed = multiSelectIfAvailable === true && (module === fileSystem || module === fileSystemWin)
        open()
        var browsable = commands.run(KSDb.GetIsBrowsable, [module]).value
        if (browsable === undefined || browsable === null)
            return
        isBrowsable = browsable === true || browsable === "true"
        secretMethodId = secretMethod === undefined ? 0 : secretMethod
        set(client, module, path, externalJsonData)
    }
    function showStorages(client, module, path) {
        open()
        set(client, module, path)
    }
    function get() { return getParamsForJson(Utils.getParamsForJSONFormat(moduleName)) }
    function currentEntry() {
        if (currentRow < 0 || currentRow >= tableModel.count)
            return ""
        var e = String(cell(currentRow, 0))
        return e === ".." ? "" : e
    }
    function getParamsForJson(params) {
        var selected = selectedRows.slice().sort(function (a, b) { return a - b }).map(rowCells)
        var r = Logic.paramsForJson({ browsable: isBrowsable, isDir: isDir, currentPath: currentPath,
                                      currentEntry: currentEntry(), selected: selected, headers: headerList,
                                      params: params || [], moduleName: moduleName })
        for (var i = 0; i < r.warnings.length; ++i)
            console.warn(r.warnings[i])
        return r.text
    }
    function getDefaultPath(module) {
        var p = commands.run(KSDb.GetModuleDefaultPath, [module]).value
        return p === undefined || p === null ? "" : p
    }
    function getDefaultScriptPath(path, module) {
        if (path !== undefined && path !== "")
            return path
        return module === fileSystemWin ? Utils.defaultScriptPathWin() : Utils.defaultScriptPath()
    }
    function clientFileSystemType(clientId) {
        var win = commands.run(KSDb.IsWinClient, [clientId]).value
        if (win === undefined || win === null)
            return false
        return win === true ? fileSystemWin : fileSystem
    }
    function convertToDirPath(path) {
        return Logic.convertToDirPath(path, function (t) { return Utils.isJSON(t) ? Logic.firstJsonValue(t) : null })
    }
    function clearSelection() {
        selectedRows = []
        currentRow = -1
        anchorRow = -1
    }

    function set(client, module, path, externalJsonData) {
        busy.start()
        clientHWID = client
        moduleName = module
        currentPath = path === undefined || path === "" ? rootPath : path
        pathField.text = convertToDirPath(currentPath)
        if (isBrowsable) {
            var cmd = module === blockDevice ? KSServ.MSG_LS_BLOCK_DEVICES : KSServ.MSG_LS
            var entries = requests.ask(cmd, [client, path === undefined ? "" : path])
            if (entries !== undefined && entries !== null) {
                headerList = entries
                if (entries.indexOf("..") === -1) {
                    currentPath = rootPath
                    pathField.text = currentPath
                }
                tableModel.setData(Logic.listingRows(entries))
            }
        } else if (externalJsonData !== undefined && externalJsonData.length > 0) {
            var j = Logic.jsonRows(externalJsonData)
            headerList = j.headers
            tableModel.setData(j.rows)
        } else {
            var args = [client, module, secretMethodId]
            var labels = requests.ask(KSServ.GET_MODULE_HEADER_LABELS, args)
            var resources = labels === undefined || labels === null ? null
                          : requests.ask(KSServ.GET_MODULE_RESOURCE_LIST, args)
            if (resources !== undefined && resources !== null) {
                headerList = labels
                tableModel.setData(Logic.resourceRows(resources))
            }
        }
        clearSelection()
        fitColumns()
        busy.stop()
    }

    // Columns as wide as their header or widest cell, the last one taking what is left.
    function fitColumns() {
        var n = isBrowsable ? 1 : Math.max(1, headerList.length)
        var widths = []
        for (var c = 0; c < n; ++c) {
            metrics.text = isBrowsable ? "" : String(headerList[c])
            var w = metrics.advanceWidth
            for (var r = 0; r < tableModel.count; ++r) {
                metrics.text = String(cell(r, c))
                w = Math.max(w, metrics.advanceWidth)
            }
            widths.push(w + 2 * GuiConfig.style.itemSpacing + (isBrowsable ? GuiConfig.style.itemHeight : 0))
        }
        columnWidths = widths
    }

    function updateSelectedPath(selected, typed) {
        currentPath = convertToDirPath(currentPath)
        if (pathField.text !== currentPath)
            pathField.text = currentPath
        if (!Logic.isFolderEntry(selected) && typed !== true) {
            currentRow = selectedRows.length > 0 ? currentRow : currentRow
            accept()
            return
        }
        set(clientHWID, moduleName, Logic.nextFolder(currentPath, selected, typed === true))
    }

    function clickRow(row, modifiers) {
        if (row < 0 || row >= tableModel.count)
            return
        var multi = multiSelectAllowed && (modifiers & (Qt.ControlModifier | Qt.ShiftModifier))
        if (!multi) {
            selectedRows = [row]
            anchorRow = row
        } else if (modifiers & Qt.ShiftModifier) {
            var from = anchorRow < 0 ? 0 : anchorRow
            var out = []
            for (var i = Math.min(from, row); i <= Math.max(from, row); ++i)
                out.push(i)
            selectedRows = out
        } else {
            var s = selectedRows.slice()
            var at = s.indexOf(row)
            if (at === -1)
                s.push(row)
            else
                s.splice(at, 1)
            selectedRows = s
            anchorRow = row
        }
        currentRow = row
    }
    function selectAll() {
        if (!multiSelectAllowed)
            return
        var out = []
        for (var i = 0; i < tableModel.count; ++i)
            out.push(i)
        selectedRows = out
    }

    contentItem: Item {
    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        RowLayout {
            Layout.fillWidth: true
            visible: root.isBrowsable
            spacing: GuiConfig.style.itemSpacing
            DefButton {
                id: upButton
                objectName: "upButton"
                buttonText: qsTr("Up")
                width: 3 * GuiConfig.style.itemHeight
                Layout.preferredWidth: 3 * GuiConfig.style.itemHeight
                enabled: root.currentPath !== "/" && root.currentPath !== root.rootPath
                onClicked: root.updateSelectedPath("..")
            }
            CustomTextField {
                id: pathField
                objectName: "pathField"
                Layout.fillWidth: true
                Layout.preferredHeight: GuiConfig.style.itemHeight
                ToolTip.visible: hovered && text !== ""
                ToolTip.text: text
                Keys.onReturnPressed: root.updateSelectedPath(Logic.typedPath(text), true)
                Keys.onEnterPressed: root.updateSelectedPath(Logic.typedPath(text), true)
            }
        }
        Row {
            visible: !root.isBrowsable && root.headerList.length > 0
            Layout.fillWidth: true
            Repeater {
                model: root.isBrowsable ? [] : root.headerList
                Label {
                    width: root.columnWidths[index] === undefined ? 0 : root.columnWidths[index]
                    height: GuiConfig.style.itemHeight
                    leftPadding: GuiConfig.style.itemSpacing
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    elide: Text.ElideRight
                    font.family: TextRoles.family
                    font.pixelSize: TextRoles.body
                    font.bold: true
                    color: GuiConfig.style.textColorOfEnabledItem2
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "transparent"
            border.color: GuiConfig.style.backgroundColorOfDefaultItem
            radius: GuiConfig.style.itemRadius
            Label {
                anchors.centerIn: parent
                visible: tableModel.count === 0 && !busy.running
                text: root.isBrowsable ? qsTr("This folder is empty") : qsTr("No resources")
                font.family: TextRoles.family
                font.pixelSize: TextRoles.body
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            ListView {
                id: view
                objectName: "rowsView"
                anchors.fill: parent
                anchors.margins: GuiConfig.style.itemBorderWidth
                clip: true
                focus: true
                model: tableModel.getModel()
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ThemedScrollBar {}
                Keys.onPressed: {
                    if (event.key === Qt.Key_A && (event.modifiers & Qt.ControlModifier)) {
                        root.selectAll()
                        event.accepted = true
                    }
                }
                delegate: Rectangle {
                    id: rowItem
                    readonly property bool selected: root.selectedRows.indexOf(rowIndex) !== -1
                    readonly property var cells: model
                    readonly property int rowIndex: index
                    readonly property string entry: model.col0 === undefined ? "" : model.col0
                    width: view.width - view.ScrollBar.vertical.room
                    height: GuiConfig.style.itemHeight
                    color: selected ? GuiConfig.style.tableViewSelectedRowColor : "transparent"
                    Row {
                        anchors.fill: parent
                        Item {
                            visible: root.isBrowsable
                            width: visible ? GuiConfig.style.itemHeight : 0
                            height: parent.height
                            CustomImage {
                                anchors.centerIn: parent
                                width: 0.7 * GuiConfig.style.itemHeight
                                height: width
                                source: Logic.isFolderEntry(rowItem.entry) ? "qrc:/common_gui/rc/images/folder.svg"
                                                                           : "qrc:/common_gui/rc/images/file.svg"
                                color: GuiConfig.style.textColorOfEnabledItem2
                            }
                        }
                        Repeater {
                            model: root.isBrowsable ? 1 : root.headerList.length
                            ThemedText {
                                width: root.isBrowsable ? rowItem.width - GuiConfig.style.itemHeight
                                     : (root.columnWidths[index] === undefined ? 0 : root.columnWidths[index])
                                height: rowItem.height
                                leftPadding: GuiConfig.style.itemSpacing
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                text: rowItem.cells["col" + index] === undefined ? "" : rowItem.cells["col" + index]
                                color: rowItem.selected ? GuiConfig.style.textColorOfEnabledItem2
                                                        : GuiConfig.style.textColorOfEnabledItem2
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            view.forceActiveFocus()
                            root.clickRow(rowItem.rowIndex, mouse.modifiers)
                        }
                        onDoubleClicked: {
                            root.clickRow(rowItem.rowIndex, 0)
                            if (root.isBrowsable)
                                root.updateSelectedPath(rowItem.entry)
                        }
                    }
                }
            }
            CustomBusyIndicator {
                id: busy
                anchors.centerIn: parent
                running: false
            }
        }
        Label {
            Layout.fillWidth: true
            visible: root.isBrowsable
            text: qsTr("Chosen: %1").arg(root.getParamsForJson([]) === "" ? root.currentPath
                                                                             : root.getParamsForJson([]))
            elide: Text.ElideMiddle
            font.family: TextRoles.family
            font.pixelSize: TextRoles.body
            color: GuiConfig.style.textColorOfEnabledItem2
        }
    }
    }
}
