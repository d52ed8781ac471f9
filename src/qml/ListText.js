.pragma library
// Lists compared as the pages show them: a catalogue number and its text are the same value.

// Whether `a` and `b` hold the same values, as texts, in the same order.
function sameTexts(a, b) {
    if (a.length !== b.length)
        return false
    for (var i = 0; i < a.length; ++i)
        if (String(a[i]) !== String(b[i]))
            return false
    return true
}
