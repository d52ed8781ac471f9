import QtQuick 2.15

// The window of a pool and storage page document and the notices its pages raise; its
// StorageCase reads them through its parent.
Item {
    id: top
    width: 1200
    height: 800

    property var warningTexts: []
    property var infoTexts: []

    Connections {
        target: Notifier
        function onHasWarning(msg) { top.warningTexts = top.warningTexts.concat([String(msg)]) }
        function onHasInfo(msg) { top.infoTexts = top.infoTexts.concat([String(msg)]) }
    }
}
