import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtCharts 2.15
import customItems 1.0

// One line and one dot series per model series on a date axis; the page sets the axes' spans
// and formats, and may replace the hover hint.
ChartBlock {
    id: root
    property var chartModel: []
    readonly property alias xAxis: xAxis
    readonly property alias yAxis: yAxis
    readonly property alias chart: chart
    // Turns a hovered point (date, value) into the hint's text.
    property var hint: function (date, value) { return Qt.formatDate(date, "dd.MM.yyyy") + "\n" + value }
    property alias hintText: chart.hintText

    function redraw() {
        chart.removeAllSeries()
        for (var i = 0; i < chartModel.length; ++i) {
            var m = chartModel[i]
            var line = chart.createSeries(ChartView.SeriesTypeLine, m.title, xAxis, yAxis)
            line.color = m.color
            line.width = 1.5
            var dots = chart.createSeries(ChartView.SeriesTypeScatter, m.title + " ", xAxis, yAxis)
            dots.color = m.color
            dots.borderColor = m.color
            dots.markerSize = 10
            dots.hovered.connect(function (point, state) {
                root.hintText = state ? root.hint(new Date(point.x), point.y) : ""
            })
            for (var j = 0; j < m.data.length; ++j) {
                line.append(m.data[j][0], m.data[j][1])
                dots.append(m.data[j][0], m.data[j][1])
            }
        }
    }
    onChartModelChanged: redraw()
    comboWidth: 5 * GuiConfig.style.itemHeight
    Component.onCompleted: redraw()

    DashboardChart {
        id: chart
        ChartTimeAxis {
            id: xAxis
            format: "<br>dd.MM"
            tickCount: 7
        }
        ChartValueAxis {
            id: yAxis
            tickCount: 4
            labelFormat: "%.2f<br>"
        }
    }
}
