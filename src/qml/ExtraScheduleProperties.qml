import QtQuick 2.15
import KSDb 1.0

// One extra launch time of a schedule owner (a rule or a policy), in cron format. The owner names
// its commands, fills the page from a stored schedule and says what the page sends.
EditorPage {
    id: root

    property var ownerId: 0
    property var scheduleId: 0
    // How many values a stored schedule holds, its owner first.
    property int storedLength: 0

    // Look-ups the page needs before a schedule is shown.
    function prepare() {}
    // Fills the page from a stored schedule.
    function show(stored) {}
    // What Apply sends after the owner; null when the page refuses to send.
    function values() { return [] }

    function set(args) {
        var known = args && args.length >= 2 && (args[0] === "add" || args[0] === "edit")
        if (openAs(known ? args[0] : "", args) === "")
            return
        prepare()
        if (editorState === "add") {
            ownerId = args[1]
            return
        }
        scheduleId = args[1]
        var r = commands.run(getCommand, [scheduleId])
        if (!r.ok || !r.value || r.value.length < storedLength)
            return
        ownerId = r.value[0]
        show(r.value)
    }
    function save() {
        var v = values()
        if (v === null)
            return false
        return send(scheduleId, [ownerId].concat(v))
    }
}
