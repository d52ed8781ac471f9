import QtQuick 2.15
import QtQml 2.15
import QtQuick.Layouts 1.15
import modelsView 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// A table of a tape page. One that stands above another takes the height of its rows (at least
// two and a half); the last one fills what is left, at least three rows high.
CustomTableView {
    id: table
    property bool fitsRows: false
    Layout.fillWidth: true
    Layout.fillHeight: !fitsRows
    Layout.minimumHeight: (fitsRows ? 2.5 : 3) * GuiConfig.style.tableViewRowHeight
    Binding on implicitHeight {
        when: table.fitsRows
        value: LayoutLogic.fittedRows(table.rowCount) * GuiConfig.style.tableViewRowHeight
        restoreMode: Binding.RestoreBindingOrValue
    }
}
