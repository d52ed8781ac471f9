.pragma library
.import "../customItems/TimeLogic.js" as Time
.import BuiltInNames 1.0 as Catalogue
// SQL composition, paging and export rules of the table view, kept apart so tests reach them.

var Asc = 0, Desc = 1

var strictFilterString = "CAST(%1 AS TEXT) %2 LIKE ANY(ARRAY[%3])"
var embeddedFilterString = "%1 %2 in (SELECT %3 FROM %4 WHERE %5 IN (%6))"
var simpleFilterString = "CAST(%1 AS TEXT) %2 ILIKE ANY(ARRAY[%3])"

// Values enter SQL text only through the session's quoting (`sql` is the Authorizer object):
// an empty answer means the value cannot be quoted (it holds a NUL), and nothing is sent.
function checked(quoted) {
    if (quoted === "")
        throw new Error("A NUL character cannot be sent to the catalogue")
    return quoted
}

function quoted(sql, value) {
    return checked(sql.sqlQuoted(String(value)))
}

// A LIKE pattern that matches the value literally; between % wildcards when `contains`.
function likeQuoted(sql, value, contains) {
    return checked(sql.sqlLikeQuoted(String(value), !!contains))
}

// Fills %1, %2, ... in one pass, so a value that itself holds "%2" stays as it is.
function fill(template, args) {
    return template.replace(/%(\d)/g, function (m, n) {
        var i = Number(n) - 1
        return i >= 0 && i < args.length ? String(args[i]) : m
    })
}

// The quoted value list of one filter; LIKE filters (types 0 and 3) match the values literally.
function valueList(value, type, reverse, sql) {
    var values = (Array.isArray(value) || (value !== null && typeof value === "object" && value.length !== undefined))
            ? Array.prototype.slice.call(value) : [value]
    // An empty list matches no row: ARRAY[] and IN () are refused by the catalogue.
    if (values.length === 0)
        return "NULL"
    var out = []
    for (var i = 0; i < values.length; ++i) {
        if (type === 0 || type === 3)
            out.push(likeQuoted(sql, values[i], type === 3 && !reverse))
        else
            out.push(quoted(sql, values[i]))
    }
    return out.join(",")
}

// The SQL of one filter [name, value]; `warn` receives the console warning of a bad type.
function filterSql(filter, defs, reverse, warn, sql) {
    var name = filter[0]
    var def = defs && defs[name] !== undefined ? defs[name] : [0, [name]]
    var type = def[0]
    var params = def[1] || []
    var column = params.length > 0 && params[0] !== "" ? params[0] : name
    var not = reverse ? "NOT" : ""
    switch (type) {
    case 0:
        return fill(strictFilterString, [column, not, valueList(filter[1], 0, reverse, sql)])
    case 1:
        return fill(embeddedFilterString, [params[0], not, params[1], params[2], params[3],
                                           valueList(filter[1], 1, reverse, sql)])
    case 2:
        return String(params[0])
    case 3:
        return fill(simpleFilterString, [column, not, valueList(filter[1], 3, reverse, sql)])
    default:
        if (warn)
            warn("Wrong filter type provided: '" + type + "'")
        return "NULL"
    }
}

function buildFilterString(filters, reverseFilters, defs, andStart, warn, sql) {
    var parts = []
    for (var i = 0; i < filters.length; ++i)
        parts.push(filterSql(filters[i], defs, false, warn, sql))
    var reverse = []
    for (var j = 0; j < reverseFilters.length; ++j)
        reverse.push(filterSql(reverseFilters[j], defs, true, warn, sql))
    var text = andStart ? " AND " : " WHERE "
    text += parts.join(" AND ")
    if (parts.length > 0 && reverse.length > 0)
        text += " AND "
    return text + reverse.join(" AND ")
}

