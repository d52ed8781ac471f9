import QtQuick 2.15
import QtCharts 2.15
import customItems 1.0
import "DashboardLogic.js" as Logic

// Stacked bars over categories, the y axis from 0 past the largest stacked total, a legend and a
// hint with the hovered value.
DashboardBlock {
    id: root
    property var barChartModel: ({ title: "", categories: [], bars: [] })
    property string hintUnit: ""
    readonly property alias yAxis: yAxis
    readonly property alias chart: chart
    property alias hintText: chart.hintText

    title: barChartModel.title

    function redraw() {
        var bars = barChartModel.bars || []
        Logic.refill(series, bars, function (bar) { return bar.values })
        xAxis.categories = barChartModel.categories || []
        // Ticks at whole counts: a tick between counts would show a truncated label.
        var axis = Logic.countAxis(Logic.stackedMax(bars))
        yAxis.max = axis.max
        yAxis.tickCount = axis.tickCount
    }
    onBarChartModelChanged: redraw()
    Component.onCompleted: redraw()

    Column {
        width: parent.width
        spacing: GuiConfig.style.itemSpacing
        DashboardChart {
            id: chart
            StackedBarSeries {
                id: series
                barWidth: 0.2
                axisX: BarCategoryAxis {
                    id: xAxis
                    labelsColor: GuiConfig.style.textColorOfEnabledItem2
                    labelsFont.family: TextRoles.family
                    labelsFont.pixelSize: TextRoles.axis
                    gridVisible: false
                    color: GuiConfig.style.tableViewRowBorderColor
                }
                axisY: ChartValueAxis {
                    id: yAxis
                    min: 0
                    max: 1
                    // Whole counts; a chart that writes the session's numbers draws none for "%d".
                    labelFormat: "%.0f"
                }
                onHovered: {
                    root.hintText = status ? barset.at(index) + " " + root.hintUnit + "\n"
                                             + xAxis.categories[index] + "\n" + barset.label : ""
                }
            }
        }
        Flow {
            width: parent.width
            spacing: GuiConfig.style.itemSpacing
            Repeater {
                model: root.barChartModel.bars
                BarChartInfoItem {
                    name: modelData.label
                    markerColor: modelData.color
                }
            }
        }
    }
}
