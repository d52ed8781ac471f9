.pragma library
.import "shared/Items.js" as Items
.import "shared/Rects.js" as Rects
.import "shared/Tables.js" as Tables
// Catches a status pill whose text touches its border (kind "pill").

// The room a status pill keeps between its text and its border, across (the theme's item
// spacing) and up and down; closer, the text touches the border.
var pillRoomAcross = 5, pillRoomUpDown = 3
// A table cell's text drawn in a coloured rounded mark (a status pill) closer to its border.
function pillFaults(found, say) {
    found.texts.forEach(function (t) {
        var badge = t.item.parent
        if (!badge || !Items.isPlainFill(badge) || !(badge.color.a > 0) || !(badge.radius > 0) || Tables.cellOf(t.item) === null)
            return
        var box = Rects.rectOf(badge, 0, 0, badge.width, badge.height)
        var text = t.rect
        var across = Math.min(text.x - box.x, box.x + box.w - text.x - text.w)
        var upDown = Math.min(text.y - box.y, box.y + box.h - text.y - text.h)
        if (across < pillRoomAcross - 0.5 || upDown < pillRoomUpDown - 0.5)
            say(t.item, "text " + Math.round(across) + " px across and " + Math.round(upDown)
                + " px up and down from its pill's border")
    })
}
