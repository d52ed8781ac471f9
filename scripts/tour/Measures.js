.pragma library
// What the tour measures on each shot, walking the window's shown items: text cut without an
// ellipsis or down to an ellipsis and a letter, content wider than its viewport, texts drawn
// over each other, over a picture or under a control lying over their tab row, fields left
// editable on a page that says the role may not save, sizes in raw units and sort marks that
// the rows contradict, section buttons outside the main menu's rail, chart axes ticking at odd
// values and, given the program's texts, those shown untranslated (in table cells too).
// measure() returns one finding per fault: { kind, path, detail }, the path naming the item by
// the types and object names above it. Tables are measured too: text cut beside columns with
// room to spare, headers cut alike, a column's cells starting apart, a sideways scroll bar far
// below the rows, cells of two columns closer than 12 px and titles against their dividers.
// A page's parts too: a toolbar's hole where an action is hidden, two actions with one picture or
// a picture without a tooltip, a notice shown as a bare paragraph, a count that disagrees with
// its word, and a list to choose from that says nothing while its Apply is greyed. And the frame:
// a page's blocks off its title bar's edges, forms whose cards and field columns differ within a
// form or from the run's first form, mixed colons and blank labels, captions out of line with the
// labels, text and icons too faint on
// what lies under them (disabled ones too), and clickable marks smaller than 24 x 24 px. And
// pages on another ground than the theme's, and hub groups under their picture or off the middle.
// And tables wider than their view at the default size, titles on more than two lines, status
// pills whose text touches their border, form rows whose controls stand crammed together, and
// sizes shown as bare counts of bytes. And titles and values a table that does not scroll sideways
// cuts below their readable start. And values cut while another column of their table has room
// to spare, or beside another cut text whose room would show them whole, and tables that scroll
// sideways while their columns fit. And content running past the
// bottom of its view, or of the window, while no vertical scroll bar shows that more lies below.

// ---------------------------------------------------------------- what an item is

// The enumerations a library cannot name by their QML types.
var elideRight = 1, elideNone = 3, wrapAnywhere = 3, wrapWordOrAnywhere = 4, imageReady = 1

