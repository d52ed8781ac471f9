import QtQuick 2.15
import customItems 1.0

// A section button: marker, tinted icon, label and, for a section with entries, a triangle.
BasicMenuButton {
    id: root
    property string text: ""
    property string icon: ""
    property bool expandable: false
    property bool expanded: false
    property bool showIndicator: true

    function getWidth() {
        return marker.width + iconBox.width + measure.implicitWidth + triangle.width + 4 * GuiConfig.style.itemSpacing
    }

    Rectangle {
        id: marker
        width: GuiConfig.style.menuButtonMarkerWidth
        height: parent.height
        color: !root.showIndicator ? "transparent"
             : root.isCurrent ? GuiConfig.style.menuButtonSelectedMarkerColor : GuiConfig.style.menuButtonDefaultMarkerColor
    }
    Item {
        id: iconBox
        anchors.left: marker.right
        width: 4 * GuiConfig.style.itemSpacing + GuiConfig.style.itemSpacing
        height: parent.height
        CustomImage {
            anchors.centerIn: parent
            width: 0.5 * root.height
            height: width
            source: root.icon
            color: GuiConfig.style.iconColorOfMenuButton
        }
    }
    Text {
        id: label
        anchors.left: iconBox.right
        anchors.leftMargin: GuiConfig.style.itemSpacing
        anchors.right: triangle.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.isMinimal ? "" : qsTranslate("ShellLogic", root.text)
        elide: Text.ElideRight
        font.family: GuiConfig.style.itemTextFont
        font.pixelSize: GuiConfig.style.menuButtonTextSize
        color: GuiConfig.style.textColorOfMenuButton
    }
    Text { id: measure; visible: false; text: qsTranslate("ShellLogic", root.text); font: label.font }
    // The menu's width is fixed: a label cut short shows itself whole on hover.
    CustomToolTip {
        visible: root.hovered && label.truncated
        x: root.width - GuiConfig.style.itemSpacing
        y: (root.height - height) / 2
        text: measure.text
    }
    CustomImage {
        id: triangle
        visible: root.expandable && !root.isMinimal
        anchors.right: parent.right
        anchors.rightMargin: visible ? GuiConfig.style.itemSpacing : 0
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 0.25 * root.height : 0
        height: width
        rotation: root.expanded ? 180 : 0
        source: imageSource.triangleDownSource
        color: GuiConfig.style.iconColorOfMenuButton
    }
}
