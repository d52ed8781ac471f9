import QtQuick 2.15
import Menu 1.0
import customItems 1.0

// The session line and the counters that call for the administrator's attention.
Column {
    id: root
    property bool isMinimal: false
    property bool isServiceMode: false
    property int unauthorizedClientNumber: 0
    property int unauthorizedMediaNumber: 0
    property int obsoletedRulesNumber: 0
    property int obsoletedStrategiesNumber: 0
    property int clientsRequestsToAdd: 0
    property int clientsRequestsToDel: 0
    readonly property alias sessionLine: sessionLine
    readonly property alias counterLines: counters
    signal someSignalVisibilityChanged()
    signal needLoad(int sourceToLoad, string header)

    readonly property bool adminish: Authorizer.checkUserPermission(0x3c)
    // Each count with its words, in the form the count takes ("1 obsoleted rule", "2 obsoleted
    // rules"; three forms in Russian).
    readonly property var lines: [
        { count: unauthorizedClientNumber, text: qsTr("%n unauthorized clients", "", unauthorizedClientNumber), icon: imageSource.serviceUnauthorizedClientSource, shown: unauthorizedClientNumber !== 0 },
        { count: unauthorizedMediaNumber, text: qsTr("%n unauthorized media servers", "", unauthorizedMediaNumber), icon: imageSource.serviceUnauthorizedMediaserverSource, shown: unauthorizedMediaNumber !== 0 },
        { count: obsoletedRulesNumber, text: qsTr("%n obsoleted rules", "", obsoletedRulesNumber), icon: imageSource.serviceObsoletedRulesSource, shown: obsoletedRulesNumber !== 0 },
        { count: obsoletedStrategiesNumber, text: qsTr("%n obsoleted strategies", "", obsoletedStrategiesNumber), icon: imageSource.serviceObsoletedStrategiesSource, shown: obsoletedStrategiesNumber !== 0 },
        { count: clientsRequestsToAdd, text: qsTr("%n client requests to add rule", "", clientsRequestsToAdd), icon: imageSource.serviceRequestsToAddSource, shown: clientsRequestsToAdd !== 0 && adminish },
        { count: clientsRequestsToDel, text: qsTr("%n client requests to delete rule", "", clientsRequestsToDel), icon: imageSource.serviceRequestsToDeleteSource, shown: clientsRequestsToDel !== 0 && adminish },
        { count: 0, text: "", icon: "", shown: false }
    ]

    function readParams() {
        var p = DataWatcher.getParams()
        isServiceMode = !!p["service_mode"]
        unauthorizedMediaNumber = p["unauthorized_media"] || 0
        unauthorizedClientNumber = p["unauthorized_clients"] || 0
        obsoletedRulesNumber = p["obsoleted_rules"] || 0
        obsoletedStrategiesNumber = p["obsoleted_strategies"] || 0
        clientsRequestsToAdd = p["clients_requests_to_add"] || 0
        clientsRequestsToDel = p["clients_requests_to_del"] || 0
    }
    // The widest visible line; the session line does not count.
    function getWidth() {
        var w = 0
        if (serviceLine.visible)
            w = serviceLine.getWidth()
        for (var i = 0; i < counters.count; ++i)
            if (counters.itemAt(i) && counters.itemAt(i).visible)
                w = Math.max(w, counters.itemAt(i).getWidth())
        return w
    }

    spacing: GuiConfig.style.itemSpacing

    Status {
        id: sessionLine
        width: root.width
        text: root.isMinimal ? "" : Authorizer.getUsernameWithDomain() + "@" + Authorizer.getHostname()
        icon: imageSource.serviceUsernameSource
        CustomToolTip {
            visible: sessionLine.hovered
            x: root.isMinimal ? 1.1 * GuiConfig.style.itemHeight : sessionLine.getWidth() + 0.1 * GuiConfig.style.itemHeight
            text: Authorizer.getUsernameWithDomain() + "@" + Authorizer.getDataBaseName() + ":" + Authorizer.getHostname()
        }
    }
    Status {
        id: serviceLine
        width: root.width
        visible: root.isServiceMode
        text: root.isMinimal ? "" : qsTr("Service mode")
        icon: imageSource.serviceModeSource
        background: root.isMinimal ? "transparent" : GuiConfig.style.menuWarningColor
        onVisibleChanged: root.someSignalVisibilityChanged()
        onClicked: if (typeof window !== "undefined") window.showServiceModeInfo()
    }
    Repeater {
        id: counters
        model: root.lines.length
        Status {
            readonly property var line: root.lines[index]
            readonly property string fullText: line.text
            width: root.width
            visible: line.shown
            text: root.isMinimal ? "" : fullText
            icon: line.icon
            background: root.isMinimal ? "transparent" : GuiConfig.style.menuButtonUnderMouseColor
            onVisibleChanged: root.someSignalVisibilityChanged()
            onClicked: root.needLoad(index, fullText)
        }
    }
    Connections {
        target: DataWatcher
        function onParamsChanged() { root.readParams() }
        function onServiceModeChanged(value) { root.isServiceMode = DataWatcher.isServiceMode() }
    }
    Component.onCompleted: readParams()
}
