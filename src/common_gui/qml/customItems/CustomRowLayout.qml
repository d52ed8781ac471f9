import QtQuick 2.15
import QtQuick.Layouts 1.15

// A row of labelled fields that takes part in its column's label alignment as one field.
RowLayout {
    id: root
    width: parent ? parent.width : implicitWidth
    spacing: GuiConfig.style.itemSpacing

    // The longest label among the row's fields.
    function getLabelLength() {
        var m = 0
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].getLabelLength === "function")
                m = Math.max(m, children[i].getLabelLength())
        }
        return m
    }
    // Gives every field of the row the column's label width.
    function setLabelWidth(width) {
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].setLabelWidth === "function")
                children[i].setLabelWidth(width)
        }
    }

    // Width helpers for pages whose grid has the id "grid".
    function getExecutionComboBoxWidth(columns) {
        if (columns === undefined)
            columns = grid.columns
        var w = columns === 1 ? 3 / 4 * grid.itemWidth
                              : 2 / 3 * grid.itemWidth * columns + 2 * GuiConfig.style.itemSpacing
        return w - 2 * GuiConfig.style.marginsSizeOfPageBlock
    }
    function getExecutionMailWidth(columns) {
        if (columns === undefined)
            columns = grid.columns
        return columns === 1 ? grid.itemWidth / 4 : grid.itemWidth / 3 * columns
    }
    function getHalfWidth() {
        return grid.itemWidth / 2 - GuiConfig.style.marginsSizeOfPageBlock
    }
    function getWidth(delta, column) {
        if (delta === undefined)
            delta = 0
        if (column === undefined)
            column = 1
        var w = grid.itemWidth * column - 2 * GuiConfig.style.marginsSizeOfPageBlock - delta
        if (column !== 1)
            w += column * GuiConfig.style.itemSpacing
        return w
    }
}
