import QtQuick 2.15
import QtQuick.Controls 2.15

// The entries of a collapsed section, opened beside its button while hovered.
Popup {
    id: root
    property string title: ""
    property var entriesModel: null
    property int currentSubIndex: -1
    property bool inside: false
    signal entryClicked(int subIndex, int externalIndex)

    readonly property bool hovered: inside || hoverArea.containsMouse
    width: Math.max(5 * GuiConfig.itemHeight(), titleText.implicitWidth + GuiConfig.itemHeight(), widest + GuiConfig.itemHeight())
    height: ((entriesModel ? entriesModel.count : 0) + 1) * GuiConfig.itemHeightWithSpacings()
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    property real widest: 0

    background: Rectangle {
        color: GuiConfig.menuBackgroundColor()
        border.color: GuiConfig.menuButtonUnderMouseColor()
        MouseArea {
            id: hoverArea
            anchors.fill: parent
            anchors.margins: -GuiConfig.itemSpacing()
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }
    contentItem: Column {
        Text {
            id: titleText
            height: GuiConfig.itemHeightWithSpacings()
            leftPadding: GuiConfig.itemSpacing()
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("ShellLogic", root.title)
            font.family: GuiConfig.itemTextFont()
            font.pixelSize: GuiConfig.menuButtonTextSize()
            color: GuiConfig.textColorOfMenuButton()
        }
        Rectangle { width: root.width; height: 1; color: GuiConfig.menuButtonUnderMouseColor() }
        Repeater {
            model: root.entriesModel
            BasicMenuButton {
                width: root.width
                height: GuiConfig.itemHeightWithSpacings() - 1 / Math.max(1, root.entriesModel.count)
                isCurrent: index === root.currentSubIndex
                color: hovered || isCurrent ? GuiConfig.menuButtonUnderMouseColor() : "transparent"
                onHoveredChanged: root.inside = hovered
                onClicked: root.entryClicked(index, externalModelIndex)
                Text {
                    id: entryText
                    anchors.left: parent.left
                    anchors.leftMargin: GuiConfig.itemSpacing()
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("ShellLogic", subName)
                    font.family: GuiConfig.itemTextFont()
                    font.pixelSize: GuiConfig.menuButtonTextSize()
                    color: GuiConfig.textColorOfMenuButton()
                    Component.onCompleted: root.widest = Math.max(root.widest, implicitWidth)
                }
            }
        }
    }
}
