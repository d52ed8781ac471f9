import QtQuick 2.15
import customItems 1.0
import "../customItems/ThemeLogic.js" as ThemeLogic

// A line of the status panel: an icon and a label box; clickable.
Item {
    id: root
    property string text: ""
    property string icon: ""
    // The label box's fill and frame.
    property color background: "transparent"
    property color borderColor: "transparent"
    // Extra indent before the icon.
    property int additionalMargin: 0
    readonly property bool hovered: mouse.containsMouse
    // Pressed by the user.
    signal clicked()

    // The width the line needs with its label on one line.
    function getWidth() {
        return iconItem.width + (labelBox.visible ? measure.implicitWidth + 2 * GuiConfig.style.itemSpacing : 0)
               + 2 * row.spacing + 12
    }

    // A line narrower than its text wraps it rather than eliding the count that leads it.
    readonly property real labelRoom: Math.max(0, width - additionalMargin - iconItem.width - row.spacing
                                                   - 2 * GuiConfig.style.itemSpacing)
    implicitHeight: Math.max(GuiConfig.style.itemHeight, labelBox.height + 0.2 * GuiConfig.style.itemHeight)
    height: implicitHeight

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: root.additionalMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: GuiConfig.style.itemSpacing
        Item {
            id: iconItem
            width: 0.8 * GuiConfig.style.itemHeight
            height: GuiConfig.style.itemHeight
            CustomImage {
                anchors.centerIn: parent
                width: 0.7 * GuiConfig.style.itemHeight
                height: width
                source: root.icon
                color: GuiConfig.style.iconColorOfMenuButton
            }
        }
        Rectangle {
            id: labelBox
            visible: root.text !== ""
            width: visible ? label.width + 2 * GuiConfig.style.itemSpacing : 0
            height: Math.max(0.8 * GuiConfig.style.itemHeight, label.height + 0.3 * GuiConfig.style.itemHeight)
            anchors.verticalCenter: parent.verticalCenter
            radius: GuiConfig.style.itemRadius
            color: root.background
            border.color: root.borderColor
            ThemedText {
                id: label
                anchors.centerIn: parent
                width: root.width > 0 ? Math.min(Math.ceil(measure.implicitWidth), root.labelRoom) : Math.ceil(measure.implicitWidth)
                text: root.text
                wrapMode: Text.Wrap
                font.pixelSize: TextRoles.caption
                // The menu's text colour, or the dark text on a box too bright for it.
                color: ThemeLogic.readableOn(labelBox.color.a > 0 ? labelBox.color : GuiConfig.style.menuBackgroundColor,
                                             [GuiConfig.style.textColorOfMenuButton, GuiConfig.style.textColorStatus])
            }
            Text { id: measure; visible: false; text: root.text; font: label.font }
        }
    }
    // The whole line, and its icon where a collapsed rail leaves the line narrower than that.
    MouseArea {
        id: mouse
        width: Math.max(root.width, row.x + row.width)
        height: root.height
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
