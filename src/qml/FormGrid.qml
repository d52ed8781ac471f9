import QtQuick 2.15
import QtQuick.Layouts 1.15

// The groups of a large property page: one column as wide as a one-column page's form, two side
// by side when the page is wide enough, centred in the page's frame.
Flow {
    id: grid
    readonly property real room: parent ? parent.width : 0
    // PropertyPage's own form width, so that these editors line up with every other one.
    property real oneColumnWidth: 1.3 * GuiConfig.style.widthOfPageGridColumn
    readonly property int columns: room >= 2 * GuiConfig.style.widthOfPageGridColumn + spacing ? 2 : 1
    readonly property real itemWidth: columns === 2 ? GuiConfig.style.widthOfPageGridColumn : Math.min(oneColumnWidth, room)
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: columns * itemWidth + (columns - 1) * spacing
    spacing: GuiConfig.style.spacingOfPageBlock
}
