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

    clip: true
    Layout.fillWidth: true
    Layout.preferredHeight: Math.min(count, 5) * GuiConfig.style.itemHeightWithSpacings
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    delegate: RowLayout {
        width: list.width
        height: GuiConfig.style.itemHeightWithSpacings
        spacing: GuiConfig.style.itemSpacing
        CustomTextField {
            text: model.name
            Layout.preferredWidth: 0.3 * parent.width
            onTextChanged: if (text !== model.name) list.model.setProperty(index, "name", text)
        }
        Text {
            text: RuleLogic.entrySummary(model[list.targetRole], model)
            elide: Text.ElideMiddle
            Layout.fillWidth: true
            font.family: GuiConfig.style.itemTextFont
            font.pixelSize: GuiConfig.style.itemTextSize
            color: GuiConfig.style.textColorOfEnabledItem2
            CustomToolTip { text: parent.text; visible: tipArea.containsMouse }
            MouseArea { id: tipArea; anchors.fill: parent; hoverEnabled: true }
        }
        CustomIconedButton {
            state: "SmallInfoButton"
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
            onClicked: list.model.remove(index)
        }
    }
}
