.pragma library
// Rules of the time setter and the date and time picker.

function pad2(v) {
    return (v < 10 ? "0" : "") + v
}

// Text of a tumbler item: a 12-item tumbler counts from 1.
function formatText(count, value) {
    return pad2(count === 12 ? value + 1 : value)
}

// Wheel on a tumbler whose last item is top and whose minimum is min.
function wheel(current, min, top, up) {
    if (up)
        return (current >= min && current < top) ? current + 1 : min
    return current > min ? current - 1 : top
}

// Minute minimum in force for the shown hour.
function minuteMinimum(hours, minHours, minMinutes) {
    return hours > minHours ? 0 : minMinutes
}

// What a time field lets the user type: a time of day "h:mm" or "hh:mm" and the texts on the way
// to one.
var TIME_FIELD_PATTERN = /^([0-9]?|[01][0-9]|2[0-3]):([0-5][0-9])$/

// A whole time of day typed into a time field ("7:05", "07:05"), or null.
function typedTime(text) {
    var m = TIME_FIELD_PATTERN.exec(String(text))
    if (!m || m[1] === "")
        return null
    return { hours: Number(m[1]), minutes: Number(m[2]) }
}

// Picker's time field: the first "h:mm" or "hh:mm" group, or null.
function parseTimeField(text) {
    var m = /([0-9]{1,2}):([0-9]{2})/.exec(text)
    if (!m)
        return null
    return { hours: Number(m[1]), minutes: Number(m[2]) }
}

// Picker's date field "dd?mm?yy": the day with year 2000 + yy, or null.
function parseShortDate(text) {
    var m = /^([0-9]{2}).([0-9]{2}).([0-9]{2})$/.exec(text)
    if (!m)
        return null
    var d = new Date(2000 + Number(m[3]), Number(m[2]) - 1, Number(m[1]))
    if (d.getDate() !== Number(m[1]) || d.getMonth() !== Number(m[2]) - 1)
        return null
    return d
}

// "dd.MM.yyyy hh:mm", or null.
function parseDateTime(text) {
    var m = /^([0-9]{2})\.([0-9]{2})\.([0-9]{4}) ([0-9]{2}):([0-9]{2})$/.exec(String(text))
    if (!m)
        return null
    return new Date(Number(m[3]), Number(m[2]) - 1, Number(m[1]), Number(m[4]), Number(m[5]))
}

// "hh:mm:ss" with an optional fraction: {hours, minutes} or null.
function parseTime(text) {
    var parts = String(text).split(":")
    if (parts.length !== 3)
        return null
    return { hours: parseInt(parts[0], 10), minutes: parseInt(parts[1], 10) }
}

// The session's date style: the catalogue connections run with day, month, year (DMY), and every
// date the manager shows, in tables and editors alike, is written in that order.
var DATE_FORMAT = "dd.MM.yyyy"
var DATE_TIME_FORMAT = "dd.MM.yyyy hh:mm"
var DATE_TIME_SECONDS_FORMAT = "dd.MM.yyyy hh:mm:ss"

function dateTimeText(date, withSeconds) {
    if (!date || typeof date.getTime !== "function" || isNaN(date.getTime()))
        return ""
    return Qt.formatDateTime(date, withSeconds ? DATE_TIME_SECONDS_FORMAT : DATE_TIME_FORMAT)
}

// A date as the catalogue writes it in text ("yyyy.MM.dd" or "yyyy-MM-dd", then an optional
// "hh:mm[:ss]", a fraction and a zone, which are dropped) in the session's style; null for any
// other text. The text is rearranged, not converted, so the shown time is the stored one.
function storedDateText(text) {
    var m = /^([0-9]{4})[.-]([0-9]{2})[.-]([0-9]{2})(?:[ T]([0-9]{2}:[0-9]{2}(?::[0-9]{2})?)(?:\.[0-9]+)?(?:[+-][0-9]{2}(?::?[0-9]{2})?)?)?$/
            .exec(String(text))
    if (!m)
        return null
    return m[3] + "." + m[2] + "." + m[1] + (m[4] !== undefined ? " " + m[4] : "")
}
