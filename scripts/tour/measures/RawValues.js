.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a size in raw units where the size texts belong: "2048 Gb", "Total, GB",
// "65536 bytes", and a figure shown without its digits grouped: "8388608" (kind "raw").

// Sizes in raw units where the size texts belong ("2048 Gb", "Total, GB", "Block size, bytes",
// "65536 bytes").
var rawUnit = /(^|[^A-Za-zА-Яа-яЁё])(Kb|Mb|Gb|Tb|Кб|Мб|Гб|Тб)($|[^A-Za-zА-Яа-яЁё])|,\s*(GB|MB|KB|ГБ|МБ|КБ|bytes|байт)$|\*1000|[0-9]{4,}\s*(bytes|байт)/
// A figure of five digits or more, shown (not typed: a field holds what the user types, and a
// choice's field what it offers) without the digit grouping the tables and forms give figures.
// A table's cells are judged by their column (an id stays whole, a size by BareSizes.js).
var ungrouped = /^-?[0-9]{5,}$/
var choices = ["CustomComboBoxWithLabel", "CustomComboBox"]
function shownFigure(item) {
    if (Tables.cellOf(item))
        return false
    if (!Items.isInput(item))
        return true
    for (var p = item.parent, n = 0; p && n < 3; p = p.parent, ++n)
        if (choices.indexOf(Items.typeOf(p)) !== -1)
            return true
    return false
}
function rawValues(found, say) {
    found.texts.forEach(function (t) {
        var text = Items.shownText(t.item)
        if (rawUnit.test(text))
            say(t.item, "a size in raw units")
        else if (ungrouped.test(text.trim()) && shownFigure(t.item))
            say(t.item, "a figure without its digits grouped")
    })
}
