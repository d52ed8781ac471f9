import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "../ExportImport"
import ".."
import "ReportLogic.js" as Logic

// The scheduled reports; the Run switch makes the selected ones active or waiting.
RunStatusTablePage {
    id: page
    pageName: "Reports"
    title: qsTranslate("ShellLogic", "Reports")
    emptyText: qsTr("No reports yet")
    statusTable: "reports"
    runColumn: 2
    cronColumns: [4, 5, 6, 7, 8]
    domainUserColumn: 3
    runSwitch: runSwitchItem
    readonly property bool mayRun: Authorizer.checkUserPermission(Logic.SWITCH_MASK)

    function add() { seted(pageSources.reportProperties, qsTr("Add report"), ["add"]) }
    function edit() { seted(pageSources.reportProperties, qsTr("Edit report"), ["edit", table.getCurrent(0)]) }
    function remove() { table.multiAction(qsTr("Delete selected reports?"), 0, KSDb.DeleteReport, ["%1", false]) }

    PageSources { id: pageSources }
    table.name: "ReportsTableView"
    table.filterPresence: false
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("Owner"), qsTr("Min"), qsTr("Hour"),
        qsTr("Day of month"), qsTr("Month"), qsTr("Day of week"), qsTr("Perpetually"), qsTr("Start"), qsTr("End"),
        qsTr("Notify group"), qsTr("CC"), qsTr("Last report"), qsTr("Description")]
    query: "SELECT id, name, (SELECT status_of_rule FROM status_of_rule WHERE id=reports.status), (SELECT username FROM users WHERE id=reports.owner), min, hour, dom, mon, dow, perpetually, start_period, end_period, (SELECT groupname FROM user_groups WHERE id=reports.notify), notify_cc, last_report, description FROM reports %1"
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Edit"), edit, editButton.enabled],
        [qsTr("Run"), function () { page.setStatus(true) }, runSwitchItem.enabled && !runSwitchItem.checked],
        [qsTr("Wait"), function () { page.setStatus(false) }, runSwitchItem.enabled && runSwitchItem.checked],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(KSDb.AddReport)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(KSDb.UpdateReport) && page.one
        onClicked: page.edit()
    }
    CustomSeparatorOfTableButtons {}
    CustomSwitchWithLabel {
        id: runSwitchItem
        label: qsTr("Run")
        inTableHeader: true
        enabled: page.mayRun && page.selected > 0
        onClicked: page.switchStatus(checked)
    }
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteReport) && page.selected > 0
        onClicked: page.remove()
    }
}
