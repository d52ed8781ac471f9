import QtQuick 2.15
import KSServ 1.0
import "ReportTargetsLogic.js" as Logic

// The log collectors the backup server can report to; only the server changes them.
ReportListPage {
    id: page
    pageName: "Report servers"
    title: qsTranslate("ShellLogic", "Report servers")
    emptyText: qsTr("No report servers yet")
    context: "ReportServersTableView"
    editor: pageSources.reportServerProperties
    addTitle: qsTr("Add report server")
    removeQuestion: qsTr("Remove selected servers?")
    removeCommand: KSServ.MSG_KSM_REPORT_SERVER_REMOVE

    table.name: "ReportServersTableView"
    table.columns: [qsTr("ID"), qsTr("Host"), qsTr("Port"), qsTr("Connection type"), qsTr("Description")]
    query: Logic.serversQuery
}
