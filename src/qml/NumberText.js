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
