import QtQuick 2.15
import "InputLogic.js" as InputLogic

// A labelled size: a number and a unit (bytes up to the largest unit), read and written in bytes.
NumberWithUnit {
    id: root
    // The allowed range, in bytes; the number's range follows the chosen unit.
    property real minInBytes: 0
    property real maxInBytes: 4294967295
    // The units as shown.
    property var unitList: []
    // The units as stored, in the same order.
    property var untranslatedUnitList: []
    units: unitList
    // The chosen unit's index.
    readonly property int unit: Math.max(unitBox.currentIndex, 0)
    // True while setValue fills the fields, so they send no change of their own.
    property bool settingValue: false
    // The size changed, in bytes.
    signal changed(real value)

    // The size in bytes.
    function getValue() { return InputLogic.sizeToBytes(spin.getValue(), unit, maxInBytes) }
    // The typed number is acceptable.
    function valid() { return spin.isTextOk() }
    // Sets the units; the stored ones default to the shown ones.
    function setUnitList(list, untranslatedList) {
        unitList = list
        untranslatedUnitList = untranslatedList !== undefined ? untranslatedList : list
    }
    // Converts the byte range to the chosen unit.
    function recomputeLimits() {
        min = InputLogic.limitInUnit(minInBytes, unit)
        max = InputLogic.limitInUnit(maxInBytes, unit)
    }
    // Shows a size given in bytes in its largest whole unit.
    function setValue(bytes) {
        var b = Number(bytes)
        if (isNaN(b) || b < minInBytes)
            return
        var r = InputLogic.sizeFromBytes(b, Math.max(unitList.length, 1))
        settingValue = true
        unitBox.currentIndex = r.unit
        recomputeLimits()
        spin.forceValue(r.number)
        settingValue = false
        changed(InputLogic.sizeToBytes(spin.value, unit, maxInBytes))
    }

    onMinInBytesChanged: recomputeLimits()
    onMaxInBytesChanged: recomputeLimits()
    onUnitChanged: {
        recomputeLimits()
        if (!settingValue)
            changed(InputLogic.sizeToBytes(spin.value, unit, maxInBytes))
    }
    Component.onCompleted: {
        setDefaultIndex()
        recomputeLimits()
    }
    Connections {
        target: root.spin
        function onChanged(value) {
            if (!root.settingValue)
                root.changed(InputLogic.sizeToBytes(value, root.unit, root.maxInBytes))
        }
    }
}