// The QML type of an item ("CustomTableView", "QQuickText") from its string form.
function typeOf(item) {
    var m = /^([A-Za-z0-9_]+)\(/.exec(String(item))
    return m ? m[1].replace(/(_QMLTYPE_[0-9]+|_QML_[0-9]+)+$/, "") : "Item"
}
function isText(item) {
    return item.truncated !== undefined && item.elide !== undefined && item.lineCount !== undefined
}
function isInput(item) {
    return item.cursorPosition !== undefined && item.selectByMouse !== undefined
}
function isImage(item) {
    return item.paintedWidth !== undefined && item.fillMode !== undefined && item.source !== undefined
}
// A rectangle (a fill, a band, a button's face) and a mouse area, whatever type they are made into.
function isFill(item) {
    return item.color !== undefined && item.radius !== undefined && item.border !== undefined
}
// A fill of one colour: a gradient's colours are not its `color`.
function isPlainFill(item) {
    return isFill(item) && (item.gradient === undefined || item.gradient === null)
}
function isMouseArea(item) {
    return item.pressedButtons !== undefined && item.acceptedButtons !== undefined && item.hoverEnabled !== undefined
}
function isFlickable(item) {
    return item.flickableDirection !== undefined && item.contentWidth !== undefined
}
// A sideways strip (a tab row with its edge arrows): scrolling along it is what it is for.
function isStrip(item) {
    return item.orientation !== undefined && item.orientation === Qt.Horizontal && isFlickable(item)
}
// The view inside a scroll view that shows no sideways scroll bar: what it cuts at its edge is
// measured as cut text, not as sideways scrolling.
function neverScrollsSideways(item) {
    for (var p = item.parent, n = 0; p && n < 3; p = p.parent, ++n) {
        if (p.horizontalScrollBarPolicy !== undefined)
            return p.horizontalScrollBarPolicy === Qt.ScrollBarAlwaysOff
    }
    return false
}
function isTable(item) {
    return item.__listView !== undefined && item.modelApi !== undefined && typeof item.getColumn === "function"
}
function isChart(item) {
    return typeof item.axisX === "function" && typeof item.series === "function" && item.count !== undefined
}
// A table view of the controls library that a page fills itself (a device list, a tree).
function isPlainTable(item) {
    return item.__horizontalScrollBar !== undefined && item.__listView !== undefined
}
function shownText(item) {
    if (isText(item) || isInput(item))
        return String(item.text === undefined || item.text === null ? "" : item.text)
    return ""
}
function brief(text) {
    text = String(text).replace(/\s+/g, " ").trim()
    return text.length > 40 ? text.substring(0, 39) + "\u2026" : text
}

// Names the item by its own QML types and object names from the window down, then itself and
// its text: "ClientsTableView/CustomTableView/ModelHeaderDelegate#columnHeader/Text \"Name\"".
function pathOf(item, root) {
    var parts = []
    for (var p = item.parent; p && p !== root; p = p.parent) {
        var t = typeOf(p)
        if (p.objectName || t.indexOf("QQuick") !== 0)
            parts.unshift(nameOf(p))
    }
    var text = shownText(item)
    parts.push(nameOf(item) + (text !== "" ? " \"" + brief(text) + "\"" : ""))
    return parts.join("/")
}
function nameOf(item) {
    var t = typeOf(item).replace(/^QQuick/, "")
    return item.objectName ? t + "#" + item.objectName : t
}

// ---------------------------------------------------------------- rectangles (window coordinates)

function rectOf(item, x, y, w, h) {
    var a = item.mapToItem(null, x, y)
    var b = item.mapToItem(null, x + w, y + h)
    return { x: Math.min(a.x, b.x), y: Math.min(a.y, b.y), w: Math.abs(b.x - a.x), h: Math.abs(b.y - a.y) }
}
function cut(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    var r = Math.min(a.x + a.w, b.x + b.w), d = Math.min(a.y + a.h, b.y + b.h)
    return { x: x, y: y, w: Math.max(0, r - x), h: Math.max(0, d - y) }
}
// Where a text's glyphs are drawn: its content, placed by its alignment.
function paintedRect(item) {
    var w = item.contentWidth, h = item.contentHeight
    var x = 0, y = 0
    var ha = item.effectiveHorizontalAlignment !== undefined ? item.effectiveHorizontalAlignment : item.horizontalAlignment
    if (ha === Qt.AlignRight)
        x = item.width - w
    else if (ha === Qt.AlignHCenter)
        x = (item.width - w) / 2
    if (item.verticalAlignment === Qt.AlignBottom)
        y = item.height - h
    else if (item.verticalAlignment === Qt.AlignVCenter)
        y = (item.height - h) / 2
    if (isInput(item)) {
        // A field scrolls its text inside itself.
        x = Math.max(0, x)
        w = Math.min(w, item.width)
    }
    return rectOf(item, x, y, w, h)
}
function pictureRect(item) {
    var w = item.paintedWidth, h = item.paintedHeight
    var x = (item.width - w) / 2, y = (item.height - h) / 2
    if (item.horizontalAlignment === Qt.AlignLeft)
        x = 0
    else if (item.horizontalAlignment === Qt.AlignRight)
        x = item.width - w
    if (item.verticalAlignment === Qt.AlignTop)
        y = 0
    else if (item.verticalAlignment === Qt.AlignBottom)
        y = item.height - h
    return rectOf(item, x, y, w, h)
}

// ---------------------------------------------------------------- the walk

// Collects what the checks read from the shown items under root, each with the region it can
// show in (its clipping ancestors' and the window's), the layer it lies in (the window's pages
// or one popup) and the scrolling views around it.
function collect(root, bounds) {
    var found = { texts: [], pictures: [], flickables: [], tables: [], lists: [], charts: [], refusals: [], fields: [], strips: [],
                  fills: [], mouseAreas: [] }
    var layers = 0
    // The order items are painted in, for what lies under a text or an icon.
    var painted = 0
    function visit(item, ctx) {
        if (!item || !item.visible || item.opacity <= 0.01 || item.width < 0 || item.height < 0)
            return
        // A list keeps delegates it is done with, or has not placed yet, where it does not draw
        // them: only those it answers for an index, its header and its footer show.
        if (ctx.list && item.parent === ctx.list.contentItem && ctx.listed.indexOf(item) < 0)
            return
        var here = copy(ctx, { opacity: ctx.opacity * item.opacity })
        var type = typeOf(item)
        if (typeof item.itemAtIndex === "function" && item.count !== undefined && item.contentItem) {
            var listed = [item.headerItem, item.footerItem, item.highlightItem]
            for (var n = 0; n < item.count; ++n) {
                var delegate = item.itemAtIndex(n)
                if (delegate)
                    listed.push(delegate)
            }
            here = copy(here, { list: item, listed: listed })
        }
        if (typeOf(item.parent) === "QQuickOverlay")
            here = copy(here, { layer: ++layers })
        if (item.clip) {
            here = copy(here, { clip: cut(here.clip, rectOf(item, 0, 0, item.width, item.height)), clipOwner: item,
                                scrolled: false, strip: false, wide: null })
            // A folded part (a closed menu section) shows nothing of what it holds.
            if (here.clip.w <= 0 || here.clip.h <= 0)
                return
        }
        if (isFlickable(item)) {
            if (isStrip(item)) {
                found.strips.push(item)
                here = copy(here, { strip: true })
            } else if (neverScrollsSideways(item)) {
                here = copy(here, { scrolled: true })
            } else {
                found.flickables.push(item)
                here = copy(here, { scrolled: true, wide: item.contentWidth > item.width + 1 ? item : here.wide })
            }
        }
        if (isChart(item))
            found.charts.push(item)
        if (isTable(item))
            found.tables.push(item)
        else if (isPlainTable(item))
            found.lists.push(item)
        if (item.objectName === "roleRefusal" && (shownText(item) !== "" || (item.notice !== undefined && item.notice !== "")))
            found.refusals.push(item)
        if (isField(item, type))
            found.fields.push(item)
        // A field whose text another item draws (a choice showing its entry elided) has it
        // transparent.
        if (isPlainFill(item) && item.color.a > 0.01 && item.width > 0 && item.height > 0)
            found.fills.push({ item: item, rect: rectOf(item, 0, 0, item.width, item.height), ctx: here, order: ++painted })
        if (isMouseArea(item) && item.enabled)
            found.mouseAreas.push({ item: item, rect: rectOf(item, 0, 0, item.width, item.height), ctx: here })
        if ((isText(item) || isInput(item)) && shownText(item).trim() !== "" && item.width > 0 && item.height > 0
                && !(item.color !== undefined && item.color.a === 0))
            found.texts.push({ item: item, rect: paintedRect(item), ctx: here, order: ++painted })
        else if (isImage(item) && item.status === imageReady)
            found.pictures.push({ item: item, rect: pictureRect(item), ctx: here, order: ++painted })
        // Children are painted in the order of their z, then of their place.
        var kids = Array.prototype.slice.call(item.children).map(function (k, i) { return { k: k, i: i } })
        kids.sort(function (a, b) { return (a.k.z - b.k.z) || (a.i - b.i) })
        for (var i = 0; i < kids.length; ++i)
            visit(kids[i].k, here)
    }
    var whole = { x: bounds.x || 0, y: bounds.y || 0, w: bounds.width, h: bounds.height }
    visit(root, { clip: whole, clipOwner: null, layer: 0, scrolled: false, strip: false, wide: null, list: null,
                  listed: [], opacity: 1 })
    return found
}
function copy(ctx, changes) {
    var out = {}
    for (var k in ctx)
        out[k] = ctx[k]
    for (var c in changes)
        out[c] = changes[c]
    return out
}
// A control a user changes a value with: a text field, a choice, a check box, a switch or a
// number box.
function isField(item, type) {
    if (isInput(item))
        return item.readOnly === false
    return (item.checkable === true && item.checked !== undefined && item.autoExclusive !== undefined)
            || (item.currentIndex !== undefined && item.popup !== undefined && item.editable !== undefined)
            || (item.from !== undefined && item.to !== undefined && item.value !== undefined && item.stepSize !== undefined
                && item.up !== undefined)
}
function where(r) {
    return Math.round(r.x) + "," + Math.round(r.y) + " " + Math.round(r.w) + "x" + Math.round(r.h)
}
function isAncestor(a, b) {
    for (var p = b.parent; p; p = p.parent)
        if (p === a)
            return true
    return false
}

// ---------------------------------------------------------------- the checks

// Text cut without an ellipsis: a text wider than its box that neither elides nor wraps, lines
// dropped without an ellipsis, or glyphs cut at the edge of a clipping ancestor or the window.
function clippedTexts(found, say) {
    found.texts.forEach(function (t) {
        var item = t.item
        if (!isText(item))
            return
        var wraps = item.wrapMode === wrapAnywhere || item.wrapMode === wrapWordOrAnywhere
        if (item.elide === elideNone && !wraps && item.contentWidth > item.width + 1)
            return say(item, "runs past its box (" + Math.round(item.contentWidth) + " px in "
                       + Math.round(item.width) + ")")
        if (item.elide === elideNone && item.truncated)
            return say(item, "lines dropped without an ellipsis")
        // Inside a sideways strip or a view already reported as wider than its viewport, the
        // scrolling is the fault, not each text it hides.
        if (t.ctx.strip || t.ctx.wide)
            return
        var r = t.rect, c = t.ctx.clip
        var where = t.ctx.clipOwner ? "the edge of " + nameOf(t.ctx.clipOwner) : "the window's edge"
        if ((r.x < c.x - 1 && r.x + r.w > c.x + 1) || (r.x + r.w > c.x + c.w + 1 && r.x < c.x + c.w - 1))
            return say(item, "cut sideways at " + where)
        if (!t.ctx.scrolled && ((r.y < c.y - 1 && r.y + r.h > c.y + 1) || (r.y + r.h > c.y + c.h + 1 && r.y < c.y + c.h - 1)))
            return say(item, "cut at the bottom or top at " + where)
    })
}

// A text cut to nothing a user can read: nothing, only an ellipsis, or one letter and the
// ellipsis left of it (a column squeezed to "…" in every row). `metrics` elides a text as the item does.
function unreadableTexts(found, say, metrics) {
    found.texts.forEach(function (t) {
        var item = t.item
        var seen = cut(rectOf(item, 0, 0, item.width, item.height), t.ctx.clip)
        if (!isText(item) || seen.w <= 0 || seen.h <= 0)
            return
        var shown = shownText(item)
        var cutShort = shown.indexOf("\u2026") >= 0
        if (item.truncated && item.elide !== elideNone && item.lineCount <= 1) {
            metrics.font = item.font
            metrics.elide = item.elide
            metrics.elideWidth = item.width
            metrics.text = shown
            // Empty where not even the ellipsis fits.
            shown = metrics.elidedText
            cutShort = true
        }
        if (cutShort && shown.replace(/\u2026/g, "").trim().length <= 1)
            say(item, "cut to \"" + shown + "\"")
    })
}

// Content wider than its viewport: the view scrolls sideways, or hides its right part.
function sidewaysViews(found, say) {
    found.flickables.forEach(function (f) {
        if (f.contentWidth > f.width + 1 && f.width > 0)
            say(f, "content " + Math.round(f.contentWidth) + " px wide in a viewport of " + Math.round(f.width))
    })
}

// Two texts, or a text and a picture, drawn over each other in the same layer. A picture that
// fills its parent is a backdrop, and the identical copy of a row that a table keeps for
// refreshing lies on its twin.
function overlaps(found, say) {
    var shown = function (e) { var r = cut(e.rect, e.ctx.clip); return r.w > 0 && r.h > 0 ? r : null }
    var texts = found.texts.map(function (t) { return { e: t, r: shown(t) } }).filter(function (t) { return t.r })
    var pictures = found.pictures.filter(function (p) {
        var item = p.item, parent = item.parent
        return p.rect.w >= 48 && p.rect.h >= 48 && parent
                && !(item.width >= parent.width - 1 && item.height >= parent.height - 1)
    }).map(function (p) { return { e: p, r: shown(p) } }).filter(function (p) { return p.r })
    texts.sort(function (a, b) { return a.r.x - b.r.x })
    var hit = function (a, b) {
        var i = cut(a.r, b.r)
        return i.w > 2 && i.h > 2
    }
    for (var i = 0; i < texts.length; ++i) {
        var a = texts[i]
        for (var j = i + 1; j < texts.length && texts[j].r.x < a.r.x + a.r.w; ++j) {
            var b = texts[j]
            if (a.e.ctx.layer !== b.e.ctx.layer || !hit(a, b) || isAncestor(a.e.item, b.e.item)
                    || isAncestor(b.e.item, a.e.item))
                continue
            if (shownText(a.e.item) === shownText(b.e.item) && Math.abs(a.r.x - b.r.x) < 1 && Math.abs(a.r.y - b.r.y) < 1)
                continue
            say(a.e.item, "drawn over " + pathOf(b.e.item, found.root) + " at " + where(cut(a.r, b.r)))
        }
        for (var k = 0; k < pictures.length; ++k) {
            var p = pictures[k]
            if (a.e.ctx.layer === p.e.ctx.layer && hit(a, p) && !isAncestor(p.e.item, a.e.item))
                say(a.e.item, "drawn over the picture " + pathOf(p.e.item, found.root) + " at " + where(cut(a.r, p.r)))
        }
    }
}

// A text of a sideways strip (a tab row) drawn under a control that lies over the strip, such as
// the strip's own edge arrow: what the control paints, a fill, a picture or a drawing, covers the
// text's shown part.
function coveredStrips(found, say) {
    var paints = function (item) {
        var type = typeOf(item)
        return (type === "QQuickRectangle" && (item.color.a > 0 || item.gradient))
                || type === "QQuickCanvasItem" || isImage(item) || isText(item)
    }
    var painted = function (item, out) {
        if (!item.visible || item.opacity <= 0.01)
            return out
        if (item.width > 0 && item.height > 0 && paints(item))
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            painted(item.children[i], out)
        return out
    }
    found.strips.forEach(function (strip) {
        var host = strip.parent
        if (!host)
            return
        var kids = host.children, at = -1
        for (var i = 0; i < kids.length; ++i)
            if (kids[i] === strip)
                at = i
        var over = []
        for (var k = 0; k < kids.length; ++k) {
            var c = kids[k]
            if (c !== strip && (c.z > strip.z || (c.z === strip.z && k > at)))
                over = painted(c, over)
        }
        if (over.length === 0)
            return
        found.texts.forEach(function (t) {
            if (!isAncestor(strip, t.item))
                return
            var seen = cut(t.rect, t.ctx.clip)
            if (seen.w <= 0 || seen.h <= 0)
                return
            over.forEach(function (o) {
                var r = cut(seen, rectOf(o, 0, 0, o.width, o.height))
                if (r.w > 1 && r.h > 1)
                    say(t.item, "drawn under " + pathOf(o, found.root) + " at " + where(r))
            })
        })
    })
}

// A page that says the role may not save keeps no field a user could change.
function deadControls(found, say) {
    if (found.refusals.length === 0)
        return
    found.fields.forEach(function (f) {
        if (f.enabled)
            say(f, "editable while the page says the role may not save")
    })
}

// Sizes in raw units where the size texts belong ("2048 Gb", "Total, GB", "Block size, bytes",
// "65536 bytes").
var rawUnit = /(^|[^A-Za-zА-Яа-яЁё])(Kb|Mb|Gb|Tb|Кб|Мб|Гб|Тб)($|[^A-Za-zА-Яа-яЁё])|,\s*(GB|MB|KB|ГБ|МБ|КБ|bytes|байт)$|\*1000|[0-9]{4,}\s*(bytes|байт)/
function rawValues(found, say) {
    found.texts.forEach(function (t) {
        var text = shownText(t.item)
        if (rawUnit.test(text))
            say(t.item, "a size in raw units")
    })
}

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
                    return say(h, (h.fullTitle ? "\"" + brief(h.fullTitle) + "\" " : "") + "marked "
                               + (ascending ? "ascending" : "descending") + " over rows in another order")
            }
        })
    })
}
// The columns of a table that cut what they show while room is left: a column whose text or
// title is cut, or whose title stands on two lines, while another column of the table has room
// to spare; two headers cut to the same
// text; a title cut where it has room; a column whose cells or title start apart; a path cut
// into its last name; in a table that scrolls sideways, a column cut by the view's edge before
// the user scrolls; a sideways scroll bar standing more than a row's height below the last row
// (of the tables a page fills itself too).
function tableWidths(found, say, metrics) {
    var spare = 8
    // A list a page fills itself (a device list) is loaded once it is shown.
    found.tables.concat(found.lists).forEach(function (table) {
        if (table.modelIsLoaded === false || typeof table.getColumn !== "function")
            return
        var list = table.__listView
        var rows = list && list.children[0] ? list.children[0].children : []
        var sideways = table.__horizontalScrollBar !== undefined && table.__horizontalScrollBar.visible === true
        var columns = []
        // A row holds a cell for every column, shown or not, and the header one for each.
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var header = headerAt(list, i)
            // `needs` with the least room beside the texts, `wants` with the room they keep where
            // no value is cut.
            var entry = { title: String(column.title), width: column.width, cut: false, needs: 0, wants: 0, header: header,
                          starts: [], ends: [], keepsRoom: false }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                if (!cell || !cell.textAlias || cell.convertedText === undefined || cell.convertedText === "")
                    continue
                entry.needs = Math.max(entry.needs, tightWidth(cell))
                entry.wants = Math.max(entry.wants, cell.implicitWidth)
                entry.keepsRoom = entry.keepsRoom || cell.keepsRoom === true
                entry.cut = entry.cut || cell.textAlias.truncated === true
                // A path cut at its start keeps its last name whole.
                if (cell.nameWidth > 0 && cell.textAlias.truncated === true && cell.textAlias.width < cell.nameWidth - 0.5)
                    say(table, "path \"" + brief(cell.convertedText) + "\" cut into its last name")
                if (cell.inset !== undefined && cell.standsRight === false)
                    entry.starts.push(cell.textAlias.mapToItem(cell, 0, 0).x)
                if (cell.inset !== undefined && cell.standsRight === true)
                    entry.ends.push(cell.width - cell.textAlias.mapToItem(cell, cell.textAlias.width, 0).x)
            }
            if (header && header.implicitWidth !== undefined) {
                entry.needs = Math.max(entry.needs, tightWidth(header))
                entry.wants = Math.max(entry.wants, header.implicitWidth)
            }
            // A column of pills keeps the room around its texts, its title's too.
            if (entry.keepsRoom)
                entry.needs = entry.wants
            titleFaults(table, header, entry, sideways, metrics, say)
            startFaults(table, header, entry, say)
            columns.push(entry)
        }
        var roomy = columns.filter(function (c) { return c.width - c.needs > spare })
        // A sideways table widens the columns in sight to the view's edge and caps a long text on
        // purpose: the room that gives is not room a cut text was refused.
        columns.forEach(function (c) {
            if (c.cut && roomy.length > 0 && !sideways)
                say(table, "\"" + brief(c.title) + "\" cut while \"" + brief(roomy[0].title) + "\" has "
                    + Math.round(roomy[0].width - roomy[0].needs) + " px to spare")
            // A title on two lines that another column's room would put on one; a title wraps
            // before the room beside the texts is given up.
            var label = c.header ? c.header.titleLabel : null
            var missing = c.header ? c.header.implicitWidth - c.width : 0
            var giver = columns.filter(function (r) { return r !== c && r.width - r.wants - spare >= missing })[0]
            if (!sideways && label && String(label.text).indexOf("\n") >= 0 && giver)
                say(table, "title \"" + brief(c.title) + "\" on two lines while \"" + brief(giver.title) + "\" has "
                    + Math.round(giver.width - giver.wants) + " px to spare")
            // Or while the columns beside it together have the room it lacks on one line, each
            // keeping the least room beside its texts: a title wraps only in a crowded table.
            else if (!sideways && label && String(label.text).indexOf("\n") >= 0) {
                var lacks = tightWidth(c.header) - c.width
                var room = columns.reduce(function (n, r) { return r === c ? n : n + Math.max(0, r.width - r.needs) }, 0)
                if (lacks > 0 && room >= lacks)
                    say(table, "title \"" + brief(c.title) + "\" on two lines while the table has " + Math.round(room)
                        + " px to spare (" + Math.round(lacks) + " px would hold it on one)")
            }
        })
        if (sideways && list.contentX <= list.originX + 1)
            columns.forEach(function (c) {
                var h = c.header
                if (!h || !h.visible)
                    return
                // A sliver narrower than the room before a cell's text shows no text to cut.
                var x = h.mapToItem(list, 0, 0).x, seen = list.width - x
                if (seen > 10 && x + h.width > list.width + 2 && seen < Math.min(c.needs, h.width) - 2)
                    say(table, "\"" + brief(c.title) + "\" cut by the view's edge before it is scrolled: "
                        + Math.round(seen) + " of " + Math.round(Math.min(c.needs, h.width)) + " px in sight")
            })
        var titles = columns.map(function (c) { return c.header ? headerText(c.header, metrics) : null })
        for (var a = 0; a < titles.length; ++a)
            for (var b = a + 1; b < titles.length; ++b)
                if (titles[a] !== null && titles[a] === titles[b] && columns[a].title !== columns[b].title)
                    say(table, "headers \"" + brief(columns[a].title) + "\" and \"" + brief(columns[b].title)
                        + "\" both read \"" + brief(titles[a]) + "\"")
        barBelowRows(table, say)
        rowsUnderHeader(table, say)
    })
}
// The least of a title and of a value a crowded table shows before it rather scrolls sideways:
// its first word, the first `titleLetters` or `valueLetters` letters of a longer one. Cut
// shorter, "Non-…" or "Суперв…" no longer tells the reader what the column or the value is.
var titleLetters = 6, valueLetters = 8
function readableStart(text, most) {
    return String(text).trim().split(/\s+/)[0].substring(0, most)
}
// What `kept`, the start of `text` a cut shows, lacks of the readable start of the word it cuts
// into: "" where the cut falls between words or keeps `most` letters of its first word,
// `laterLetters` of a later one (a shorter word whole), else the start it should keep: "Тип р…"
// keeps less than "Тип резе".
var laterLetters = 4
function startMissing(text, kept, most) {
    text = String(text).trim().replace(/\s+/g, " ")
    kept = String(kept).trim().replace(/\s+/g, " ")
    var k = kept.length
    if (text.indexOf(kept) !== 0)
        return k < readableStart(text, most).length ? readableStart(text, most) : ""
    if (k >= text.length || text[k] === " ")
        return ""
    var from = text.lastIndexOf(" ", k - 1) + 1, to = text.indexOf(" ", k)
    var need = from + Math.min((to < 0 ? text.length : to) - from, from === 0 ? most : laterLetters)
    return k < need ? text.substring(0, need) : ""
}
// A title or a value (its first line) of a table that does not scroll sideways cut below its readable start.
function unreadableColumns(found, say, metrics) {
    loadedTables(found, function (table, list) {
        if (table.__horizontalScrollBar !== undefined && table.__horizontalScrollBar.visible === true)
            return
        var rows = list.children[0] ? list.children[0].children : []
        var kept = function (shown) { return String(shown).replace(/\u2026$/, "").trim() }
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var header = headerAt(list, i)
            var title = String(column.title)
            if (header && header.visible && header.titleLabel) {
                // Its first word and the start of the word it is cut in, on a second line too.
                var shown = headerText(header, metrics)
                var start = shown !== null && shown !== title ? startMissing(title, kept(shown), titleLetters) : ""
                if (start !== "")
                    say(table, "title \"" + brief(title) + "\" cut to \"" + brief(shown) + "\", less than \"" + start
                        + "\", in a table that does not scroll sideways")
            }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell ? cell.textAlias : null
                // A path keeps its end, measured apart.
                if (!label || label.truncated !== true || label.elide !== elideRight || !cell.convertedText)
                    continue
                var value = String(cell.convertedText).split("\n")[0]
                metrics.font = label.font
                metrics.elide = label.elide
                metrics.elideWidth = label.width
                metrics.text = label.text
                var valueStart = readableStart(value, valueLetters)
                if (kept(metrics.elidedText).length < valueStart.length) {
                    say(table, "\"" + brief(title) + "\" value \"" + brief(value) + "\" cut to \"" + brief(metrics.elidedText)
                        + "\", less than \"" + valueStart + "\", in a table that does not scroll sideways")
                    break
                }
            }
        }
    })
}
// A title cut, or broken onto two lines, where its column holds it whole on one line; a title
// cut in a table that scrolls sideways, where every title has the room it needs. A cut title
// counts as a cut value of its column.
function titleFaults(table, header, entry, sideways, metrics, say) {
    var label = header ? header.titleLabel : null
    if (!label || header.fullTitle === undefined || !header.visible)
        return
    var full = String(header.fullTitle), shown = headerText(header, metrics)
    metrics.font = label.font
    metrics.text = full
    var needs = Math.max(metrics.advanceWidth + 1, metrics.boundingRect.x + metrics.boundingRect.width)
    if ((label.truncated || String(label.text) !== full)
            && (label.width >= needs || header.width >= tightWidth(header)))
        say(table, "title \"" + brief(full) + "\" shown as \"" + brief(String(label.text).replace(/\n/g, " / "))
            + "\" in a column that holds it on one line (" + label.width.toFixed(1) + " px for "
            + needs.toFixed(1) + ")")
    if (shown === null || shown === full)
        return
    entry.cut = true
    if (sideways)
        say(table, "title \"" + brief(full) + "\" cut to \"" + brief(shown) + "\" in a table that scrolls sideways")
}
// Cells of a column that start (left-aligned) or end (right-aligned) at different places, or
// apart from its title; a title on the other side from its cells.
function startFaults(table, header, entry, say) {
    var label = header && header.visible ? header.titleLabel : null
    var sides = [{ word: "start", at: entry.starts, title: label ? label.x : 0, right: false },
                 { word: "end", at: entry.ends, title: label ? header.width - label.x - label.width : 0, right: true }]
    sides.forEach(function (side) {
        if (side.at.length === 0)
            return
        var first = Math.min.apply(null, side.at), last = Math.max.apply(null, side.at)
        if (last - first > 1)
            say(table, "cells of \"" + brief(entry.title) + "\" " + side.word + " " + Math.round(last - first) + " px apart")
        // A header whose table measured its column stands on its cells' side; one that did not,
        // on the left.
        var measured = label !== null && header.columnTexts !== undefined
        if (!label || (side.right && !measured))
            return
        if (measured && header.standsRight !== side.right)
            say(table, "title \"" + brief(entry.title) + "\" stands on the other side from its cells")
        // The sort and filter marks stand after a title on the right.
        else if (Math.abs(side.title - first) > 1 && !(side.right && header.marks.width > 0))
            say(table, "title \"" + brief(entry.title) + "\" " + side.word + "s " + Math.round(side.title - first)
                + " px from its cells")
    })
}
// The narrowest a cell or a header shows its text whole: the room a crowded table's cells keep
// beside their text is theirs to give up before a text is cut, so it is not room to spare.
function tightWidth(item) {
    return item.tightWidth !== undefined ? item.tightWidth : item.implicitWidth
}
// A sideways scroll bar standing more than a row's height below the last row of its table.
function barBelowRows(table, say) {
    var list = table.__listView
    var bar = table.__horizontalScrollBar
    var lastRow = list && list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(list.count - 1) : null
    if (bar && bar.visible && lastRow) {
        var below = bar.mapToItem(null, 0, 0).y - lastRow.mapToItem(null, 0, lastRow.height).y
        if (below > lastRow.height + 1)
            say(table, "sideways scroll bar " + Math.round(below) + " px below the last row")
    }
}
// A first row standing partly under its header, as if the list had been scrolled by less than a
// row: its texts lose their top half.
function rowsUnderHeader(table, say) {
    var list = table.__listView
    var first = list && list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(0) : null
    var header = list ? list.headerItem : null
    if (!first || !header || !header.visible || header.height <= 0)
        return
    var under = header.mapToItem(null, 0, header.height).y - first.mapToItem(null, 0, 0).y
    if (under > 1 && under < first.height - 1)
        say(table, "first row " + Math.round(under) + " px under the header")
}
// The header delegate of column `index` of a table's list, and the text it shows, as cut.
function headerAt(list, index) {
    var holder = list && list.headerItem && list.headerItem.headerRepeater ? list.headerItem.headerRepeater.itemAt(index) : null
    return holder && holder.children[0] ? holder.children[0].item : null
}
function headerText(header, metrics) {
    var label = header.titleLabel
    if (!label)
        return null
    if (!label.truncated)
        return String(label.text).replace(/\n/g, " ")
    metrics.font = label.font
    metrics.elide = label.elide
    metrics.elideWidth = label.width
    return String(label.text).split("\n").map(function (line) {
        metrics.text = line
        return metrics.elidedText
    }).join(" ")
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
        var area = rectOf(rail, 0, 0, rail.width, rail.height)
        var bands = []
        var menu = rail.parent ? rail.parent.parent : null
        if (menu && typeof menu.railEdge === "function")
            [-1, 1].forEach(function (d) {
                var band = menu.railEdge(d)
                if (band && band.visible)
                    bands.push(rectOf(band, 0, 0, band.width, band.height))
            })
        for (var i = 0; i < rail.sectionsModel.count; ++i) {
            var section = rail.section(i)
            if (!section)
                continue
            var button = section.sectionButton
            var r = rectOf(button, 0, 0, button.width, button.height)
            var inside = r.y >= area.y - 0.5 && r.y + r.h <= area.y + area.h + 0.5
            var covered = bands.some(function (b) { var c = cut(r, b); return c.w > 1 && c.h > 1 })
            if (!inside || covered)
                say(button, "section \"" + rail.sectionsModel.get(i).name + "\" "
                    + (!inside ? "lies outside the rail (" + where(r) + " in " + where(area) + ")"
                               : "lies under the band at the rail's edge"))
        }
    })
}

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
        var shown = shownText(t.item).trim()
        // A form's label shows its text with the colon the label adds.
        if (!texts[shown] && /:$/.test(shown))
            shown = shown.replace(/:$/, "")
        if (shown === "" || /[А-Яа-яЁё]/.test(shown) || !/[A-Za-z]{2}/.test(shown) || !texts[shown])
            return
        if (cellOf(t.item)) {
            var titles = columnTitles(t.item)
            if ((valueNames && valueNames[shown] === true) || typesAbove(t.item, root).some(function (type) {
                return texts[shown].indexOf(type) !== -1 && titles.indexOf(qsTranslate(type, shown)) === -1
            }))
                say(t.item, "a table cell shown untranslated")
        } else if (!dataHolders.test(pathOf(t.item, root)) || inTree(t.item, root) && valueNames && valueNames[shown] === true) {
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
// The table cell a text is drawn in (the delegate that words a value), or null.
function cellOf(item) {
    for (var p = item.parent, n = 0; p && n < 3; p = p.parent, ++n) {
        if (p.convertedText !== undefined && p.figureRoles !== undefined)
            return p
    }
    return null
}
// The QML types an item lies in, up to root: the components whose texts it may show.
function typesAbove(item, root) {
    var out = []
    for (var p = item.parent; p && p !== root; p = p.parent)
        out.push(typeOf(p))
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

// Chart axes whose ticks stand at odd values: a value axis steps by 1, 2, 2.5 or 5 times a power
// of ten from a multiple of its step; a time axis steps by a round span (seconds that divide a
// minute, minutes that divide an hour, hours that divide a day, whole days) from a moment of the
// local day that is a multiple of it. A value axis of a chart that writes the session's numbers
// draws no figure at all in a whole-number format ("%d", "%i"): its ticks stand bare.
var roundSeconds = [1, 2, 5, 10, 15, 20, 30, 40, 60, 120, 180, 240, 300, 600, 900, 1200, 1800, 3600, 7200, 10800,
                    14400, 21600, 43200]
function oddTicks(found, say) {
    var near = function (a, b) { return Math.abs(a - b) <= 1e-6 * Math.max(1, Math.abs(b)) }
    found.charts.forEach(function (chart) {
        var axes = []
        for (var i = 0; i < chart.count; ++i) {
            var series = chart.series(i)
            if (!series || series.visible === false)
                continue
            ;[chart.axisX(series), chart.axisY(series)].forEach(function (a) {
                if (a && a.visible && axes.indexOf(a) === -1)
                    axes.push(a)
            })
        }
        axes.forEach(function (axis) {
            if (axis.tickCount === undefined || axis.tickCount < 2 || axis.min === undefined)
                return
            var time = axis.min instanceof Date
            var min = time ? axis.min.getTime() : Number(axis.min), max = time ? axis.max.getTime() : Number(axis.max)
            if (!isFinite(min) || !isFinite(max) || max <= min)
                return
            if (!time && chart.localizeNumbers === true && axis.labelsVisible !== false
                    && /%[-+ #0]*[0-9]*[dic]/.test(String(axis.labelFormat || "")))
                say(chart, "value axis draws no figures: its format \"" + axis.labelFormat + "\" with the session's numbers")
            var step = (max - min) / (axis.tickCount - 1)
            var round
            if (time) {
                var local = min - axis.min.getTimezoneOffset() * 60000
                var seconds = step / 1000
                round = (roundSeconds.some(function (r) { return near(seconds, r) })
                         || (near(seconds / 86400, Math.round(seconds / 86400)) && seconds >= 86400))
                        && near(local / step, Math.round(local / step))
            } else {
                var scale = Math.pow(10, Math.floor(Math.log(step) / Math.LN10 + 1e-9))
                round = [1, 2, 2.5, 5, 10].some(function (m) { return near(step / scale, m) }) && near(min / step, Math.round(min / step))
            }
            if (!round)
                say(chart, (time ? "time" : "value") + " axis ticks every " + (time ? Math.round(step / 1000) + " s" : +step.toPrecision(4))
                    + " from " + (time ? axis.min.toTimeString().substring(0, 8) : +min.toPrecision(6)))
        })
    })
}

// ---------------------------------------------------------------- toolbars

// Whether an item is shown with some room of its own.
function shows(item) {
    return item && item.visible && item.opacity > 0.01 && item.width > 0 && item.height > 0
}
// Whether an item draws anything on the screen: a fill or a frame, a text, a picture, a drawing.
function paints(item) {
    if (!shows(item))
        return false
    var type = typeOf(item)
    if ((item.color !== undefined && item.color !== null && item.color.a > 0 && item.radius !== undefined)
            // A rectangle's border reads as one pixel of black until a page sets it, and draws
            // nothing then.
            || (item.border !== undefined && item.border.width > 0 && item.border.color.a > 0
                && String(item.border.color) !== "#000000")
            || type === "QQuickCanvasItem" || (isImage(item) && item.status === imageReady)
            || (isText(item) && shownText(item) !== ""))
        return true
    for (var i = 0; i < item.children.length; ++i)
        if (paints(item.children[i]))
            return true
    return false
}
// The name of a toolbar's control as its user reads it: its label or its tooltip.
function controlLabel(c) {
    var inner = c.button !== undefined && c.button !== null && c.button.label !== undefined ? c.button : c
    if (inner.label !== undefined && String(inner.label) !== "")
        return String(inner.label)
    if (c.tooltipText !== undefined && String(c.tooltipText) !== "")
        return String(c.tooltipText)
    if (c.buttonText !== undefined)
        return String(c.buttonText)
    return ""
}
// The picture a toolbar control shows, "" for none.
function controlIcon(c) {
    var inner = c.button !== undefined && c.button !== null && c.button.icon !== undefined ? c.button : c
    return inner.icon !== undefined && inner.iconImage !== undefined ? String(inner.icon) : ""
}
// Whether a control shows its picture alone, so that only a tooltip names it.
function iconOnly(c) {
    var inner = c.button !== undefined && c.button !== null && c.button.icon !== undefined ? c.button : c
    if (inner.iconImage === undefined)
        return false
    return inner.labelShown !== undefined ? !inner.labelShown : true
}
// The controls a table's toolbar shows, its own and its standard set's, left to right.
function toolbarControls(bar) {
    var out = []
    var add = function (list) {
        for (var i = 0; i < list.length; ++i) {
            var c = list[i]
            if (!shows(c))
                continue
            if (c === bar.defaultSet)
                add(c.children)
            else
                out.push({ item: c, rect: rectOf(c, 0, 0, c.width, c.height) })
        }
    }
    add(bar.children)
    return out.sort(function (a, b) { return a.rect.x - b.rect.x })
}
// A table's toolbar where a hidden action leaves a hole (room between two controls wider than the
// toolbar's spacing that shows nothing, the flexible room before the standard set aside), two
// actions that show one picture, or a picture that no tooltip names.
function toolbarFaults(root, say) {
    // A table's toolbar, or a row of a page's buttons shown as icons (a tape page's table header),
    // but the standard set inside a toolbar, which is measured with it.
    var isBar = function (item) {
        if (item.hasDefaultButtonSet !== undefined && item.childrenWidth !== undefined && item.defaultSet !== undefined)
            return true
        // A drop-down holds its own button.
        if ((item.parent && item.parent.defaultSet === item) || (item.button !== undefined && item.popup !== undefined))
            return false
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.isSmall === true && c.iconImage !== undefined && typeof c.clicked === "function")
                return true
        }
        return false
    }
    var bars = []
    var walk = function (item) {
        if (!item || !item.visible)
            return
        if (isBar(item))
            bars.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    bars.forEach(function (bar) {
        var controls = toolbarControls(bar)
        var drawn = controls.filter(function (c) { return typeOf(c.item) === "CustomSpacer" || paints(c.item) })
        for (var i = 1; i < drawn.length; ++i) {
            var a = drawn[i - 1], b = drawn[i]
            if (typeOf(a.item) === "CustomSpacer" || typeOf(b.item) === "CustomSpacer")
                continue
            var gap = b.rect.x - (a.rect.x + a.rect.w)
            if (gap > (bar.spacing || 0) + 1)
                say(bar, "a gap of " + Math.round(gap) + " px between \"" + brief(controlLabel(a.item)) + "\" and \""
                    + brief(controlLabel(b.item)) + "\"")
        }
        // Two actions may show one picture where both labels stand beside it.
        var seen = {}
        drawn.forEach(function (c) {
            var icon = controlIcon(c.item), label = controlLabel(c.item), bare = iconOnly(c.item)
            if (icon === "")
                return
            if (bare && label === "")
                say(bar, nameOf(c.item) + " shows a picture that no tooltip names")
            var before = seen[icon]
            if (before !== undefined && before.label !== label && (before.bare || bare))
                say(bar, "\"" + brief(before.label) + "\" and \"" + brief(label) + "\" show one picture")
            else if (before === undefined)
                seen[icon] = { label: label, bare: bare }
        })
    })
}

// ---------------------------------------------------------------- notices

// A notice of the page: a sentence or a report line the page shows on its own, which the notice
// component frames with its icon and the colour of its severity.
function inNotice(item) {
    for (var p = item.parent; p; p = p.parent)
        if (p.noticeSeverity !== undefined)
            return true
    return false
}
// Whether a text stands on a page itself, not in what names or holds a value there (a form row,
// a button, a control, a table, a chart) nor outside every page (the rail, the window's header,
// the stack's title bar).
function onPage(item) {
    for (var p = item.parent; p; p = p.parent) {
        if (p.seted !== undefined && p.closed !== undefined)
            return true
        if (typeof p.getLabelLength === "function" || typeof p.clicked === "function" || p.checkable !== undefined
                || isTable(p) || isPlainTable(p) || isChart(p) || p.convertedText !== undefined || p.fullTitle !== undefined)
            return false
    }
    return false
}
// Texts that read as a notice (a sentence, several lines, a report line beginning "[Error]"),
// shown on a page as a bare paragraph instead of in a notice.
var sentence = /[.!:…]\s*$|\.\s|^\s*\[[^\]]+\]/
function bareNotices(found, say) {
    found.texts.forEach(function (t) {
        var item = t.item
        var shown = shownText(item).trim()
        // A read-only text area that a page writes its report into reads as a console too.
        var report = isInput(item) && item.readOnly === true && item.lineCount > 1
        if (!(isText(item) || report) || t.ctx.layer !== 0 || inNotice(item) || !onPage(item))
            return
        // A document the page shows (a task's log in rich text) is no notice.
        var words = shown.split(/\s+/).length
        if (words >= 4 && !/^\s*</.test(shown) && (sentence.test(shown) || item.lineCount > 1))
            say(item, "a notice shown as a bare paragraph")
    })
}

// ---------------------------------------------------------------- cells apart and titles padded

// The least room between the texts of two cells side by side, and so between a title and its
// column's dividers: less, and an id reads as part of the next value ("3 Datacenter").
var leastGap = 12
// Where a cell draws: its pill, else its text.
function cellExtent(cell) {
    var badge = cell.textAlias ? cell.textAlias.parent : null
    if (badge && badge.color !== undefined && badge.color.a > 0 && badge.radius !== undefined)
        return rectOf(badge, 0, 0, badge.width, badge.height)
    return paintedRect(cell.textAlias)
}
// Calls fn(table, list view) for each loaded table and list of the shot that has its rows' view.
function loadedTables(found, fn) {
    found.tables.concat(found.lists).forEach(function (table) {
        if (table.modelIsLoaded === false || typeof table.getColumn !== "function" || !table.__listView)
            return
        fn(table, table.__listView)
    })
}
// Cells of two columns side by side whose texts (or pills) stand closer than `leastGap`, and
// titles closer than half that to their column's dividers, in the part of a table in sight.
function crowdedColumns(found, say) {
    loadedTables(found, function (table, list) {
        var sight = rectOf(list, 0, 0, list.width, list.height)
        var inSight = function (r) { return r.x >= sight.x - 1 && r.x + r.w <= sight.x + sight.w + 1 }
        var shown = []
        for (var i = 0; i < table.columnCount; ++i)
            if (table.getColumn(i).visible)
                shown.push(i)
        var titleOf = function (i) { return String(table.getColumn(i).title) }
        var rows = list.children[0] ? list.children[0].children : []
        var closest = {}
        for (var r = 0; r < rows.length; ++r) {
            var rowItem = rows[r] ? rows[r].rowItem : undefined
            var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
            if (!cellRow)
                continue
            var extents = shown.map(function (i) {
                var loader = cellRow.children[i]
                var cell = loader ? loader.item : undefined
                if (!cell || !cell.textAlias || !cell.visible || cell.width <= 0)
                    return null
                var e = cellExtent(cell)
                return inSight(e) ? e : null
            })
            for (var k = 1; k < extents.length; ++k) {
                if (!extents[k - 1] || !extents[k])
                    continue
                var gap = extents[k].x - (extents[k - 1].x + extents[k - 1].w)
                if (closest[k] === undefined || gap < closest[k])
                    closest[k] = gap
            }
        }
        for (var c in closest)
            if (closest[c] < leastGap - 0.5)
                say(table, "cells of \"" + brief(titleOf(shown[c - 1])) + "\" and \"" + brief(titleOf(shown[c]))
                    + "\" " + Math.round(closest[c]) + " px apart")
        shown.forEach(function (i) {
            var h = headerAt(list, i)
            var label = h && h.visible && h.width > 0 ? h.titleLabel : null
            if (!label || label.text === "")
                return
            var box = rectOf(h, 0, 0, h.width, h.height)
            if (!inSight(box))
                return
            var text = paintedRect(label)
            var right = text.x + text.w
            if (h.marks && h.marks.visible && h.marks.width > 0) {
                var m = rectOf(h.marks, 0, 0, h.marks.width, h.marks.height)
                right = Math.max(right, m.x + m.w)
            }
            var room = Math.min(text.x - box.x, box.x + box.w - right)
            if (room < leastGap / 2 - 0.5)
                say(table, "title \"" + brief(titleOf(i)) + "\" " + Math.round(room) + " px from its column's divider")
        })
    })
}

// ---------------------------------------------------------------- room a cut value was refused

// Room past a column's widest value and its title on two lines, each with the room a cell keeps
// beside its text, that counts as spare: less is rounding and a sort mark's width.
var spareRoom = 16
// The text item of a cell: a table's `textAlias`, else the first text that elides under it (a tree's).
function cellLabel(cell) {
    if (cell.textAlias)
        return cell.textAlias
    for (var i = 0; i < cell.children.length; ++i) {
        var c = cell.children[i]
        if (c.truncated !== undefined && c.elide !== undefined)
            return c
        var inner = cellLabel(c)
        if (inner)
            return inner
    }
    return null
}
// A cell's value cut while another column of its table has room past what it shows; a table that
// scrolls sideways while its columns fit its view with every value whole and every title on two
// lines at the most (each text with the least room beside it). A column's room is read per cell,
// so that a tree's indented names count their own room.
function roomWhileCut(found, say) {
    loadedTables(found, function (table, list) {
        var rows = list.children[0] ? list.children[0].children : []
        var columns = []
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            // `spare`: room past the texts with the room they keep; `slack`: with the least room.
            var entry = { title: String(column.title), spare: Infinity, slack: Infinity, cut: null, width: column.width }
            var header = headerAt(list, i)
            if (header && header.visible && header.width > 0 && header.implicitWidth !== undefined) {
                var two = header.twoLines !== undefined ? header.twoLines + (header.marksRoom || 0) : null
                entry.spare = header.width - (header.wrappedWidth !== undefined ? header.wrappedWidth : header.implicitWidth)
                entry.slack = header.width - (two !== null ? Math.ceil(two) + 2 * TableLeastInset : header.implicitWidth)
            }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell && cell.visible && cell.width > 0 ? cellLabel(cell) : null
                if (!label || String(label.text) === "" || cell.convertedText === "")
                    continue
                var wants = cell.implicitWidth > 0 ? cell.implicitWidth : label.implicitWidth
                var least = cell.wholeWidth !== undefined && cell.keepsRoom !== true ? cell.wholeWidth + 2 * TableLeastInset : wants
                entry.spare = Math.min(entry.spare, cell.width - wants)
                entry.slack = Math.min(entry.slack, cell.width - least)
                if (label.truncated === true && entry.cut === null)
                    entry.cut = cell.convertedText !== undefined ? String(cell.convertedText) : String(label.text)
            }
            if (entry.spare !== Infinity)
                columns.push(entry)
        }
        var roomy = columns.filter(function (c) { return c.cut === null && c.spare > spareRoom })
        columns.forEach(function (c) {
            if (c.cut !== null && roomy.length > 0)
                say(table, "\"" + brief(c.title) + "\" value \"" + brief(c.cut) + "\" cut while \"" + brief(roomy[0].title)
                    + "\" has " + Math.round(roomy[0].spare) + " px past its values and title")
        })
        var bar = table.__horizontalScrollBar
        var view = table.viewport ? table.viewport.width : list.width
        var needs = columns.reduce(function (n, c) { return n + c.width - Math.max(0, c.slack) }, 0)
        if (bar !== undefined && bar.visible === true && columns.length > 0 && needs <= view)
            say(table, "scrolls sideways while its columns need " + Math.round(needs) + " px of the " + Math.round(view)
                + " in view")
    })
}
// The least room a table's cell and title keep beside their texts (TableViewLogic.leastInset).
var TableLeastInset = 6
// Two text columns of a table that does not scroll sideways both cut, where the room the one
// has past the least it keeps would show the other's values whole ("Supervis…" a few pixels
// short beside a full name cut a little less): the shorter lack goes whole first. The least a
// cut text keeps is its widest value's readable start, and three rows' height (a crowded
// table's least for a text); domain names, paths, pills and columns most rows leave empty
// keep rules of their own.
function cutBesideCut(found, say, metrics) {
    loadedTables(found, function (table, list) {
        if (table.__horizontalScrollBar !== undefined && table.__horizontalScrollBar.visible === true)
            return
        var rows = list.children[0] ? list.children[0].children : []
        var first = list.count > 0 && typeof list.itemAtIndex === "function" ? list.itemAtIndex(0) : null
        var rowHeight = first ? first.height : 0
        var columns = []
        for (var i = 0; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (!column.visible)
                continue
            var entry = { title: String(column.title), width: column.width, need: 0, start: 0, cut: null, filled: 0, empty: 0,
                          own: false }
            for (var r = 0; r < rows.length; ++r) {
                var rowItem = rows[r] ? rows[r].rowItem : undefined
                var cellRow = rowItem && rowItem.visible ? rowItem.children[1] : undefined
                var loader = cellRow ? cellRow.children[i] : undefined
                var cell = loader ? loader.item : undefined
                var label = cell && cell.visible && cell.width > 0 ? cell.textAlias : null
                if (!label)
                    continue
                if (cell.convertedText === undefined || String(cell.convertedText) === "") {
                    ++entry.empty
                    continue
                }
                ++entry.filled
                var text = String(cell.convertedText)
                entry.own = entry.own || cell.hostName === true || cell.keepsRoom === true || cell.nameWidth > 0
                            || cell.rightAligned === true || label.elide !== elideRight
                var whole = cell.wholeWidth !== undefined ? cell.wholeWidth : label.implicitWidth
                entry.need = Math.max(entry.need, whole + 2 * TableLeastInset)
                var start = readableStart(text, valueLetters)
                metrics.font = label.font
                metrics.text = start === text.trim() ? start : start + "\u2026"
                entry.start = Math.max(entry.start, Math.min(whole, metrics.advanceWidth + 1) + 2 * TableLeastInset)
                if (label.truncated === true && entry.cut === null)
                    entry.cut = text
            }
            if (entry.cut !== null && !entry.own && entry.filled >= entry.empty)
                columns.push(entry)
        }
        columns.forEach(function (c) {
            var lack = c.need - c.width
            var giver = columns.filter(function (g) {
                return g !== c && g.width - Math.max(g.start, Math.min(g.need, 3 * rowHeight)) >= lack
            })[0]
            if (lack > 0.5 && giver)
                say(table, "\"" + brief(c.title) + "\" value \"" + brief(c.cut) + "\" cut by " + Math.ceil(lack) + " px while \""
                    + brief(giver.title) + "\", cut too, keeps "
                    + Math.round(giver.width - Math.max(giver.start, Math.min(giver.need, 3 * rowHeight))) + " px past its least")
        })
    })
}