// Field mode: hidden columns load NULL unless always loaded; trailing extra fields always load.
function buildQuery(v) {
    var fields = []
    for (var k = 0; k < v.fields.length; ++k) {
        var load = k >= v.columns.length || v.alwaysLoaded.indexOf(k) !== -1 || v.viewParams[k] === true
                || v.viewParams[k] === undefined
        fields.push(load ? v.fields[k] : "NULL")
    }
    return fill("SELECT %1 %2 FROM %3 %4 %5", [
                    v.distinctOn !== "" ? "DISTINCT ON (" + v.distinctOn + ")" : "",
                    fields.join(","),
                    v.sqlTables.join(","),
                    v.whereConditions.length > 0 ? "WHERE " + v.whereConditions.join(" AND ") : "",
                    v.commonClauses.join(" ")])
}

// The page's query with its one "%1" replaced by the filter clause.
function fillQuery(query, clause) {
    var at = query.indexOf("%1")
    return at < 0 ? query : query.substring(0, at) + clause + query.substring(at + 2)
}

function orderClause(orderBy, order) {
    return orderBy !== "" ? " ORDER BY " + orderBy + (order === Desc ? " DESC" : "") : ""
}

function paginationTail(pageNum, limit, fieldsCount) {
    return limit >= 0 && fieldsCount > 0 ? " OFFSET " + (pageNum * limit) + " LIMIT " + limit : ""
}

function pageCount(size, limit) {
    return limit > 0 ? Math.ceil(size / limit) : 0
}

// Adds or replaces the entry of the same name; returns the list.
function addOrReplace(list, filter) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i][0] === filter[0]) {
            list[i] = filter
            return list
        }
    }
    list.push(filter)
    return list
}

function indexOfName(list, name) {
    for (var i = 0; i < list.length; ++i)
        if (list[i][0] === name)
            return i
    return -1
}

function removeNames(list, names) {
    return list.filter(function (f) { return names.indexOf(f[0]) === -1 })
}

// The export rows: the titles, then the raw values of the visible columns in their shown order.
// `shown` lists the model columns in shown order with their visibility.
function exportRows(titles, shown, rowCount, value) {
    var rows = [[]]
    for (var i = 0; i < shown.length; ++i)
        if (shown[i].visible)
            rows[0].push(titles[shown[i].column])
    for (var r = 0; r < rowCount; ++r) {
        var row = []
        for (var c = 0; c < shown.length; ++c) {
            if (!shown[c].visible)
                continue
            var v = value(r, shown[c].column)
            row.push(v === undefined || v === null ? "" : v)
        }
        rows.push(row)
    }
    return rows
}

function exportFileName(name, format) {
    return name.toLowerCase().replace("tableview", "") + "." + format.toLowerCase()
}

// A file URL as a local path.
function localPath(url, prefix) {
    return url.indexOf(prefix) === 0 ? decodeURIComponent(url.substring(prefix.length)) : url
}

function withExtension(path, format) {
    var ext = "." + format.toLowerCase()
    return path.toLowerCase().endsWith(ext) ? path : path + ext
}

var YES_NO = [QT_TRANSLATE_NOOP("CellValues", "Yes"), QT_TRANSLATE_NOOP("CellValues", "No")]

// The names the catalogue gives its built-in rows and their descriptions, as the program lists
// them (builtinnames.h): its words, shown in the user's language wherever the program shows them.
var BUILT_IN_NAMES = Catalogue.BuiltInNames.names
function builtInName(text) {
    return BUILT_IN_NAMES.indexOf(String(text)) !== -1 ? qsTranslate("BuiltInNames", String(text)) : text
}

// The default text of a cell value: booleans as Yes or No, dates in the session's date style,
// other texts by their first line. Sorting, filters and the export keep the stored value.
function cellText(value) {
    if (value === undefined || value === null)
        return ""
    if (isYesNo(value))
        return qsTranslate("CellValues", value === true || value === "true" ? YES_NO[0] : YES_NO[1])
    if (value instanceof Date)
        return Time.dateTimeText(value, true)
    var text = String(value).split("\n")[0]
    var date = Time.storedDateText(text)
    return date !== null ? date : builtInName(text)
}

