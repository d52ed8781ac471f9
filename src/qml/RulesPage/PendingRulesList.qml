import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "RuleLogic.js" as RuleLogic

// The rules an editor will create, one row each: its name to edit, a summary, its details in a
// tool tip and a button that takes it off the list.
ListView {
    id: list
    // The role naming where a rule goes: a client or a client group.
    property string targetRole: "client_name"
    // How many of the details the tool tip shows; all when negative.
    property int detailCount: -1
    // A rule's name can be changed in its row, its details shown, and the rule taken off the list.
    property bool namesEditable: true
    property bool detailsShown: true
    property bool removable: true

    clip: true
    Layout.fillWidth: true
    Layout.preferredHeight: Math.min(count, 5) * GuiConfig.style.itemHeightWithSpacings
    ScrollBar.vertical: ThemedScrollBar {}
    delegate: RowLayout {
        width: list.width - list.ScrollBar.vertical.room
        height: GuiConfig.style.itemHeightWithSpacings
        spacing: GuiConfig.style.itemSpacing
        CustomTextField {
            visible: list.namesEditable
            // Rules without names of their own keep none.
            text: list.namesEditable ? model.name : ""
            Layout.preferredWidth: 0.3 * parent.width
            onTextChanged: if (list.namesEditable && text !== model.name) list.model.setProperty(index, "name", text)
        }
        ThemedText {
            text: RuleLogic.entrySummary(model[list.targetRole], model)
            elide: Text.ElideMiddle
            // Without a name field it starts where the labels above start their text.
            leftPadding: list.namesEditable ? 0 : (GuiConfig.style.itemHeight - GuiConfig.style.itemTextSize) / 2
            Layout.fillWidth: true
            color: GuiConfig.style.textColorOfEnabledItem2
            CustomToolTip { text: parent.text; visible: tipArea.containsMouse }
            MouseArea { id: tipArea; anchors.fill: parent; hoverEnabled: true }
        }
        CustomIconedButton {
            state: "SmallInfoButton"
            visible: list.detailsShown
            CustomToolTip {
                visible: parent.containsMouse !== undefined && parent.containsMouse
                text: {
                    var rows = RuleLogic.entryInfo(model, qsTranslate("RuleProperties", "Unlimited"))
                    return (list.detailCount < 0 ? rows : rows.slice(0, list.detailCount)).map(function (p) {
                        return qsTranslate("RuleProperties", p[0]) + " " + p[1]
                    }).join("\n")
                }
            }
        }
        CustomIconedButton {
            state: "DeleteButton"
            visible: list.removable
            onClicked: list.model.remove(index)
        }
    }
}
