import QtQuick 2.15
import "../dialogs"

// The file dialog of a rule editor: picks the resource (0) or a script (1 normal, 2 exception,
// 3 restore) on the rule's client and fills the row it was opened for.
FilesSelectorDialog {
    id: dialog
    // The rows it fills, in the order of the kinds above.
    property var rows: []
    property int kind: 0

    // `module` and `secretMethod` choose what the resource is browsed as, `clientId` whose file
    // system a script is on.
    function pick(kind, hwid, module, secretMethod, clientId) {
        dialog.kind = kind
        if (kind === 0) {
            show(hwid, module, convertToDirPath(rows[0].text), true, secretMethod)
        } else {
            var fs = clientFileSystemType(clientId)
            show(hwid, fs, getDefaultScriptPath(rows[kind].text, fs))
        }
    }
    onAccepted: rows[kind].text = get()
}
