import QtQuick 2.15
import KSDb 1.0
import "../ExportImport"
import "ReportLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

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
    editor: pageSources.reportProperties
    addTitle: qsTr("Add report")
    editTitle: qsTr("Edit report")
    removeQuestion: qsTr("Delete selected reports?")
    addCommand: KSDb.AddReport
    updateCommand: KSDb.UpdateReport
    removeCommand: KSDb.DeleteReport
    // Run and Wait update the report's row: the roles that may update a report.
    readonly property bool mayRun: Authorizer.checkUserPermission(Logic.SWITCH_MASK) && allowed(updateCommand)
    runEnabled: mayRun && selected > 0
    runRefusal: LayoutLogic.roleRefusal(Logic.SWITCH_MASK, Authorizer.checkUserPermission(Logic.SWITCH_MASK))
                || refusal(updateCommand)

    // The editor's title names no report.
    function edit() { seted(editor, editTitle, ["edit", table.getCurrent(0)]) }

    table.name: "ReportsTableView"
    table.filterPresence: false
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("Owner"), qsTr("Min"), qsTr("Hour"),
        qsTr("Day of month"), qsTr("Month"), qsTr("Day of week"), qsTr("Perpetually"), qsTr("Start"), qsTr("End"),
        qsTr("Notify group"), qsTr("CC"), qsTr("Last report"), qsTr("Description")]
    query: "SELECT id, name, (SELECT status_of_rule FROM status_of_rule WHERE id=reports.status), (SELECT username FROM users WHERE id=reports.owner), min, hour, dom, mon, dow, perpetually, start_period, end_period, (SELECT groupname FROM user_groups WHERE id=reports.notify), notify_cc, last_report, description FROM reports %1"
    table.contextMenuList: [
        [qsTr("Add"), add, mayAdd],
        [qsTr("Edit"), edit, mayEdit],
        [qsTr("Run"), function () { page.setStatus(true) }, runEnabled && !runSwitch.checked],
        [qsTr("Wait"), function () { page.setStatus(false) }, runEnabled && runSwitch.checked],
        [qsTr("Delete"), remove, mayRemove]
    ]
}
