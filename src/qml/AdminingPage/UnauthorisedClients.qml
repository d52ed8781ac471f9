import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import "AdminPagesLogic.js" as Logic

// Clients that asked to join and wait for an administrator.
AdminTablePage {
    id: page
    pageName: "Unauthorised clients"
    title: qsTranslate("Clients", "Unauthorised clients")
    onlineColumn: 2
    emptyText: qsTr("No unauthorised clients")
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function authorise() {
        confirm.showDialog(qsTr("Authorise selected clients?"))
    }
    function doAuthorise() {
        var rows = selectedRows()
        var args = Logic.authorisationArgs(rows, Logic.clientAuthorisationColumns,
                                           function (row, column) { return page.table.modelApi.get(row, column) })
        commands.run(KSDb.AuthoriseClient, args)
        table.selection.clear()
    }
    function remove() {
        table.multiAction(qsTr("Delete selected unauthorised clients?"), 0, KSDb.DeleteUnauthorisedClient)
    }

    table.name: "UnauthorisedClients"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("OS type"), qsTr("OS distributor"), qsTr("MAC"),
        qsTr("IPv4"), qsTr("IPv6"), qsTr("HWID"), qsTr("Last online"), qsTr("Version")]
    query: Logic.unauthorisedClientsQuery(onlineStatusSql())
    table.contextMenuList: [
        [qsTr("Authorise"), authorise, authoriseButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]

    CustomDialog {
        id: confirm
        onAccepted: page.doAuthorise()
    }
    CustomIconedButtonWithLabel {
        id: authoriseButton
        state: "AuthorizeButton"
        enabled: page.allowed(KSDb.AuthoriseClient) && page.any
        onClicked: page.authorise()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteUnauthorisedClient) && page.any
        onClicked: page.remove()
    }
}
