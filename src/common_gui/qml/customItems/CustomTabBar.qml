import QtQuick 2.15
import QtQuick.Controls 2.15

// A row of tabs that keep their whole names: where they do not all fit, the room beside the
// names shrinks (`tabPadding`), and where they still do not, the bar scrolls sideways with the
// usual room beside each name, follows the current tab and shows an arrow at each edge that
// slides the bar by half its width. While the bar scrolls, the arrows stand in room of their own
// beside the tabs, so no name is drawn under one; an arrow with no more tabs beyond it is faded
// and does nothing, rather than leaving its room empty.
TabBar {
    id: bar
    readonly property real usualTabPadding: 5 * GuiConfig.style.itemSpacing
    readonly property real leastTabPadding: GuiConfig.style.itemSpacing
    readonly property real arrowWidth: GuiConfig.style.itemHeight
    // The names' widths and how many tabs show. Read from the names alone, never from the tabs'
    // widths, so a bar without a width of its own does not measure itself.
    readonly property var names: {
        var total = 0, shown = 0
        for (var i = 0; i < count; ++i) {
            var tab = itemAt(i)
            if (tab && tab.visible && tab.nameWidth !== undefined) {
                total += Math.ceil(tab.nameWidth)
                ++shown
            }
        }
        return { width: total, shown: shown }
    }
    readonly property real tabSpacings: Math.max(0, count - 1) * spacing
    // The room beside each name if every tab shared the bar's own width.
    readonly property real fittingRoom: names.shown === 0 ? usualTabPadding
                                                          : Math.floor((width - names.width - tabSpacings) / names.shown)
    readonly property bool scrolls: fittingRoom < leastTabPadding
    // The room beside each tab's name: where the names do not all fit with the usual room, it
    // shrinks first, down to a spacing's width; a bar that scrolls keeps the usual room.
    readonly property real tabPadding: scrolls ? usualTabPadding : Math.min(usualTabPadding, fittingRoom)
    implicitWidth: Math.max(implicitBackgroundWidth, names.width + names.shown * usualTabPadding + tabSpacings)
    implicitHeight: GuiConfig.style.itemHeight
    contentHeight: height
    leftPadding: scrolls ? arrowWidth : 0
    rightPadding: scrolls ? arrowWidth : 0
    background: CustomTabBarBackground {}
    contentItem: ListView {
        id: view
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        clip: true
        // A short slide, so the user sees the bar move rather than the tabs jump.
        highlightMoveDuration: 150
        highlightMoveVelocity: -1
        highlightRangeMode: ListView.ApplyRange
        // The neighbour of the current tab stays partly in sight, so the user sees there is more.
        preferredHighlightBegin: GuiConfig.style.itemHeight
        preferredHighlightEnd: width - GuiConfig.style.itemHeight
        // Where every tab fits again, the row starts at its first tab.
        Connections {
            target: bar
            function onScrollsChanged() {
                if (!bar.scrolls)
                    view.positionViewAtBeginning()
            }
        }
    }
    // Beside the tabs, and not one of them.
    property Item edges: Item {
        parent: bar
        anchors.fill: parent
        z: 1
        Repeater {
            model: [Qt.LeftEdge, Qt.RightEdge]
            Item {
                readonly property bool atLeft: modelData === Qt.LeftEdge
                objectName: atLeft ? "moreTabsLeft" : "moreTabsRight"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: GuiConfig.style.itemBorderWidth
                x: atLeft ? GuiConfig.style.itemBorderWidth : parent.width - width - GuiConfig.style.itemBorderWidth
                width: bar.arrowWidth - GuiConfig.style.itemBorderWidth
                visible: bar.scrolls
                enabled: atLeft ? !bar.contentItem.atXBeginning : !bar.contentItem.atXEnd
                ControlTriangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height)
                    opacity: parent.enabled ? 1 : 0.3
                    isHorizontal: true
                    directedRightOrDown: !parent.atLeft
                    triangleColor: GuiConfig.style.backgroundColorOfDefaultItem
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        var step = view.width / 2
                        view.contentX = parent.atLeft ? Math.max(view.originX, view.contentX - step)
                                                      : Math.min(view.originX + view.contentWidth - view.width, view.contentX + step)
                    }
                }
            }
        }
    }
}
