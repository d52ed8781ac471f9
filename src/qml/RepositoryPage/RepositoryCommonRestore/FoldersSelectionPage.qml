import QtQuick 2.15
import KSServ 1.0
import "../RepositoryLogic.js" as Logic
import "../.."

// The folders of one mailbox.
GranularMailRestoreTable {
    id: page
    pageName: "FoldersSelection"
    title: qsTr("Folders")
    state: "Folder"
    control: page
    viewName: "GranularMailFolderRestoreView"
    property string user: ""
    property var reply: ({ names: [], fullNames: [] })
    readonly property PageSources pageSources: PageSources {}
    function set(args) {
        setColumns([qsTr("Folder")])
        if (!args || args.length < 1) {
            console.warn("[Warn] granularRestorationFolderComponent: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        connectToOpener()
        user = String(args[0])
        var r = request(KSServ.MSG_GET_LIST_OF_MAILBOX_FOLDERS, [recordId, user, "1000000", "0"])
        if (r === undefined)
            return
        reply = r
        fillGranularRestorationModel(r.fullNames || [])
    }
    function sendChosenList(args) {
        if (typeof args === "string")
            seted(pageSources.messageSelectionPage,
                  qsTr("Messages of %1 in folder %2").arg(user).arg(args), [user, args])
        else
            emitSelection(Logic.foldersSelection(user, reply, args))
    }
}
