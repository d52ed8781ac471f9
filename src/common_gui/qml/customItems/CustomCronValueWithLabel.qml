import QtQuick 2.15
import "InputLogic.js" as InputLogic
import "ThemeLogic.js" as ThemeLogic
import "LayoutLogic.js" as LayoutLogic

// A labelled field for one cron value: a number in [min, max] or "*", with steppers.
LabelledField {
    id: root
    // The unit after the number.
    property string mark: ""
    labelWidth: 12 * GuiConfig.style.itemHeight
    property int min: 0
    property int max: 9999999
    // The accepted value: a number or "*".
    property string value: "*"
    // The word "*" reads as ("every minute") while nobody types in the field; the value stays "*".
    property string anyText: ""
    readonly property bool showsAnyText: anyText !== "" && input.text === "*" && !input.field.activeFocus
    property alias input: input
    readonly property alias anyLabel: anyLabel
    readonly property bool textOk: InputLogic.cronTextOk(input.text, min, max)
    // Why the typed text is refused, naming what it takes; empty while accepted.
    readonly property string numberRefusal: textOk ? "" : qsTr("Enter * or a whole number from %1 to %2").arg(min).arg(max)
    // The user set a new value (stepped or finished typing).
    signal changed(string value)

    function isTextOk() { return textOk }
    // Shows a value, kept within [min, max].
    function setValue(val) {
        value = InputLogic.cronSetValue(val, min, max, value)
        input.text = value
    }
    function getValue() { return value }
    // Accepts what was typed when the field is left.
    function finish() {
        var r = InputLogic.cronFinish(input.text, input.field.activeFocus, min, max)
        input.text = r.text
        if (r.emit) {
            changed(r.text)
            value = r.text
        } else if (r.text === "*") {
            // An empty field left means every value.
            value = "*"
        }
    }
    // Steps the value by delta.
    function step(delta) {
        var t = InputLogic.cronStep(input.text, delta, min, max)
        input.text = t
        changed(t)
        value = t
    }

    onMaxChanged: {
        if (value !== "*" && Number(value) > max) {
            value = String(max)
            input.text = value
        }
    }
    Component.onCompleted: input.text = value
    rowHeight: itemLabel.rowHeight + input.refusalRoom
    itemLabel.height: itemLabel.rowHeight

    // Alone on a row of a form, it leaves the room of the form's unit lists free, as a spin box does.
    property var unitRows: []
    readonly property real unitRoom: unitRows.length === 0 ? 0
        : LayoutLogic.unitRoom(LayoutLogic.widestUnit(unitRows), width - shownLabelWidth, LayoutLogic.unitShare,
                               GuiConfig.style.itemHeight, GuiConfig.style.itemSpacing) + GuiConfig.style.itemSpacing
    NumberField {
        id: input
        x: root.shownLabelWidth
        width: root.width - root.shownLabelWidth - root.unitRoom
        y: (itemLabel.rowHeight - height) / 2
        mark: root.mark
        warning: !root.textOk
        refusal: root.numberRefusal
        minusEnabled: InputLogic.cronCanStep(text, -1, root.min, root.max)
        plusEnabled: InputLogic.cronCanStep(text, 1, root.min, root.max)
        onEdited: root.value = InputLogic.cronEditValue(text, root.min, root.max, root.value)
        onFinished: root.finish()
        onMinusClicked: root.step(-1)
        onPlusClicked: root.step(1)
    }
    Binding {
        target: input.field
        property: "color"
        value: "transparent"
        when: root.showsAnyText
    }
    Text {
        id: anyLabel
        parent: input.field
        visible: root.showsAnyText
        anchors.fill: parent
        leftPadding: input.field.leftPadding
        rightPadding: input.field.rightPadding
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.anyText
        font: input.field.font
        color: input.field.enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
    }
}
