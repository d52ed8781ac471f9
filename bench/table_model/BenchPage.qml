import QtQuick 2.15

// The window's page area: a loader that holds one table page, as the shell's holds the page a
// menu entry opened, and a page pushed over it, as a page stack pushes one.
Rectangle {
    id: root
    width: 1200
    height: 800
    property Item pushed: null
    readonly property Item table: pushed ? pushed.table : loader.item ? loader.item.table : null

    // Closes the page shown, leaving the page area empty, as before the first page opens.
    function closePage() {
        loader.sourceComponent = null
    }
    // Opens the first page into the empty page area: the page is made, clears the model and
    // reads its rows.
    function openPage() {
        loader.sourceComponent = first
    }
    // Opens another page as the menu does: the shown page is hidden and deleted later, and the
    // new one, made meanwhile, clears the shared model and reads its own rows.
    function openAnother() {
        loader.sourceComponent = loader.sourceComponent === first ? second : first
    }
    // Pushes another page as a page stack does: the shown page is hidden and kept.
    function pushAnother() {
        loader.item.visible = false
        pushed = first.createObject(root, { "width": root.width, "height": root.height })
    }
    // Back to the page under the pushed one, which shows again and reloads.
    function back() {
        pushed.visible = false
        pushed.destroy()
        pushed = null
        loader.item.visible = true
    }

    Component { id: first; TablePage {} }
    Component { id: second; TablePage {} }
    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: BenchOpenAtStart ? first : null
    }
}
