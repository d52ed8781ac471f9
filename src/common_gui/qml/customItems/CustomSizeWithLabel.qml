import QtQuick 2.15
import "InputLogic.js" as InputLogic
import "LayoutLogic.js" as LayoutLogic

CustomItemBackground {
    id: root
    rowHeight: itemLabel.rowHeight
    property string label: ""
    property real labelWidth: 12 * GuiConfig.style.itemHeight
    readonly property real shownLabelWidth: LayoutLogic.shownLabelWidth(labelWidth, width, GuiConfig.style.itemHeight)
    property real min: 1
    property real max: 9999
    property real minInBytes: 0
    property real maxInBytes: 4294967295
    property int defaultIndex: 0
    // The unit list keeps the width of its longest unit as long as the number keeps room for a
    // few digits and its two buttons; the number takes the rest.
    property real comboMaxWidth: Math.max(0, Math.min(Math.max(unitBox.implicitWidth, 0.3 * (width - shownLabelWidth) - GuiConfig.style.itemSpacing),
                                                      width - shownLabelWidth - 3 * GuiConfig.style.itemHeight - GuiConfig.style.itemSpacing))
    property real spinMaxWidth: Math.max(0, width - shownLabelWidth - comboMaxWidth - GuiConfig.style.itemSpacing)
    property string promt: ""
    property var unitList: []
    property var untranslatedUnitList: []
    property alias spin: spin
    property alias unitBox: unitBox
    readonly property int unit: Math.max(unitBox.currentIndex, 0)
    property bool settingValue: false
    signal changed(real value)

    function getLabelLength() { return itemLabel.textWidth }
    function setLabelWidth(width) { labelWidth = width }
    function getValue() { return InputLogic.sizeToBytes(spin.getValue(), unit, maxInBytes) }
    function valid() { return spin.isTextOk() }
    function setUnitList(list, untranslatedList) {
        unitList = list
        untranslatedUnitList = untranslatedList !== undefined ? untranslatedList : list
    }
    function setDefaultIndex() { unitBox.currentIndex = defaultIndex }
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

    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        elided: true
        promt: root.promt
    }
    CustomSpinBoxWithLabel {
        id: spin
        x: root.shownLabelWidth
        width: root.spinMaxWidth
        labelWidth: 0
        min: root.min
        max: root.max
        onChanged: if (!root.settingValue) root.changed(InputLogic.sizeToBytes(value, root.unit, root.maxInBytes))
    }
    CustomComboBox {
        id: unitBox
        x: root.shownLabelWidth + root.spinMaxWidth + GuiConfig.style.itemSpacing
        width: root.comboMaxWidth
        anchors.verticalCenter: parent.verticalCenter
        model: root.unitList
    }
}
