import QtQuick 2.15
import KSDb 1.0
import ".."

// One bandwidth window of a client; a clone is a new window of the cloned row's client.
BandwidthWindowProperties {
    pageName: "Client bandwidth properties"
    title: qsTr("Client bandwidth properties")
    cloneAllowed: true
    getCommand: KSDb.GetClientBandwidth
    addCommand: KSDb.AddClientBandwidth
    updateCommand: KSDb.UpdateClientBandwidth
    ownerQuery: "SELECT hostname AS name FROM clients WHERE client_id = %1"
    ownerHeading: qsTr("Client: %1")
}
