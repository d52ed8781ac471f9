.pragma library
.import "shared/Colours.js" as Colours
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
// Catches a page drawn on another ground than the theme's page colour, and a block of the
// other theme's lightness on a page of its own (kind "ground").

// Pages drawn on another ground than the chosen theme's page colour: a fill that covers the whole
// window (a page of its own, as the login page is) and the page on top of each stack. On a page
// of its own, a block of the other theme's lightness (a white panel on a dark page) too.
function groundFaults(root, say, pageColour) {
    if (!pageColour)
        return
    var same = function (a, b) {
        return Math.abs(a.r - b.r) < 0.01 && Math.abs(a.g - b.g) < 0.01 && Math.abs(a.b - b.b) < 0.01
    }
    var name = function (c) { return String(Qt.rgba(c.r, c.g, c.b, 1)) }
    var ground = function (fill) {
        if (fill.color.a > 0.99 && !same(fill.color, pageColour))
            say(fill, "a page drawn on " + name(fill.color) + " where the theme's pages are " + name(pageColour))
    }
    var dark = Colours.relativeLuminance(pageColour) < 0.2
    var blocks = function (item, depth) {
        for (var i = 0; i < item.children.length; ++i) {
            var k = item.children[i]
            if (!k.visible || k.opacity <= 0.01 || depth > 30)
                continue
            if (Items.isPlainFill(k) && k.color.a > 0.99 && k.width >= 200 && k.height >= 150
                    && dark !== (Colours.relativeLuminance(k.color) < 0.2))
                say(k, "a block of " + name(k.color) + " on a " + (dark ? "dark" : "light") + " theme's page")
            blocks(k, depth + 1)
        }
    }
    var walk = function (item, depth) {
        if (!item || !item.visible || depth > 6)
            return
        if (item.width < root.width - 1 || item.height < root.height - 1)
            return
        if (Items.isPlainFill(item) && item.color.a > 0.99) {
            ground(item)
            blocks(item, 0)
            return
        }
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i], depth + 1)
    }
    walk(root, 0)
    Pages.stacksUnder(root).forEach(function (stack) {
        var page = stack.topPage
        if (page && page.visible && page.background && Items.isPlainFill(page.background))
            ground(page.background)
    })
}
