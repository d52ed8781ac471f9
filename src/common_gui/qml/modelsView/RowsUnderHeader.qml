import QtQuick 2.15

// Keeps a table's first row right under its header while the rows stand at their start. The
// header stands over the rows, and one that grew after they were placed (its font laid out,
// titles wrapping onto more lines as the columns are fitted) covered the top of the first row:
// the list kept its place. A list moved by less than a header's height counts as at its start.
Item {
    property Item table: null
    readonly property Item list: table ? table.__listView : null
    readonly property Item header: list ? list.headerItem : null
    visible: false
    Connections {
        target: header
        function onHeightChanged() {
            if (list.contentY < 0)
                list.contentY = -header.height
        }
    }
}
