import QtQuick 2.15
import KSDb 1.0
import KSServ 1.0
import "ShellLogic.js" as ShellLogic

// Runs a command number on the catalogue or the server command catalogue by its range.
Item {
    function exec(action, args) {
        var target = ShellLogic.commandTarget(action, KSDb.Count, KSServ.Count)
        if (target === "db") {
            try {
                KSDb.exec(action, args)
            } catch (e) {
                console.log("SpecialFunctions.exec:", action, e)
            }
        } else if (target === "serv") {
            KSServ.exec(action, args)
        }
    }
}