// ---------------------------------------------------------------- tables at the default size and status pills

// The window's default size: there a table shows all its columns without scrolling sideways.
var defaultWidth = 1200, defaultHeight = 800
// The most lines a column's title takes: a taller header row stands over rows of one line.
var mostTitleLines = 2
// A table wider than its view in a window of the default size; a title on more than two lines.
function tableFitFaults(found, say, atDefaultSize) {
    loadedTables(found, function (table, list) {
        // A tree whose columns lie beyond its pane shows no sideways bar and scrolls nothing.
        var bar = table.__horizontalScrollBar
        if (atDefaultSize && list.contentWidth > list.width + 1 && list.width > 0 && (bar === undefined || bar.visible === true))
            say(table, "columns " + Math.round(list.contentWidth) + " px wide in a view of " + Math.round(list.width)
                + " at the default size")
        for (var i = 0; i < table.columnCount; ++i) {
            var h = table.getColumn(i).visible ? headerAt(list, i) : null
            var label = h && h.visible ? h.titleLabel : null
            if (label && label.lineCount > mostTitleLines)
                say(table, "title \"" + brief(String(table.getColumn(i).title)) + "\" on " + label.lineCount + " lines")
        }
    })
}
// The room a status pill keeps between its text and its border, across (the theme's item
// spacing) and up and down; closer, the text touches the border.
var pillRoomAcross = 5, pillRoomUpDown = 3
// A table cell's text drawn in a coloured rounded mark (a status pill) closer to its border.
function pillFaults(found, say) {
    found.texts.forEach(function (t) {
        var badge = t.item.parent
        if (!badge || !isPlainFill(badge) || !(badge.color.a > 0) || !(badge.radius > 0) || cellOf(t.item) === null)
            return
        var box = rectOf(badge, 0, 0, badge.width, badge.height)
        var text = t.rect
        var across = Math.min(text.x - box.x, box.x + box.w - text.x - text.w)
        var upDown = Math.min(text.y - box.y, box.y + box.h - text.y - text.h)
        if (across < pillRoomAcross - 0.5 || upDown < pillRoomUpDown - 0.5)
            say(t.item, "text " + Math.round(across) + " px across and " + Math.round(upDown)
                + " px up and down from its pill's border")
    })
}

