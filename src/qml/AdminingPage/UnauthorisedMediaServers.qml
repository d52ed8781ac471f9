import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import "AdminPagesLogic.js" as Logic

// Media servers that asked to join; placeholder addresses show as empty.
AdminTablePage {
    id: page
    pageName: "Unauthorised media servers"
    title: qsTranslate("MediaServers", "Unauthorised media servers")
    onlineColumn: 2
    emptyText: qsTr("No unauthorised media servers")
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function authorise() { confirm.showDialog(qsTr("Authorise media servers?")) }
    function doAuthorise() {
        var args = Logic.authorisationArgs(selectedRows(), Logic.mediaServerAuthorisationColumns,
                                           function (row, column) { return page.table.modelApi.get(row, column) })
        commands.run(KSDb.AuthoriseMediaServer, args)
        table.selection.clear()
    }
    function remove() {
        table.multiAction(qsTr("Delete selected unauthorised media servers?"), 1, KSDb.DeleteUnauthorisedMediaServer)
    }

    table.name: "UnauthorisedMediaServers"
    table.columns: [qsTr("ID"), qsTr("Host name"), qsTr("Status"), qsTr("MAC"), qsTr("IPv4"), qsTr("IPv6"),
        qsTr("Last online"), qsTr("Version")]
    query: Logic.unauthorisedMediaServersQuery(onlineStatusSql(), Authorizer.sqlQuoted(Authorizer.nullIPv4Addr()),
                                               Authorizer.sqlQuoted(Authorizer.nullIPv6Addr()))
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
        enabled: page.allowed(KSDb.AuthoriseMediaServer) && page.any
        onClicked: page.authorise()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(KSDb.DeleteUnauthorisedMediaServer) && page.any
        onClicked: page.remove()
    }
}
