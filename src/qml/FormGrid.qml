import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The groups of a large property page: cards as wide as every other form's, two side by side
// when the page is wide enough for both, centred in the page's frame.
Flow {
    id: grid
    readonly property real room: parent ? parent.width : 0
    readonly property real cardWidth: LayoutLogic.cardWidth(GuiConfig.style.itemHeight)
    // The width two cards side by side take: the page's form width.
    readonly property real twoColumnsWidth: 2 * cardWidth + spacing
    readonly property int columns: room >= twoColumnsWidth ? 2 : 1
    readonly property real itemWidth: Math.min(cardWidth, room)
    Layout.alignment: Qt.AlignHCenter
    Layout.preferredWidth: columns * itemWidth + (columns - 1) * spacing
    spacing: GuiConfig.style.spacingOfPageBlock
}
