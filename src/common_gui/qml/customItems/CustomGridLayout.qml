import QtQuick 2.15
import QtQuick.Layouts 1.15

GridLayout {
    id: root
    property real itemWidth: GuiConfig.style.widthOfPageGridColumn
    readonly property real outerWidth: parent && parent.parent ? parent.parent.width : 0
    rowSpacing: GuiConfig.style.spacingOfPageBlock
    columnSpacing: GuiConfig.style.spacingOfPageBlock
    rows: 99
    columns: outerWidth > 2 * GuiConfig.style.widthOfPageGridColumn + GuiConfig.style.spacingOfPageBlock ? 2 : 1
    flow: GridLayout.LeftToRight

    function prefWidth(item) {
        var span = item && item.Layout ? item.Layout.columnSpan : 1
        return itemWidth * span + columnSpacing * (span - 1)
    }
}
