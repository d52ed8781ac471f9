.pragma library
// How the dashboard turns the watcher's figures and the health reply into widget models; the
// page binds the models, tests call these functions with plain maps.

var dayKeys = ["tasks_six_days_ago", "tasks_five_days_ago", "tasks_four_days_ago", "tasks_three_days_ago",
               "tasks_two_days_ago", "tasks_day_ago", "tasks_today"]
var dayGroups = ["Done", "Execution", "On pause", "Error"]
var trendKeys = ["week_trend", "month_trend", "halfyear_trend", "year_trend"]
var textKeys = ["done_tasks", "executioning_tasks", "paused_tasks", "error_tasks", "online_clients",
                "offline_clients", "unauthorized_clients", "online_media", "offline_media", "unauthorized_media",
                "fs_total", "fs_available", "fs_used", "filesystem_count", "block_devices_count", "clouds_count",
                "tape_libs_count"]
// The health figures by reply name, in the widget's order: [name, title, kind]; kind "size" is
// a byte size with a hint, "value" a value with a hint, "plain" neither colour nor hint.
var healthRows = [
    ["effective_cache_size", QT_TRANSLATE_NOOP("DashboardLogic", "Effective cache size"), "size"],
    ["max_parallel_workers", QT_TRANSLATE_NOOP("DashboardLogic", "Max parallel workers"), "value"],
    ["shared_buffers", QT_TRANSLATE_NOOP("DashboardLogic", "Shared buffers"), "size"],
    ["transaction_isolation", QT_TRANSLATE_NOOP("DashboardLogic", "Transaction isolation"), "value"],
    ["work_mem", QT_TRANSLATE_NOOP("DashboardLogic", "Work memory"), "size"],
    ["max_connections", QT_TRANSLATE_NOOP("DashboardLogic", "DBMS connections limit"), "plain"],
    ["db_connection_count", QT_TRANSLATE_NOOP("DashboardLogic", "DB connection count"), "plain"],
    ["db_session_count", QT_TRANSLATE_NOOP("DashboardLogic", "DB active session count"), "plain"],
    ["all_postgres_session_count", QT_TRANSLATE_NOOP("DashboardLogic", "Total DBMS connections"), "plain"]
]

var hintWords = [QT_TRANSLATE_NOOP("DashboardLogic", "Current"), QT_TRANSLATE_NOOP("DashboardLogic", "Recommended"),
                 QT_TRANSLATE_NOOP("DashboardLogic", "Used"), QT_TRANSLATE_NOOP("DashboardLogic", "Free")]

function emptyDay() { return { "Done": 0, "Execution": 0, "On pause": 0, "Error": 0 } }

// What the page shows before the first refresh.
function initialValues() {
    var v = {}
    textKeys.forEach(function (k) { v[k] = "-" })
    v.primary_online = false
    v.secondary_online = false
    v.complied_to_rpo = []
    v.not_complied_to_rpo = []
    dayKeys.forEach(function (k) { v[k] = emptyDay() })
    trendKeys.forEach(function (k) { v[k] = ({}) })
    return v
}

// The values with every key of `params` taken over; keys the map lacks keep their values.
function merged(values, params) {
    var v = {}
    for (var k in values)
        v[k] = values[k]
    for (var p in params)
        v[p] = params[p]
    return v
}

function text(value) {
    return value === undefined || value === null ? "-" : String(value)
}

function round2(x) { return Math.round(x * 100) / 100 }

// Two decimals of a sum; "-" when the first term is missing, the first alone when the second is.
function sum2(first, second) {
    if (first === undefined || first === "-")
        return "-"
    var a = Number(first)
    var b = (second === undefined || second === "-") ? 0 : Number(second)
    return round2(a + b).toFixed(2)
}

