.pragma library
.import "shared/Items.js" as Items
// Catches a count that disagrees with the word it counts: "1 obsoleted rules", "1 дней"
// (kind "plural").

// A count and the word it counts that disagree: "1 obsoleted rules", "1 Years", "1 дней". In
// English a count of one takes no plural; in Russian a count ending in 1 (not 11) takes the
// singular, and 2 to 4 (not 12 to 14) no genitive plural. Read from a text, and from a number
// field beside its unit (its mark, or the unit picked beside it).
var countWords = /(^|[\s(—-])(\d+)\s+(.*)$/
var notCounted = /^(of|to|in|from|per|for|at|on|by|and|or|в|на|с|из|по|до|для|от|и|или|—|-|\/)$/i
function disagrees(n, phrase) {
    var words = String(phrase).split(/\s+/).slice(0, 3)
    for (var i = 0; i < words.length; ++i) {
        var w = words[i].replace(/[.,;:!?)]+$/, "")
        if (w === "" || /[0-9]/.test(w) || notCounted.test(w))
            return ""
        if (/^[A-Za-z]+$/.test(w)) {
            if (n === 1 && /[^su]s$/i.test(w) && !/^(yes|this|is|was|has|its|us|bus)$/i.test(w))
                return w
        } else if (/^[А-Яа-яЁё]+$/.test(w)) {
            var one = n % 10 === 1 && n % 100 !== 11
            var few = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)
            if ((one && /(ы|ов|ей|ев|ий|ях|ам)$/i.test(w) && w.length > 3) || (few && /(ов|ей|ев)$/i.test(w)))
                return w
        } else {
            return ""
        }
    }
    return ""
}
function pluralFaults(found, say) {
    var check = function (item, n, phrase) {
        var word = disagrees(n, phrase)
        if (word !== "")
            say(item, "\"" + n + "\" counts \"" + Items.brief(phrase) + "\": \"" + word + "\" disagrees with it")
    }
    found.texts.forEach(function (t) {
        var item = t.item
        if (!Items.isText(item))
            return
        var m = countWords.exec(Items.shownText(item).trim())
        if (m)
            check(item, Number(m[2]), m[3])
        // A number field's unit, drawn beside the field's number.
        if (item.objectName === "unitMark")
            for (var p = item.parent, k = 0; p && k < 3; p = p.parent, ++k)
                if (p.mark !== undefined && p.text !== undefined && /^\d+$/.test(String(p.text))) {
                    check(item, Number(p.text), Items.shownText(item))
                    break
                }
    })
    // A number with its unit picked from the list beside it: a field of both, or a number field
    // and the list right after it in one row.
    var unitText = function (box) {
        return box.displayText !== undefined ? String(box.displayText)
             : box.field && box.field.text !== undefined ? String(box.field.text) : ""
    }
    var isNumber = function (f) { return f && f.value !== undefined && f.input !== undefined && /^\d+$/.test(String(f.value)) }
    var isList = function (b) {
        return b && Items.shows(b) && b.popup !== undefined && (b.displayText !== undefined || b.field !== undefined)
    }
    var walk = function (item) {
        if (!Items.shows(item))
            return
        if (item.spin !== undefined && item.unitBox !== undefined && isNumber(item.spin) && isList(item.unitBox))
            check(item.unitBox, Number(item.spin.value), unitText(item.unitBox))
        var kids = item.children
        for (var i = 0; i < kids.length; ++i) {
            if (i > 0 && isNumber(kids[i - 1]) && Items.shows(kids[i - 1]) && isList(kids[i]))
                check(kids[i], Number(kids[i - 1].value), unitText(kids[i]))
            walk(kids[i])
        }
    }
    walk(found.root)
}
