import QtQuick 2.15
import "InputLogic.js" as InputLogic

// A labelled period: a number and a unit (days, weeks, months, years) read and written as "<n> <unit>".
NumberWithUnit {
    id: root
    // The longest period allowed, in years.
    property string maxPeriod: Utils.maxPeriod()
    max: InputLogic.periodMax(curIndex, maxPeriod, new Date())
    // The units as shown.
    property var periodList: []
    // The units as stored, in the same order.
    property var untranslatedPeriodList: []
    units: periodList
    // The units read as the number says: "1 Year", "5 Years".
    unitBox.shownTexts: InputLogic.periodUnitNames(untranslatedPeriodList, periodList, value)
    // The user changed the number.
    signal changed(int value)

    // Sets the units; the stored ones default to the shown ones.
    function setPeriodList(list, untranslatedList) {
        periodList = list
        untranslatedPeriodList = untranslatedList !== undefined ? untranslatedList : list
    }
    // Shows a stored period such as "3 months".
    function setValue(text) {
        var r = InputLogic.parsePeriod(text)
        if (r === null) {
            console.warn("[ERROR] CustomPeriod can't parse param:", text)
            return
        }
        unitBox.currentIndex = r.unit
        spin.forceValue(r.number)
    }
    // The period in stored form.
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
