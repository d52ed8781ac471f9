import QtQuick 2.15

// The window of a tape page document and the notices its pages raise; its TapeCase reads them
// through its parent.
Item {
    id: top
    width: 1200
    height: 800

    // Every notice the pages raise as a dialog.
    property var dialogTexts: []
    Connections {
        target: Notifier
        function onHasWarning(msg) { top.dialogTexts = top.dialogTexts.concat([String(msg)]) }
        function onHasInfo(msg) { top.dialogTexts = top.dialogTexts.concat([String(msg)]) }
    }
}
