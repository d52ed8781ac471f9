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

// Calls `edited` whenever the user changes a field under `item`: types in it, chooses an entry,
// turns a switch or steps a number. What the page sets itself calls nothing. `watched` lists the
// fields already followed, which a later walk (over fields shown since) passes over.
function watchEdits(item, edited, watched) {
    var kids = item && item.children ? item.children : []
    for (var i = 0; i < kids.length; ++i) {
        var c = kids[i]
        if (watched.indexOf(c) < 0 && follow(c, edited))
            watched.push(c)
        watchEdits(c, edited, watched)
    }
}

// Connects the signals by which `c` tells that the user changed it; false when it is no field.
function follow(c, edited) {
    var field = false
    function on(signal) {
        signal.connect(edited)
        field = true
    }
    if (c.textEdited !== undefined) {
        on(c.textEdited)
    } else if (c.textDocument !== undefined && c.readOnly === false) {
        // A text area has no signal of its own for what the user types: a change while it has
        // the keys is the user's.
        c.textChanged.connect(function () { if (c.activeFocus) edited() })
        field = true
    }
    if (c.selected !== undefined && c.popup !== undefined)
        on(c.selected)
    else if (c.activated !== undefined && c.currentIndex !== undefined)
        on(c.activated)
    // A tab only shows another part of the page.
    if (c.toggled !== undefined && c.checkable !== undefined && String(c).indexOf("TabButton") < 0)
        on(c.toggled)
    if (c.valueModified !== undefined)
        on(c.valueModified)
    if (c.plusClicked !== undefined && c.minusClicked !== undefined) {
        on(c.plusClicked)
        on(c.minusClicked)
    }
    return field
}

// "add" for ("add", …) of `addLength` values, "edit" for ("edit", …) of `editLength`, where
// `fits(state, args)` (if given) takes them too; "" for anything else.
function addOrEdit(args, addLength, editLength, fits) {
    var kind = args && args.length > 0 ? String(args[0]) : ""
    var s = kind === "add" && args.length === addLength ? "add" : kind === "edit" && args.length === editLength ? "edit" : ""
    return s !== "" && (!fits || fits(s, args)) ? s : ""
}
