import QtQuick 2.15
import customItems 1.0

// The start of a menu button: the marker strip of the current entry and the tinted icon.
Item {
    id: root
    // The entry of the shown page: the marker strip is filled.
    property bool isCurrent: false
    // Colours the marker strip; off, the strip is blank room.
    property bool showIndicator: true
    property string icon: ""
    // The button's own fill, which the strip takes where the theme leaves it clear: a strip that
    // turned clear after marking the current entry left its pixels blank.
    property color restColor: "transparent"
    // The icon's tint: its button's label colour.
    property color iconColor: GuiConfig.style.iconColorOfMenuButton
    // Whether the icon's room stays where there is no icon.
    property bool keepsIconRoom: true
    readonly property bool iconShown: keepsIconRoom || icon !== ""

    width: marker.width + iconBox.width
    height: parent ? parent.height : 0

    Rectangle {
        id: marker
        width: GuiConfig.style.menuButtonMarkerWidth
        height: parent.height
        color: !root.showIndicator ? "transparent"
             : root.isCurrent ? GuiConfig.style.menuButtonSelectedMarkerColor
             : GuiConfig.style.menuButtonDefaultMarkerColor.a > 0 ? GuiConfig.style.menuButtonDefaultMarkerColor : root.restColor
    }
    Item {
        id: iconBox
        visible: root.iconShown
        anchors.left: marker.right
        width: root.iconShown ? 4 * GuiConfig.style.itemSpacing + GuiConfig.style.itemSpacing : 0
        height: parent.height
        CustomImage {
            anchors.centerIn: parent
            width: 0.5 * root.height
            height: width
            source: root.icon
            color: root.iconColor
        }
    }
}
