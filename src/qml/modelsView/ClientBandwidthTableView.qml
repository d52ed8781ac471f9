import QtQuick 2.15
import KSDb 1.0
import ".."

// The bandwidth windows of one client.
BandwidthWindowTableView {
    id: root
    pageName: "Client bandwidth"
    title: qsTr("Client bandwidth")
    owner: "client"
    propertiesPage: pageSources.clientBandwidthProperties
    addCommand: KSDb.AddClientBandwidth
    updateCommand: KSDb.UpdateClientBandwidth
    deleteCommand: KSDb.DeleteClientBandwidth
    addTitle: qsTr("Add client bandwidth")
    cloneTitle: qsTr("Clone client bandwidth")
    editTitle: qsTr("Edit client bandwidth")
    deleteQuestion: qsTr("Delete selected client's bandwidths?")
    timeColumns: [6, 7]
    tableName: "ClientBandwidthTableView"
    table.emptyText: qsTr("No bandwidth windows for this client yet")
    query: "select id, client, (select hostname from clients where client_id = client_bandwidth.client), "
           + "(select hwid from clients where client_id = client_bandwidth.client), backup_bandwidth, restore_bandwidth, "
           + "window_start, window_end from client_bandwidth %1"
    columns: [qsTr("ID"), qsTr("Client ID"), qsTr("Client name"), qsTr("HWID"), qsTr("Backup bandwidth"),
        qsTr("Restore bandwidth"), qsTr("Work window start"), qsTr("Work window end")]

    PageSources { id: pageSources }
}
