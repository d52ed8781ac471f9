import QtQuick 2.15
import "../.."

// The mailboxes of a mail backup.
GranularMailRestoreTable {
    id: page
    pageName: "EmailSelection"
    title: qsTr("Mailboxes")
    state: "User"
    control: page
    viewName: "GranularEmailRestoreView"
    readonly property PageSources pageSources: PageSources {}
    function set(args) {
        setColumns([qsTr("Email")])
        if (!args || args.length < 3) {
            console.warn("[Warn] GranularHighloadedMailRestoreTable: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        recordId = String(args[0])
        resourceType = String(args[1])
        connectToOpener()
        fillGranularRestorationModel(args[2])
    }
    function sendChosenList(args) {
        if (typeof args === "string")
            seted(pageSources.foldersSelectionPage, qsTr("Folders %1").arg(args), [args])
        else
            emitSelection({ type: listType.Users, users: args })
    }
}
