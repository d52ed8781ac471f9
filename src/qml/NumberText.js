.pragma library
// Numbers as the session language writes them ("6,26" on a Russian page, "6.26" on an English
// one): the pages' figures take the decimal sign of Qt.locale(), which follows the chosen
// interface language.

// At most `digits` decimals (2 when not given), as many as the rounded value has.
function shortDecimal(x, digits) {
    var d = digits === undefined ? 2 : digits
    var f = Math.pow(10, d)
    var r = Math.round(Number(x) * f) / f
    var m = /\.(\d+)$/.exec(String(r))
    return r.toLocaleString(Qt.locale(), "f", m ? m[1].length : 0)
}

// A count with the language's digit grouping ("8,388,608", "8 388 608"), which a long count needs
// to be read at a glance; any other text as it is. The session's locale leaves figures ungrouped,
// so the count takes only its group sign.
function wholeNumber(x) {
    var t = String(x === undefined || x === null ? "" : x)
    if (!/^-?[0-9]+$/.test(t))
        return t
    var sign = t.charAt(0) === "-" ? "-" : "", digits = sign ? t.substring(1) : t
    var out = ""
    for (var i = 0; i < digits.length; ++i)
        out += (i > 0 && (digits.length - i) % 3 === 0 ? Qt.locale().groupSeparator : "") + digits.charAt(i)
    return sign + out
}
