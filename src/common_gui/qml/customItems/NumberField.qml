import QtQuick 2.15
import QtQuick.Layouts 1.15
import "ThemeLogic.js" as ThemeLogic
import "InputLogic.js" as InputLogic

// The input part of the spin and schedule inputs: a field, an optional unit mark and "-" "+".
Item {
    id: root
    property alias text: field.text
    property alias field: field
    // The unit after the number.
    property string mark: ""
    // Frames the field in the warning colour: the text is not acceptable.
    property bool warning: false
    property bool readOnly: false
    // Whether "-" and "+" can step further.
    property bool minusEnabled: true
    property bool plusEnabled: true
    // The text the field accepts while typing: anything, so that nothing typed is dropped; the
    // field's owner refuses what is no number of its range, in `refusal`.
    property var validatorExpression: InputLogic.anyText
    // Why the text is refused (the range it takes), shown under the field; empty while accepted.
    property string refusal: ""
    // Why the field is greyed (a setting elsewhere fixes its value), shown under it in quiet text
    // while no refusal stands there.
    property string note: ""
    // The height the refusal or the note takes under the field; the field's row grows by it.
    readonly property real refusalRoom: refusalText.visible ? refusalText.height + GuiConfig.style.itemSpacing / 2 : 0
    // The user typed.
    signal edited()
    // The user left the field or pressed Enter.
    signal finished()
    // "-" and "+" were pressed.
    signal minusClicked()
    signal plusClicked()
    height: GuiConfig.style.itemHeight

    ThemedText {
        id: refusalText
        objectName: "numberRefusal"
        visible: text !== ""
        y: root.height + GuiConfig.style.itemSpacing / 2
        width: root.width
        text: root.refusal !== "" ? root.refusal : root.note
        wrapMode: Text.WordWrap
        font.pixelSize: TextRoles.small
        // The note stands under a greyed field: read at 4.5:1 all the same.
        color: root.refusal !== "" ? GuiConfig.style.menuWarningColor
             : ThemeLogic.fadedOn(GuiConfig.style.textColorOfEnabledItem2, GuiConfig.style.backgroundColorOfPageBlock, 4.5)
    }
    RowLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing
        CustomTextField {
            id: field
            Layout.fillWidth: true
            needClearAll: false
            readOnly: root.readOnly
            placeholderText: qsTr("Enter..")
            validator: RegularExpressionValidator { regularExpression: root.validatorExpression }
            background: CustomItemInputBackground {
                border.color: root.warning ? GuiConfig.style.menuWarningColor
                            : field.activeFocus ? GuiConfig.style.backgroundColorOfDefaultItem : GuiConfig.style.frameColorOfItem
            }
            // The unit stands inside the field's right end, so that fields with and without one
            // end on the same edge of their form.
            rightPadding: root.mark !== "" ? unit.implicitWidth + 2 * GuiConfig.style.itemSpacing : GuiConfig.style.itemSpacing
            onTextEdited: root.edited()
            onEditingFinished: root.finished()
            ThemedText {
                id: unit
                objectName: "unitMark"
                visible: root.mark !== ""
                text: root.mark
                anchors.right: parent.right
                anchors.rightMargin: GuiConfig.style.itemSpacing
                anchors.verticalCenter: parent.verticalCenter
                color: field.enabled ? GuiConfig.style.textColorOfEnabledItem2 : ThemeLogic.disabledText(GuiConfig.style.textColorOfEnabledItem2)
            }
        }
        DefButton {
            id: minus
            buttonText: "-"
            Layout.preferredWidth: GuiConfig.style.itemHeight
            width: GuiConfig.style.itemHeight
            enabled: root.minusEnabled
            onClicked: root.minusClicked()
        }
        DefButton {
            id: plus
            buttonText: "+"
            Layout.preferredWidth: GuiConfig.style.itemHeight
            width: GuiConfig.style.itemHeight
            enabled: root.plusEnabled
            onClicked: root.plusClicked()
        }
    }
}
