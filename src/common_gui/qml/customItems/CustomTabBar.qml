import QtQuick 2.15
import QtQuick.Controls 2.15

// A row of tabs that keep their whole names: where they do not all fit, the room beside the
// names shrinks (`tabPadding`), and where they still do not, the bar scrolls sideways
// and follows the current tab, and an edge with more tabs beyond it fades and shows an arrow that
// slides the bar by half its width (the fade alone was easy to miss).
TabBar {
    id: bar
    // The room beside each tab's name: where the names do not all fit with the usual room, it
    // shrinks first, down to a spacing's width, and only then does the bar scroll.
    readonly property real tabPadding: {
        var usual = 5 * GuiConfig.style.itemSpacing, least = GuiConfig.style.itemSpacing
        var names = 0, shown = 0
        for (var i = 0; i < count; ++i) {
            var tab = itemAt(i)
            if (tab && tab.visible && tab.nameWidth !== undefined) {
                names += tab.nameWidth
                ++shown
            }
        }
        if (shown === 0)
            return usual
        var room = Math.floor((width - names - (shown - 1) * spacing) / shown)
        return Math.max(least, Math.min(usual, room))
    }
    implicitHeight: GuiConfig.style.itemHeight
    contentHeight: height
    background: CustomTabBarBackground {}
    contentItem: ListView {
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
    }
    // Over the tabs, and not one of them.
    property Item edges: Item {
        parent: bar
        anchors.fill: parent
        z: 1
        Repeater {
            model: [Qt.LeftEdge, Qt.RightEdge]
            Rectangle {
                readonly property bool atLeft: modelData === Qt.LeftEdge
                readonly property color solid: GuiConfig.style.backgroundColorOfPageBlock
                readonly property color clear: Qt.rgba(solid.r, solid.g, solid.b, 0)
                objectName: atLeft ? "moreTabsLeft" : "moreTabsRight"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: GuiConfig.style.itemBorderWidth
                x: atLeft ? 0 : parent.width - width
                width: GuiConfig.style.itemHeight
                visible: atLeft ? !bar.contentItem.atXBeginning : !bar.contentItem.atXEnd
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: atLeft ? solid : clear }
                    GradientStop { position: 1; color: atLeft ? clear : solid }
                }
                ControlTriangle {
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.atLeft ? -width / 4 : parent.width - 3 * width / 4
                    width: parent.height
                    isHorizontal: true
                    directedRightOrDown: !parent.atLeft
                    triangleColor: GuiConfig.style.backgroundColorOfDefaultItem
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        var view = bar.contentItem
                        var step = view.width / 2
                        view.contentX = parent.atLeft ? Math.max(view.originX, view.contentX - step)
                                                      : Math.min(view.originX + view.contentWidth - view.width, view.contentX + step)
                    }
                }
            }
        }
    }
}