// Numbers, sizes and dates line up on the right; texts on the left. Where a page words a figure
// (`shown`: a weekday for 1, "Every day" for "*", "Unlimited" for a size), the words are text and
// line up on the left; a figure the page only formats ("256 МиБ") still starts with a digit.
function alignsRight(value, shown) {
    if (shown !== undefined && !/^[-+]?[0-9]/.test(String(shown)) && shown !== cellText(value))
        return false
    if (typeof value === "number" || value instanceof Date)
        return true
    if (typeof value !== "string")
        return false
    return /^-?[0-9]+([.,][0-9]+)?( ?([KMGTP]i?)?B| ?%)?$/i.test(value) || Time.storedDateText(value) !== null
}

// A moment shown with its seconds ("13.12.2026 22:06:05"), as it reads without them; "" for
// any other text.
function minutesOf(text) {
    var m = /^([0-9]{2}\.[0-9]{2}\.[0-9]{4} [0-9]{2}:[0-9]{2}):[0-9]{2}$/.exec(String(text))
    return m ? m[1] : ""
}

// The colours `paintValue` registered for a value, in its column (`role`) or in all (-1);
// undefined when none. Most tables register none: their cells then turn no value into a key.
function paintOf(painted, role, value) {
    for (var any in painted) {
        var key = ":" + value
        return painted[role + key] || painted["-1" + key]
    }
    return undefined
}

// What a cell's text is, as the cell lays it out: a moment's minutes ("" for none), whether it is
// a path (and its end) or an address. Kept per text, since a column repeats its texts and every
// cell asks; the store starts over once it holds more texts than a screen of cells shows.
var kinds = new Map()
function textKind(text) {
    text = String(text)
    var kind = kinds.get(text)
    if (kind !== undefined)
        return kind
    if (kinds.size >= 4096)
        kinds.clear()
    var path = isPath(text)
    kind = { minutes: minutesOf(text), path: path, pathEnd: path ? pathEnd(text) : "", address: isAddress(text),
             host: isHostName(text) }
    kinds.set(text, kind)
    return kind
}

// A file or folder path, whose cell elides at its start: "…/www/index.html" keeps the file name
// that tells rows apart, where "/vda1/var/www/inde…" loses it.
function isPath(text) {
    return /^(\/|~\/|[A-Za-z]:[\\\/]|\\\\)[^\n]*[\\\/][^\\\/\n]+$/.test(String(text))
}

// What a path cut at its start keeps at the least: its last name after an ellipsis ("…/fstab").
function pathEnd(text) {
    var parts = String(text).split(/[\\\/]/)
    return "\u2026/" + parts[parts.length - 1]
}

// A network or hardware address ("08:00:27:5d:22:b7", "10.0.2.20", "fe80::1", a HWID such as
// "a7c3e915-ms03"): one character less names another machine.
function isAddress(text) {
    text = String(text)
    return /^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$/.test(text) || /^\d{1,3}(\.\d{1,3}){3}$/.test(text)
            || (/^[0-9A-Fa-f:]+$/.test(text) && text.split(":").length > 2) || /^[0-9A-Fa-f]{8}(-[0-9A-Za-z]+)+$/.test(text)
}

