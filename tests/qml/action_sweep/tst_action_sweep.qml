import QtQuick 2.15
import QtTest 1.15
import "SweepPlan.js" as Plan

// Every action a page offers does something (SweepCase): on every page a user reaches (the main
// menu's sections, the settings pages, and every page as the page tour reaches it, Routes.js), with
// the demo catalogue, and in the header's settings and user menus. The pages are dealt out over
// parts by what they cost (SweepPlan.js).
SweepCase {
    id: tc
    name: "ActionSweep"

    // The pages are dealt out over this many parts, each a ctest test of its own.
    readonly property int rowParts: 96
    function test_sweep_data() {
        var rows = []
        for (var i = 1; i <= rowParts; ++i)
            rows.push({ tag: "part " + i, part: i - 1 })
        return rows
    }
    function test_sweep(data) {
        prepare()
        faultList = []
        Plan.dealt(Plan.units(pageKeys()), rowParts)[data.part].forEach(function (u) {
            share = { index: u.index, of: u.of, next: 0 }
            sweepPage(u.key, faultList)
        })
        console.log("SWEEP done at cpu " + Catalogue.cpuSeconds().toFixed(2))
        compare(faultList, [], "faults of the actions")
    }
}

