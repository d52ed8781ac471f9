import QtQuick 2.15

// The window's page area: a loader that holds one table page, as the shell's holds the page a
// menu entry opened.
Rectangle {
    width: 1200
    height: 800
    readonly property Item table: loader.item ? loader.item.table : null

    // Opens another page as the menu does: the shown page is hidden and deleted later, and the
    // new one, made meanwhile, clears the shared model and reads its own rows.
    function openAnother() {
        loader.sourceComponent = loader.sourceComponent === first ? second : first
    }

    Component { id: first; TablePage {} }
    Component { id: second; TablePage {} }
    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: first
    }
}
