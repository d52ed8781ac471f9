import QtQuick 2.15
import "ServersLogic.js" as Logic

// The media server's recent load: processor, memory, network and block input and output.
ChartGroupWidget {
    id: root
    timeFormat: "hh:mm:ss"
    tickCount: 10
    maxLimit: typeof MediaDashboard !== "undefined" ? MediaDashboard.maxLimit() : 150
    model: [
        { title: qsTr("CPU, %"), key: "Cpu", color: GuiConfig.style.borderColorOfProcessStatus, margin: 0.05 },
        { title: qsTr("Memory, MB"), key: "Memory", color: GuiConfig.style.borderColorOfSuccessStatus, margin: 1 },
        { title: qsTr("Net load, KB/s"), key: "NetLoad", color: GuiConfig.style.backgroundColorOfDefaultItem, margin: 0.5 },
        { title: qsTr("In blocks"), key: "InBlocks", color: GuiConfig.style.borderColorOfWarningStatus, margin: 1 },
        { title: qsTr("Out blocks"), key: "OutBlocks", color: GuiConfig.style.borderColorOfErrorStatus, margin: 1 }
    ]

    function capture() {
        var times = MediaDashboard.getParam("EventTime")
        receive(model.map(function (m) { return Logic.captured(times, MediaDashboard.getParam(m.key)) }))
    }
    Connections {
        target: typeof MediaDashboard !== "undefined" ? MediaDashboard : null
        function onUpdated() { root.capture() }
        function onMonitoringDataUpdated() { root.capture() }
    }
}
