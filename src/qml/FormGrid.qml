import QtQuick 2.15
import QtQuick.Layouts 1.15

// The groups of a large property page: one column wide, two side by side when the page is wide
// enough, centred in the page's frame.
Flow {
    id: grid
    readonly property real room: parent ? parent.width : 0
    readonly property real itemWidth: Math.min(GuiConfig.style.widthOfPageGridColumn, room)
    readonly property int columns: room >= 2 * GuiConfig.style.widthOfPageGridColumn + spacing ? 2 : 1
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: columns * itemWidth + (columns - 1) * spacing
    spacing: GuiConfig.style.spacingOfPageBlock
}
