import QtQuick 2.15
import QtTest 1.15
import customItems 1.0

TestCase {
    name: "ModelAdapter"
    CustomModelAdapter { id: adapter }
    SignalSpy { id: loaded; target: adapter; signalName: "modelIsLoaded" }

    function init() {
        adapter.setSort(-1, true)
        adapter.resetSoftFilters()
        adapter.setData([{ col0: "Alpha", col1: 3 }, { col0: "beta", col1: 1 }, { col0: "Gamma", col1: 2 },
                         { col0: "ALPHABET", col1: 4 }])
    }
    function test_filter() {
        adapter.setSoftFilter(0, "alp")
        compare(adapter.count, 2)
        compare(adapter.get(1, 0), "ALPHABET")
        verify(adapter.isSoftFilteredColumn(0))
        compare(adapter.getSoftFilter(0), "alp")
        adapter.setSoftFilter(0, "aa")
        compare(adapter.count, 0)
        adapter.setSoftFilter(0, "")
        compare(adapter.count, 4)
        verify(!adapter.isReverseFilteredColumn(0))
        compare(adapter.get(9, 0), "")
        compare(adapter.get(0, 7), "")
    }
    function test_removeWhileFiltered() {
        adapter.setSoftFilter(0, "gamma")
        compare(adapter.count, 1)
        adapter.remove(0)
        compare(adapter.getUnfilteredCount(), 3)
        compare(adapter.count, 3)
        compare(adapter.getUnfiltered(2, 0), "ALPHABET")
    }
    // A sort holds for rows that come later, through filters and removals, as the catalogue
    // model's does: what the header marks is the order shown.
    function test_sortHolds_data() {
        return [
            { tag: "rows given after the sort", act: function () { adapter.setData(adapter.fullRows.slice().reverse()) },
              shown: ["beta", "Gamma", "Alpha", "ALPHABET"] },
            { tag: "a filter", act: function () { adapter.setSoftFilter(0, "a") },
              shown: ["beta", "Gamma", "Alpha", "ALPHABET"] },
            { tag: "a narrower filter", act: function () { adapter.setSoftFilter(0, "alp") }, shown: ["Alpha", "ALPHABET"] },
            { tag: "filters reset", act: function () { adapter.setSoftFilter(0, "alp"); adapter.resetSoftFilters() },
              shown: ["beta", "Gamma", "Alpha", "ALPHABET"] },
            { tag: "a shown row removed", act: function () { adapter.remove(1) }, shown: ["beta", "Alpha", "ALPHABET"],
              full: ["Alpha", "beta", "ALPHABET"] },
            { tag: "a filtered row removed", act: function () { adapter.setSoftFilter(0, "alp"); adapter.remove(0) },
              shown: ["ALPHABET"], full: ["beta", "Gamma", "ALPHABET"] },
        ]
    }
    function test_sortHolds(d) {
        adapter.setSort(1, true)
        d.act()
        var shown = []
        for (var r = 0; r < adapter.count; ++r)
            shown.push(adapter.get(r, 0))
        compare(shown, d.shown)
        if (d.full) {
            var full = []
            for (var f = 0; f < adapter.getUnfilteredCount(); ++f)
                full.push(adapter.getUnfiltered(f, 0))
            compare(full, d.full)
        }
    }
    function test_sort() {
        adapter.setSort(1, true)
        compare(adapter.get(0, 0), "beta")
        adapter.setSort(1, false)
        compare(adapter.get(0, 0), "ALPHABET")
        compare(loaded.count > 0, true)
    }
}
