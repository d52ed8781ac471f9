import QtQuick 2.15

// The line over a table with rows that says what the role may not change there and who may (the
// toolbar's refused Add tells the table); the empty table says it in its own line instead.
PageNotice {
    property var table: null
    // Whether the rows call for it; unlike `visible`, it does not flip while the page is torn down.
    readonly property bool shown: table !== null && table.changeRefusalShown
    visible: shown
    notice: table !== null ? table.changeRefusal : ""
}
