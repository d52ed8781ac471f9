import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// The authorised clients or media servers: Add, the hosts waiting to be authorised, the host's
// editor (a double click opens it too), a host's own local log settings and Delete.
AdminTablePage {
    id: page
    // The host's property page, its title for adding, and the commands the buttons need.
    property string editor: ""
    property string addTitle: ""
    property int addCommand: -1
    property int editCommand: -1
    property int deleteCommand: -1
    // The list of hosts waiting to be authorised, its title, and how many wait.
    property string unauthorisedPage: ""
    property string unauthorisedTitle: ""
    property int unauthorisedCount: 0
    // The catalogue table of the hosts' local log settings: the role that may read it sees its button.
    property string logsTable: ""
    readonly property bool logsVisible: KSDb.checkUsersPermissions(KSDb.Count, logsTable)
    readonly property alias addButton: addButton
    readonly property alias unauthorisedButton: unauthorisedButton
    readonly property alias editButton: editButton
    // A button of the page's own after the editor's, hidden unless the page shows it.
    readonly property alias ownButton: ownButton
    readonly property alias logsButton: logsButton
    readonly property alias deleteButton: deleteButton

    function add() { seted(editor, addTitle, ["add"]) }
    function unauthorised() { seted(unauthorisedPage, unauthorisedTitle, []) }
    function edit() {}
    function logsSettings() {}
    function remove() {}
    // Opens the local log settings of a media server (kind 0) or a client (kind 1): the host's
    // own where it has them, new ones otherwise.
    function openLogSettings(has, kind, id, label, editTitle, newTitle) {
        seted(pageSources.logsLocalSettingsProperties, (has ? editTitle : newTitle).arg(label),
              [has ? "edit" : "addSpecific", kind, id, label])
    }

    Connections {
        target: page.table
        function onDoubleSelected(row) { if (editButton.enabled) page.edit() }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.allowed(page.addCommand)
        onClicked: page.add()
    }
    CustomIconedButtonWithLabel {
        id: unauthorisedButton
        enabled: page.unauthorisedCount > 0
        onClicked: page.unauthorised()
    }
    CustomIconedButtonWithLabel {
        id: editButton
        state: "EditButton"
        enabled: page.allowed(page.editCommand) && page.one
        onClicked: page.edit()
    }
    CustomIconedButtonWithLabel {
        id: ownButton
        visible: false
    }
    CustomIconedButtonWithLabel {
        id: logsButton
        state: "LogsSettingsButton"
        visible: page.logsVisible
        enabled: page.allowed(KSDb.UpdateLogSettings) && page.one
        onClicked: page.logsSettings()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.allowed(page.deleteCommand) && page.any
        onClicked: page.remove()
    }
}
