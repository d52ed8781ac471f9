.pragma library
// Rules of the notification and confirmation dialogs.

var Ques = 0, Info = 1, Warn = 2, Crit = 3, Exit = 4, Logout = 5, Assert = 6

// A request shows when nothing shows, or when it outranks what shows.
function canShow(visible, shownType, type) {
    return !visible || shownType < type
}

function hasContent(type) {
    return type !== Exit && type !== Logout
}

// A text a caller left out reads as none.
function shownText(value) {
    return value === undefined || value === null ? "" : String(value)
}

// Header text: an information dialog takes the context's "title".
function headerFor(type, titles, context) {
    if (type === Info && context) {
        for (var i = 0; i < context.length; ++i) {
            var kv = context[i]
            if (kv && kv.length >= 2 && kv[0] === "title")
                return kv[1]
        }
        if (context.title !== undefined)
            return context.title
    }
    return titles[type]
}

// Arguments for one run: "%1" in string arguments becomes the value (a bare "%1" keeps its type); with the cascade flag in
// play (a boolean) and more than one argument, the last argument becomes the flag.
function buildArgs(template, value, hasValue, cascade) {
    var out = []
    for (var i = 0; i < template.length; ++i) {
        var a = template[i]
        if (hasValue && a === "%1")
            out.push(value)
        else if (hasValue && typeof a === "string" && a.indexOf("%1") !== -1)
            out.push(a.split("%1").join(String(value)))
        else
            out.push(a)
    }
    if (typeof cascade === "boolean" && out.length > 1)
        out[out.length - 1] = cascade
    return out
}

// Every argument list the action runs with, in order.
function runs(isMulti, params, template, args, cascade) {
    var out = []
    if (isMulti) {
        var t = (template && template.length) ? template : ["%1"]
        for (var i = 0; i < params.length; ++i)
            out.push(buildArgs(t, params[i], true, cascade))
    } else {
        out.push(buildArgs(args ? args : [], undefined, false, cascade))
    }
    return out
}
