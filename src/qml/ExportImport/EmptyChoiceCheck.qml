import QtQml 2.15

// Closes a page a moment after it opened when it offers nothing to choose, saying why: the page
// is shown first, so the warning stands over it.
Timer {
    property var page
    property bool empty: false
    property string warning
    interval: 1
    onTriggered: if (empty) {
        Notifier.showWarning(warning, "", [])
        page.closed()
    }
}
