import QtQuick 2.15
import customItems 1.0
import modelsView 1.0

// A table page as users meet it: the real table view over the real model, text mode, with the
// view's own initial sort (column 0 descending) and a soft filter the benchmark sets.
Rectangle {
    property alias table: view
    // The least a cell can be: one text in the theme's font, the reference a screen of the
    // table's own cells is laid out beside.
    readonly property Component plainCell: Component {
        ThemedText {
            text: styleData.value === undefined || styleData.value === null ? "" : styleData.value
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    CustomTableView {
        id: view
        property string query: BenchSelect + " %1"
        anchors.fill: parent
        modelApi: Model
        name: "BenchTableView"
        filterPresence: true
        updateTable: false
        columns: ["Id", "Name", "Host", "State", "Size", "Amount", "Created", "Updated", "Note", "Flag"]
        Component.onCompleted: setSQLFilter([])
    }
}
