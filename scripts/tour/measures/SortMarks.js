.pragma library
.import "shared/Items.js" as Items
// Catches a column's sort mark over rows that are not in its order (kind "raw"; run only
// where the caller tells a column header).

// A sort mark over rows that are not in its order: numbers and moments compared as such.
function sortMarks(found, say, headerTest) {
    found.tables.forEach(function (table) {
        if (!table.modelIsLoaded || !table.modelApi)
            return
        var headers = []
        var walk = function (item) {
            if (headerTest(item))
                headers.push(item)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(table)
        headers.forEach(function (h) {
            if (!h.visible || h.sortingType === 0 || h.role < 0)
                return
            var values = []
            for (var r = 0; r < table.rowCount; ++r) {
                var v = comparable(table.modelApi.get(r, h.role))
                if (v === null)
                    continue
                if (v === undefined)
                    return
                values.push(v)
            }
            var ascending = h.sortingType === 1
            for (var k = 1; k < values.length; ++k) {
                if (ascending ? values[k] < values[k - 1] : values[k] > values[k - 1])
                    return say(h, (h.fullTitle ? "\"" + Items.brief(h.fullTitle) + "\" " : "") + "marked "
                               + (ascending ? "ascending" : "descending") + " over rows in another order")
            }
        })
    })
}

// A number or a moment as it sorts; null for an empty value, undefined for a text.
function comparable(v) {
    if (v === undefined || v === null || v === "")
        return null
    if (typeof v === "number")
        return v
    if (v instanceof Date)
        return v.getTime()
    var s = String(v)
    if (/^-?[0-9]+([.][0-9]+)?$/.test(s))
        return Number(s)
    if (/^[0-9]{4}[-.][0-9]{2}[-.][0-9]{2}([ T][0-9:.]+)?/.test(s))
        return s
    return undefined
}
