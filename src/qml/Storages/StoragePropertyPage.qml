import QtQuick 2.15
import KSDb 1.0
import ".."

// A storage form opened to add a record or to edit one: the mode it was opened in, whether the
// user's role may save in that mode, and the save that closes the form once the catalogue took it.
PropertyPage {
    id: page
    property string mode: ""
    readonly property bool editing: mode === "Edit"
    // The commands that save a new record and a changed one.
    property var addCommand: undefined
    property var updateCommand: undefined
    readonly property var saveCommand: editing ? updateCommand : addCommand
    // Whether the role's right to the save command decides if Apply is offered.
    property bool roleChecked: true
    readonly property bool permitted: !roleChecked || saveCommand === undefined || KSDb.checkUsersPermissions(saveCommand)
    applyEnabled: permitted && mode !== ""
    onApplyClicked: page.apply()

    function apply() {}
    // The mode of ("add", …) or ("edit", …) arguments of the given lengths that `fits(mode, args)`
    // accepts; any other arguments are logged and close the form, and give "".
    function openedAs(args, addLength, editLength, fits) {
        var kind = args && args.length > 0 ? String(args[0]) : ""
        var m = kind === "add" && args.length === addLength ? "Add" : kind === "edit" && args.length === editLength ? "Edit" : ""
        if (m !== "" && (!fits || fits(m, args))) {
            mode = m
            return m
        }
        console.warn("[Warn] " + String(page).split("_QML")[0] + ": unknown args:", JSON.stringify(args))
        Qt.callLater(page.closed)
        return ""
    }
    // Runs the mode's save command with `args`; a refused command has told the user why, and the
    // form stays open as typed.
    function saveWith(args) {
        if (commands.run(saveCommand, args).value)
            closed()
    }
    // Adds a record of `values`, or updates record `id` with them.
    function save(id, values) {
        saveWith(editing ? [id, values] : values)
    }
    // A stored value as the form's fields show it.
    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }
}
