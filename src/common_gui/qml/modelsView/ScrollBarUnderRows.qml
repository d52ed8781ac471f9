import QtQuick 2.15
import QtQml 2.15

// Keeps a table's sideways scroll bar right under its last row, not at the foot of a view that
// its page made taller than its rows.
Binding {
    property Item table: null
    target: table ? table.__scroller : null
    property: "bottomMargin"
    when: table !== null && table.__horizontalScrollBar.visible && table.flickableItem !== null
    value: table ? Math.max(0, table.height - table.__horizontalScrollBar.height - table.flickableItem.contentHeight) : 0
    restoreMode: Binding.RestoreBindingOrValue
}
