.pragma library
.import "qrc:/common_gui/qml/customItems/InputLogic.js" as InputLogic

// Logic of the maintenance plan pages.

var ALWAYS = 999

function stateOf(args) {
    if (!args || args.length === 0)
        return ""
    var s = String(args[0])
    if (s === "add")
        return "add"
    if ((s === "clone" || s === "edit") && args.length > 1 && String(args[1]) !== "")
        return s
    return ""
}

function cronField(value) {
    var n = Number(value)
    return n === ALWAYS || isNaN(n) ? { on: false, value: 0 } : { on: true, value: n }
}

// The editor's fields from the plan's twelve values. duration is {number, unit} or null when the
// stored text cannot be shown unchanged (the editor then refuses to save without a new one).
function fieldsOf(v) {
    var mon = cronField(v[4])
    var dow = cronField(v[5])
    return {
        name: String(v[0]),
        min: cronField(v[1]), hour: cronField(v[2]), dom: cronField(v[3]),
        mon: { on: mon.on, index: mon.on ? Math.max(mon.value - 1, 0) : 0 },
        dow: { on: dow.on, index: dow.value },
        durationText: String(v[6]),
        duration: InputLogic.parseDuration(String(v[6])),
        perpetually: v[7] === true || v[7] === "true",
        start: v[8], end: v[9],
        enabled: Number(v[10]) === 2,
        description: v[11] === null || v[11] === undefined ? "" : String(v[11])
    }
}

// The twelve values of AddRoutMaintPlan / UpdateRoutMaintPlan.
function valuesOf(f) {
    return [f.name,
            f.min.on ? f.min.value : ALWAYS,
            f.hour.on ? f.hour.value : ALWAYS,
            f.dom.on ? f.dom.value : ALWAYS,
            f.mon.on ? f.mon.index + 1 : ALWAYS,
            f.dow.on ? f.dow.index : ALWAYS,
            InputLogic.durationText(f.durationNumber, f.durationUnit),
            f.perpetually, f.start, f.end, f.enabled ? 2 : 1, f.description]
}

function cronPreview(f) {
    return [f.min.on ? f.min.value : "*", f.hour.on ? f.hour.value : "*", f.dom.on ? f.dom.value : "*",
            f.mon.on ? f.mon.index + 1 : "*", f.dow.on ? f.dow.index : "*"].join(" ")
}

// [text, argument...] of the warning that stops Apply, or null.
function refusal(name, start, end, durationKnown, durationText) {
    if (String(name).trim() === "")
        return [QT_TRANSLATE_NOOP("RoutMaintPlanProperties", "Plan's name field can't be empty!")]
    if (!durationKnown)
        return [QT_TRANSLATE_NOOP("RoutMaintPlanProperties",
                                  "The duration \"%1\" can't be shown here unchanged; choose a duration."), durationText]
    if (start instanceof Date && end instanceof Date && start.getTime() > end.getTime())
        return [QT_TRANSLATE_NOOP("RoutMaintPlanProperties",
                                  "Start validity period value can't be later than end period value.")]
    return null
}

// One tuple [plan id, target id] per selected target.
function tuples(planId, ids) {
    return ids.map(function (id) { return [Number(planId), Number(id)] })
}
