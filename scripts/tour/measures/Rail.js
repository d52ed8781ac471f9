.pragma library
.import "shared/Rects.js" as Rects
// Catches a section button of the main menu's rail lying outside the rail or under the band at
// its edge: at that window size the user does not see every section (kind "rail").

// A section button of the main menu's rail lying wholly or partly outside the rail, or under
// the band at its edge that says more lies beyond: at the window's size the user does not see
// every section.
function railFaults(root, say) {
    var rails = []
    var walk = function (item) {
        if (!item || !item.visible)
            return
        if (item.sectionsModel !== undefined && typeof item.section === "function" && item.contentY !== undefined)
            return rails.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    rails.forEach(function (rail) {
        if (rail.height <= 0)
            return
        var area = Rects.rectOf(rail, 0, 0, rail.width, rail.height)
        var bands = []
        var menu = rail.parent ? rail.parent.parent : null
        if (menu && typeof menu.railEdge === "function")
            [-1, 1].forEach(function (d) {
                var band = menu.railEdge(d)
                if (band && band.visible)
                    bands.push(Rects.rectOf(band, 0, 0, band.width, band.height))
            })
        for (var i = 0; i < rail.sectionsModel.count; ++i) {
            var section = rail.section(i)
            if (!section)
                continue
            var button = section.sectionButton
            var r = Rects.rectOf(button, 0, 0, button.width, button.height)
            var inside = r.y >= area.y - 0.5 && r.y + r.h <= area.y + area.h + 0.5
            var covered = bands.some(function (b) { var c = Rects.cut(r, b); return c.w > 1 && c.h > 1 })
            if (!inside || covered)
                say(button, "section \"" + rail.sectionsModel.get(i).name + "\" "
                    + (!inside ? "lies outside the rail (" + Rects.where(r) + " in " + Rects.where(area) + ")"
                               : "lies under the band at the rail's edge"))
        }
    })
}
