import QtQuick 2.15
import QtQuick.Layouts 1.15

// The grid of a page's blocks: two columns where the page is wide enough, else one.
GridLayout {
    id: root
    // The width of one column.
    property real itemWidth: GuiConfig.style.widthOfPageGridColumn
    readonly property real outerWidth: parent && parent.parent ? parent.parent.width : 0
    rowSpacing: GuiConfig.style.spacingOfPageBlock
    columnSpacing: GuiConfig.style.spacingOfPageBlock
    rows: 99
    columns: outerWidth > 2 * GuiConfig.style.widthOfPageGridColumn + GuiConfig.style.spacingOfPageBlock ? 2 : 1
    flow: GridLayout.LeftToRight

    // The width a block spanning its columns takes.
    function prefWidth(item) {
        var span = item && item.Layout ? item.Layout.columnSpan : 1
        return itemWidth * span + columnSpacing * (span - 1)
    }
}
