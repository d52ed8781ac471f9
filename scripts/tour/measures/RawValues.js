.pragma library
.import "shared/Items.js" as Items
// Catches a size in raw units where the size texts belong: "2048 Gb", "Total, GB",
// "65536 bytes" (kind "raw").

// Sizes in raw units where the size texts belong ("2048 Gb", "Total, GB", "Block size, bytes",
// "65536 bytes").
var rawUnit = /(^|[^A-Za-zА-Яа-яЁё])(Kb|Mb|Gb|Tb|Кб|Мб|Гб|Тб)($|[^A-Za-zА-Яа-яЁё])|,\s*(GB|MB|KB|ГБ|МБ|КБ|bytes|байт)$|\*1000|[0-9]{4,}\s*(bytes|байт)/
function rawValues(found, say) {
    found.texts.forEach(function (t) {
        var text = Items.shownText(t.item)
        if (rawUnit.test(text))
            say(t.item, "a size in raw units")
    })
}
