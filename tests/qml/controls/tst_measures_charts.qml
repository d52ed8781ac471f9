import QtQuick 2.15
import QtTest 1.15
import QtCharts 2.15
import "../../../scripts/tour/measures/index.js" as Measures

// The tour's measure of chart axes: ticks at round values (0, 10, 20; 01:53:20, 01:54:00) are
// none of its faults, ticks at odd ones (7.2, 14.4; 01:53:32, 01:54:05) are, and so is a value
// axis that writes the session's numbers in a whole-number format, which draws no figures.
Item {
    id: page
    width: 600
    height: 300

    function at(h, m, s) { return new Date(2026, 11, 15, h, m, s) }

    component Chart: ChartView {
        id: chart
        property real valueMax: 30
        property int valueTicks: 4
        property date timeMin: page.at(1, 53, 20)
        property int timeStep: 40
        property string valueFormat: ""
        width: 600
        height: 300
        legend.visible: false
        LineSeries {
            axisX: DateTimeAxis {
                min: chart.timeMin
                max: new Date(chart.timeMin.getTime() + 9 * chart.timeStep * 1000)
                tickCount: 10
            }
            axisY: ValueAxis { min: 0; max: chart.valueMax; tickCount: chart.valueTicks; labelFormat: chart.valueFormat }
            XYPoint { x: page.at(1, 54, 0).getTime(); y: 5 }
        }
    }
    Component { id: roundChart; Chart {} }
    Component { id: oddValues; Chart { valueMax: 28.8; valueTicks: 5 } }
    Component { id: oddTimes; Chart { timeMin: page.at(1, 53, 32); timeStep: 33 } }
    Component { id: localCounts; Chart { localizeNumbers: true; valueFormat: "%d" } }
    Component { id: localWhole; Chart { localizeNumbers: true; valueFormat: "%.0f" } }

    // Load samples from 01:53:32 to 01:58:30 over an axis that spans them, and over one stretched
    // to round ends (01:53:20 to 01:59:20) that runs on past the last sample.
    component Samples: ChartView {
        property real axisMin: page.at(1, 53, 32).getTime()
        property real axisMax: page.at(1, 58, 30).getTime()
        width: 600
        height: 300
        legend.visible: false
        AreaSeries {
            axisX: ValueAxis { min: axisMin; max: axisMax }
            axisY: ValueAxis { min: 0; max: 30 }
            upperSeries: LineSeries {
                XYPoint { x: page.at(1, 53, 32).getTime(); y: 5 }
                XYPoint { x: page.at(1, 56, 0).getTime(); y: 20 }
                XYPoint { x: page.at(1, 58, 30).getTime(); y: 15 }
            }
        }
    }
    Component { id: spanning; Samples {} }
    Component { id: roundEnds; Samples { axisMin: page.at(1, 53, 20).getTime(); axisMax: page.at(1, 59, 20).getTime() } }

    // A ring on a dark block: room left in a light grey glares, the theme's quiet grey does not,
    // and a coloured part is no quiet one.
    component Ring: Rectangle {
        property color room: "#D9D9D9"
        width: 300
        height: 300
        color: "#404040"
        ChartView {
            anchors.fill: parent
            backgroundColor: "transparent"
            legend.visible: false
            PieSeries {
                holeSize: 0.8
                PieSlice { label: "Used"; value: 384; color: "#00A58A" }
                PieSlice { label: "Available"; value: 1664; color: room }
            }
        }
    }
    Component { id: glaringRing; Ring {} }
    Component { id: quietRing; Ring { room: "#606060" } }

    TestCase {
        name: "MeasuresCharts"
        when: windowShown

        function test_odd_ticks_data() {
            return [{ tag: "round values and moments", chart: roundChart, found: [] },
                    { tag: "odd values", chart: oddValues, found: ["value axis ticks every 7.2 from 0"] },
                    { tag: "odd moments", chart: oddTimes, found: ["time axis ticks every 33 s from 01:53:32"] },
                    { tag: "a count format with the session's numbers", chart: localCounts,
                      found: ["value axis draws no figures: its format \"%d\" with the session's numbers"] },
                    { tag: "whole figures with the session's numbers", chart: localWhole, found: [] }]
        }
        function test_chart_tails_data() {
            return [{ tag: "an axis spanning its samples", chart: spanning, found: [] },
                    { tag: "an axis run on to round ends", chart: roundEnds, found: ["the x axis runs 14 % of its length beyond the points"] }]
        }
        function test_chart_tails(d) {
            var chart = createTemporaryObject(d.chart, page)
            waitForRendering(chart)
            compare(Measures.measure(chart, { x: 0, y: 0, width: page.width, height: page.height })
                        .filter(function (f) { return f.kind === "tail" }).map(function (f) { return f.detail }), d.found)
        }
        function test_grey_ring_parts_data() {
            return [{ tag: "light grey on a dark block", ring: glaringRing,
                      found: ["grey ring part \"Available\" 7.35:1 against its block (a quiet part at most 3:1)"] },
                    { tag: "the theme's quiet grey", ring: quietRing, found: [] }]
        }
        function test_grey_ring_parts(d) {
            var ring = createTemporaryObject(d.ring, page)
            waitForRendering(ring)
            compare(Measures.measure(ring, { x: 0, y: 0, width: page.width, height: page.height })
                        .filter(function (f) { return f.kind === "ring" }).map(function (f) { return f.detail }), d.found)
        }
        function test_odd_ticks(d) {
            var chart = createTemporaryObject(d.chart, page)
            waitForRendering(chart)
            compare(Measures.measure(chart, { x: 0, y: 0, width: page.width, height: page.height })
                        .filter(function (f) { return f.kind === "ticks" }).map(function (f) { return f.detail }), d.found)
        }
    }
}
