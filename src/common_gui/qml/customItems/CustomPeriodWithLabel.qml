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
    property string maxPeriod: Utils.maxPeriod()
    property real max: InputLogic.periodMax(curIndex, maxPeriod, new Date())
    property int defaultIndex: 0
    property real widthKoeff: 0.7
    property alias value: spin.value
    property alias curIndex: unitBox.currentIndex
    property string promt: ""
    property var periodList: []
    property var untranslatedPeriodList: []
    property alias spin: spin
    property alias unitBox: unitBox
    signal changed(int value)

    function getLabelLength() { return itemLabel.textWidth }
    function setLabelWidth(width) { labelWidth = width }
    function setPeriodList(list, untranslatedList) {
        periodList = list
        untranslatedPeriodList = untranslatedList !== undefined ? untranslatedList : list
    }
    function setDefaultIndex() { unitBox.currentIndex = defaultIndex }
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

    CustomItemLabel {
        id: itemLabel
        width: root.shownLabelWidth
        elided: true
        promt: root.promt
    }
    CustomSpinBoxWithLabel {
        id: spin
        x: root.shownLabelWidth
        // The unit list keeps the width of its longest unit as long as the number keeps room for
        // a few digits and its two buttons.
        width: Math.min(root.width - root.shownLabelWidth,
                        Math.max(3 * GuiConfig.style.itemHeight,
                                 Math.min(root.widthKoeff * (root.width - root.shownLabelWidth),
                                          root.width - root.shownLabelWidth - unitBox.implicitWidth - GuiConfig.style.itemSpacing)))
        labelWidth: 0
        min: root.min
        max: root.max
        onChanged: root.changed(value)
    }
    CustomComboBox {
        id: unitBox
        x: spin.x + spin.width + GuiConfig.style.itemSpacing
        width: root.width - x
        anchors.verticalCenter: parent.verticalCenter
        model: root.periodList
    }
}
