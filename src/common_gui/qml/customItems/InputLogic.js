.pragma library
// Conversions and limits of the number, size, period and schedule inputs, kept apart from the
// documents so that tests reach them directly.

var unitFactor = 1024

function clamp(n, min, max) {
    if (n < min)
        return min
    if (n > max)
        return max
    return n
}

function isDigits(text) {
    return /^[0-9]+$/.test(text)
}

// A whole number as typed (a minus sign allowed), else NaN: "2.5", "1e3" and "abc" are none.
function wholeNumber(text) {
    return /^-?[0-9]+$/.test(String(text)) ? Number(text) : NaN
}

// Whether the text is a whole number within [min, max].
function inRange(text, min, max) {
    var n = wholeNumber(text)
    return !isNaN(n) && n >= min && n <= max
}

// Spin box: what an edit makes of the value. Only a number the field accepts becomes the value;
// any other text leaves it, and the field shows it refused.
function spinEditValue(text, min, max, fallback) {
    return inRange(text, min, max) ? wholeNumber(text) : fallback
}

// Spin box, editing finished: {text, value, emit}. An empty field left gets the value back; a
// text out of range or not a whole number stays as typed, refused, and changes nothing.
function spinFinish(text, focused, value, min, max) {
    if (text === "" && !focused)
        return { text: String(value), value: value, emit: false }
    if (!inRange(text, min, max))
        return { text: text, value: value, emit: false }
    var n = wholeNumber(text)
    return { text: String(n), value: n, emit: true }
}

function spinTextOk(text, min, max, unlimited) {
    return unlimited || inRange(text, min, max)
}

// Any text may be typed into a number field: what it does not take stays there, refused, so
// nothing typed is dropped or changed without a word.
var anyText = /^.*$/

// The first shown and enabled number field under `item` whose text is refused (its
// `numberRefusal` says why), or null; a field holding its own number field counts once.
function firstRefusedNumber(item) {
    if (!item || !item.visible || !item.enabled)
        return null
    if (item.numberRefusal !== undefined)
        return item.numberRefusal !== "" ? item : null
    var kids = item.children
    for (var i = 0; kids && i < kids.length; ++i) {
        var found = firstRefusedNumber(kids[i])
        if (found)
            return found
    }
    return null
}

// What a form says when Apply meets a refused number under `form`: the field, what it takes, and
// that nothing was saved; empty when every shown number is accepted.
function refusedNumberNotice(form) {
    var f = firstRefusedNumber(form)
    if (!f)
        return ""
    // A number beside a switch is named by the switch's label.
    var named = f
    while (named && (typeof named.label !== "string" || named.label === ""))
        named = named.parent
    var name = named ? named.label.replace(/[\s:]+$/, "") : ""
    return name === "" ? qsTranslate("InputLogic", "Nothing was saved. %1.").arg(f.numberRefusal)
                       : qsTranslate("InputLogic", "Nothing was saved. %1: %2.").arg(name).arg(f.numberRefusal)
}

// Size input. Numbers stay doubles, exact up to 2^53, so sizes beyond 4 GiB survive.
function power(index) {
    return Math.pow(unitFactor, index)
}

function sizeToBytes(number, unitIndex, maxInBytes) {
    var bytes = number * power(unitIndex)
    return Math.min(bytes, maxInBytes)
}

// {number, unit} for a byte count: the unit is how often 1024 divides it exactly.
function sizeFromBytes(bytes, unitCount) {
    var unit = 0
    var n = bytes
    var last = Math.max(unitCount - 1, 0)
    while (n > 0 && n % unitFactor === 0 && unit < last) {
        n = n / unitFactor
        ++unit
    }
    return { number: n, unit: unit }
}

// A byte limit shown in a unit: divided and rounded up.
function limitInUnit(limitInBytes, unitIndex) {
    return Math.ceil(limitInBytes / power(unitIndex))
}

// Period input: units by index are days, weeks, months, years.
var Days = 0, Weeks = 1, Months = 2, Years = 3

