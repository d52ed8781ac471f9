import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4
import QtQml.Models 2.15
import customItems 1.0
import dialogs 1.0
import "TreeViewLogic.js" as Logic
import "ColumnWidths.js" as Widths

// The tree control of the tree pages: a model of the tree facade, a periodic status refresh,
// a context menu per node type (with one level of sub-menus), confirmed actions on nodes and a
// busy indicator. The toolkit's own read-only currentIndex is the row under the keyboard; the
// page's selected node is `selectedIndex`.
C1.TreeView {
    id: view

    // The tree facade the view shows.
    property var modelApi: null
    // The node the page works on.
    property var selectedIndex: null
    // The page's arguments; args[0] is the selected node's type.
    property var args: []
    // Refreshes the nodes' status periodically while the tree is shown.
    property bool isAutoUpdateRunning: true
    // The menu entries of servers and groups, then of pools and clients: [text, action, shown, submenu entries].
    property var contextMenuZeroLevelList: []
    property var contextMenuFirstLevelList: []
    readonly property alias contextMenu: context.menu
    readonly property alias subMenu: context.subMenu
    readonly property alias statusTimer: statusTimer
    readonly property alias customTreeDialog: confirmDialog
    // A click on a branch arrow selects the node as well as opening it.
    property bool branchMouseAreaVisible: false
    readonly property bool busyIndicatorRunning: busy.running
    // The action that marks an entry as opening a submenu.
    readonly property var openSubMenuAction: __openSubMenu

    // The user chose a node, or double-clicked one.
    signal selected(int type, int id, string name)
    signal doubleSelected(int type, int id, string name)
    // The page asks its stack to show another page with this title and these arguments.
    signal seted(var page, string title, var args)
    // A confirmed action ran.
    signal actionDone(int action)

    function __openSubMenu() {}

    model: modelApi ? modelApi.getModel() : null
    selection: ItemSelectionModel { model: view.model }
    frameVisible: false
    backgroundVisible: false
    alternatingRowColors: false
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    headerVisible: false

    itemDelegate: CustomTreeViewItem { parentTree: view }

    // A column after the first that the fit cuts to narrower than this shows nothing (width 0):
    // a few letters help nobody, and the columns before it keep the room. The first column's
    // names are never cut while another column can go instead.
    property real leastColumnWidth: 0

    // The rows' cells ask for this as they come into sight; the columns are fitted once for them all.
    function resizeColumnsToContents() { fitTimer.restart() }
    Timer {
        id: fitTimer
        interval: 0
        onTriggered: view.fitColumns()
    }
    Connections {
        target: view.viewport
        function onWidthChanged() { view.resizeColumnsToContents() }
    }
    // The shown columns share the view's width as a table's do (ColumnWidths.js), from the widest
    // text of the rows in sight: the tree never scrolls sideways, so no column runs past its edge.
    function fitColumns() {
        var shown = [], described = []
        var header = __listView.headerItem ? __listView.headerItem.headerRepeater : null
        for (var i = 0; i < columnCount; ++i) {
            var column = getColumn(i)
            if (!column.visible)
                continue
            var title = headerVisible && header && header.itemAt(i) ? header.itemAt(i).implicitWidth : 0
            shown.push(column)
            // The names tell the nodes apart: kept whole as a table keeps its domain names, while
            // the other columns give way to their least.
            described.push({ fixed: false, host: shown.length === 1, content: widestCell(i), header: title })
        }
        // No cell laid out yet (the rows being made anew after a reload): fitted now, the columns
        // got no room, the rows made into them never came into sight to ask again, and the tree
        // stood blank, taking no click. The cells ask as they are made.
        if (described.every(function (c) { return c.content === 0 && c.header === 0 }))
            return
        var room = Math.floor(viewport ? viewport.width : width)
        var caps = Widths.textCaps(GuiConfig.style.itemHeight, room)
        // The other columns give way down to the least they show before they go.
        if (leastColumnWidth > 0)
            caps.least = leastColumnWidth
        var out = Widths.fit(described, room, caps)
        // The names tell the nodes apart: while one is cut, or the columns run past the edge, the
        // last of the other columns goes.
        for (var k = described.length - 1; k > 0; --k) {
            var few = out.widths[k] < leastColumnWidth && out.widths[k] < described[k].content
            if (described[k].content === 0 || !(few || out.sideways || out.widths[0] < described[0].content))
                continue
            described[k] = { fixed: false, content: 0, header: 0 }
            out = Widths.fit(described, room, caps)
        }
        var widths = out.widths
        for (var j = 0; j < shown.length; ++j)
            if (Math.abs(shown[j].width - widths[j]) >= 1)
                shown[j].width = widths[j]
    }
    // The widest cell of column `index` among the rows laid out, the first column's with its
    // indentation, as the control's own resizeToContents reads them.
    function widestCell(index) {
        var widest = 0
        var rows = __listView.children[0] ? __listView.children[0].children : []
        for (var r = 0; r < rows.length; ++r) {
            var row = rows[r] ? rows[r].rowItem : undefined
            var loader = row && row.children[1] ? row.children[1].children[index] : undefined
            var cell = loader ? loader.item : undefined
            if (cell && cell.implicitWidth > 0)
                widest = Math.max(widest, cell.implicitWidth + (index === 0 ? loader.__itemIndentation : 0))
        }
        return widest
    }

    // Restarts the wait before the next status refresh.
    function startUpdateStatusTimer() {
        statusTimer.interval = Logic.statusInterval(typeof Authorizer !== "undefined" ? Authorizer.clientTimeout() : 0)
        statusTimer.restart()
    }
    // Makes `index` the only selected row.
    function selectOnly(index) {
        selection.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Rows)
    }

    // Fills the menu with the entries for the node's type.
    function updateContextMenuCommon(index) {
        var menu = context.menu
        menu.listModel.clear()
        var entries = Logic.entriesForType(TreeModel.getType(index), contextMenuZeroLevelList, contextMenuFirstLevelList)
        menu.entries = entries
        var listed = Logic.listedEntries(entries, openSubMenuAction)
        for (var i = 0; i < listed.length; ++i)
            menu.listModel.append({ text: listed[i].text, externalModelIndex: listed[i].externalIndex,
                                    opensSubmenu: listed[i].opensSubmenu, on: true })
    }
    // What a right click calls to fill the menu before it opens.
    function updateContextMenu(index) { updateContextMenuCommon(index) }

    // Opens the menu at a point, kept inside the tree.
    function openMainMenu(index, mouseX, mouseY) {
        var menu = context.menu
        if (menu.listModel.count === 0)
            return
        menu.parent = view
        menu.x = Logic.menuX(mouseX, menu.width, view.width)
        menu.y = Logic.menuY(mouseY, menu.height, view.height)
        menu.open()
    }
    // Asks to confirm `message`, then runs `act` for each of `ids`.
    function dialogAction(message, ids, act, args, state) {
        confirmDialog.multi(message, ids, act, args === undefined ? [] : args, state === undefined ? "Common" : state)
    }
    // Show and stop the busy indicator.
    function startBusyIndicator() { busy.running = true }
    function stopBusyIndicator() { busy.running = false }

    Timer {
        id: statusTimer
        repeat: false
        interval: Logic.statusInterval(typeof Authorizer !== "undefined" ? Authorizer.clientTimeout() : 0)
        running: view.isAutoUpdateRunning && view.visible
        onTriggered: {
            stop()
            TreeModel.updateStatus()
        }
    }
    onVisibleChanged: {
        if (!isAutoUpdateRunning)
            return
        if (visible)
            startUpdateStatusTimer()
        else
            statusTimer.stop()
    }

    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        running: false
        z: 5
    }
    CustomDialog {
        id: confirmDialog
        onActionDone: {
            view.selection.clear()
            view.actionDone(action)
        }
    }
    // The row menu as the tables have it, on the entries of the selected node's type, which the
    // page keeps in args[0].
    TableContextMenu {
        id: context
        view: view
        modal: true
        entries: Logic.entriesForType(view.args[0], view.contextMenuZeroLevelList, view.contextMenuFirstLevelList)
    }

    style: TreeViewStyle {
        backgroundColor: "transparent"
        alternateBackgroundColor: "transparent"
        textColor: GuiConfig.style.textColorOfEnabledItem2
        highlightedTextColor: GuiConfig.style.textColorOfEnabledItem2
        indentation: GuiConfig.style.tableViewRowHeight
        handleOverlap: 0
        // The scroll bars as the tables draw them.
        transientScrollBars: false
        scrollBarBackground: ScrollBarPart { part: "track" }
        handle: ScrollBarPart { part: "handle"; horizontal: styleData.horizontal }
        incrementControl: ScrollBarPart { part: "step"; horizontal: styleData.horizontal }
        decrementControl: ScrollBarPart { part: "step"; horizontal: styleData.horizontal; forward: false }
        corner: ScrollBarPart { part: "corner" }
        branchDelegate: Item {
            width: GuiConfig.style.tableViewRowHeight
            height: GuiConfig.style.tableViewRowHeight
            Canvas {
                id: triangle
                anchors.centerIn: parent
                width: parent.height / 3
                height: width
                property bool expanded: styleData.isExpanded
                property color fill: GuiConfig.style.backgroundColorOfDefaultItem
                onExpandedChanged: requestPaint()
                onFillChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = fill
                    ctx.beginPath()
                    if (expanded) {
                        ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width / 2, height)
                    } else {
                        ctx.moveTo(0, 0); ctx.lineTo(width, height / 2); ctx.lineTo(0, height)
                    }
                    ctx.closePath()
                    ctx.fill()
                }
            }
            MouseArea {
                anchors.fill: parent
                visible: view.branchMouseAreaVisible
                onClicked: {
                    view.clicked(styleData.index)
                    view.selectOnly(styleData.index)
                    if (view.isExpanded(styleData.index))
                        view.collapse(styleData.index)
                    else
                        view.expand(styleData.index)
                }
            }
        }
        rowDelegate: Rectangle {
            height: GuiConfig.style.tableViewRowHeight
            color: styleData.selected ? GuiConfig.style.tableViewSelectedRowColor : GuiConfig.style.backgroundColorOfPageBlock
        }
    }
}
