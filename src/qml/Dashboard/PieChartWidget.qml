import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import customItems 1.0
import "DashboardLogic.js" as Logic

// A ring chart with the total in its centre and a legend; optionally a selector and a three-dot
// button in the title row.
ChartBlock {
    id: root
    property var pieChartModel: ({ title: "", totalName: "", totalValue: "-", slices: [] })
    property string unit: ""
    property real legendSpacing: GuiConfig.style.itemSpacing
    property bool legendBeside: width > 2 * chartSize
    readonly property real chartSize: 7 * GuiConfig.style.itemHeight

    title: pieChartModel.title

    function unitText(v) { return root.unit === "" || v === "-" ? String(v) : v + " " + root.unit }
    function redraw() {
        Logic.refill(series, pieChartModel.slices || [], function (slice) { return slice.value })
    }
    onPieChartModelChanged: redraw()
    // A choosing pie offers its menu beside the choice.
    hasMenu: true
    Component.onCompleted: redraw()

    GridLayout {
        width: parent.width
        columns: root.legendBeside ? 2 : 1
        columnSpacing: root.legendSpacing
        rowSpacing: root.legendSpacing
        Item {
            Layout.preferredWidth: root.chartSize
            Layout.preferredHeight: root.chartSize
            Layout.alignment: Qt.AlignHCenter
            DashboardChart {
                id: chart
                hints: false
                anchors.fill: parent
                anchors.margins: -GuiConfig.style.itemSpacing
                PieSeries {
                    id: series
                    size: 1.0
                    holeSize: 0.8
                }
            }
            Column {
                anchors.centerIn: parent
                width: 0.7 * root.chartSize
                ThemedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.unitText(root.pieChartModel.totalValue)
                    // The total shrinks inside the ring rather than being elided.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 0.7 * GuiConfig.style.itemTextSize
                    font.pixelSize: TextRoles.ringFigure
                    font.bold: true
                    color: GuiConfig.style.textColorOfEnabledItem2
                }
                ThemedText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.pieChartModel.totalName
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: TextRoles.caption
                    color: GuiConfig.style.textColorOfEnabledItem2
                }
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: root.legendSpacing
            Repeater {
                model: root.pieChartModel.slices
                PieChartInfoItem {
                    width: parent.width
                    name: modelData.label
                    value: root.unitText(modelData.shown)
                    percentValue: modelData.percent
                    markerColor: modelData.color
                }
            }
        }
    }
}
