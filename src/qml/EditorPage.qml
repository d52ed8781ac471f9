import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0

// The base of every editor: a property page that adds, clones or changes a catalogue row. It reads
// how it was opened (`editorState`), saves through the add or the update command and says what it
// refuses, each one way; Apply is allowed by the role's right to the command it would run.
PropertyPage {
    id: root
    // "add", "clone", "edit" or a page's own ("passwd", "client"); "" until set() has read it.
    property string editorState: ""
    readonly property bool adding: editorState === "add"
    readonly property bool editing: editorState === "edit"
    property var addCommand: undefined
    property var updateCommand: undefined
    // Reads the row `load` shows.
    property var getCommand: undefined
    // Whether Apply updates a stored row (an edit, a page's own state of one) rather than adds one.
    property bool updating: editing
    readonly property var saveCommand: updating ? updateCommand : addCommand
    // Whether the role's right to the save command decides if Apply is offered.
    property bool roleChecked: true
    readonly property bool permitted: !roleChecked || saveCommand === undefined || KSDb.checkUsersPermissions(saveCommand)
    // The row being changed or cloned.
    property var key: 0
    // The texts of the refusals the page's checks name by key, and the translation context of the
    // texts the page's logic gives.
    property var warningTexts: ({})
    property string refusalContext: ""

    applyEnabled: permitted
    onApplyClicked: root.save()

    // The role may not run the save command: the page says so and shows its groups read-only.
    roleRefuses: !permitted

    // An edited row keeps what it was added with (its client, resource, pool): the greyed choices
    // and texts of the form say so once, over the groups, unless the page says it itself.
    property string fixedNotice: qsTr("Greyed fields keep the values the record was added with and cannot be changed.")
    property bool fixedShown: false
    // Fields a switch of the form greys (a period while "Perpetually" is on): they keep nothing
    // the record was added with. A value on a switch's own row needs no naming.
    property var switchedFields: []
    function fixedFields() {
        var out = []
        var walk = function (item) {
            if (!item || !item.visible || item === fixed || switchedFields.indexOf(item) !== -1)
                return
            if (item.switchItem !== undefined && item.checked === false)
                return
            // A notice of the page's own already says why.
            if (item.noticeSeverity !== undefined) {
                out.push(null)
                return
            }
            // Labelled choices and texts; numbers, periods and switches greyed by a switch beside
            // them say why of their own.
            if (item.itemLabel !== undefined && (item.choosable !== undefined || item.isReadOnly !== undefined)
                    && (!item.enabled || item.choosable === false)) {
                out.push(item)
                return
            }
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(groupsLayout)
        return out.indexOf(null) !== -1 ? [] : out
    }
    function checkFixed() { fixedShown = editing && fixedFields().length > 0 }
    onEditingChanged: fixedCheck.restart()
    // Once set() has filled and locked the fields.
    Timer { id: fixedCheck; interval: 0; onTriggered: root.checkFixed() }
    PageNotice {
        id: fixed
        objectName: "fixedFields"
        visible: root.fixedShown
        // As wide as the cards under it, on their edges.
        Layout.maximumWidth: {
            var widest = 0
            for (var i = 0; i < root.groupsLayout.children.length; ++i) {
                var c = root.groupsLayout.children[i]
                if (c !== fixed && c.visible)
                    widest = Math.max(widest, c.width)
            }
            return widest > 0 ? widest : Number.POSITIVE_INFINITY
        }
        Layout.alignment: Qt.AlignHCenter
        notice: root.fixedNotice
    }

    // Sends what the page shows; false where the page or the catalogue refused it.
    function save() { return false }
    // Takes the state the page's logic read from `args`; one it could not read ("") is logged and
    // closes the page. Gives the state.
    function openAs(state, args) {
        if (state === "") {
            console.warn("[Warn] " + String(root).split("_QML")[0] + ": unknown args:", JSON.stringify(args))
            closed()
            return ""
        }
        editorState = state
        return state
    }
    // Whether an edit was given the row's client, its third argument; without it the page goes.
    function editRowGiven(args) {
        var who = String(root).split("_QML")[0]
        QmlAsserts.withStackPop(args[2] !== undefined, who + " Edit args[2] !== undefined", new Error().stack)
        return args[2] !== undefined
    }
    // Reads row `id` through the get command and shows it.
    function load(id) {
        key = id
        var r = commands.run(getCommand, [id])
        if (r.ok && r.value)
            show(r.value)
    }
    // Fills the fields from the row `load` read.
    function show(row) {}
    // A stored value as a field's text; an empty column reads "".
    function textOf(value) { return value === null || value === undefined ? "" : String(value) }

    function warn(text) { Notifier.showWarning(text, "", []) }
    // Shows a refusal of the page's checks, if any: a key of `warningTexts`, or a text of the
    // logic's (in `refusalContext`), alone or with its arguments ([text, arguments...]). True when
    // there was one.
    function refused(r) {
        if (!r || r.length === 0)
            return false
        if (typeof r === "string" && warningTexts.hasOwnProperty(r)) {
            warn(warningTexts[r])
            return true
        }
        var parts = typeof r === "string" ? [r] : r
        var text = qsTranslate(refusalContext, parts[0])
        for (var i = 1; i < parts.length; ++i)
            text = text.arg(parts[i])
        warn(text)
        return true
    }
    // Adds `values` as a new row, or makes them row `id`'s; once the catalogue took them `then`
    // (if given) runs with its answer and the page closes. False where it refused: the page keeps
    // what was typed.
    function send(id, values, then) { return saveWith(updating ? [id, values] : values, then) }
    // As `send`, with the save command's arguments as they are.
    function saveWith(args, then) {
        var r = commands.run(saveCommand, args)
        if (!r.ok)
            return false
        if (then)
            then(r.value)
        closed()
        return true
    }
    // Chooses in `box` the entry of `id` (its entries stand for `ids`). An edited row whose entry
    // is not listed cannot be edited: the page says `unavailable` and closes, and it is false.
    function chooseListed(box, ids, id, unavailable) {
        var at = ids.map(String).indexOf(String(id))
        if (at === -1 && editing) {
            warn(unavailable)
            closed()
            return false
        }
        if (at !== -1)
            box.setCurrentIndex(at)
        return true
    }
}