// ---------------------------------------------------------------- rows of a number, its buttons and unit

// The least room between two controls side by side in a form's row (the theme's item spacing,
// less a pixel of rounding), and the least room a number field keeps for its digits.
var leastControlGap = 4, leastDigitsRoom = 24
// A control a row of a form is made of: a field, a choice, a switch, a button.
function isRowControl(item) {
    return isInput(item) || isField(item, typeOf(item)) || (item.buttonText !== undefined && item.mouseArea !== undefined)
}
// Controls of one form row standing over each other or closer than the theme's spacing (a switch,
// a number, its "-" and "+" and its unit crammed on one line), and a number field left no room for
// its digits or narrower than the figures it shows.
function crammedRows(root, say) {
    formRows(root).forEach(function (row) {
        var controls = []
        var walk = function (it, depth) {
            if (!it || !it.visible || it.width <= 0 || depth > 30)
                return
            if (isRowControl(it)) {
                controls.push({ item: it, rect: rectOf(it, 0, 0, it.width, it.height) })
                var inside = it.width - it.leftPadding - it.rightPadding
                if (isInput(it) && it.validator && it.leftPadding !== undefined) {
                    if (inside < leastDigitsRoom)
                        say(it, "a number field " + Math.round(inside) + " px wide inside, too narrow for its digits")
                    // A word it shows read-only instead of a number ("Unlimited") scrolls its start
                    // out of sight.
                    else if ((/^[0-9]+$/.test(shownText(it)) || it.readOnly && shownText(it) !== "")
                             && it.contentWidth > inside + 0.5)
                        say(it, "a number field " + Math.round(inside) + " px wide inside, narrower than its "
                            + (/^[0-9]+$/.test(shownText(it)) ? "figures" : "text") + " \""
                            + shownText(it) + "\" (" + Math.round(it.contentWidth) + " px)")
                }
                return
            }
            for (var i = 0; i < it.children.length; ++i)
                walk(it.children[i], depth + 1)
        }
        walk(row, 0)
        controls.sort(function (a, b) { return a.rect.x - b.rect.x })
        for (var i = 0; i < controls.length; ++i)
            for (var j = i + 1; j < controls.length; ++j) {
                var a = controls[i].rect, b = controls[j].rect
                var shared = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y)
                if (shared < Math.min(a.h, b.h) / 2)
                    continue
                var gap = b.x - (a.x + a.w)
                // A mark drawn inside a field (its chooser's "...") is part of it.
                var inside = b.x >= a.x - 0.5 && b.x + b.w <= a.x + a.w + 0.5
                if (gap < leastControlGap - 0.5 && !inside)
                    say(row, (gap < 0 ? "controls over each other: " : "controls " + Math.round(gap) + " px apart: ")
                        + nameOf(controls[i].item) + " and " + nameOf(controls[j].item))
            }
    })
}
// A size shown as a bare count of bytes in a table: a figure of seven digits or more in a column
// whose title names a size, where the size texts belong ("42949672960" for "40 GB").
var sizeTitle = /size|capacity|used|free|размер|[её]мкост|объ[её]м|занят|свобод/i
function bareSizes(found, say) {
    found.texts.forEach(function (t) {
        var cell = cellOf(t.item)
        if (!cell || !/^[0-9]{7,}$/.test(shownText(t.item).trim()))
            return
        var table = cell.__table
        var column = table && cell.role >= 0 && table.columns ? table.columns[cell.role] : undefined
        if (column !== undefined && sizeTitle.test(String(column)))
            say(t.item, "a size shown as a bare count of bytes under \"" + brief(String(column)) + "\"")
    })
}

