import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/ServersPage/ServersLogic.js" as Logic

// The load charts' time axis: it spans the samples, first to last, with no room before or after
// them, and names at most ten moments within them on round times one round step apart.
TestCase {
    name: "ChartTimeAxis"

    function at(h, m, s) { return new Date(2026, 11, 15, h, m, s).getTime() }

    function test_spansTheSamplesWithRoundMoments_data() {
        return [
            // Five minutes of samples: every 30 s from 01:54:00, not every 33 s from 01:53:32, and the
            // axis ends at the last sample, not at a round moment after it.
            { tag: "five minutes", min: at(1, 53, 32), max: at(1, 58, 30), from: at(1, 54, 0), step: 30, count: 10 },
            { tag: "seconds", min: at(10, 0, 3), max: at(10, 0, 40), from: at(10, 0, 5), step: 5, count: 8 },
            { tag: "one moment", min: at(10, 0, 3), max: at(10, 0, 3), from: at(10, 0, 3), step: 1, count: 1 },
            { tag: "hours", min: at(8, 10, 0), max: at(15, 50, 0), from: at(9, 0, 0), step: 3600, count: 7 },
            { tag: "a day", min: at(0, 5, 0), max: at(20, 0, 0), from: at(2, 0, 0), step: 7200, count: 10 },
        ]
    }
    function test_spansTheSamplesWithRoundMoments(d) {
        var axis = Logic.timeAxis({ min: d.min, max: d.max }, 10)
        compare(axis.min, d.min, "the axis starts at the first sample")
        compare(axis.max, d.max, "and ends at the last")
        compare(axis.step, d.step * 1000)
        compare(axis.moments.length, d.count)
        compare(axis.moments[0], d.from)
        verify(axis.moments.length <= 10, "at most ten moments")
        axis.moments.forEach(function (t, i) {
            compare(t, d.from + i * d.step * 1000)
            verify(t >= d.min && t <= d.max, "a moment within the samples")
        })
    }
}
