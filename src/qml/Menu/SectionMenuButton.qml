import QtQuick 2.15
import customItems 1.0
import Menu 1.0

// A section button: marker, tinted icon, label and, for a section with entries, a triangle.
BasicMenuButton {
    id: root
    property string icon: ""
    property bool expandable: false
    property bool expanded: false
    property bool showIndicator: true
    labelLeft: marks.width + GuiConfig.style.itemSpacing
    labelRightRoom: triangle.width + triangle.anchors.rightMargin

    function getWidth() {
        return marks.width + wholeLabelWidth + triangle.width + 4 * GuiConfig.style.itemSpacing
    }

    MenuButtonMarks {
        id: marks
        isCurrent: root.isCurrent
        showIndicator: root.showIndicator
        icon: root.icon
        iconColor: root.labelColor
        restColor: root.color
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
        color: root.labelColor
    }
}
