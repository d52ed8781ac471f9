import QtQuick 2.15
import QtTest 1.15
import customItems 1.0

TestCase {
    name: "ModelAdapter"
    CustomModelAdapter { id: adapter }
    SignalSpy { id: loaded; target: adapter; signalName: "modelIsLoaded" }

    function init() {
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
    function test_sort() {
        adapter.setSort(1, true)
        compare(adapter.get(0, 0), "beta")
        adapter.setSort(1, false)
        compare(adapter.get(0, 0), "ALPHABET")
        compare(loaded.count > 0, true)
    }
}
