import QtQml 2.15
import KSServ 1.0
import "ExportImportLogic.js" as Logic
import ".."

// Asks the server to start an export rule; a refusal was shown by the command layer.
QtObject {
    readonly property ServerRequests requests: ServerRequests {}
    // True when the server started the rule.
    function start(id) {
        var reply = requests.ask(KSServ.MSG_RUN_EXPORT_RULE, [id])
        if (Logic.started(reply))
            return true
        console.log("Error happend while starting export rule", id)
        return false
    }
}
