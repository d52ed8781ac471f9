import QtQuick 2.15
import "InputLogic.js" as InputLogic

NumberWithUnit {
    id: root
    property real minInBytes: 0
    property real maxInBytes: 4294967295
    property var unitList: []
    property var untranslatedUnitList: []
    units: unitList
    readonly property int unit: Math.max(unitBox.currentIndex, 0)
    property bool settingValue: false
    signal changed(real value)

    function getValue() { return InputLogic.sizeToBytes(spin.getValue(), unit, maxInBytes) }
    function valid() { return spin.isTextOk() }
    function setUnitList(list, untranslatedList) {
        unitList = list
        untranslatedUnitList = untranslatedList !== undefined ? untranslatedList : list
    }
    function recomputeLimits() {
        min = InputLogic.limitInUnit(minInBytes, unit)
        max = InputLogic.limitInUnit(maxInBytes, unit)
    }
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
