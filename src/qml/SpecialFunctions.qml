import QtQuick 2.15
import KSDb 1.0
import KSServ 1.0
import "ShellLogic.js" as ShellLogic

// Runs a command number on the catalogue or the server command catalogue by its range, and
// tells whether it ran: a failure has been shown to the user already.
Item {
    id: root
    readonly property Commands commands: Commands { who: "SpecialFunctions" }
    readonly property ServerRequests server: ServerRequests {}
    function exec(action, args) { return run(action, args).ok }
    // {ok, value}: whether it ran, and what it answered (a queued task's number, a server's words).
    function run(action, args) {
        var target = ShellLogic.commandTarget(action, KSDb.Count, KSServ.Count)
        if (target === "db")
            return commands.run(action, args)
        if (target === "serv")
            return server.run(action, args)
        return { ok: false }
    }
}
