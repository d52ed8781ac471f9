import QtQuick 2.15

// What a page's scroll view scrolls over when it holds one column: as tall as the column plus
// `extra`, and at least `least`. The height decides the scroll bar, the bar the width and the
// width the column's height, so a direct binding loops where the content just fits: the height
// is set after the pass that changed it, from the column's height as last announced (reading a
// layout's implicit height may lay it out and change it again).
Item {
    id: content
    property Item column: null
    property real extra: 0
    property real least: 0
    property real columnHeight: column ? column.implicitHeight : 0
    Connections {
        target: content.column
        function onImplicitHeightChanged() { content.columnHeight = content.column.implicitHeight }
    }
    Binding {
        target: content
        property: "height"
        value: Math.max(content.least, content.columnHeight + content.extra)
        delayed: true
    }
}
