.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches the program's own texts left in English on a Russian page, table cells included
// (kind "untranslated"), and reads the texts a translation file translates.

// Texts of the program's own sources shown as written on a page of another language: `texts`
// maps each source text that has a translation to the translation contexts it has one in.
// Values from the catalogue (tree nodes, a choice's shown value, the user menu's values) are
// left out: a client group the administrator named "Office" is not a text of the program; a tree
// node counts where it shows one of `valueNames` (a built-in row's name). A
// table cell holds catalogue values too, so its text counts as the program's only where the
// program words it: one of `valueNames` (the catalogue values the program names, "Done", and
// the cells' "Yes" and "No"), or a text the page or table drawing the cell translates other than
// one of that table's column titles.
var dataHolders = /(^|\/)(CustomTreeViewItem|UserData|CustomComboBox[A-Za-z]*)(#[^/]*)?\//
function untranslatedTexts(found, say, texts, root, valueNames) {
    found.texts.forEach(function (t) {
        var shown = Items.shownText(t.item).trim()
        // A form's label shows its text with the colon the label adds.
        if (!texts[shown] && /:$/.test(shown))
            shown = shown.replace(/:$/, "")
        if (shown === "" || /[А-Яа-яЁё]/.test(shown) || !/[A-Za-z]{2}/.test(shown) || !texts[shown])
            return
        if (Tables.cellOf(t.item)) {
            var titles = columnTitles(t.item)
            if ((valueNames && valueNames[shown] === true) || typesAbove(t.item, root).some(function (type) {
                return texts[shown].indexOf(type) !== -1 && titles.indexOf(qsTranslate(type, shown)) === -1
            }))
                say(t.item, "a table cell shown untranslated")
        } else if (!dataHolders.test(Items.pathOf(t.item, root))
                   || inTree(t.item, root) && valueNames && valueNames[shown] === true) {
            say(t.item, "shown untranslated")
        }
    })
}
// The titles of the columns of the table a cell lies in. A page translates its column titles, and
// a cell showing one as written holds the catalogue's value: a client group named "Office" under
// the "Office" column's page.
function columnTitles(cell) {
    for (var p = cell.parent; p; p = p.parent) {
        if (p.columns !== undefined && p.columns !== null && typeof p.columns !== "string"
                && p.columns.length !== undefined)
            return Array.prototype.slice.call(p.columns)
    }
    return []
}
// A tree's node holds a catalogue value, but the program words a built-in row's name there too.
function inTree(item, root) {
    return typesAbove(item, root).indexOf("CustomTreeViewItem") !== -1
}
// The QML types an item lies in, up to root: the components whose texts it may show.
function typesAbove(item, root) {
    var out = []
    for (var p = item.parent; p && p !== root; p = p.parent)
        out.push(Items.typeOf(p))
    return out
}

// The source texts of a Qt translation file (its XML text) that have a translation of their own,
// each with the contexts it has one in.
function translatedSources(ts) {
    var out = {}
    var decode = function (x) {
        return x.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"").replace(/&apos;/g, "'")
                .replace(/&#x([0-9a-f]+);/gi, function (m, h) { return String.fromCharCode(parseInt(h, 16)) })
                .replace(/&amp;/g, "&")
    }
    var contexts = /<context>\s*<name>([\s\S]*?)<\/name>([\s\S]*?)<\/context>/g
    var re = /<source>([\s\S]*?)<\/source>[\s\S]*?<translation([^>]*)>([\s\S]*?)<\/translation>/g
    var c, m
    while ((c = contexts.exec(ts)) !== null) {
        var context = decode(c[1]).trim()
        re.lastIndex = 0
        while ((m = re.exec(c[2])) !== null) {
            if (/type="(unfinished|vanished|obsolete)"/.test(m[2]))
                continue
            var source = decode(m[1]).trim(), translation = decode(m[3]).trim()
            if (source === "" || translation === "" || translation === source || !/[A-Za-z]{2}/.test(source))
                continue
            out[source] = out[source] || []
            if (out[source].indexOf(context) === -1)
                out[source].push(context)
        }
    }
    return out
}
