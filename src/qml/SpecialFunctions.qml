import QtQuick 2.15
import KSDb 1.0
import KSServ 1.0
import "ShellLogic.js" as ShellLogic

// Runs a command number on the catalogue or the server command catalogue by its range, and
// tells whether it ran: a failure has been shown to the user already.
Item {
    id: root
    property bool __served: false
    readonly property Commands commands: Commands { who: "SpecialFunctions" }
    Connections {
        target: KSServ
        function onActionExecuted(act) { root.__served = true }
    }
    function exec(action, args) { return run(action, args).ok }
    // {ok, value}: whether it ran, and what it answered (a queued task's number, a server's words).
    function run(action, args) {
        var target = ShellLogic.commandTarget(action, KSDb.Count, KSServ.Count)
        if (target === "db") {
            return commands.run(action, args)
        } else if (target === "serv") {
            // The server catalogue reports a failure itself and returns nothing, as it may on success.
            __served = false
            var value = KSServ.exec(action, args)
            return { ok: __served, value: value }
        }
        return { ok: false }
    }
}
