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
    // The texts of the warnings the page's checks name by key.
    property var warningTexts: ({})

    // Sends what the page shows; false where the page or the catalogue refused it.
    function save() { return false }

    function warn(text) { Notifier.showWarning(text) }
    // Shows the warning a check named, if any; true when there was one.
    function warned(warning) {
        if (warning === "")
            return false
        warn(warningTexts[warning])
        return true
    }
    // Adds `values` as a new row, or makes them row `id`'s; the page closes once the catalogue took
    // them. False where it refused.
    function send(id, values) {
        var r = editorState === "edit" ? commands.run(updateCommand, [id, values]) : commands.run(addCommand, values)
        if (!r.ok)
            return false
        closed()
        return true
    }
    // Chooses in `box` the entry of `id` (its entries stand for `ids`). An edited row whose entry
    // is not listed cannot be edited: the page says `unavailable` and closes, and it is false.
    function chooseListed(box, ids, id, unavailable) {
        var at = ids.map(String).indexOf(String(id))
        if (at === -1 && editorState === "edit") {
            warn(unavailable)
            closed()
            return false
        }
        if (at !== -1)
            box.setCurrentIndex(at)
        return true
    }
}
