import QtQuick 2.15
import QtTest 1.15
import "../../../scripts/tour/Waits.js" as Waits

// When the page tour's waits on the way to a page end: on what they wait for however long a
// loaded machine takes, soon once the program sits idle, at the ceiling when it never does.
TestCase {
    name: "TourWaits"

    readonly property int interval: 100
    readonly property int quiet: 3000
    readonly property int ceiling: 240000

    // Runs a wait on a made-up clock: each look comes `gap(t)` ms after the last one ended and
    // takes `work(t)` ms, t being the ms since the wait began. How it ended and when.
    function run(d) {
        var now = 0
        var w = Waits.begin(now, interval, quiet, ceiling)
        for (var looks = 0; looks < 100000; ++looks) {
            var at = now + d.gap(now)
            now = at + d.work(at)
            var how = Waits.look(w, at, d.met(at), d.busy(at), now)
            if (how !== "")
                return { how: how, at: now }
        }
        return { how: "never", at: now }
    }
    function on(gap) { return function () { return gap } }
    function after(ms) { return function (t) { return t >= ms } }
    function before(ms) { return function (t) { return t < ms } }
    readonly property var never: function () { return false }
    readonly property var always: function () { return true }

    function test_ends_data() {
        return [
            { tag: "a page opened after 20 s of loading, looks on time",
              gap: on(interval), work: on(0), met: after(20000), busy: before(20000), how: "met", from: 20000, to: 20100 },
            { tag: "a page opened after 60 s of a busy thread, every look late",
              gap: on(1000), work: on(0), met: after(60000), busy: never, how: "met", from: 60000, to: 61000 },
            { tag: "a press that opened nothing, the program idle",
              gap: on(interval), work: on(0), met: never, busy: never, how: "idle", from: quiet, to: quiet + interval },
            { tag: "a press that opened nothing once loading ended",
              gap: on(interval), work: on(0), met: never, busy: before(30000), how: "idle", from: 30000 + quiet - interval, to: 30000 + quiet },
            // A look that walks a big page takes long itself: that is not the program busy.
            { tag: "slow looks on an idle program",
              gap: on(interval), work: on(400), met: never, busy: never, how: "idle", from: quiet, to: quiet + 500 },
            { tag: "a program that never settles",
              gap: on(interval), work: on(0), met: never, busy: always, how: "ceiling", from: ceiling, to: ceiling + interval },
            { tag: "a thread busy for good",
              gap: on(1000), work: on(0), met: never, busy: never, how: "ceiling", from: ceiling, to: ceiling + 1000 },
        ]
    }
    function test_ends(d) {
        var end = run(d)
        compare(end.how, d.how)
        verify(end.at >= d.from && end.at <= d.to, "ended at " + end.at + " ms, not within " + d.from + "-" + d.to)
    }
}
