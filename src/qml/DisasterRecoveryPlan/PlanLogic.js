.pragma library

// Logic of the disaster-recovery plan pages and the autocheck settings page.

// The colour kinds of the check statuses that have their own; any other status is an off pill.
var CHECK_STATUS_KINDS = {
    "Protected": "success", "Fine protected": "success", "Success": "success",
    "Unprotected": "error", "Schrodinger's cat": "error", "Failed": "error",
    "Unknown resource": "warning", "In progress": "progress"
}

// "add", "clone", "edit" or "" for arguments the page does not know.
function stateOf(args) {
    if (!args || args.length === 0)
        return ""
    var s = String(args[0])
    if (s === "add")
        return "add"
    if ((s === "clone" || s === "edit") && args.length > 1 && args[1] !== undefined && String(args[1]) !== "")
        return s
    return ""
}

// The value of a named filter in a list of [name, value] pairs, or undefined.
function filterValue(filters, name) {
    if (!filters)
        return undefined
    for (var i = 0; i < filters.length; ++i)
        if (filters[i] && filters[i][0] === name)
            return filters[i][1]
    return undefined
}

// The warning that stops Apply, or "" when the plan may be sent.
function refusal(moduleCount, resource, destination) {
    if (moduleCount === 0)
        return QT_TRANSLATE_NOOP("DisasterRecoveryPlanProperties", "Current client has no available modules.")
    if (String(resource).trim() === "" || String(destination).trim() === "")
        return QT_TRANSLATE_NOOP("DisasterRecoveryPlanProperties", "Resource's paths can`t be empty!")
    return ""
}

// The eight values of a plan; new and cloned plans start unchecked, an edited one keeps its status.
function planValues(clientId, module, resource, destination, autorun, priority, description, status) {
    return [Number(clientId), module, resource, destination, status === undefined ? "Unchecked" : String(status),
            !!autorun, Number(priority), description]
}

// The client of the settings page's arguments ([client id]), or 0 for anything else.
function settingsClient(args) {
    if (!args || args.length !== 1)
        return 0
    var n = Number(args[0])
    return isFinite(n) && n > 0 && Math.floor(n) === n ? n : 0
}
