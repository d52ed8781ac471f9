import QtQuick 2.15
import KSServ 1.0
import "../RepositoryLogic.js" as Logic

// The messages of one mailbox folder.
GranularMailRestoreTable {
    id: page
    pageName: "MessageSelection"
    title: qsTr("Messages")
    state: "Common"
    control: page
    viewName: "GranularMailMessageRestoreView"
    property string user: ""
    property string folder: ""
    property var reply: ({ names: [], paths: [] })
    function set(args) {
        setColumns([qsTr("Message")])
        if (!args || args.length < 2) {
            console.warn("[Warn] granularRestorationMessageComponent: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        connectToOpener()
        user = String(args[0])
        folder = String(args[1])
        var r = request(KSServ.MSG_GET_LIST_OF_MAILBOX_MESSAGES, [recordId, user, folder, "1000000", "0"])
        if (r === undefined)
            return
        reply = r
        fillGranularRestorationModel(r.names || [])
    }
    function sendChosenList(args) {
        if (typeof args !== "string")
            emitSelection(Logic.messagesSelection(user, folder, reply, args))
    }
}
