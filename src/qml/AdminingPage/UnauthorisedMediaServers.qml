import QtQuick 2.15
import KSDb 1.0
import "AdminPagesLogic.js" as Logic

// Media servers that asked to join; placeholder addresses show as empty.
UnauthorisedPage {
    pageName: "Unauthorised media servers"
    title: qsTranslate("MediaServers", "Unauthorised media servers")
    emptyText: qsTr("No unauthorised media servers")
    context: "UnauthorisedMediaServers"
    authoriseQuestion: qsTr("Authorise media servers?")
    authoriseCommand: KSDb.AuthoriseMediaServer
    authorisationColumns: Logic.mediaServerAuthorisationColumns
    deleteQuestion: qsTr("Delete selected unauthorised media servers?")
    deleteCommand: KSDb.DeleteUnauthorisedMediaServer
    deleteColumn: 1

    table.name: "UnauthorisedMediaServers"
    table.columns: [qsTr("ID"), qsTr("Host name"), qsTr("Status"), qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"),
        qsTr("Last online"), qsTr("Version")]
    query: Logic.unauthorisedMediaServersQuery(onlineStatusSql(), Authorizer.sqlQuoted(Authorizer.nullIPv4Addr()),
                                               Authorizer.sqlQuoted(Authorizer.nullIPv6Addr()))
}