// Pie slices: a missing value, or any slice of a zero total, is drawn as 1 in light grey.
function pie(title, totalName, totalValue, slices, grey) {
    var zero = String(totalValue) === "0" || Number(totalValue) === 0
    var out = []
    for (var i = 0; i < slices.length; ++i) {
        var s = slices[i]
        var placeholder = s.value === "-" || zero || totalValue === "-"
        out.push({ label: s.label, value: placeholder ? 1 : Number(s.value), shown: localeDecimal(s.value),
                   color: placeholder ? grey : s.color,
                   percent: percent(s.value, totalValue) })
    }
    return { title: title, totalName: totalName, totalValue: localeDecimal(totalValue), slices: out }
}

// A number with `digits` decimals, written the way the session language writes it (Qt.locale()
// follows the chosen interface language).
function decimal(x, digits) {
    return Number(x).toLocaleString(Qt.locale(), "f", digits)
}

// A figure that reaches the screen: a decimal keeps its decimals and takes the session's decimal
// sign; whole numbers and "-" stay as they are.
function localeDecimal(text) {
    var s = String(text)
    var m = /^-?\d+\.(\d+)$/.exec(s)
    return m ? decimal(s, m[1].length) : s
}

// The share of a total with two decimals; 0 when the total is zero or unknown.
function percent(value, total) {
    var t = Number(total)
    if (value === "-" || total === "-" || !(t > 0))
        return "0"
    return decimal(Math.round(Number(value) / t * 10000) / 100, 2)
}

function rpoPie(v, window, colors, labels) {
    var ok = v.complied_to_rpo[window], bad = v.not_complied_to_rpo[window]
    var known = ok !== undefined && bad !== undefined
    var total = known ? String(Number(ok) + Number(bad)) : "-"
    return pie(labels.title, labels.total, total,
               [{ label: labels.ok, value: known ? String(ok) : "-", color: colors.accent },
                { label: labels.bad, value: known ? String(bad) : "-", color: colors.error }], colors.grey)
}

function capacityPie(v, colors, labels) {
    return pie(labels.title, labels.total, sum2(v.fs_total, v.bd_total),
               [{ label: labels.used, value: sum2(v.fs_used, v.bd_used), color: colors.accent },
                { label: labels.free, value: sum2(v.fs_available, v.bd_available), color: colors.room }],
               colors.grey)
}

// The day and month of the seven days from six days ago to `today`.
function dayCategories(today) {
    var out = []
    for (var d = 6; d >= 0; --d) {
        var day = new Date(today.getFullYear(), today.getMonth(), today.getDate() - d)
        out.push(("0" + day.getDate()).slice(-2) + "." + ("0" + (day.getMonth() + 1)).slice(-2))
    }
    return out
}

function taskBars(v, today, colors, labels) {
    var bars = []
    var colorOf = [colors.success, colors.process, colors.neutral, colors.error]
    for (var g = 0; g < dayGroups.length; ++g) {
        var values = []
        for (var d = 0; d < dayKeys.length; ++d) {
            var day = v[dayKeys[d]] || {}
            values.push(Number(day[dayGroups[g]] || 0))
        }
        bars.push({ label: labels[g], values: values, color: colorOf[g] })
    }
    return { title: labels.title, categories: dayCategories(today), bars: bars }
}

