import QtQuick 2.15

// A number with its unit picked from a list beside it (a period, a size). The unit list keeps the
// width of its longest unit as long as the number keeps room for a few digits and its two
// buttons; the number takes the rest.
LabelledField {
    id: root
    labelWidth: 12 * GuiConfig.style.itemHeight
    // The number's range in the unit shown.
    property real min: 1
    property real max: 9999
    // The unit chosen at first.
    property int defaultIndex: 0
    // The share of the row beside the label that the number takes when there is room.
    property real widthKoeff: 0.7
    property alias units: unitBox.model
    // The number in the unit shown, and the unit's place in the list.
    property alias value: spin.value
    property alias curIndex: unitBox.currentIndex
    // The room the number reads well in with its "-" and "+": a few digits beside the buttons.
    readonly property real leastNumberWidth: 4 * GuiConfig.style.itemHeight + 2 * GuiConfig.style.itemSpacing
    // The room the number and its whole unit read well in; a switch's row gives them a line of
    // their own.
    readonly property real leastValueWidth: leastNumberWidth + GuiConfig.style.itemSpacing + unitBox.implicitWidth
    // The widths the unit list and the number take beside the label.
    property real comboMaxWidth: Math.max(0, Math.min(Math.max(unitBox.implicitWidth, (1 - widthKoeff) * (width - shownLabelWidth) - GuiConfig.style.itemSpacing),
                                                      width - shownLabelWidth - 3 * GuiConfig.style.itemHeight - GuiConfig.style.itemSpacing))
    property real spinMaxWidth: Math.max(0, width - shownLabelWidth - comboMaxWidth - GuiConfig.style.itemSpacing)
    property alias spin: spin
    property alias unitBox: unitBox

    // Chooses the default unit.
    function setDefaultIndex() { unitBox.currentIndex = defaultIndex }

    CustomSpinBoxWithLabel {
        id: spin
        x: root.shownLabelWidth
        width: root.spinMaxWidth
        labelWidth: 0
        min: root.min
        max: root.max
    }
    CustomComboBox {
        id: unitBox
        x: root.shownLabelWidth + root.spinMaxWidth + GuiConfig.style.itemSpacing
        width: root.comboMaxWidth
        anchors.verticalCenter: parent.verticalCenter
    }
}
