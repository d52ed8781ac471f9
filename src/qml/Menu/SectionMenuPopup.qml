import QtQuick 2.15
import QtQuick.Controls 2.15
import customItems 1.0

// The entries of a collapsed section, opened beside its button while hovered.
Popup {
    id: root
    property string title: ""
    property var entriesModel: null
    property int currentSubIndex: -1
    property bool inside: false
    signal entryClicked(int subIndex, int externalIndex)

    readonly property bool hovered: inside || hoverArea.containsMouse
    width: Math.max(5 * GuiConfig.style.itemHeight, titleText.implicitWidth + GuiConfig.style.itemHeight, widest + GuiConfig.style.itemHeight)
    height: ((entriesModel ? entriesModel.count : 0) + 1) * GuiConfig.style.itemHeightWithSpacings
    padding: 0
    // A press on the section's own button opens the list rather than closing it.
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    property real widest: 0

    background: Rectangle {
        color: GuiConfig.style.menuBackgroundColor
        border.color: GuiConfig.style.menuButtonUnderMouseColor
        MouseArea {
            id: hoverArea
            anchors.fill: parent
            anchors.margins: -GuiConfig.style.itemSpacing
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
    contentItem: Column {
        ThemedText {
            id: titleText
            height: GuiConfig.style.itemHeightWithSpacings
            leftPadding: GuiConfig.style.itemSpacing
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("ShellLogic", root.title)
            font.pixelSize: TextRoles.menu
            color: GuiConfig.style.textColorOfMenuButton
        }
        Rectangle { width: root.width; height: 1; color: GuiConfig.style.menuButtonUnderMouseColor }
        Repeater {
            model: root.entriesModel
            BasicMenuButton {
                width: root.width
                height: GuiConfig.style.itemHeightWithSpacings - 1 / Math.max(1, root.entriesModel.count)
                isCurrent: index === root.currentSubIndex
                color: hovered || isCurrent ? GuiConfig.style.menuButtonUnderMouseColor : "transparent"
                onHoveredChanged: root.inside = hovered
                onClicked: root.entryClicked(index, externalModelIndex)
                ThemedText {
                    id: entryText
                    anchors.left: parent.left
                    anchors.leftMargin: GuiConfig.style.itemSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("ShellLogic", subName)
                    font.pixelSize: TextRoles.menu
                    color: GuiConfig.style.textColorOfMenuButton
                    Component.onCompleted: root.widest = Math.max(root.widest, implicitWidth)
                }
            }
        }
    }
}