function parsePeriod(text) {
    var words = String(text).trim().split(/\s+/)
    if (words.length === 4 && words[1].indexOf("year") !== -1 && words[3].indexOf("mon") !== -1) {
        if (!isDigits(words[0]) || !isDigits(words[2]))
            return null
        return { unit: Months, number: Number(words[0]) * 12 + Number(words[2]) }
    }
    if (words.length === 2 && isDigits(words[0])) {
        var n = Number(words[0])
        if (words[1].indexOf("day") !== -1) {
            if (n > 7 && n % 7 === 0)
                return { unit: Weeks, number: n / 7 }
            return { unit: Days, number: n }
        }
        if (words[1].indexOf("mon") !== -1)
            return { unit: Months, number: n }
        if (words[1].indexOf("year") !== -1)
            return { unit: Years, number: n }
    }
    return null
}

// Window length of a maintenance plan as the catalogue returns it ("<n> day(s)" or "hh:mm:ss"):
// units by index are mins, hours, days. Null for a text that would not read back unchanged
// (seconds, days with a time, zero), so the editor refuses it instead of saving something else.
var durationUnits = ["mins", "hours", "days"]

function parseDuration(text) {
    var t = String(text).trim()
    var days = /^(\d+) days?$/.exec(t)
    if (days !== null)
        return Number(days[1]) > 0 ? { unit: 2, number: Number(days[1]) } : null
    var hms = /^(\d+):(\d\d):(\d\d)$/.exec(t)
    if (hms === null)
        return null
    var h = Number(hms[1]), m = Number(hms[2])
    if (Number(hms[3]) !== 0 || m > 59 || (h === 0 && m === 0))
        return null
    if (m !== 0)
        return { unit: 0, number: h * 60 + m }
    return { unit: 1, number: h }
}

// The editor's duration value: "<n> mins", "<n> hours" or "<n> days".
function durationText(number, unit) {
    return number + " " + durationUnits[unit]
}

// The units of a period and of a duration by index, as they read after the number `n` ("1 Year",
// "5 Years"; in Russian in three forms): the stored units the catalogue's lists give, in their
// order, or their texts as the list gives them. A unit that is none of these keeps `shown`, the
// list's own text.
function periodUnitNames(stored, shown, n) {
    var names = [qsTranslate("InputLogic", "Days", "", n), qsTranslate("InputLogic", "Weeks", "", n),
                 qsTranslate("InputLogic", "Months", "", n), qsTranslate("InputLogic", "Years", "", n)]
    var known = ["Days", "Weeks", "Months", "Years"]
    var list = function (l) { return l && typeof l === "object" && l.length !== undefined ? Array.prototype.slice.call(l) : [] }
    shown = list(shown)
    stored = list(stored)
    if (stored.length !== shown.length)
        stored = shown
    return shown.map(function (text, i) {
        var k = known.indexOf(String(stored[i]))
        for (var j = 0; k < 0 && j < known.length; ++j)
            if (String(text) === known[j] || String(text) === qsTranslate("QObject", known[j]))
                k = j
        return k >= 0 ? names[k] : String(text)
    })
}
function durationUnitNames(n) {
    return [qsTranslate("InputLogic", "mins", "", n), qsTranslate("InputLogic", "hours", "", n),
            qsTranslate("InputLogic", "days", "", n)]
}

// The largest period in a unit for a maximum "<n> years"; now is a Date.
function periodMax(unit, maxPeriodText, now) {
    var years = parseInt(String(maxPeriodText), 10)
    if (isNaN(years))
        years = 0
    if (unit === Years)
        return years
    if (unit === Months)
        return years * 12
    var leap = Math.floor(years / 4)
    var days = (years - leap) * 365 + leap * 366
    if (now.getFullYear() % 4 === 0 && now.getMonth() < 2)
        days += 1
    if (unit === Weeks)
        return Math.floor(days / 7)
    return days
}

// Cron field: "*" or a number.
function cronEditValue(text, min, max, fallback) {
    if (text === "*")
        return "*"
    return inRange(text, min, max) ? String(wholeNumber(text)) : fallback
}

// Cron field, editing finished: {text, emit}; a refused text stays as typed.
function cronFinish(text, focused, min, max) {
    if (text === "" && !focused)
        return { text: "*", emit: false }
    if (text === "*")
        return { text: "*", emit: true }
    if (!inRange(text, min, max))
        return { text: text, emit: false }
    return { text: String(wholeNumber(text)), emit: true }
}

