import QtQuick 2.15

// The window's page area: a loader that holds one table page, as the shell's holds the page a
// menu entry opened, and a page pushed over it, as a page stack pushes one. Pages are made as the
// shell's stacks make them, in steps while the event loop runs.
Rectangle {
    id: root
    width: 1200
    height: 800
    property Item pushed: null
    // The push under way (its incubator), until its page is made.
    property var pushing: null
    // None while a page is being made: the loader tells no change of its item until the new one
    // is made, and the old one's would pass for it.
    readonly property Item table: pushing || loader.status === Loader.Loading ? null
                                  : pushed ? pushed.table : loader.item ? loader.item.table : null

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
    // Pushes another page as a page stack does: the shown page is hidden and kept, the new one
    // made unseen in steps and shown once made.
    function pushAnother() {
        loader.item.visible = false
        var incubator = first.incubateObject(cradle, {}, Qt.Asynchronous)
        pushing = incubator
        var made = function () {
            incubator.object.parent = root
            pushed = incubator.object
            pushing = null
        }
        if (incubator.status === Component.Ready)
            made()
        else
            incubator.onStatusChanged = function (status) { if (status === Component.Ready) made() }
    }
    // Back to the page under the pushed one, which shows again and reloads.
    function back() {
        pushed.visible = false
        pushed.destroy()
        pushed = null
        loader.item.visible = true
    }

    Component { id: first; TablePage { anchors.fill: parent } }
    Component { id: second; TablePage { anchors.fill: parent } }
    Item {
        id: cradle
        anchors.fill: parent
        opacity: 0
        enabled: false
    }
    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: true
        sourceComponent: BenchOpenAtStart ? first : null
    }
}
