import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/ServersPage/ServersLogic.js" as Logic

// The load charts' time axis: its ten ticks stand on round moments one round step apart, and it
// covers every sample.
TestCase {
    name: "ChartTimeAxis"

    function at(h, m, s) { return new Date(2026, 11, 15, h, m, s).getTime() }

    function test_ticks_on_round_moments_data() {
        return [
            // Five minutes of samples: ticks every 40 s from 01:53:20, not every 33 s from 01:53:32.
            { tag: "five minutes", min: at(1, 53, 32), max: at(1, 58, 30), from: at(1, 53, 20), step: 40 },
            { tag: "seconds", min: at(10, 0, 3), max: at(10, 0, 40), from: at(10, 0, 0), step: 5 },
            { tag: "one moment", min: at(10, 0, 3), max: at(10, 0, 3), from: at(10, 0, 3), step: 1 },
            { tag: "hours", min: at(8, 10, 0), max: at(15, 50, 0), from: at(8, 0, 0), step: 3600 },
            { tag: "a day", min: at(0, 5, 0), max: at(20, 0, 0), from: at(0, 0, 0), step: 10800 },
        ]
    }
    function test_ticks_on_round_moments(d) {
        var axis = Logic.timeAxis({ min: d.min, max: d.max }, 10)
        compare(axis.min, d.from)
        compare(axis.max - axis.min, 9 * d.step * 1000)
        verify(axis.min <= d.min && axis.max >= d.max, "every sample on the axis")
    }
}
