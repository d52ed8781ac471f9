import QtQuick 2.15
import KSDb 1.0

// A property page that adds a catalogue row or changes one: Apply is allowed by the permission of
// the add or the update command, as the page's state says, and saves.
PropertyPage {
    id: root
    applyEnabled: KSDb.checkUsersPermissions(root.editorState === "edit" ? root.updateCommand : root.addCommand)
    onApplyClicked: root.save()

    property string editorState: ""
    property int addCommand: -1
    property int updateCommand: -1

    // Sends what the page shows; false where the page or the catalogue refused it.
    function save() { return false }
}
