import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import customItems 1.0

// The busy mark runs through every read: it may cost a frame per step it shows, never a frame
// per vsync (the software renderer redraws the whole window for each).
Item {
    id: page
    width: 400
    height: 300

    property int frames: 0
    property int ticks: 0

    CustomBusyIndicator { id: busy; anchors.centerIn: parent }
    Connections {
        target: page.Window.window
        function onFrameSwapped() { ++page.frames }
    }
    // A clock as fast as the mark's own steps, so that a loaded machine slows both alike.
    Timer { id: reference; interval: 5000 / 64; repeat: true; onTriggered: ++page.ticks }

    ControlsCase {
        name: "BusyIndicator"

        // Frames the window draws while the reference clock ticks n times.
        function framesOver(n) {
            page.frames = 0
            page.ticks = 0
            reference.start()
            tryVerify(function () { return page.ticks >= n }, 60000)
            reference.stop()
            return page.frames
        }

        // The test driver asks for a frame ten times a second by itself: the mark's own frames are
        // those above what the same steps cost with the mark stopped.
        function test_a_running_mark_draws_at_most_a_frame_per_step() {
            var steps = 24
            var idle = framesOver(steps)
            busy.start()
            tryVerify(function () { return busy.contentItem.opacity === 1 }, 10000, "the mark fades in")
            var running = framesOver(steps)
            verify(running - idle <= steps + 4,
                   running + " frames running, " + idle + " stopped, over " + steps + " steps")
            busy.stop()
            tryVerify(function () { return busy.contentItem.opacity === 0 }, 10000, "the mark fades out")
        }
    }
}
