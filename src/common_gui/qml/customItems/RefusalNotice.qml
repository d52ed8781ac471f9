import QtQuick 2.15

// The line over a table with rows that says why its toolbar's greyed actions are so: what the
// role may not change there and who may (the toolbar's refused Add tells the table), and what
// to choose first for those the role may use; the empty table says it in its own line instead.
PageNotice {
    property var table: null
    // Whether the rows call for it; unlike `visible`, it does not flip while the page is torn down.
    readonly property bool refusalShown: table !== null && table.changeRefusalShown
    readonly property bool waitShown: table !== null && table.waitReasonsShown === true
    readonly property bool shown: refusalShown || waitShown
    visible: shown
    notice: [refusalShown ? table.changeRefusal : "", waitShown ? table.waitReasons : ""]
            .filter(function (line) { return line !== "" }).join("\n")
}
