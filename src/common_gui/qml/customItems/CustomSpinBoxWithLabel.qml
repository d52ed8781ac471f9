import QtQuick 2.15
import "InputLogic.js" as InputLogic
import "LayoutLogic.js" as LayoutLogic

// Whole numbers kept as reals, so that byte counts beyond 2^31 fit.
LabelledField {
    id: root
    // The unit after the number.
    property string mark: ""
    labelWidth: 12 * GuiConfig.style.itemHeight
    property real min: -9999999
    property real max: 9999999
    // Shows "Unlimited" instead of a number, read-only.
    property bool isUnlim: false
    // Why the page greys the field (a setting elsewhere fixes it), shown under it while greyed.
    showsReason: false
    // The accepted number.
    property real value: isUnlim ? 0 : min
    // The number before the user began typing: a text the field refuses leaves it as it was, even
    // when the keys on the way formed a number it took ("2" on the way to "25").
    property real committed: 0
    property bool typing: false
    onValueChanged: if (!typing) committed = value
    property alias input: input
    readonly property bool textOk: InputLogic.spinTextOk(input.text, min, max, isUnlim)
    // Why the typed text is refused, naming the range; empty while it is accepted. A form's Apply
    // saves nothing while a shown field refuses its text.
    readonly property string numberRefusal: textOk ? "" : qsTr("Enter a whole number from %1 to %2").arg(min).arg(max)
    // The user set a new number (stepped or finished typing).
    signal changed(real value)

    // Without a label the field takes no part in its column's label alignment.
    function getLabelLength() { return label === "" ? 0 : itemLabel.textExtent }
    function setLabelWidth(width) { if (label !== "") labelWidth = width }
    function isTextOk() { return textOk }
    // Accepts what was typed when the field is left.
    function finish() {
        if (isUnlim)
            return
        var r = InputLogic.spinFinish(input.text, input.field.activeFocus, committed, min, max)
        input.text = r.text
        if (r.emit) {
            changed(r.value)
            value = r.value
        }
    }
    // Shows a number within [min, max]; others are ignored.
    function setValue(val) {
        var n = Number(val)
        if (isUnlim || isNaN(n) || n < min || n > max)
            return
        value = n
        input.text = String(n)
    }
    // Sets a number without the range check (the size input shows stored sizes as they are).
    function forceValue(n) {
        value = n
        input.text = String(n)
    }
    // The number, accepting what was typed first.
    function getValue() {
        finish()
        return value
    }
    // Steps the number by delta, within [min, max].
    function step(delta) {
        var typed = InputLogic.wholeNumber(input.text)
        var base = isNaN(typed) ? value : typed
        var n = InputLogic.clamp(base + delta, min, max)
        input.text = String(n)
        changed(n)
        value = n
    }

    onMaxChanged: if (!isUnlim && value > max) { value = max; input.text = String(max) }
    // Unlimited is a state, not a number: the word is only shown (the field is read-only then) and
    // value keeps what the catalogue stores for it.
    function shownText() { return isUnlim ? qsTr("Unlimited") : String(value) }
    onIsUnlimChanged: input.text = shownText()
    Component.onCompleted: {
        committed = value
        input.text = shownText()
    }

    itemLabel.width: root.label === "" ? 0 : root.shownLabelWidth
    // The refusal under the field takes room of its own, so it covers no row below.
    rowHeight: itemLabel.rowHeight + input.refusalRoom
    itemLabel.height: itemLabel.rowHeight
    // Alone on a row of a form, the number leaves the room of the form's unit lists free at its
    // end (the form's column sets the rows), so its "-" and "+" stand where theirs do. The word
    // "Unlimited" is no number to line up: it takes that room, or its start would scroll away.
    property var unitRows: []
    readonly property real unitRoom: unitRows.length === 0 || isUnlim ? 0
        : LayoutLogic.unitRoom(LayoutLogic.widestUnit(unitRows), width - itemLabel.width, LayoutLogic.unitShare,
                               GuiConfig.style.itemHeight, GuiConfig.style.itemSpacing) + GuiConfig.style.itemSpacing
    NumberField {
        id: input
        x: itemLabel.width
        width: root.width - itemLabel.width - root.unitRoom
        y: (itemLabel.rowHeight - height) / 2
        // "Unlimited" takes no unit ("Unlimited Gb" reads as a size).
        mark: root.isUnlim ? "" : root.mark
        readOnly: root.isUnlim
        warning: !root.textOk
        refusal: root.numberRefusal
        note: root.enabled ? "" : root.reason
        minusEnabled: !root.isUnlim && InputLogic.wholeNumber(text) > root.min
        plusEnabled: !root.isUnlim && !(InputLogic.wholeNumber(text) >= root.max)
        onEdited: {
            root.typing = true
            root.value = InputLogic.spinEditValue(text, root.min, root.max, root.committed)
            root.typing = false
        }
        onFinished: root.finish()
        onMinusClicked: root.step(-1)
        onPlusClicked: root.step(1)
    }
}
