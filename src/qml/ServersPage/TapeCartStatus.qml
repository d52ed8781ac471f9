import QtQuick 2.15
import "../Dashboard"

// Cartridges of the media server's pools by status.
GridInfoWidget {
    id: root
    property var counts: ({})
    readonly property var order: [1, 2, 5, 0, 3, 4]
    function colorOf(status) {
        return status === 1 ? GuiConfig.style.borderColorOfSuccessStatus
                            : status === 2 ? GuiConfig.style.borderColorOfProcessStatus
                                           : status === 5 ? GuiConfig.style.borderColorOfErrorStatus : GuiConfig.style.textColorOfDisabledItem2
    }
    title: qsTr("Tape cartridges status")
    columns: 3
    rows: 2
    itemsModel: order.map(function (s) {
        return { name: Utils.getCartridgeStatusName(s), value: counts[s] !== undefined ? counts[s] : "-",
                 textColor: colorOf(s) }
    })
    Connections {
        target: typeof MediaDashboard !== "undefined" ? MediaDashboard : null
        function onUpdated() {
            var c = {}
            for (var s = 0; s <= 5; ++s)
                c[s] = String(MediaDashboard.getParam("CartStatus" + s))
            root.counts = c
        }
    }
}
