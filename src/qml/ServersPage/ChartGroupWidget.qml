import QtQuick 2.15
import QtCharts 2.15
import customItems 1.0
import "../Dashboard"
import "ServersLogic.js" as Logic
import "../Dashboard/DashboardLogic.js" as DashLogic

// Titled load charts over one shared time range: a line with a fill below it per entry; while
// the pointer rests on a chart a dashed marker and a hint follow the nearest sample.
Column {
    id: root
    // Entries {title, key, color, margin}.
    property var model: []
    property var series: []
    property var yMax: []
    property string timeFormat: "hh:mm:ss"
    property int tickCount: 10
    property bool hovering: false
    property int maxLimit: 150
    property var range: null
    property real markerTime: -1
    spacing: 2 * GuiConfig.style.itemHeight

    onModelChanged: {
        series = model.map(function () { return [] })
        yMax = model.map(function () { return -1 })
    }

    // Merges one batch of samples (one list per entry) and redraws unless the pointer is over a chart.
    function receive(samples) {
        var d = series.slice(), m = yMax.slice()
        for (var i = 0; i < model.length; ++i) {
            d[i] = Logic.merge(d[i] || [], samples[i] || [], maxLimit, hovering)
            m[i] = Logic.raisedMax(m[i] === undefined ? -1 : m[i], d[i])
        }
        yMax = m
        series = d
        if (!hovering)
            redraw()
    }
    function redraw() {
        var r = Logic.sharedRange(series)
        if (r !== null && (range === null || r.min < range.min || r.max > range.max || r.min > range.min))
            range = r
        for (var i = 0; i < charts.count; ++i)
            if (charts.itemAt(i))
                charts.itemAt(i).draw()
    }
    function hintAt(time) {
        var lines = [Qt.formatDateTime(new Date(time), "dd.MM.yyyy hh:mm:ss")]
        for (var i = 0; i < model.length; ++i) {
            var k = Logic.nearest(series[i], time)
            lines.push(model[i].title + ": " + (k < 0 ? "-" : DashLogic.localeDecimal(series[i][k][1])))
        }
        return lines.join("\n")
    }

    Repeater {
        id: charts
        model: root.model
        Column {
            id: block
            width: root.width
            readonly property var entry: modelData
            readonly property color lineColor: modelData.color
            readonly property var points: root.series[index] || []
            // Axes over no samples would only repeat one empty time: the chart shows one line instead.
            readonly property bool hasSamples: points.length > 0
            function draw() {
                line.clear()
                base.clear()
                for (var j = 0; j < points.length; ++j)
                    line.append(points[j][0], points[j][1])
                // The fill reaches down to the axis under the whole line.
                if (points.length > 0) {
                    base.append(points[0][0], 0)
                    base.append(points[points.length - 1][0], 0)
                }
                // Ticks on round values (0, 10, 20, not 7.2, 14.4, 21.7).
                var axis = DashLogic.niceAxis(0, Math.max(root.yMax[index], 0) + entry.margin, 4)
                yAxis.max = axis.max
                yAxis.tickCount = axis.tickCount
                yAxis.labelFormat = "%." + axis.decimals + "f"
                if (root.range !== null) {
                    var times = Logic.timeAxis(root.range, root.tickCount)
                    var labels = xAxis.categoriesLabels
                    for (var c = 0; c < labels.length; ++c)
                        xAxis.remove(labels[c])
                    // One sample alone still gets an axis a second wide round it.
                    var pad = times.max > times.min ? 0 : 500
                    xAxis.min = times.min - pad
                    xAxis.max = times.max + pad
                    xAxis.startValue = times.min - pad
                    times.moments.forEach(function (t) { xAxis.append(Qt.formatDateTime(new Date(t), root.timeFormat), t) })
                }
            }
            DashboardWidgetTitle {
                width: parent.width
                text: block.entry.title
                font.pixelSize: TextRoles.body
            }
            DashboardChart {
                id: chart
                hints: false
                height: 9 * GuiConfig.style.itemHeight
                onWidthChanged: block.draw()
                onHeightChanged: block.draw()
                // The axis spans the samples; its labels stand on round moments within them, which
                // a date-time axis, ticking evenly from end to end, cannot do.
                CategoryAxis {
                    id: xAxis
                    objectName: "timeAxis"
                    visible: block.hasSamples
                    labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
                    labelsColor: GuiConfig.style.textColorOfEnabledItem2
                    labelsFont.family: TextRoles.family
                    labelsFont.pixelSize: TextRoles.denseAxis
                    labelsAngle: -45
                    gridLineColor: GuiConfig.style.tableViewRowBorderColor
                    color: GuiConfig.style.tableViewRowBorderColor
                }
                ChartValueAxis {
                    id: yAxis
                    visible: block.hasSamples
                    min: 0
                    max: 1
                }
                AreaSeries {
                    axisX: xAxis
                    axisY: yAxis
                    color: Qt.rgba(block.lineColor.r, block.lineColor.g, block.lineColor.b, 0.25)
                    borderColor: block.lineColor
                    borderWidth: 2
                    upperSeries: LineSeries { id: line }
                    lowerSeries: LineSeries { id: base }
                }
                EmptyStateText {
                    objectName: "noSamples"
                    anchors.centerIn: parent
                    visible: !block.hasSamples
                    text: qsTr("No samples")
                }
                Rectangle {
                    id: marker
                    visible: area.containsMouse && root.markerTime >= 0 && block.points.length > 0
                    width: 1
                    y: chart.plotArea.y
                    height: chart.plotArea.height
                    x: chart.mapToPosition(Qt.point(root.markerTime, 0), line).x
                    color: "transparent"
                    Column {
                        Repeater {
                            model: Math.floor(marker.height / 6)
                            Rectangle { width: 1; height: 3; color: GuiConfig.style.textColorOfEnabledItem2; y: index * 6 }
                        }
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    property point at: Qt.point(0, 0)
                    onContainsMouseChanged: {
                        root.hovering = containsMouse
                        if (!containsMouse)
                            root.redraw()
                    }
                    onPositionChanged: {
                        at = Qt.point(mouse.x, mouse.y)
                        if (!throttle.running)
                            throttle.start()
                    }
                    Timer {
                        id: throttle
                        interval: 100
                        onTriggered: {
                            var t = chart.mapToValue(area.at, line).x
                            var k = Logic.nearest(block.points, t)
                            root.markerTime = k < 0 ? -1 : block.points[k][0]
                        }
                    }
                }
                CustomToolTip {
                    visible: area.containsMouse && root.markerTime >= 0 && block.points.length > 0
                    text: visible ? root.hintAt(root.markerTime) : ""
                    x: Math.min(area.at.x + GuiConfig.style.itemSpacing, chart.width - width)
                    y: chart.plotArea.y
                    backgroundOpacity: 1
                }
            }
        }
    }
}
