import QtQuick 2.15
import KSServ 1.0
import customItems 1.0
import "../.."
import "../../AdminingPage"
import "ReportTargetsLogic.js" as Logic

// The log collectors the backup server can report to; only the server changes them.
AdminTablePage {
    id: page
    pageName: "Report servers"
    title: qsTranslate("ShellLogic", "Report servers")
    emptyText: qsTr("No report servers yet")
    readonly property bool superUser: Authorizer.isSuperUser()
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function add() { seted(pageSources.reportServerProperties, qsTr("Add report server"), []) }
    function remove() {
        if (any)
            table.multiAction(qsTr("Remove selected servers?"), 0, KSServ.MSG_KSM_REPORT_SERVER_REMOVE)
    }

    table.name: "ReportServersTableView"
    table.columns: [qsTr("ID"), qsTr("Host"), qsTr("Port"), qsTr("Connection type"), qsTr("Description")]
    query: Logic.serversQuery
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Connections {
        target: page.table.customTableDialog
        function onActionDone(action) { page.table.updateModel() }
    }
    PageSources { id: pageSources }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.superUser
        onClicked: page.add()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.superUser && page.any
        onClicked: page.remove()
    }
}
