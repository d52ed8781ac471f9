import QtQuick 2.15
import KSDb 1.0
import customItems 1.0

// A property page that adds, clones or changes one catalogue row through its add, change and
// read commands. The page's logic reads its arguments and checks what was typed; the page shows
// the row it read and says what was typed.
AdminPropertyPage {
    id: page
    // The row being changed or cloned.
    property var key: 0
    property var addCommand
    property var updateCommand
    property var getCommand
    // The translation context of the refusal texts the page's logic gives.
    property string refusalContext: ""

    states: [State { name: "Add" }, State { name: "Clone" }, State { name: "Edit" }]
    applyEnabled: allowed(state === "Edit" ? updateCommand : addCommand)

    // Takes the state the page's logic read from the arguments ("add", "clone" or "edit"); one it
    // could not read ("") closes the page. True when the page opened.
    function openAs(s, args) {
        if (s === "") {
            console.log("[Warn] " + pageName + ": unknown args:", JSON.stringify(args))
            closed()
            return false
        }
        state = s === "add" ? "Add" : s === "clone" ? "Clone" : "Edit"
        return true
    }
    function load(id) {
        key = id
        var r = commands.run(getCommand, [id])
        if (r.ok && r.value)
            page.show(r.value)
    }
    // Fills the fields from the row `load` read.
    function show(row) {}
    // A stored value as a field's text; an empty column reads "".
    function textOf(value) { return value === null || value === undefined ? "" : value }
    // Writes `values` unless the logic refused them (its text); `added(id)` runs after an add.
    // True when written; a refusal or a failed command keeps the page and what was typed.
    function write(refusal, values, added) {
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate(refusalContext, refusal), "", [])
            return false
        }
        var edit = state === "Edit"
        var r = edit ? commands.run(updateCommand, [key, values]) : commands.run(addCommand, values)
        if (!r.ok)
            return false
        if (!edit && added)
            added(r.value)
        closed()
        return true
    }
}
