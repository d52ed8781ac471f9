.pragma library
.import "shared/Items.js" as Items
.import "shared/Tables.js" as Tables
// Catches a size shown in a table as a bare count of bytes, "42949672960" for "40 GB"
// (kind "raw").

// A size shown as a bare count of bytes in a table: a figure of seven digits or more in a column
// whose title names a size, where the size texts belong ("42949672960" for "40 GB").
var sizeTitle = /size|capacity|used|free|размер|[её]мкост|объ[её]м|занят|свобод/i
function bareSizes(found, say) {
    found.texts.forEach(function (t) {
        var cell = Tables.cellOf(t.item)
        if (!cell || !/^[0-9]{7,}$/.test(Items.shownText(t.item).trim()))
            return
        var table = cell.__table
        var column = table && cell.role >= 0 && table.columns ? table.columns[cell.role] : undefined
        if (column !== undefined && sizeTitle.test(String(column)))
            say(t.item, "a size shown as a bare count of bytes under \"" + Items.brief(String(column)) + "\"")
    })
}
