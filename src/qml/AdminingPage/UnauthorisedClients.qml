import QtQuick 2.15
import KSDb 1.0
import "AdminPagesLogic.js" as Logic

// Clients that asked to join and wait for an administrator.
UnauthorisedPage {
    pageName: "Unauthorised clients"
    title: qsTranslate("Clients", "Unauthorised clients")
    emptyText: qsTr("No unauthorised clients")
    context: "UnauthorisedClients"
    authoriseQuestion: qsTr("Authorise selected clients?")
    authoriseCommand: KSDb.AuthoriseClient
    authorisationColumns: Logic.clientAuthorisationColumns
    deleteQuestion: qsTr("Delete selected unauthorised clients?")
    deleteCommand: KSDb.DeleteUnauthorisedClient

    table.name: "UnauthorisedClients"
    table.columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("OS type"), qsTr("OS distributor"), qsTr("MAC"),
        qsTr("IPv4"), qsTr("IPv6"), qsTr("HWID"), qsTr("Last online"), qsTr("Version")]
    query: Logic.unauthorisedClientsQuery(onlineStatusSql())
}
