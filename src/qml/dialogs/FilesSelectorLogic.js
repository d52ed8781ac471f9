.pragma library
// The file selector's path and selection rules, kept free of the dialog so tests can run them.

// The folder part of a path; `firstJsonValue(text)` gives the first value of a JSON resource
// text, or null when the text is not JSON.
function convertToDirPath(path, firstJsonValue) {
    path = path === undefined || path === null ? "" : String(path)
    if (path === "" || path.charAt(path.length - 1) === "/")
        return path
    if (firstJsonValue) {
        var v = firstJsonValue(path)
        if (v !== null && v !== undefined) {
            path = String(v)
            if (path === "" || path.charAt(path.length - 1) === "/")
                return path
        }
    }
    var parts = path.split("/")
    parts.pop()
    return parts.join("/") + "/"
}

// The first value of a JSON object (of the first element of an array), or null.
function firstJsonValue(text) {
    var doc
    try {
        doc = JSON.parse(text)
    } catch (e) {
        return null
    }
    if (Array.isArray(doc))
        doc = doc.length > 0 ? doc[0] : null
    if (doc === null || typeof doc !== "object")
        return null
    var keys = Object.keys(doc)
    return keys.length > 0 ? doc[keys[0]] : null
}

// The parent folder: every component but the last, each followed by "/"; the root stays.
function parentPath(path) {
    var parts = String(path).split("/")
    if (parts.length > 0 && parts[parts.length - 1] === "")
        parts.pop()
    parts.pop()
    if (parts.length === 0)
        return "/"
    return parts.join("/") + "/"
}

// A typed path in the form the listing takes.
function typedPath(text) {
    var p = String(text).replace(/\\/g, "/")
    if (p.charAt(p.length - 1) !== "/")
        p += "/"
    return p
}

function isFolderEntry(entry) {
    return entry === ".." || String(entry).charAt(String(entry).length - 1) === "/"
}

// The folder to list after choosing `selected` in `current`.
function nextFolder(current, selected, typed) {
    if (typed)
        return convertToDirPath(selected)
    if (selected === "..")
        return parentPath(current)
    if (isFolderEntry(selected))
        return current + selected
    return current
}

// The header that holds `param`: the whole name first, then the first that contains it, both
// compared in lower case; -1 when none does.
function headerIndex(headers, param) {
    var p = String(param).toLowerCase()
    for (var i = 0; i < headers.length; ++i)
        if (String(headers[i]).toLowerCase() === p)
            return i
    for (var j = 0; j < headers.length; ++j)
        if (String(headers[j]).toLowerCase().indexOf(p) !== -1)
            return j
    return -1
}

// The selection as text. opts: browsable, isDir, currentPath, currentEntry (text of the current
// row's first cell, "" when none or ".."), selected (rows as arrays of cells), headers, params,
// moduleName. Returns {text, warnings}.
function paramsForJson(opts) {
    var params = opts.params || []
    var warnings = []
    if (opts.browsable && (params.length === 0 || opts.selected.length <= 1)) {
        var entry = opts.currentEntry
        if (opts.isDir && entry.indexOf("/") === -1)
            return { text: opts.currentPath, warnings: warnings }
        return { text: opts.currentPath + entry, warnings: warnings }
    }
    if (params.length === 0)
        return { text: opts.currentEntry, warnings: warnings }
    var objects = []
    for (var r = 0; r < opts.selected.length; ++r) {
        var cells = opts.selected[r]
        var o = {}
        for (var k = 0; k < params.length; ++k) {
            if (opts.browsable) {
                o[params[k]] = cells[0] === ".." ? "" : opts.currentPath + cells[0]
                continue
            }
            var at = headerIndex(opts.headers, params[k])
            if (at === -1) {
                o[params[k]] = ""
                warnings.push("Parameter '" + params[k] + "' wasn't found in JSON set for " + opts.moduleName +
                              " module")
                warnings.push("Received the following list of headers from server: " + opts.headers.join(", "))
            } else {
                o[params[k]] = cells[at] === undefined ? "" : String(cells[at])
            }
        }
        objects.push(o)
    }
    if (objects.length === 0)
        return { text: "", warnings: warnings }
    var text = JSON.stringify(objects)
    if (objects.length === 1)
        text = text.substring(1, text.length - 1)
    return { text: text, warnings: warnings }
}

// Table rows keyed col0..col23 from lists of cells.
function toRows(cellLists) {
    return cellLists.map(function (cells) {
        var row = {}
        for (var i = 0; i < cells.length && i < 24; ++i)
            row["col" + i] = String(cells[i])
        return row
    })
}

function listingRows(entries) {
    return toRows(entries.map(function (e) { return [e] }))
}

function resourceRows(texts) {
    return toRows(texts.map(function (t) { return String(t).split("|") }))
}

// Rows from an array of objects, in the key order of the first object; {headers, rows}.
function jsonRows(objects) {
    if (!objects || objects.length === 0)
        return { headers: [], rows: [] }
    var keys = Object.keys(objects[0])
    return { headers: keys, rows: toRows(objects.map(function (o) {
        return keys.map(function (k) { return o[k] === undefined ? "" : o[k] })
    })) }
}