// ---------------------------------------------------------------- plurals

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
            say(item, "\"" + n + "\" counts \"" + brief(phrase) + "\": \"" + word + "\" disagrees with it")
    }
    found.texts.forEach(function (t) {
        var item = t.item
        if (!isText(item))
            return
        var m = countWords.exec(shownText(item).trim())
        if (m)
            check(item, Number(m[2]), m[3])
        // A number field's unit, drawn beside the field's number.
        if (item.objectName === "unitMark")
            for (var p = item.parent, k = 0; p && k < 3; p = p.parent, ++k)
                if (p.mark !== undefined && p.text !== undefined && /^\d+$/.test(String(p.text))) {
                    check(item, Number(p.text), shownText(item))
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
    var isList = function (b) { return b && shows(b) && b.popup !== undefined && (b.displayText !== undefined || b.field !== undefined) }
    var walk = function (item) {
        if (!shows(item))
            return
        if (item.spin !== undefined && item.unitBox !== undefined && isNumber(item.spin) && isList(item.unitBox))
            check(item.unitBox, Number(item.spin.value), unitText(item.unitBox))
        var kids = item.children
        for (var i = 0; i < kids.length; ++i) {
            if (i > 0 && isNumber(kids[i - 1]) && shows(kids[i - 1]) && isList(kids[i]))
                check(kids[i], Number(kids[i - 1].value), unitText(kids[i]))
            walk(kids[i])
        }
    }
    walk(found.root)
}

// ---------------------------------------------------------------- pick lists

// A page whose Apply stays greyed until rows of its list are chosen, with rows to choose and
// none chosen, that shows neither a column of boxes to tick nor a line saying what to choose.
function pickLists(found, say) {
    var applies = []
    var walk = function (item) {
        if (!shows(item))
            return
        if (typeOf(item) === "ApplyButton")
            applies.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(found.root)
    applies.forEach(function (apply) {
        if (apply.enabled)
            return
        var page = apply.parent
        while (page && page.seted === undefined)
            page = page.parent
        if (!page)
            return
        var lists = found.tables.concat(found.lists).filter(function (t) {
            return isAncestor(page, t) && t.rowCount > 0 && t.height > 0
        })
        if (lists.length === 0 || lists.some(function (t) { return t.selection && t.selection.count > 0 }))
            return
        var hinted = found.texts.some(function (t) { return isAncestor(page, t.item) && inNotice(t.item) })
        var boxes = false
        var look = function (item) {
            if (boxes || !shows(item))
                return
            if (item.checkable === true && item.checked !== undefined)
                boxes = true
            for (var i = 0; i < item.children.length; ++i)
                look(item.children[i])
        }
        lists.forEach(look)
        if (!hinted && !boxes)
            say(page, "a list to choose from with Apply greyed, and nothing that says what to choose")
    })
}

// ---------------------------------------------------------------- page frame, forms, contrast and hit areas

// The page stacks under root: each draws its pages in one frame, under its title bar.
function stacksUnder(root) {
    var out = []
    var walk = function (item) {
        if (!item || !item.visible)
            return
        if (item.titleBar !== undefined && item.topPage !== undefined && item.titles !== undefined)
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(root)
    return out
}
// The blocks a page is drawn in: its tables, toolbars, cards and scrolled views, each with its
// rectangle and whether it lies in a scrolled view; the walk stops at a table or a card.
function pageBlocks(page) {
    var out = []
    var walk = function (item, depth, inView) {
        if (!item || !item.visible || item.opacity <= 0.01 || depth > 60)
            return
        var type = typeOf(item)
        var kind = isTable(item) || isPlainTable(item) ? "table" : type === "CustomGroup" ? "card"
                 : type === "CustomContextMenuRowLayout" ? "toolbar" : isFlickable(item) && !isStrip(item) ? "view" : ""
        // A scrolled view reaches as far as its scroll view, whose bars stand beside it; a table
        // on a pane of its own (a tree beside the page's tables) as far as the pane.
        var shown = kind === "view" ? scrollViewOf(item) : kind === "table" ? paneOf(item) : item
        if (kind !== "" && item.width > 0 && item.height > 0)
            out.push({ item: shown, kind: kind, rect: rectOf(shown, 0, 0, shown.width, shown.height), inView: inView })
        if (kind === "table" || kind === "card" || kind === "toolbar")
            return
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i], depth + 1, inView || kind === "view")
    }
    walk(page, 0, false)
    return out
}
// The filled pane a table lies on, within its margins, or the table itself.
function paneOf(table) {
    var p = table.parent
    return p && isFill(p) && p.color.a > 0 && p.width >= table.width ? p : table
}
// The scroll view a flickable is the view of (its bars beside it), or the flickable itself.
function scrollViewOf(flickable) {
    for (var p = flickable.parent, n = 0; p && n < 3; p = p.parent, ++n) {
        if (p.flickableItem === flickable || (p.contentItem === flickable && p.availableWidth !== undefined))
            return p
    }
    return flickable
}
// Tables, toolbars and views of a page drawn past the edges of its stack's title bar, and a table
// or view that spans the page but stops short of an edge with nothing beside it: every page of
// a stack keeps the frame of the title bar (whose place is kept while no bar shows).
function frameFaults(root, say) {
    stacksUnder(root).forEach(function (stack) {
        var bar = stack.titleBar, page = stack.topPage
        if (!bar || !page || !page.visible || bar.width <= 0)
            return
        var b = rectOf(bar, 0, 0, bar.width, Math.max(1, bar.height))
        var left = b.x, right = b.x + b.w
        var blocks = pageBlocks(page)
        blocks.forEach(function (block) {
            var r = block.rect
            if (block.kind === "card")
                return
            if (r.x < left - 1)
                say(block.item, "drawn " + Math.round(left - r.x) + " px left of the title bar's edge (" + Math.round(r.x)
                    + " where the bar starts at " + Math.round(left) + ")")
            if (r.x + r.w > right + 1)
                say(block.item, "drawn " + Math.round(r.x + r.w - right) + " px right of the title bar's edge ("
                    + Math.round(r.x + r.w) + " where the bar ends at " + Math.round(right) + ")")
            // What a scrolled view holds keeps to the view's room, not the frame's.
            if (block.kind === "toolbar" || block.inView || r.w < b.w / 2)
                return
            var beside = function (from, to) {
                return blocks.some(function (o) {
                    return o !== block && o.rect.x < to - 1 && o.rect.x + o.rect.w > from + 1
                            && o.rect.y < r.y + r.h && o.rect.y + o.rect.h > r.y && !isAncestor(o.item, block.item)
                            && !isAncestor(block.item, o.item)
                })
            }
            if (r.x > left + 1 && !beside(left, r.x))
                say(block.item, "starts " + Math.round(r.x - left) + " px inside the title bar's edge")
            if (r.x + r.w < right - 1 && !beside(r.x + r.w, right))
                say(block.item, "ends " + Math.round(right - r.x - r.w) + " px inside the title bar's edge")
        })
    })
}

// The labelled rows of a form under item: controls with a label of their own in the form's label
// column (a row holding another is taken whole).
function formRows(item) {
    // A control with a label of its own, or a row of controls led by one (a number and its
    // unit); not a column of them, a card or a button.
    return shownItems(item, function (it) {
        return typeof it.getLabelLength === "function" && typeof it.setLabelWidth === "function" && it.preset === undefined
                && typeof it.alignLabels !== "function" && typeOf(it) !== "CustomGroup" && it.inTableHeader !== true
                && (typeof it.label === "string" || it.getLabelLength() > 0)
    })
}
// The shown items under item that pass `test`, not looking inside one that does.
function shownItems(item, test) {
    var out = []
    var walk = function (it, depth) {
        if (!it || !it.visible || depth > 60)
            return
        if (test(it))
            return out.push(it)
        for (var i = 0; i < it.children.length; ++i)
            walk(it.children[i], depth + 1)
    }
    walk(item, 0)
    return out
}
// Where a row's field starts in the window: its first field or input, or a switch's knob.
function fieldStart(row) {
    var best = null
    var walk = function (it, depth) {
        if (!it || !it.visible || depth > 30)
            return
        var x = null
        if (it.checkable === true && it.indicator)
            x = rectOf(it.indicator, 0, 0, it.indicator.width, it.indicator.height).x
        else if (isInput(it) || isField(it, typeOf(it)))
            x = rectOf(it, 0, 0, it.width, it.height).x
        if (x !== null) {
            best = best === null ? x : Math.min(best, x)
            return
        }
        for (var i = 0; i < it.children.length; ++i)
            walk(it.children[i], depth + 1)
    }
    walk(row, 0)
    return best
}
// The text item of a row's label: its first text left of its field, null when none.
function labelItem(row, start) {
    var found = null
    var walk = function (it, depth) {
        if (found !== null || !it || !it.visible || depth > 30)
            return
        if (isText(it) && shownText(it).trim() !== "" && (start === null || rectOf(it, 0, 0, 0, 0).x < start - 1)) {
            found = it
            return
        }
        for (var i = 0; i < it.children.length; ++i)
            walk(it.children[i], depth + 1)
    }
    walk(row, 0)
    return found
}
// The label a row shows, as shown, without the mark of a required field.
function shownLabel(row, start) {
    var label = labelItem(row, start)
    if (label === null)
        return null
    return shownText(label).replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ").replace(/\u00a0/g, " ").replace(/\s*\*\s*$/, "").trim()
}
// The buttons standing among a form's fields (a text button whose parent is a form column).
function formButtons(item) {
    return shownItems(item, function (it) {
        return typeof it.buttonText === "string" && typeof it.getOptimalWidth === "function" && it.parent
                && typeof it.parent.alignLabels === "function"
    })
}
// A form's button is as wide as its caption needs (the caption and an item height, the button's
// own height, beside it) and stands further below the item above it than two fields stand apart.
function formButtonFaults(button, say) {
    var natural = button.getLabelLength() + button.height
    if (button.width > natural + 1)
        say(button, "button \"" + brief(button.buttonText) + "\" " + Math.round(button.width) + " px wide where its caption needs "
            + Math.round(natural))
    var column = button.parent, above = null
    for (var i = 0; i < column.children.length; ++i) {
        var c = column.children[i]
        if (c !== button && c.visible && c.height > 0 && c.y + c.height <= button.y + 0.5
                && (above === null || c.y + c.height > above.y + above.height))
            above = c
    }
    if (above !== null && button.y - (above.y + above.height) <= column.spacing + 0.5)
        say(button, "button \"" + brief(button.buttonText) + "\" stands " + Math.round(button.y - (above.y + above.height))
            + " px under the item above, as close as the form's fields stand to each other")
}
// The value most of `values` round to (the smallest of equally common ones).
function mostCommon(values) {
    var counts = {}
    values.forEach(function (v) { var k = Math.round(v); counts[k] = (counts[k] || 0) + 1 })
    return Number(Object.keys(counts).sort(function (a, b) { return counts[b] - counts[a] || a - b })[0])
}
// The numbers of a card standing alone in its field column (a number field, its "-" and "+",
// starting `column` px into the card) end, with their "+", at one x; a number beside a switch
// starts further in and keeps its own width, and so does a read-only one showing a word
// ("Unlimited") in place of a figure.
function numberColumnFaults(card, column, say) {
    var numbers = shownItems(card.item, function (it) {
        return it.plusEnabled !== undefined && it.minusEnabled !== undefined && it.width > 0 && it.readOnly !== true
    }).map(function (n) {
        var r = rectOf(n, 0, 0, n.width, n.height)
        return { item: n, start: r.x - card.rect.x, end: r.x + r.w - card.rect.x }
    }).filter(function (n) { return Math.abs(n.start - column) <= 1 })
    if (numbers.length < 2)
        return
    var end = mostCommon(numbers.map(function (n) { return n.end }))
    numbers.forEach(function (n) {
        if (Math.abs(n.end - end) > 1)
            say(n.item, "number's \"+\" ends " + Math.round(n.end) + " px into its card where the other numbers of its field column end at "
                + end)
    })
}
// Rows of a card standing over the row under them: a row taller than the room its column gave it
// (a label on two lines in a row laid out for one), its text touching the next one's.
function rowsOverRows(card, say) {
    var rows = card.rows.map(function (r) { return { item: r.item, rect: rectOf(r.item, 0, 0, r.item.width, r.item.height) } })
        .sort(function (a, b) { return a.rect.y - b.rect.y })
    for (var i = 1; i < rows.length; ++i) {
        var a = rows[i - 1].rect, b = rows[i].rect
        var over = a.y + a.h - b.y
        if (over > 0.5 && a.x < b.x + b.w && b.x < a.x + a.w)
            say(rows[i - 1].item, "row runs " + Math.round(over) + " px over the row under it")
    }
}
// A text line among a card's fields (a caption over a list), left-aligned, starts where the form's
// labels' texts start, not at the card's column edge beside them.
function captionFaults(card, say) {
    var starts = card.rows.map(function (r) { return labelItem(r.item, r.start) }).filter(function (t) { return t !== null })
            .map(function (t) { return paintedRect(t).x })
    if (starts.length === 0)
        return
    var labels = mostCommon(starts)
    shownItems(card.item, function (it) {
        return isText(it) && typeof it.getLabelLength === "function" && it.horizontalAlignment === Qt.AlignLeft
                && shownText(it).trim() !== ""
    }).forEach(function (caption) {
        var x = rectOf(caption, 0, 0, 0, 0).x + (caption.leftPadding || 0)
        if (Math.abs(x - labels) > 1)
            say(caption, "caption starts " + Math.round(Math.abs(x - labels)) + " px " + (x < labels ? "left" : "right")
                + " of the labels' text")
    })
}
// One form layout: every card of a property page as wide as the others (and as those of the
// run's other forms, given `shared`), centred under the title bar; in every card the fields, a
// switch's knob among them, start at one column, the same on every form of the run; every field
// has a label, and the labels of a form either all end in a colon or none does; a button among
// the fields keeps its caption's width and stands apart from them; the numbers alone in the field
// column end at one x; no row runs over the next; a caption among the fields starts where the
// labels' texts do.
function formFaults(root, say, shared, shot) {
    stacksUnder(root).forEach(function (stack) {
        var page = stack.topPage, bar = stack.titleBar
        if (!page || !page.visible || !bar)
            return
        // A form's cards: those holding labelled rows (a hub's tile groups are no form).
        var cards = pageBlocks(page).filter(function (b) {
            if (b.kind !== "card")
                return false
            b.rows = formRows(b.item).map(function (item) { return { item: item, start: fieldStart(item) } })
                    .filter(function (r) { return r.start !== null })
            return b.rows.length > 0
        })
        if (cards.length === 0)
            return
        var b = rectOf(bar, 0, 0, bar.width, Math.max(1, bar.height))
        var first = cards[0]
        var rows = []
        cards.forEach(function (card) {
            var r = card.rect
            if (Math.abs(r.w - first.rect.w) > 1)
                say(card.item, "card " + Math.round(r.w) + " px wide where the form's first is " + Math.round(first.rect.w))
            // Cards side by side share the frame; a lone one stands in its middle.
            var row = cards.filter(function (o) { return o.rect.y < r.y + r.h && o.rect.y + o.rect.h > r.y })
            var from = Math.min.apply(null, row.map(function (o) { return o.rect.x }))
            var to = Math.max.apply(null, row.map(function (o) { return o.rect.x + o.rect.w }))
            var off = (from - b.x) - (b.x + b.w - to)
            if (card === row[0] && Math.abs(off) > 2)
                say(card.item, "card stands " + Math.round(Math.abs(off) / 2) + " px " + (off < 0 ? "left" : "right")
                    + " of the middle of the title bar")
            card.rows.forEach(function (row) {
                rows.push({ item: row.item, card: r, start: row.start, offset: row.start - r.x, label: shownLabel(row.item, row.start) })
            })
        })
        if (shared && cards.length > 0) {
            if (!shared.card)
                shared.card = { width: first.rect.w, shot: shot }
            else if (Math.abs(shared.card.width - first.rect.w) > 1)
                say(first.item, "card " + Math.round(first.rect.w) + " px wide where the cards of " + shared.card.shot
                    + " are " + Math.round(shared.card.width))
        }
        cards.forEach(function (card) { formButtons(card.item).forEach(function (btn) { formButtonFaults(btn, say) }) })
        if (rows.length === 0)
            return
        // The column most fields start at.
        var column = mostCommon(rows.map(function (r) { return r.offset }))
        cards.forEach(function (card) {
            numberColumnFaults(card, column, say)
            rowsOverRows(card, say)
            captionFaults(card, say)
        })
        rows.forEach(function (r) {
            if (Math.abs(r.offset - column) > 1)
                say(r.item, (r.item.indicator ? "switch's knob" : "field") + " starts " + Math.round(r.offset)
                    + " px into its card where the form's fields start at " + column)
        })
        if (shared) {
            if (shared.column === undefined)
                shared.column = { offset: column, shot: shot }
            else if (Math.abs(shared.column.offset - column) > 1)
                say(rows[0].item, "fields start " + column + " px into their card where those of " + shared.column.shot
                    + " start at " + Math.round(shared.column.offset))
        }
        var labelled = rows.filter(function (r) { return r.label !== null && r.label !== "" })
        // A row that keeps its label's room but shows no label there.
        rows.forEach(function (r) {
            if ((r.label === null || r.label === "") && r.start > rectOf(r.item, 0, 0, 0, 0).x + 1)
                say(r.item, "a field under a blank label")
        })
        var colon = labelled.filter(function (r) { return /:$/.test(r.label) })
        var bare = labelled.filter(function (r) { return !/:$/.test(r.label) })
        if (colon.length > 0 && bare.length > 0) {
            var few = bare.length <= colon.length ? bare : colon, many = few === bare ? colon : bare
            few.forEach(function (r) {
                say(r.item, "label \"" + brief(r.label) + "\" " + (few === bare ? "ends without the colon of \"" : "ends in a colon unlike \"")
                    + brief(many[0].label) + "\"")
            })
        }
    })
}

// What lies under a point of the window where the item painted `order`-th draws: the window's
// colour with every fill painted before it that covers the point laid over it, each as opaque
// as its colour and its items make it.
function colourUnder(found, x, y, order) {
    var c = found.windowColour
    var out = { r: c.r, g: c.g, b: c.b }
    found.fills.forEach(function (f) {
        if (f.order >= order)
            return
        var r = cut(f.rect, f.ctx.clip)
        if (x < r.x || x >= r.x + r.w || y < r.y || y >= r.y + r.h)
            return
        out = over(out, f.item.color, f.item.color.a * f.ctx.opacity)
    })
    return out
}
// What root is drawn on: the window's colour under the fills of the items that hold it.
function colourAbove(root, windowColour) {
    var fills = []
    for (var p = root.parent; p; p = p.parent)
        if (isPlainFill(p) && p.visible && p.color.a > 0)
            fills.unshift(p)
    var out = { r: windowColour.r, g: windowColour.g, b: windowColour.b }
    fills.forEach(function (f) { out = over(out, f.color, f.color.a * f.opacity) })
    return Qt.rgba(out.r, out.g, out.b, 1)
}
function over(under, colour, alpha) {
    return { r: under.r * (1 - alpha) + colour.r * alpha, g: under.g * (1 - alpha) + colour.g * alpha,
             b: under.b * (1 - alpha) + colour.b * alpha }
}
function relativeLuminance(c) {
    function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}
function contrastRatio(a, b) {
    var la = relativeLuminance(a), lb = relativeLuminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}
// Text, icons and marks a reader cannot tell from what lies under them: text below 4.5:1 (large
// text below 3:1), an icon below 3:1, a disabled text or icon below 2:1 (greyed, still seen), and
// the band marking the current entry of a list below 3:1 against the list; and a split view's
// handle that glares.
var textContrast = 4.5, largeContrast = 3, iconContrast = 3, disabledContrast = 2, bandContrast = 3
function isLarge(item) {
    var px = item.font.pixelSize > 0 ? item.font.pixelSize : item.font.pointSize * 96 / 72
    return px >= 24 || (item.font.bold && px >= 18.66)
}
function contrastFaults(found, say) {
    if (!found.windowColour)
        return
    var check = function (e, colour, least, what) {
        var seen = cut(e.rect, e.ctx.clip)
        if (seen.w < 1 || seen.h < 1)
            return
        var x = seen.x + seen.w / 2, y = seen.y + seen.h / 2
        var under = colourUnder(found, x, y, e.order)
        var ratio = contrastRatio(over(under, colour, colour.a * e.ctx.opacity), under)
        var need = e.item.enabled ? least : disabledContrast
        if (ratio < need - 0.005)
            say(e.item, (e.item.enabled ? "" : "disabled ") + what + " " + ratio.toFixed(2) + ":1 against what lies under it (at least "
                + need + ":1)")
    }
    found.texts.forEach(function (t) {
        var item = t.item
        // A text coloured in its own markup (a document shown as HTML among them).
        if (item.color === undefined || /<font[^>]*color|<html|<!DOCTYPE/i.test(shownText(item)))
            return
        check(t, item.color, isText(item) && isLarge(item) ? largeContrast : textContrast, "text")
    })
    found.pictures.forEach(function (p) {
        var item = p.item
        if (item.applyColor !== true || item.color === undefined || item.color.a <= 0 || item.tinted === false)
            return
        check(p, item.color, iconContrast, "icon")
    })
    found.fills.forEach(function (f) {
        var handle = isSplitHandle(f.item)
        if (f.item.isCurrent !== true && !handle)
            return
        var seen = cut(f.rect, f.ctx.clip)
        if (seen.w < 1 || seen.h < 1)
            return
        var under = colourUnder(found, seen.x + seen.w / 2, seen.y + seen.h / 2, f.order)
        var ratio = contrastRatio(over(under, f.item.color, f.item.color.a * f.ctx.opacity), under)
        if (!handle && ratio < bandContrast - 0.005)
            say(f.item, "the current entry's band " + ratio.toFixed(2) + ":1 against the list (at least " + bandContrast + ":1)")
        if (handle && ratio > handleContrast + 0.005)
            say(f.item, "a split view's handle " + ratio.toFixed(2) + ":1 against the page, a bar brighter than its lines (at most "
                + handleContrast + ":1)")
    })
}
// The handle between the panes of a split view: a line between them, not a bar that draws the eye.
var handleContrast = 3
function isSplitHandle(item) {
    var view = item.parent
    return view !== null && view.resizing !== undefined && view.orientation !== undefined && view.contentItem !== undefined
            && view.contentItem !== item && isFill(item)
}
// A clickable icon (a mouse area over a picture and no text) smaller than 24 x 24 px.
var leastHit = 24
function hitAreaFaults(found, say) {
    found.mouseAreas.forEach(function (m) {
        var host = m.item.parent
        if (!host)
            return
        var hasPicture = found.pictures.some(function (p) { return p.item === host || isAncestor(host, p.item) })
        var hasText = found.texts.some(function (t) { return t.item === host || isAncestor(host, t.item) })
        if (!hasPicture || hasText)
            return
        var r = m.rect
        if (r.w < leastHit - 0.5 || r.h < leastHit - 0.5)
            say(host, "clickable icon with a hit area of " + Math.round(r.w) + "x" + Math.round(r.h) + " px (at least "
                + leastHit + "x" + leastHit + ")")
    })
}

// Every finding on the shown items under root, within bounds (the window's size). The option
// `isHeader` tells a table's column header, whose sort mark is checked against the rows.
// ---------------------------------------------------------------- the theme's ground and hub groups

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
    var dark = relativeLuminance(pageColour) < 0.2
    var blocks = function (item, depth) {
        for (var i = 0; i < item.children.length; ++i) {
            var k = item.children[i]
            if (!k.visible || k.opacity <= 0.01 || depth > 30)
                continue
            if (isPlainFill(k) && k.color.a > 0.99 && k.width >= 200 && k.height >= 150
                    && dark !== (relativeLuminance(k.color) < 0.2))
                say(k, "a block of " + name(k.color) + " on a " + (dark ? "dark" : "light") + " theme's page")
            blocks(k, depth + 1)
        }
    }
    var walk = function (item, depth) {
        if (!item || !item.visible || depth > 6)
            return
        if (item.width < root.width - 1 || item.height < root.height - 1)
            return
        if (isPlainFill(item) && item.color.a > 0.99) {
            ground(item)
            blocks(item, 0)
            return
        }
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i], depth + 1)
    }
    walk(root, 0)
    stacksUnder(root).forEach(function (stack) {
        var page = stack.topPage
        if (page && page.visible && page.background && isPlainFill(page.background))
            ground(page.background)
    })
}