// An axis over [min, max] whose ticks fall on round values: the step is the smallest of
// ... 0.1, 0.2, 0.5, 1, 2, 5, 10 ... (never below `least`) that covers the span in `steps`
// steps, and both ends lie on a tick. { min, max, tickCount, decimals (of the step) }.
function niceAxis(min, max, steps, least) {
    min = Number(min) || 0
    max = Number(max) || 0
    if (max <= min)
        max = min + (least || 1)
    var raw = (max - min) / (steps || 5)
    var scale = Math.pow(10, Math.floor(Math.log(raw) / Math.LN10))
    var step = 10 * scale
    var tries = [1, 2, 5]
    for (var i = 0; i < tries.length; ++i) {
        if (tries[i] * scale >= raw - 1e-12 * scale) {
            step = tries[i] * scale
            break
        }
    }
    if (least && step < least)
        step = least
    var decimals = Math.max(0, -Math.floor(Math.log(step) / Math.LN10 + 1e-9))
    var round = function (v) { return Number(v.toFixed(decimals)) }
    var lo = round(Math.floor(min / step + 1e-9) * step)
    var hi = round(Math.ceil(max / step - 1e-9) * step)
    return { min: lo, max: hi, tickCount: Math.round((hi - lo) / step) + 1, decimals: decimals }
}
// A count axis from 0 with whole-number ticks, at most six, ending on a tick.
function countAxis(max) {
    var a = niceAxis(0, Math.max(1, Math.ceil(Number(max) || 0)), 5, 1)
    return { max: a.max, tickCount: a.tickCount }
}

// The largest stacked daily total (the bar chart's y axis reaches it).
function stackedMax(bars) {
    var max = 0
    if (bars.length === 0)
        return 0
    for (var d = 0; d < bars[0].values.length; ++d) {
        var s = 0
        for (var b = 0; b < bars.length; ++b)
            s += bars[b].values[d]
        max = Math.max(max, s)
    }
    return max
}

// The points of a trend map, oldest first: [milliseconds, value].
function trendPoints(map) {
    var keys = Object.keys(map || {}).map(Number).sort(function (a, b) { return a - b })
    return keys.map(function (k) { return [k, Number(map[String(k)])] })
}

function valueRange(points) {
    if (points.length === 0)
        return { min: 0, max: 1 }
    var min = points[0][1], max = points[0][1]
    points.forEach(function (p) { min = Math.min(min, p[1]); max = Math.max(max, p[1]) })
    return { min: min - 0.5, max: max + 0.5 }
}

// The health widget's items from the reply text; null when the text is not JSON.
// `convert` turns bytes into a readable size, `tr` translates a word.
function healthItems(replyText, convert, tr) {
    var doc
    try {
        doc = JSON.parse(replyText)
    } catch (e) {
        return null
    }
    var byName = {}
    var list = doc && Array.isArray(doc.result) ? doc.result : []
    list.forEach(function (e) { if (e && e.name !== undefined) byName[e.name] = e })
    return healthRows.map(function (row) {
        var e = byName[row[0]]
        var item = { name: tr(row[1]), value: "-", hint: "", valueOk: true, colored: false }
        if (!e)
            return item
        var shown = function (x) { return row[2] === "size" ? convert(x) : String(x) }
        item.value = shown(e.current)
        if (row[2] !== "plain") {
            item.colored = true
            item.valueOk = e.state === "normal"
            item.hint = tr("Current") + ": " + shown(e.current) + "\n" + tr("Recommended") + ": " + shown(e.recommended)
        }
        return item
    })
}

// Columns of the page grid: four when four half-width columns and three spacings fit.
function gridColumns(pageWidth, columnWidth, spacing) {
    return pageWidth > 4 * columnWidth / 2 + 3 * spacing ? 4 : 2
}

// Refills a bar or pie series from items {label, color, …}; `valueOf` picks an item's value(s).
function refill(series, items, valueOf) {
    series.clear()
    for (var i = 0; i < items.length; ++i) {
        var part = series.append(items[i].label, valueOf(items[i]))
        part.color = items[i].color
        part.borderColor = "transparent"
    }
}

// The items of a figures widget from rows [caption, key of the values, colour name].
function figures(values, colors, rows) {
    return rows.map(function (r) { return { name: r[0], value: text(values[r[1]]), color: colors[r[2]] } })
}

// Connected, disconnected and unauthorised hosts of a kind ("clients", "media"), by `captions`.
function hostRows(kind, captions) {
    return [[captions[0], "online_" + kind, "success"], [captions[1], "offline_" + kind, "error"],
            [captions[2], "unauthorized_" + kind, "neutral"]]
}
