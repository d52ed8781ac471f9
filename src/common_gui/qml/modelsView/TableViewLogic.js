.pragma library
.import "../customItems/TimeLogic.js" as Time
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
    return date !== null ? date : text
}

// Numbers, sizes and dates line up on the right; texts on the left. Where a page words a figure
// (`shown`: a weekday for 1, "Every day" for "*", "Unlimited" for a size), the words are text and
// line up on the left; a figure the page only formats ("256 МиБ") still starts with a digit.
function alignsRight(value, shown) {
    if (shown !== undefined && shown !== cellText(value) && !/^[-+]?[0-9]/.test(String(shown)))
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

// A file or folder path, whose cell elides in the middle: "/vda1/var/…/index.html" keeps the root
// and the file name that tell rows apart, where "/vda1/var/www/inde…" loses them.
function isPath(text) {
    return /^(\/|~\/|[A-Za-z]:[\\\/]|\\\\)[^\n]*[\\\/][^\\\/\n]+$/.test(String(text))
}

// A Yes/No cell, by its stored value or, where a page words the value itself, by its text.
function isYesNo(value, text) {
    return typeof value === "boolean" || value === "true" || value === "false"
            || (text !== undefined && (text === qsTranslate("CellValues", YES_NO[0])
                                       || text === qsTranslate("CellValues", YES_NO[1])))
}

// The shortest a header title is cut to: whole when it measures no more than `limit`, else as
// many of its first words as fit in `limit` and an ellipsis, at least the first word, so that
// "Имя пользователя" and "Имя группы" do not both read "Имя …". `measure` gives a text's width.
function shortTitle(title, limit, measure) {
    title = String(title)
    if (measure(title) <= limit)
        return title
    var words = title.split(" ")
    var shown = words[0]
    for (var i = 1; i < words.length; ++i) {
        var longer = shown + " " + words[i]
        if (measure(longer + "\u2026") > limit)
            break
        shown = longer
    }
    return shown + "\u2026"
}

// The start of a text that still reads as its own: its first four letters and the ellipsis, or
// the whole text where that is no longer. A column is never made narrower than its title's and
// its values' starts: "…" or "I…" in every cell tells a user nothing.
function readableStart(text) {
    var letters = 4
    text = String(text).trim()
    return text.length <= letters + 1 ? text : text.substring(0, letters).trim() + "\u2026"
}

// The least width that shows a title whole on at most two lines: the wider half of its best
// split between words. A header wraps its title rather than cut it or widen its column.
function wrappedWidth(title, measure) {
    var words = String(title).split(" ")
    var best = measure(String(title))
    for (var i = 1; i < words.length; ++i)
        best = Math.min(best, Math.max(measure(words.slice(0, i).join(" ")), measure(words.slice(i).join(" "))))
    return best
}

// The lines a header shows its title on in `width`: one when it fits; else two, broken between
// words, the second elided (`elide` cuts a text to a width) when the rest is longer. A first
// word wider than the column is elided on one line rather than broken inside.
function titleLines(title, width, measure, elide) {
    title = String(title)
    if (measure(title) <= width)
        return [title]
    var words = title.split(" ")
    var first = 0
    while (first < words.length && measure(words.slice(0, first + 1).join(" ")) <= width)
        ++first
    if (first === 0)
        return [elide(title, width)]
    var rest = words.slice(first).join(" ")
    return [words.slice(0, first).join(" "), measure(rest) <= width ? rest : elide(rest, width)]
}

// How far one column may give way when the columns do not fit, in four steps: `typical` keeps its
// typical (median) value and its whole title; `titled` keeps the whole title and every value up
// to `keep.valueCap` whole (a host name or a pool, not a whole message); `valued` keeps those
// values but cuts the title to its first words, since a cut name reads wrong where a cut title
// still names its column (and shows whole in a tooltip); `least` is the last. Below `least` the table
// scrolls sideways rather than squeeze the column. With rows, `least` keeps the shortened title
// (`keep.title`), the widest pill or Yes/No value (`keep.whole`), the typical value up to
// `keep.valueCap` (host names cut to "backu…" in every row name no host) and, for a figure
// column (`figure`: its cells are numbers, sizes or dates), the widest cell, since a cut figure
// reads as another figure. An empty table keeps its titles' first words too: its headers are all
// it shows. `read` keeps each column's typical value whole however long (a message), its whole
// title and its values up to `keep.valueCap`, but cuts a column that most rows leave empty
// (`keep.rare`) to its title, even below `least`: the message every row holds reads whole before
// the address that one row of three holds. `brief` gives the room of long titles over Yes/No to
// the names beside them: a column of Yes/No or pills alone (`keep.onlyWhole`) cuts even the first
// word of its title, down to its widest value or `keep.narrowest`, and shows it whole in a tooltip;
// every other column keeps its values whole up to `keep.most`, "Incremental" over "Yes" must not
// cut "File system" beside it.
// `want` is the width that shows the title and every cell; `keep.titleWhole` the whole title;
// `keep.figureLeast` the narrowest a figure column's cells read whole (moments without seconds).
function columnFloors(want, cellWidths, figure, least, keep) {
    keep = keep || {}
    // Moments that may show their minutes alone are as wide as those for every floor.
    if (figure && keep.figureLeast)
        cellWidths = cellWidths.map(function (w) { return Math.min(w, keep.figureLeast) })
    var widest = 0
    for (var i = 0; i < cellWidths.length; ++i)
        widest = Math.max(widest, cellWidths[i])
    var middle = median(cellWidths)
    var low = Math.min(want, Math.max(least, keep.title || 0))
    if (cellWidths.length > 0)
        low = Math.min(want, Math.max(low, keep.whole || 0, figure ? widest : 0,
                                      Math.min(middle, keep.valueCap || Infinity)))
    var title = keep.titleWhole || 0
    var valued = Math.max(low, Math.min(want, widest, keep.valueCap || Infinity))
    var titled = Math.max(valued, Math.min(want, title))
    var read = Math.min(want, Math.max(title, keep.title || 0, middle, figure ? widest : 0,
                                       cellWidths.length > 0 ? keep.whole || 0 : 0,
                                       keep.rare ? 0 : Math.min(widest, keep.valueCap || Infinity)))
    var brief = !(cellWidths.length > 0) ? valued
              : keep.onlyWhole ? Math.min(valued, Math.min(want, Math.max(keep.narrowest || least, widest)))
              : Math.max(low, Math.min(want, widest, keep.most || keep.valueCap || Infinity))
    return { least: low, brief: brief, valued: valued, titled: titled, read: read,
             typical: Math.max(titled, Math.min(want, middle)) }
}

// Widths of the shown columns once each has fitted its header and cells (`widths`): no column
// wider than `most` unless its floor asks for more. `floorSets` lists per-column floors from the
// most to the least generous; with `cells` (the widest cell of each column) a set goes before
// them that keeps every value whole up to `most` and lets the titles wrap, since a title on two
// lines reads better than a value cut. When the columns need more than `available`, the first set
// that fits is taken and the room left goes to the columns still below the set before it (their
// title or typical value cut), the narrowest first; so the widest give way first and the key
// columns further right stay on screen. When no set fits, the table has more columns than the
// window can show anyway: it scrolls sideways with the most generous set, since a value cut
// short there helps nobody, and a title on one line only makes the scrolling longer. A set that
// gives no column more than the set after it is passed over. Room to spare goes to column `slack`
// (the description of each row) when one is given, so the rows span the view.
function fittedWidths(widths, available, most, floorSets, cells, slack) {
    var capped = widths.map(function (w, i) { return Math.max(Math.min(w, most), floorSets[0][i]) })
    if (sum(capped) <= available) {
        if (slack !== undefined && slack >= 0 && slack < capped.length)
            capped[slack] += Math.floor(available - sum(capped))
        return capped
    }
    var whole = cells ? cells.map(function (w, i) { return Math.max(Math.min(w, most), floorSets[0][i]) }) : capped
    var sets = [whole].concat(floorSets).filter(function (set, k, all) {
        return k + 1 === all.length || set.some(function (w, i) { return w > all[k + 1][i] })
    })
    var f = 0
    while (f < sets.length && sum(sets[f]) > available)
        ++f
    if (f === sets.length)
        return whole
    var floors = sets[f]
    var ceiling = f === 0 ? capped : sets[f - 1].map(function (w, i) { return Math.max(w, floors[i]) })
    function at(level) {
        return ceiling.map(function (w, i) { return Math.min(w, Math.max(level, floors[i])) })
    }
    // The highest whole level that fits; level 0 leaves the floors, which fit.
    var lo = 0, hi = Math.ceil(Math.max.apply(null, ceiling))
    while (hi - lo > 1) {
        var mid = Math.floor((lo + hi) / 2)
        if (sum(at(mid)) > available)
            hi = mid
        else
            lo = mid
    }
    return at(lo).map(function (w) { return Math.floor(w) })
}

// The middle of the values (the lower one of an even count), 0 for none.
function median(list) {
    var sorted = list.slice().sort(function (a, b) { return a - b })
    return sorted.length > 0 ? sorted[Math.floor((sorted.length - 1) / 2)] : 0
}

function sum(list) {
    var total = 0
    for (var i = 0; i < list.length; ++i)
        total += list[i]
    return total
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
