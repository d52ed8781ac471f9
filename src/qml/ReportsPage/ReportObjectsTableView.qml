import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"

// Picks clients for a report: Add hands the selected rows back to the editor that opened it
// (a function as the last argument) and closes.
AdminTablePage {
    id: page
    pageName: "Report objects"
    title: qsTr("Report objects")
    emptyText: qsTr("No clients yet")
    property var handBack: null

    function set(args) {
        var filters = args ? args.slice() : []
        if (filters.length > 0 && typeof filters[filters.length - 1] === "function")
            handBack = filters.pop()
        table.setSQLFilter(filters)
    }
    function pick() {
        var lists = [table.getSelected(0), table.getSelected(1), table.getSelected(2), table.getSelected(3),
                     table.getSelected(4)]
        if (typeof handBack === "function")
            handBack(lists)
        closed()
    }

    table.name: "ObjectsForReportTableView"
    table.filterPresence: true
    table.columns: [qsTr("Client ID"), qsTr("Host name"), qsTr("HWID"), qsTr("Group name"), qsTr("Description"),
        qsTr("Version")]
    query: "SELECT client_id, hostname, hwid, (SELECT name FROM client_groups WHERE clients.group_id=client_groups.id), description, version FROM clients WHERE client_id <> 1 %1"
    table.contextMenuList: [[qsTr("Add"), pick, addButton.enabled]]
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (addButton.enabled) page.pick() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddReport) && page.table.selectionCount > 0 && page.table.rowCount > 0
        refusal: KSDb.refusal(KSDb.AddReport)
        onClicked: page.pick()
    }
}
