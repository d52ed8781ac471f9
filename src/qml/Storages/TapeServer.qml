import QtQuick 2.15
import ".."

// How the tape pages talk to the server: its requests, and whether service mode is on.
ServerRequests {
    id: link
    property bool serviceMode: DataWatcher.isServiceMode()
    // A form that needs service mode: it closes with a notice when the mode goes off.
    property var closesWithoutServiceMode: null

    property Connections modeSwitched: Connections {
        target: DataWatcher
        ignoreUnknownSignals: true
        function onServiceModeChanged(on) {
            link.serviceMode = on
            if (!on && link.closesWithoutServiceMode) {
                Notifier.showError(qsTr("Service mode is OFF. Current view is closed."))
                link.closesWithoutServiceMode.closed()
            }
        }
    }
}