// Hub groups (a titled card of tiles): a picture of the group drawn over its card, and a group
// standing off the middle of the view it scrolls in.
function hubFaults(found, say) {
    var groups = []
    var walk = function (item) {
        if (!item || !item.visible || item.opacity <= 0.01)
            return
        if (item.groupMark !== undefined && item.tiles !== undefined && item.itemsModel !== undefined) {
            groups.push(item)
            return
        }
        for (var i = 0; i < item.children.length; ++i)
            walk(item.children[i])
    }
    walk(found.root)
    groups.forEach(function (group) {
        var card = null
        var findCard = function (item) {
            for (var i = 0; i < item.children.length && !card; ++i) {
                if (typeOf(item.children[i]) === "CustomGroup")
                    card = item.children[i]
                else
                    findCard(item.children[i])
            }
        }
        findCard(group)
        if (card && card.width > 0 && card.height > 0) {
            var c = rectOf(card, 0, 0, card.width, card.height)
            found.pictures.forEach(function (p) {
                if (!isAncestor(group, p.item) || isAncestor(card, p.item))
                    return
                var o = cut(p.rect, c)
                if (o.w >= 1 && o.h >= 1)
                    say(p.item, "a picture over its group's card by " + Math.round(o.w) + "x" + Math.round(o.h) + " px")
            })
        }
        var view = null
        for (var v = group.parent; v && !view; v = v.parent)
            if (isFlickable(v))
                view = v
        if (!view)
            return
        var g = rectOf(group, 0, 0, group.width, group.height), w = rectOf(view, 0, 0, view.width, view.height)
        var left = g.x - w.x, right = w.x + w.w - g.x - g.w
        if (Math.abs(left - right) > 2)
            say(group, "stands " + Math.round(Math.abs(left - right) / 2) + " px " + (left < right ? "left" : "right")
                + " of the middle of its view (" + Math.round(left) + " px beside it on the left, " + Math.round(right)
                + " on the right)")
    })
}

