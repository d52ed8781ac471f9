import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "LayoutLogic.js" as LayoutLogic
import "ThemeLogic.js" as ThemeLogic

// The list a box or field opens under itself: at most five rows high with a scroll indicator
// beyond that, kept inside the window (near its bottom edge it opens above the box). A box's own
// delegate model brings its rows; a list of texts gets hover-highlighted rows that emit `chosen`.
Popup {
    id: popup
    // The box the list opens under.
    property Item box: parent
    // How many rows the list has.
    property int rows: list.count
    // The height of one row.
    property real rowHeight: GuiConfig.style.itemHeightWithSpacings
    // Room below the rows, for boxes that leave some.
    property real extraHeight: 0
    // The corner radius of the frame.
    property real radius: 0
    // Where a row's text starts.
    property real textIndent: GuiConfig.style.itemHeight / 3
    // Shows the scroll indicator.
    property bool indicated: rows > 5
    property alias model: list.model
    property alias currentIndex: list.currentIndex
    // A row of a text list was chosen.
    signal chosen(string entry)

    y: box.height
    width: box.width
    height: Math.min(rows, 5) * rowHeight + 2 * padding + extraHeight
    padding: GuiConfig.style.itemBorderWidth
    topMargin: GuiConfig.style.itemSpacing
    bottomMargin: GuiConfig.style.itemSpacing
    onAboutToShow: {
        if (box.Window.window)
            y = LayoutLogic.popupY(box.mapToItem(null, 0, 0).y, box.height, height, box.Window.height,
                                   GuiConfig.style.itemSpacing)
    }
    background: Rectangle {
        color: GuiConfig.style.backgroundColorOfPageBlock
        border.color: GuiConfig.style.frameColorOfItem
        radius: popup.radius
    }
    contentItem: ListView {
        id: list
        clip: true
        ScrollIndicator.vertical: CustomScrollIndicator { visible: popup.indicated }
        delegate: Rectangle {
            id: entry
            width: ListView.view.width
            height: popup.rowHeight
            color: entryMouse.containsMouse ? GuiConfig.style.backgroundColorOfDefaultItem : "transparent"
            ThemedText {
                id: entryText
                x: popup.textIndent
                width: entry.width - x - GuiConfig.style.itemSpacing
                anchors.verticalCenter: entry.verticalCenter
                elide: Text.ElideRight
                text: modelData
                color: entryMouse.containsMouse ? ThemeLogic.textOn(GuiConfig.style, GuiConfig.style.backgroundColorOfDefaultItem) : GuiConfig.style.textColorOfEnabledItem2
            }
            MouseArea {
                id: entryMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: popup.chosen(String(modelData))
            }
            CustomToolTip {
                text: entryText.text
                visible: entryMouse.containsMouse && entryText.truncated
                toolTipOpacityTimer: false
                // Not `parent`: a row being destroyed leaves its tooltip without one.
                y: entry.height
            }
        }
    }
}
