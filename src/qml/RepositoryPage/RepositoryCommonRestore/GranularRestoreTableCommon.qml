import QtQuick 2.15
import QtQuick.Controls 2.15

// The files of one file backup, to choose the ones to restore.
GranularRestoreTableBase {
    id: page
    pageName: "Granular restore"
    title: qsTr("Granular restore")
    state: "Common"
    control: page
    viewName: "GranularRestoreViewCommon"
    signal sendFilesForRestoration(var list)

    function set(args) {
        setColumns([qsTr("Filename"), qsTr("Owner"), qsTr("Size"), qsTr("Date"), qsTr("Time"), qsTr("Permissions")])
        var opener = StackView.view ? StackView.view.get(StackView.index - 1) : null
        if (opener && typeof opener.filesSelected === "function")
            sendFilesForRestoration.connect(opener.filesSelected)
        if (args && args.length >= 2 && String(args[0]) !== "undefined" && Number(args[0]) !== 0 && String(args[1]) !== "undefined")
            fillGranularRestorationModel(args[0], args[1])
        // Shown read-only from the record properties.
        if (args && args.length === 3 && args[2] === "readOnly")
            applyButtonVisible = false
    }
    function sendChosenList(list) { sendFilesForRestoration(list) }
}
