import QtQuick 2.15
import "../Dashboard"

// The media server's clouds, shown when it has any.
GridInfoWidget {
    id: root
    property string clouds: "-"
    visible: clouds !== "0" && clouds !== "-"
    title: qsTr("Clouds")
    columns: 1
    rows: 1
    itemsModel: [{ name: qsTr("Total"), value: clouds }]
    Connections {
        target: typeof MediaDashboard !== "undefined" ? MediaDashboard : null
        function onUpdated() { root.clouds = String(MediaDashboard.getParam("Clouds")) }
    }
}
