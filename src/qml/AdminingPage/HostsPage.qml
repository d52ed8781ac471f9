import QtQuick 2.15
import KSDb 1.0

// The authorised clients or media servers: beside Add, Edit and Delete, the hosts waiting to be
// authorised and a host's own local log settings.
EditingTablePage {
    id: page
    // The list of hosts waiting to be authorised, its title, and how many wait.
    property string unauthorisedPage: ""
    property string unauthorisedTitle: ""
    property int unauthorisedCount: 0
    // Asks how many hosts wait; the page says when to ask again.
    property var countUnauthorised: function () { return 0 }
    // The catalogue table of the hosts' local log settings: the role that may read it sees its button.
    property string logsTable: ""
    readonly property bool logsVisible: KSDb.checkUsersPermissions(KSDb.Count, logsTable)

    function unauthorised() { seted(unauthorisedPage, unauthorisedTitle, []) }
    function recountUnauthorised() { unauthorisedCount = countUnauthorised() }
    // Opens the local log settings of a media server (kind 0) or a client (kind 1): the host's
    // own where it has them, new ones otherwise.
    function openLogSettings(has, kind, id, label, editTitle, newTitle) {
        seted(pageSources.logsLocalSettingsProperties, (has ? editTitle : newTitle).arg(label),
              [has ? "edit" : "addSpecific", kind, id, label])
    }

    Component.onCompleted: recountUnauthorised()
    unauthorisedButton.visible: true
    unauthorisedButton.enabled: unauthorisedCount > 0
    logsButton.visible: logsVisible
}
