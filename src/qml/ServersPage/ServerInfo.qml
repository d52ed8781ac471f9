import QtQuick 2.15
import customItems 1.0
import ".."

// A media server's storage figures and recent load; the samples are read again every two
// monitoring periods, two at a time.
CustomPageInStackView {
    id: root
    pageName: "Server information"
    // The server's name goes into the title, wherever the page is opened from.
    title: hostName === "" ? qsTr("Server information") : qsTr("Server information: %1").arg(hostName)
    property int serverId: 0
    property string hostName: ""
    property int limit: 2
    readonly property alias monitoringTimer: monitoringTimer
    readonly property alias charts: charts
    readonly property alias cards: grid
    // False from the request until the watcher answers: the rings and charts are drawn from
    // that answer, so whoever shoots or checks the page waits for it.
    property bool figuresLoaded: true

    function set(args) {
        if (args.length === 0 || typeof MediaDashboard === "undefined")
            return
        serverId = Number(args[0])
        hostName = lookUpHost(serverId)
        figuresLoaded = false
        MediaDashboard.update(serverId)
        monitoringTimer.start()
    }
    function lookUpHost(id) {
        if (typeof ResourceContainer === "undefined")
            return ""
        var host = commands.lookUpValue("SELECT hostname FROM media_servers WHERE id = " + id, "hostname")
        return host === undefined || host === null || host === "Error" ? "" : String(host)
    }
    function periodSeconds() {
        if (typeof ResourceContainer === "undefined")
            return 0
        var v = parseInt(commands.lookUpValue("SELECT value FROM global_configuration WHERE param = 'monitoring_period'", "value"))
        return isNaN(v) ? 0 : v
    }

    Connections {
        target: typeof MediaDashboard !== "undefined" ? MediaDashboard : null
        function onUpdated() { root.figuresLoaded = true }
    }
    Timer {
        id: monitoringTimer
        repeat: true
        interval: Math.max(1, 1000 * root.periodSeconds() * root.limit)
        onTriggered: MediaDashboard.updateMonitoringData(root.serverId, root.limit)
    }

    // A bar that stays drawn: the charts run below a small window, and a bar that fades out
    // until hovered gives no sign of them.
    CustomScrollView {
        id: scroll
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

        Column {
            width: scroll.roomWidth
            spacing: 2 * GuiConfig.style.spacingOfPageBlock
            Flow {
                id: grid
                width: parent.width
                spacing: 2 * GuiConfig.style.spacingOfPageBlock
                readonly property real itemWidth: GuiConfig.style.widthOfPageGridColumn / 1.8
                // No more columns than cards shown: two cards in three columns left a third of the
                // row empty beside them.
                readonly property int shown: [fsCard.visible, bdCard.visible, tapeCard.visible, libs.visible, cartCard.visible,
                                              cloudsCard.visible].filter(Boolean).length
                readonly property int columns: Math.max(1, Math.min(shown, width > 3 * itemWidth + spacing ? 3 : width > 2 * itemWidth ? 2 : 1))
                readonly property real cell: (width - (columns - 1) * spacing) / columns
                StoragePieChart { id: fsCard; width: grid.cell; chartTitle: qsTr("File system storage"); title: chartTitle; totalKey: "FSTotal"; availKey: "FSAvail"; usedKey: "FSUsed" }
                StoragePieChart { id: bdCard; width: grid.cell; chartTitle: qsTr("Block device storage"); title: chartTitle; totalKey: "BDTotal"; availKey: "BDAvail"; usedKey: "BDUsed" }
                StoragePieChart { id: tapeCard; width: grid.cell; chartTitle: qsTr("Tape cartridges storage"); title: chartTitle; totalKey: "TapeCartTotal"; availKey: "TapeCartAvail"; usedKey: "TapeCartUsed" }
                TapeLibsInfo { id: libs; width: grid.cell }
                TapeCartStatus { id: cartCard; width: grid.cell; visible: libs.hasLibraries }
                CloudsInfo { id: cloudsCard; width: grid.cell }
            }
            ServerMonitoringCharts {
                id: charts
                width: parent.width
            }
        }
    }
}
