import QtQuick 2.15
import KSDb 1.0

// A property page that adds an entry (opened with ["add"]) or changes one (["edit", key]); the
// role's right to the add or the update command opens Apply.
AdminPropertyPage {
    id: page
    readonly property bool adding: state === "Add"
    property int addCommand: -1
    property int updateCommand: -1
    // The first arguments that open an entry, and the state each opens it in.
    property var keyedStates: ({ "edit": "Edit" })
    // Names the page in the log line of arguments it does not take.
    property string logName: ""

    states: [State { name: "Add" }, State { name: "Edit" }]
    applyEnabled: allowed(adding ? addCommand : updateCommand)

    // Fills the fields from the entry `key`.
    function load(key) {}
    function set(args) {
        if (args && args.length === 1 && args[0] === "add") {
            state = "Add"
        } else if (args && args.length === 2 && keyedStates.hasOwnProperty(args[0])) {
            state = keyedStates[args[0]]
            page.load(args[1])
        } else {
            console.log("[Warn] " + logName + ": unknown args:", JSON.stringify(args))
            closed()
        }
    }
    // Runs the add or the update command with its arguments; once saved, `then` (if given) runs and
    // the page closes.
    function save(addArgs, updateArgs, then) {
        if (!commands.run(adding ? addCommand : updateCommand, adding ? addArgs : updateArgs).ok)
            return
        if (then)
            then()
        closed()
    }
    onApplyClicked: page.apply()
}