// ---------------------------------------------------------------- content below the view

// A page's scroll view whose content runs past the bottom of the view, or of the window, while
// neither it nor a view it scrolls in shows a vertical scroll bar: the user sees a card cut at the
// edge and nothing saying more lies below. A bar counts as shown while it is drawn (a transient
// one only while it is flashed); a view with no bar at all (a bare list) is not measured.
// The vertical bars of a view: those of the controls library's scroll view it is the view of (a
// few items down), or those standing beside it.
function verticalBars(view) {
    for (var p = view.parent, n = 0; p && n < 5; p = p.parent, ++n)
        if (p.__verticalScrollBar !== undefined && p.flickableItem === view)
            return p.__verticalScrollBar ? [p.__verticalScrollBar] : []
    var near = Array.prototype.slice.call(view.children).concat(view.parent ? Array.prototype.slice.call(view.parent.children) : [])
    return near.filter(function (b) { return b.orientation === Qt.Vertical && b.position !== undefined && b.size !== undefined })
}
function barShown(b) {
    if (b.isTransient !== undefined)
        return b.visible && b.width > 0 && (!b.isTransient || (b.__panel && b.__panel.visible === true))
    return b.visible && b.opacity > 0.01 && b.width > 0 && b.height > 0 && (!b.contentItem || b.contentItem.opacity > 0.01)
}
function hiddenBelow(root, bounds, say) {
    var windowBottom = (bounds.y || 0) + bounds.height
    var walk = function (item, clipBottom, barAbove) {
        if (!item || !item.visible || item.opacity <= 0.01 || item.width <= 0 || item.height <= 0)
            return
        var r = rectOf(item, 0, 0, item.width, item.height)
        if (item.clip)
            clipBottom = Math.min(clipBottom, r.y + r.h)
        if (isFlickable(item) && !isStrip(item) && item.contentItem) {
            var bars = verticalBars(item)
            var shown = bars.some(barShown)
            var shownBottom = Math.min(clipBottom, r.y + r.h)
            var contentBottom = -Infinity
            var kids = item.contentItem.children
            for (var i = 0; i < kids.length; ++i) {
                var k = kids[i]
                if (k.visible && k.opacity > 0.01 && k.height > 0)
                    contentBottom = Math.max(contentBottom, rectOf(k, 0, 0, k.width, k.height).y + k.height)
            }
            if (contentBottom > shownBottom + 1 && bars.length > 0 && !shown && !barAbove)
                say(item, "content runs " + Math.round(contentBottom - shownBottom)
                    + " px past the bottom of its view with no scroll bar shown")
            barAbove = barAbove || shown
        }
        for (var n = 0; n < item.children.length; ++n)
            walk(item.children[n], clipBottom, barAbove)
    }
    // The pages on top of their stacks, or what is measured where it lies in no stack.
    var stacks = stacksUnder(root)
    if (stacks.length === 0)
        return walk(root, windowBottom, false)
    stacks.forEach(function (stack) {
        if (stack.topPage)
            walk(stack.topPage, windowBottom, false)
    })
}

