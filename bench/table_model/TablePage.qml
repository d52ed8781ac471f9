import QtQuick 2.15
import modelsView 1.0

// A table page as users meet it: the real table view over the real model, text mode, with the
// view's own initial sort (column 0 descending) and a soft filter the benchmark sets.
Rectangle {
    property alias table: view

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