function cronTextOk(text, min, max) {
    return text === "*" || inRange(text, min, max)
}

// Cron field buttons: from "*" either sets "0", else a step within the limits.
function cronStep(text, delta, min, max) {
    if (text === "*" || !isDigits(text))
        return "0"
    return String(clamp(Number(text) + delta, min, max))
}

function cronCanStep(text, delta, min, max) {
    if (text === "*")
        return true
    if (!isDigits(text))
        return false
    var n = Number(text)
    return delta < 0 ? n > min : n < max
}

// Accepts only "*" or a number; anything else leaves the value alone.
function cronSetValue(val, min, max, current) {
    var s = String(val)
    if (s === "*")
        return "*"
    if (!isDigits(s))
        return current
    var n = Number(s)
    return (n >= min && n <= max) ? s : current
}

// Labelled combo box filter: the shown entries that contain the filter in any letter case;
// with special sorting, by the position of the lower-cased filter, larger positions first.
function filterEntries(model, filter, specialSorting) {
    var f = String(filter).toLowerCase()
    var out = []
    for (var i = 0; i < model.length; ++i) {
        if (String(model[i]).toLowerCase().indexOf(f) !== -1)
            out.push(String(model[i]))
    }
    if (specialSorting) {
        var keyed = out.map(function (e, i) { return { e: e, p: e.indexOf(f), i: i } })
        keyed.sort(function (a, b) { return (b.p - a.p) || (a.i - b.i) })
        out = keyed.map(function (k) { return k.e })
    }
    return out
}

// Entries of the possible-entries field: those that contain the text (case-sensitive),
// the whole model when the text is empty or nothing matches.
function possibleEntries(model, text) {
    if (!model)
        return []
    if (text === "")
        return model.slice ? model.slice() : model
    var out = []
    for (var i = 0; i < model.length; ++i) {
        if (String(model[i]).indexOf(text) !== -1)
            out.push(model[i])
    }
    return out.length ? out : (model.slice ? model.slice() : model)
}

// Text of a JSON value as "key : value" lines (an array: objects separated by a dashed line).
function jsonLines(text) {
    var v
    try {
        v = JSON.parse(text)
    } catch (e) {
        return text
    }
    function obj(o) {
        var s = ""
        for (var k in o)
            s += k + " : " + (typeof o[k] === "object" ? JSON.stringify(o[k]) : o[k]) + "\n"
        return s
    }
    if (Array.isArray(v))
        return v.map(obj).join("------------\n")
    if (v !== null && typeof v === "object")
        return obj(v)
    return String(v)
}

// Day-of-month limit for a month entry (0 is "*"): opening a stored rule never lowers its day,
// so "*" allows 31 and February 29.
function cronDayLimit(monthEntry, getMaxDom) {
    if (monthEntry <= 0)
        return 31
    return getMaxDom(monthEntry - 1, 2000)
}

// The text-input pattern of a secret (a password): an apostrophe is taken as typed; the reserved
// separators and the control characters stay refused.
function secretPattern(pattern) {
    return String(pattern).replace("[^'", "[^")
}

// Why the text-input pattern refuses `text`, as an untranslated text of the context "InputLogic";
// empty when nothing in it is refused. `singleLine` fields refuse control characters too, and
// only fields that take no `quotes` refuse apostrophes.
function refusal(text, singleLine, quotes) {
    var s = String(text)
    if (!quotes && s.indexOf("'") !== -1)
        return QT_TRANSLATE_NOOP("InputLogic", "Single quotes (') are not accepted here")
    if (singleLine && /[\x07\f\n\r\t\v]/.test(s))
        return QT_TRANSLATE_NOOP("InputLogic", "Tabs and line breaks are not accepted here")
    var upper = s.toUpperCase()
    if (upper.indexOf(":SEPARATE:") !== -1 || upper.indexOf(":PWD_SEPARATE:") !== -1)
        return QT_TRANSLATE_NOOP("InputLogic", "The texts :SEPARATE: and :PWD_SEPARATE: are reserved")
    return ""
}
