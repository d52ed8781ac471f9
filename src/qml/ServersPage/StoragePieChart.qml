import QtQuick 2.15
import "../Dashboard"
import "../Dashboard/DashboardLogic.js" as DashLogic

// One kind of storage of a media server: total, used and available, shown when it has any. The
// room available, and a figure not known, are the theme's quiet fill, as on the dashboard.
PieChartWidget {
    id: root
    property string chartTitle: ""
    property string totalKey: ""
    property string availKey: ""
    property string usedKey: ""
    property string total: "-"
    property string available: "-"
    property string used: "-"

    visible: total !== "0" && total !== "-"
    unit: qsTr("Gb")
    legendBeside: false
    pieChartModel: DashLogic.pie(chartTitle, qsTr("Total"), total,
                                 [{ label: qsTr("Used"), value: used, color: GuiConfig.style.backgroundColorOfDefaultItem },
                                  { label: qsTr("Available"), value: available, color: GuiConfig.style.backgroundColorOfDisabledItem }],
                                 GuiConfig.style.backgroundColorOfDisabledItem)

    function valueOf(key) {
        var v = MediaDashboard.getParam(key)
        return v === undefined || v === null || String(v) === "" ? "0" : String(v)
    }
    Connections {
        target: typeof MediaDashboard !== "undefined" ? MediaDashboard : null
        function onUpdated() {
            root.total = root.valueOf(root.totalKey)
            root.available = root.valueOf(root.availKey)
            root.used = root.valueOf(root.usedKey)
        }
    }
}
