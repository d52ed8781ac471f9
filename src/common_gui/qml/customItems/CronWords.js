.pragma library

// A schedule of five cron fields (minute, hour, day of month, month, day of week; "*" for any)
// as a person reads it. The stored text stays as it is.

// Alone in a field, a box or a table cell, the word for a field's "*".
var EVERY = {
    min: QT_TRANSLATE_NOOP("CronWords", "Every minute"),
    hour: QT_TRANSLATE_NOOP("CronWords", "Every hour"),
    dom: QT_TRANSLATE_NOOP("CronWords", "Every day"),
    mon: QT_TRANSLATE_NOOP("CronWords", "Every month"),
    dow: QT_TRANSLATE_NOOP("CronWords", "Any day of the week")
}

function anyWord(field) {
    return EVERY[field] === undefined ? "*" : qsTranslate("CronWords", EVERY[field])
}

function isAny(v) {
    return v === undefined || v === null || String(v) === "*" || String(v) === ""
}

// "every month on day 1 at 00:00"; the month and the weekday by the names given (their boxes'
// entries), else by number.
function inWords(f, monthName, weekdayName) {
    if (!f || f.length !== 5)
        return ""
    var two = function (v) { return (Number(v) < 10 ? "0" : "") + Number(v) }
    var days = []
    if (isAny(f[2]) && isAny(f[3]) && isAny(f[4]))
        days.push(qsTranslate("CronWords", "every day"))
    if (isAny(f[3]) && !isAny(f[2]))
        days.push(qsTranslate("CronWords", "every month"))
    if (!isAny(f[4]))
        days.push(qsTranslate("CronWords", "on %1").arg(weekdayName ? weekdayName : f[4]))
    if (!isAny(f[2]))
        days.push(qsTranslate("CronWords", "on day %1").arg(f[2]))
    if (!isAny(f[3]))
        days.push(qsTranslate("CronWords", "in %1").arg(monthName ? monthName : f[3]))
    var time = isAny(f[0]) ? qsTranslate("CronWords", "every minute")
             : isAny(f[1]) ? qsTranslate("CronWords", "every hour at minute %1").arg(f[0])
             : qsTranslate("CronWords", "at %1").arg(two(f[1]) + ":" + two(f[0]))
    return days.concat([time]).join(" ")
}
