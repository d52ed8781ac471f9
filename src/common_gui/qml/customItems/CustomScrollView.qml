import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

C1.ScrollView {
    id: root
    anchors.fill: parent
    anchors.margins: GuiConfig.style.spacingOfPageBlock
    clip: true
    // Scroll bars only when the content does not fit: a page that fits shows none.
    horizontalScrollBarPolicy: Qt.ScrollBarAsNeeded
    verticalScrollBarPolicy: Qt.ScrollBarAsNeeded
    readonly property real track: GuiConfig.style.itemHeight / 2
    style: ScrollViewStyle {
        transientScrollBars: false
        scrollToClickedPosition: true
        handleOverlap: 0
        scrollBarBackground: Rectangle {
            implicitWidth: root.track
            implicitHeight: root.track
            color: GuiConfig.style.backgroundColorOfScrollbarTrack
            border.color: GuiConfig.style.frameColorOfScrollbar
        }
        // As thick as the track across it, so that the handle stands on the track's middle; a
        // square item put it off the track's centre, half clipped, and in the dark theme the
        // part left showed only as a hole in the track.
        handle: Item {
            implicitWidth: styleData.horizontal ? GuiConfig.style.itemHeight : root.track
            implicitHeight: styleData.horizontal ? root.track : GuiConfig.style.itemHeight
            Rectangle {
                anchors.centerIn: parent
                width: styleData.horizontal ? parent.width : 0.7 * root.track
                height: styleData.horizontal ? 0.7 * root.track : parent.height
                color: GuiConfig.style.backgroundColorOfScrollbarHandle
            }
        }
        incrementControl: Rectangle {
            implicitWidth: root.track
            implicitHeight: root.track
            color: GuiConfig.style.backgroundColorOfScrollbarTrack
            ControlTriangle {
                anchors.fill: parent
                isHorizontal: styleData.horizontal
                directedRightOrDown: true
            }
        }
        decrementControl: Rectangle {
            implicitWidth: root.track
            implicitHeight: root.track
            color: GuiConfig.style.backgroundColorOfScrollbarTrack
            ControlTriangle {
                anchors.fill: parent
                isHorizontal: styleData.horizontal
                directedRightOrDown: false
            }
        }
        corner: Rectangle { color: GuiConfig.style.backgroundColorOfScrollbarTrack }
    }
}
