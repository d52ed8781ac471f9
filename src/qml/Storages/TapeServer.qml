import QtQuick 2.15
import KSServ 1.0

// How the tape pages talk to the server: whether service mode is on, and requests that tell
// whether the server carried them out (it announces every action it executed).
QtObject {
    id: link
    property bool serviceMode: DataWatcher.isServiceMode()
    // A form that needs service mode: it closes with a notice when the mode goes off.
    property var closesWithoutServiceMode: null
    property bool lastOk: false
    // The server's reply to the last request was shown as an information of its own.
    property bool lastSaid: false

    // Whether the server carried the request out.
    function ran(command, args) {
        lastOk = false
        lastSaid = false
        KSServ.exec(command, args)
        return lastOk
    }
    // Whether the server took the request without a word: its work is queued, which the page
    // then says (a declined task is an information of the server's own).
    function queued(command, args) {
        return ran(command, args) && !lastSaid
    }
    // The server's reply, undefined when it did not carry the request out.
    function reply(command, args) {
        lastOk = false
        var value = KSServ.exec(command, args)
        return lastOk ? value : undefined
    }

    property Connections executed: Connections {
        target: KSServ
        function onActionExecuted(act) { link.lastOk = true }
    }
    property Connections said: Connections {
        target: Notifier
        function onHasInfo(msg, details, context) { link.lastSaid = true }
    }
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
