.pragma library
// The state an editor page opens in, read from the arguments it is set with.

// "add", or "clone" or "edit" with the object's key after it; "" for anything else.
function addCloneEdit(args) {
    if (!args || args.length === 0)
        return ""
    var s = String(args[0])
    if (s === "add")
        return s
    if ((s === "clone" || s === "edit") && args.length >= 2)
        return s
    return ""
}
