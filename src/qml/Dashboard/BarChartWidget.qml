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
    property string hintText: ""

    title: barChartModel.title

    function redraw() {
        series.clear()
        var bars = barChartModel.bars || []
        for (var i = 0; i < bars.length; ++i) {
            var set = series.append(bars[i].label, bars[i].values)
            set.color = bars[i].color
            set.borderColor = "transparent"
        }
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
        ChartView {
            id: chart
            width: parent.width
            height: 7 * GuiConfig.style.itemHeight
            legend.visible: false
            antialiasing: true
            backgroundColor: "transparent"
            margins { top: 0; bottom: 0; left: 0; right: 0 }
            StackedBarSeries {
                id: series
                barWidth: 0.2
                axisX: BarCategoryAxis {
                    id: xAxis
                    labelsColor: GuiConfig.style.textColorOfEnabledItem2
                    labelsFont.family: GuiConfig.style.itemTextFont
                    labelsFont.pixelSize: 0.8 * GuiConfig.style.itemTextSize
                    gridVisible: false
                    color: GuiConfig.style.tableViewRowBorderColor
                }
                axisY: ValueAxis {
                    id: yAxis
                    min: 0
                    max: 1
                    labelFormat: "%d"
                    labelsColor: GuiConfig.style.textColorOfEnabledItem2
                    labelsFont.family: GuiConfig.style.itemTextFont
                    labelsFont.pixelSize: 0.8 * GuiConfig.style.itemTextSize
                    gridLineColor: GuiConfig.style.tableViewRowBorderColor
                    color: GuiConfig.style.tableViewRowBorderColor
                }
                onHovered: {
                    root.hintText = status ? barset.at(index) + " " + root.hintUnit + "\n"
                                             + xAxis.categories[index] + "\n" + barset.label : ""
                }
            }
            CustomToolTip {
                visible: root.hintText !== ""
                text: root.hintText
                x: hover.mouseX + GuiConfig.style.itemSpacing
                y: hover.mouseY - height - GuiConfig.style.itemSpacing
                backgroundOpacity: 1
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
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
