import QtQuick 2.15
import customItems 1.0
import modelsView 1.0

// A clients table as a page would build it, over the real table model.
Rectangle {
    id: page
    width: 1100
    height: 420
    color: GuiConfig.style.backgroundColorOfPage
    property alias table: view

    CustomContextMenuRowLayout {
        id: buttons
        table: view
    }
    CustomTableView {
        id: view
        property string query: ""
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemSpacing
        modelApi: Model
        name: "ClientsTableView"
        columns: ["Id", "Host name", "Group", "IPv4", "OS", "Last online"]
        fields: ["c.client_id", "c.hostname", "g.name", "c.ipv4", "c.os", "c.last_online"]
        sqlTables: ["clients c"]
        commonClauses: ["JOIN client_groups g ON g.id = c.group_id", "%1"]
        orderBy: "c.client_id"
        order: CustomTableView.Order.Asc
        statusMap: ({ 2: ["Office", "Datacenter", "Default"] })
        // The last-online cell names the client's system too: a cell that reads another column.
        itemDelegate: ModelItemDelegate {
            readonly property int shownRow: styleData.row
            convertedText: role === 5 ? rowValue(view.modelApi, 4) + ", " + TableViewLogic.cellText(styleData.value)
                                      : TableViewLogic.cellText(styleData.value)
        }
        Component.onCompleted: setSQLFilter([])
    }

    function header(role) {
        var stack = [view]
        while (stack.length) {
            var it = stack.pop()
            if (typeof it.applyText === "function" && it.role === role)
                return it
            for (var i = 0; i < it.children.length; ++i)
                stack.push(it.children[i])
        }
        return null
    }
    function filterBy(role, text) { header(role).applyText(text) }
    function sortBy(role, ascending) { header(role).sort(ascending) }
    function exportTo(path, unused) { return view.madeExportDialog().exportTo("file://" + path, ",") }
    function cell(row, column) { return String(view.modelApi.get(row, column)) }
    // The text the view shows in a cell of a row it lays out; "" for none.
    function shownCell(row, role) {
        var stack = [view]
        while (stack.length) {
            var it = stack.pop()
            if (it.shownRow === row && it.role === role && it.visible && it.convertedText !== undefined)
                return it.convertedText
            for (var i = 0; i < it.children.length; ++i)
                stack.push(it.children[i])
        }
        return ""
    }
}
