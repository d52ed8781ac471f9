.pragma library
// The module settings dialog's rules, kept free of the dialog so tests can run them directly.

var SEPARATE = ":SEPARATE:"
var RESTORE_SEPARATOR = "##SEP##"
var NO_METHOD = "No secret method"
var SECRET_METHOD = "secret_method"

// ModuleParametersParser::ModuleParameterType
var BOOL = 0, INT = 1, STRING = 2, ARRAY = 3, UINT = 4, INT_ARRAY = 5, TEXT = 6, TIME = 7, TIMESTAMP = 8

function failed(reply) {
    return reply === undefined || reply === null
}

// Type code of a catalogue parameter: a text whose default holds choices becomes a list.
function catalogueType(code, defaultValue) {
    var type = Number(code)
    if (type === STRING && String(defaultValue).indexOf(SEPARATE) !== -1)
        return ARRAY
    return type
}

function catalogueRow(name, value, type, index) {
    return { param: name, value: String(value), type: type, model_string: String(value), hint: "",
             row: index, enabled: true, parent_row: -1, parent_value: "" }
}

// One restore-parameter text, "name:type:possible values:description" with an optional final
// ":"; null when the text does not have that form. `fromBase64` decodes, `now` is the timestamp
// text of a new TIMESTAMP row.
function parseRestoreParameter(text, index, fromBase64, now) {
    var parts = String(text).split(":")
    var endsWithColon = parts.length > 4 && parts[parts.length - 1] === ""
    if (!(parts.length === 4 || endsWithColon))
        return null
    if (endsWithColon)
        parts.pop()
    var name = parts[0].trim()
    var hint = parts[parts.length - 1].trim()
    var typeText = parts[1].trim().toLowerCase()
    var possible = parts.slice(2, parts.length - 1).join(":").trim()
    var type, value
    if (typeText.indexOf("bool") !== -1) {
        type = BOOL
        value = possible === "" ? "false" : possible
    } else if (typeText.indexOf("int") !== -1) {
        type = possible === "" ? INT : INT_ARRAY
        value = "0"
    } else if (typeText.indexOf("unsigned") !== -1) {
        type = possible === "" ? UINT : INT_ARRAY
        value = "0"
    } else if (typeText.indexOf("base64") !== -1) {
        type = TEXT
        value = possible === "" ? "" : fromBase64(possible)
    } else if (typeText === "time") {
        type = TIME
        value = ""
    } else if (typeText === "timestamp") {
        type = TIMESTAMP
        value = now
    } else {
        type = possible === "" ? STRING : ARRAY
        value = ""
    }
    return { param: name, value: value, type: type, model_string: possible, hint: hint, row: index,
             enabled: true, parent_row: -1, parent_value: "" }
}

// The description that a restore-parameter text names last, "" when it names only one thing.
function refusedDescription(text) {
    var parts = String(text).split(":").filter(function (p) { return p.trim() !== "" })
    return parts.length > 1 ? parts[parts.length - 1].trim() : ""
}

// All texts: the rows of those that parse, and the refused ones as {index, text}.
function parseRestoreParameters(texts, fromBase64, now) {
    var rows = [], refused = []
    for (var i = 0; i < texts.length; ++i) {
        var row = parseRestoreParameter(texts[i], i, fromBase64, now)
        if (row === null)
            refused.push({ index: i, text: String(texts[i]) })
        else
            rows.push(row)
    }
    return { rows: rows, refused: refused }
}

// The item named `name` among parsed description items and, recursively, their dependent rows.
function findItem(items, name) {
    for (var i = 0; i < items.length; ++i) {
        var item = items[i]
        if (item.param === name)
            return item
        var groups = item.children_list || []
        for (var g = 0; g < groups.length; ++g) {
            var found = findItem(groups[g].objects || [], name)
            if (found !== null)
                return found
        }
    }
    return null
}

// The dependent rows of `item` shown for the choice `value`.
function childRows(item, value) {
    var groups = (item && item.children_list) || []
    for (var g = 0; g < groups.length; ++g)
        if (groups[g].parent_value === value)
            return groups[g].objects || []
    return []
}

// How many rows directly after `index` depend on the choice `oldValue` of that row.
function dependentCount(rows, index, oldValue) {
    var n = 0
    for (var i = index + 1; i < rows.length && rows[i].parent_value === oldValue && oldValue !== ""; ++i)
        ++n
    return n
}

// The values to send, in the order of `params`. opts: params, rows (model rows), defParams,
// filledFromAPI, apiItems, restoreMode, secretId(value), toBase64(text). Returns {values} or
// {missing: name} for a parameter without any value.
function collectValues(opts) {
    var values = []
    for (var i = 0; i < opts.params.length; ++i) {
        var name = opts.params[i]
        var row = null
        for (var r = 0; r < opts.rows.length; ++r)
            if (opts.rows[r].param === name) {
                row = opts.rows[r]
                break
            }
        var value, type = -1
        if (row !== null) {
            value = row.value
            type = row.type
        } else if (!opts.filledFromAPI) {
            value = opts.defParams[i]
        } else {
            var item = findItem(opts.apiItems || [], name)
            if (item !== null) {
                value = item.value
                type = item.type
            }
        }
        if (value === undefined || value === null)
            return { missing: name }
        if (name === SECRET_METHOD) {
            values.push(String(opts.secretId(String(value))))
            continue
        }
        value = String(value)
        if (!opts.restoreMode && value.indexOf(SEPARATE) !== -1)
            value = value.substring(0, value.indexOf(SEPARATE))
        if (type === TEXT)
            value = opts.toBase64(value)
        values.push(value)
    }
    return { values: values }
}

// The secret method list as the dialog shows it.
function secretChoices(formattedNames) {
    var names = [NO_METHOD]
    if (formattedNames && !(formattedNames.length === 1 && formattedNames[0] === "Error"))
        names = names.concat(formattedNames)
    return names
}

// The id of the chosen secret method: 0 for none, for no look-up or for an untouched list.
function secretId(value, ids, formattedNames) {
    if (ids === null || value.indexOf(SEPARATE) !== -1 || value === NO_METHOD)
        return 0
    var at = formattedNames.indexOf(value)
    return at === -1 ? 0 : Number(ids[at])
}

// The shown name of a stored secret method id.
function secretName(id, ids, formattedNames) {
    if (String(id) === "0" || ids === null)
        return NO_METHOD
    var at = ids.map(String).indexOf(String(id))
    return at === -1 ? NO_METHOD : formattedNames[at]
}

// Choices of a list row, each trimmed.
function choices(modelString, restoreMode) {
    if (modelString === undefined || modelString === "")
        return []
    return String(modelString).split(restoreMode ? RESTORE_SEPARATOR : SEPARATE).map(function (s) {
        return s.trim()
    })
}