function measure(root, bounds, options) {
    options = options || {}
    var found = collect(root, bounds)
    found.root = root
    var out = []
    var seen = {}
    var sayAs = function (kind) {
        return function (item, detail) {
            var path = pathOf(item, root)
            var key = kind + "|" + path + "|" + detail
            if (seen[key])
                return
            seen[key] = true
            out.push({ kind: kind, path: path, detail: detail })
        }
    }
    clippedTexts(found, sayAs("clipped"))
    var metrics = Qt.createQmlObject("import QtQuick 2.15; TextMetrics {}", root)
    try {
        unreadableTexts(found, sayAs("clipped"), metrics)
        tableWidths(found, sayAs("widths"), metrics)
        unreadableColumns(found, sayAs("unreadable"), metrics)
        cutBesideCut(found, sayAs("room"), metrics)
    } finally {
        metrics.destroy()
    }
    sidewaysViews(found, sayAs("sideways"))
    overlaps(found, sayAs("overlap"))
    coveredStrips(found, sayAs("overlap"))
    deadControls(found, sayAs("dead"))
    rawValues(found, sayAs("raw"))
    if (options.isHeader)
        sortMarks(found, sayAs("raw"), options.isHeader)
    railFaults(root, sayAs("rail"))
    oddTicks(found, sayAs("ticks"))
    toolbarFaults(root, sayAs("toolbar"))
    bareNotices(found, sayAs("notice"))
    crowdedColumns(found, sayAs("gaps"))
    roomWhileCut(found, sayAs("room"))
    tableFitFaults(found, sayAs("columns"), options.atDefaultSize === true)
    pillFaults(found, sayAs("pill"))
    crammedRows(root, sayAs("crammed"))
    bareSizes(found, sayAs("raw"))
    pluralFaults(found, sayAs("plural"))
    pickLists(found, sayAs("pick"))
    frameFaults(root, sayAs("frame"))
    formFaults(root, sayAs("form"), options.forms, options.shot)
    found.windowColour = colourAbove(root, options.windowColour || Qt.rgba(1, 1, 1, 1))
    contrastFaults(found, sayAs("contrast"))
    hitAreaFaults(found, sayAs("hit"))
    groundFaults(root, sayAs("ground"), options.pageColour)
    hubFaults(found, sayAs("hub"))
    hiddenBelow(root, bounds, sayAs("below"))
    if (options.programTexts)
        untranslatedTexts(found, sayAs("untranslated"), options.programTexts, root, options.valueNames)
    return out
}
