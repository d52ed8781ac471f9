import QtQuick 2.15
import modelsView 1.0

// The table of a page under the page's row of buttons, filling the rest of the page; it reads
// the rows of the program's table model.
CustomTableView {
    // The row of buttons above the table.
    property Item topRow: null
    property string query: ""
    anchors.top: topRow ? topRow.bottom : parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    // The page's frame is the stack's: the table meets its edges.
    anchors.topMargin: GuiConfig.style.itemSpacing
    modelApi: typeof Model !== "undefined" ? Model : null
}
