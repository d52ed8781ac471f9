import QtQml 2.15
import KSServ 1.0
import "ExportImportLogic.js" as Logic

// Asks the server to start an export rule; a refusal was shown by the command layer.
QtObject {
    // True when the server started the rule.
    function start(id) {
        var reply
        try {
            reply = KSServ.exec(KSServ.MSG_RUN_EXPORT_RULE, [id])
        } catch (e) {
            reply = null
        }
        if (Logic.started(reply))
            return true
        console.log("Error happend while starting export rule", id)
        return false
    }
}
