import QtQuick 2.15
import "../Dashboard"

// The media server's tape libraries and cartridges, shown when it has a library.
GridInfoWidget {
    id: root
    property string libs: "-"
    property string cartridges: "-"
    readonly property bool hasLibraries: libs !== "0" && libs !== "-"
    visible: hasLibraries
    title: qsTr("Tape libraries")
    columns: 2
    rows: 1
    itemsModel: [{ name: qsTr("Total"), value: libs }, { name: qsTr("Tape cartridges"), value: cartridges }]
    Connections {
        target: typeof MediaDashboard !== "undefined" ? MediaDashboard : null
        function onUpdated() {
            root.libs = String(MediaDashboard.getParam("TapeLibs"))
            root.cartridges = String(MediaDashboard.getParam("TapeCartridges"))
        }
    }
}
