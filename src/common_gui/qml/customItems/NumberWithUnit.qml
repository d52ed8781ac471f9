import QtQuick 2.15
import "LayoutLogic.js" as LayoutLogic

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
    property real widthKoeff: 1 - LayoutLogic.unitShare
    property alias units: unitBox.model
    // The number in the unit shown, and the unit's place in the list.
    property alias value: spin.value
    property alias curIndex: unitBox.currentIndex
    // The room the number reads well in with its "-" and "+": four digits beside the buttons.
    readonly property real leastNumberWidth: 3.5 * GuiConfig.style.itemHeight + 2 * GuiConfig.style.itemSpacing
    // The room the number and its whole unit read well in; a switch's row gives them a line of
    // their own.
    readonly property real leastValueWidth: leastNumberWidth + GuiConfig.style.itemSpacing + unitBox.implicitWidth
    // The room its unit list asks for, and the form's rows with unit lists (set by the form's
    // column): every unit list of a form takes the widest one's room, so the numbers end at one x.
    readonly property real unitListWidth: unitBox.implicitWidth
    property var unitRows: []
    // The widths the unit list and the number take beside the label.
    property real comboMaxWidth: LayoutLogic.unitRoom(Math.max(unitListWidth, LayoutLogic.widestUnit(unitRows)), width - shownLabelWidth,
                                                      1 - widthKoeff, GuiConfig.style.itemHeight, GuiConfig.style.itemSpacing)
    property real spinMaxWidth: Math.max(0, width - shownLabelWidth - comboMaxWidth - GuiConfig.style.itemSpacing)
    property alias spin: spin
    property alias unitBox: unitBox

    // Why the typed number is refused, in the unit shown; empty while accepted.
    readonly property string numberRefusal: spin.numberRefusal
    // The number's refusal under it takes room of its own.
    rowHeight: itemLabel.rowHeight + spin.input.refusalRoom
    itemLabel.height: itemLabel.rowHeight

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
        y: (itemLabel.rowHeight - height) / 2
    }
}
