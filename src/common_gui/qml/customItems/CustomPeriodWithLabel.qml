import QtQuick 2.15
import "InputLogic.js" as InputLogic

NumberWithUnit {
    id: root
    property string maxPeriod: Utils.maxPeriod()
    max: InputLogic.periodMax(curIndex, maxPeriod, new Date())
    property var periodList: []
    property var untranslatedPeriodList: []
    units: periodList
    signal changed(int value)

    function setPeriodList(list, untranslatedList) {
        periodList = list
        untranslatedPeriodList = untranslatedList !== undefined ? untranslatedList : list
    }
    function setValue(text) {
        var r = InputLogic.parsePeriod(text)
        if (r === null) {
            console.warn("[ERROR] CustomPeriod can't parse param:", text)
            return
        }
        unitBox.currentIndex = r.unit
        spin.forceValue(r.number)
    }
    function getValue() {
        var u = untranslatedPeriodList[Math.max(curIndex, 0)]
        return spin.getValue() + " " + (u === undefined ? "" : u)
    }
    Component.onCompleted: setDefaultIndex()

    Connections {
        target: root.spin
        function onChanged(value) { root.changed(value) }
    }
}