// A domain name ("siem.example.net"): its labels, letters, digits and hyphens, joined by dots, the last
// one letters. Cut, it reads as another host ("kestrova…" for both "kestrova.branch.example.org"
// and "kestrova.archive.example.org").
function isHostName(text) {
    return /^([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)+[A-Za-z]{2,63}$/.test(String(text))
}

// A Yes/No cell, by its stored value or, where a page words the value itself, by its text.
function isYesNo(value, text) {
    return typeof value === "boolean" || value === "true" || value === "false"
            || (text !== undefined && (text === qsTranslate("CellValues", YES_NO[0])
                                       || text === qsTranslate("CellValues", YES_NO[1])))
}

// The width a Text lays a line of text out in, from its metrics: the advance, and the pixel a
// last letter may reach past it ("Last", "Sent"), or further where its ink ends. Measured at
// the advance alone, such a text is cut in a column as wide as it asked.
function laidOutWidth(advance, rect) {
    return Math.max(advance + 1, rect.x + rect.width)
}

// A cell or a title keeps `full` px of room on each side of its text; in a crowded table it
// gives that room up, down to `leastInset`, before its text is cut or a title wraps: the room a
// neighbour's cut value would take reads as spare. `texts` are the widths of the text's forms, the
// fullest first (a title on one line, then on two; a moment with its seconds, then without); the
// room is that beside the first form the width holds. Two cells side by side thus keep their texts
// 12 px apart at the least: closer, an id reads as part of the next value ("3 Datacenter"), and a
// title touches its column's dividers.
var leastInset = 6
// A pill keeps the least room outside its border and one and a half times the theme's item
// spacing inside it, so that its text never touches the border: a column of pills (`pill` among
// its texts) starts its title and pills' texts that far from the divider.
function pillPadding(spacing) {
    return Math.round(1.5 * spacing)
}
function pillInset(spacing) {
    return leastInset + pillPadding(spacing)
}
// The room on each side of every text of a column of pills, its titles and plain values too:
// they start where its pills' texts do.
function pillSideRoom(spacing) {
    return Math.max(2 * spacing, pillInset(spacing))
}
function inset(width, texts, full, least) {
    least = least || leastInset
    full = Math.max(full, least)
    for (var i = 0; i < texts.length; ++i) {
        var room = Math.floor((width - texts[i]) / 2)
        if (room >= least)
            return Math.min(full, room)
    }
    return least
}
// The room beside the texts of a column, the same for its title and every cell, so that they
// start at the same place: the least that its widest value and its title leave. `texts` holds
// the forms of both (`cells`, `title`, each as `inset` takes them; the title's with its marks).
function columnInset(width, texts, full, spacing) {
    var least = texts.pill ? pillInset(spacing || 0) : leastInset
    var cells = texts.cells && texts.cells.length > 0 ? inset(width, texts.cells, full, least) : full
    var title = texts.title && texts.title.length > 0 ? inset(width, texts.title, full, least) : full
    return Math.min(cells, title)
}
// What a column may give of its text's room on both sides, with `full` px on each (and
// `least` at the least: `leastInset` unless given).
function spareInset(full, least) {
    return 2 * (full - (least || leastInset))
}

// The least width that shows a title whole on at most `lines` lines (two unless given): the
// widest line of its best breaks between words. A header wraps its title rather than cut it or
// widen its column.
function wrappedWidth(title, measure, lines) {
    lines = lines || 2
    var words = String(title).split(" ")
    var best = measure(String(title))
    for (var i = 1; lines > 1 && i < words.length; ++i)
        best = Math.min(best, Math.max(measure(words.slice(0, i).join(" ")),
                                       wrappedWidth(words.slice(i).join(" "), measure, lines - 1)))
    return best
}

// The stored column positions ("col" + model column → position) when there are any; else
// `first` in front and the other columns in their model order.
function positionsOrDefault(stored, first, count) {
    if (stored && Object.keys(stored).length > 0)
        return stored
    var map = {}
    var order = first.filter(function (c) { return c >= 0 && c < count })
    for (var c = 0; c < count; ++c)
        if (order.indexOf(c) === -1)
            order.push(c)
    if (first.length === 0)
        return map
    for (var i = 0; i < order.length; ++i)
        map["col" + order[i]] = i
    return map
}

function inRange(x, min, max) {
    return x >= Math.min(min, max) && x <= Math.max(min, max)
}
