.pragma library
// Catches a field left editable on a page that says the role may not save (kind "dead").

// A page that says the role may not save keeps no field a user could change.
function deadControls(found, say) {
    if (found.refusals.length === 0)
        return
    found.fields.forEach(function (f) {
        if (f.enabled)
            say(f, "editable while the page says the role may not save")
    })
}
