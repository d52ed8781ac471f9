.pragma library
.import "shared/Items.js" as Items
.import "shared/Pages.js" as Pages
.import "shared/Rects.js" as Rects
// Catches a form of another shape: cards of other widths or off the middle, fields starting at
// another column (than the form's or the run's first form's), blank labels, mixed colons, buttons
// wider than their caption, taller than the fields or crammed under a field, numbers ending
// apart, rows over rows, values under a label's blank, captions out of line with the labels,
// a schedule drawn by another editor than the run's first, a form's list standing between its
// cards and the page's frame (kind "form").

// Where a row's field starts in the window: its first field or input, or a switch's knob.
function fieldStart(row) {
    var best = null
    var walk = function (it, depth) {
        if (!it || !it.visible || depth > 30)
            return
        var x = null
        if (it.checkable === true && it.indicator)
            x = Rects.rectOf(it.indicator, 0, 0, it.indicator.width, it.indicator.height).x
        else if (Items.isInput(it) || Items.isField(it, Items.typeOf(it)))
            x = Rects.rectOf(it, 0, 0, it.width, it.height).x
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
        if (Items.isText(it) && Items.shownText(it).trim() !== ""
                && (start === null || Rects.rectOf(it, 0, 0, 0, 0).x < start - 1)) {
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
    return Items.shownText(label).replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ").replace(/\u00a0/g, " ").replace(/\s*\*\s*$/, "").trim()
}
// The buttons standing among a form's fields (a text button whose parent is a form column).
function formButtons(item) {
    return Pages.shownItems(item, function (it) {
        return typeof it.buttonText === "string" && typeof it.getOptimalWidth === "function" && it.parent
                && typeof it.parent.alignLabels === "function"
    })
}
// A form's button is as wide as its caption needs (the caption and an item height, the button's
// own height, beside it) and stands further below the item above it than two fields stand apart.
function formButtonFaults(button, say) {
    var natural = button.getLabelLength() + button.height
    if (button.width > natural + 1)
        say(button, "button \"" + Items.brief(button.buttonText) + "\" " + Math.round(button.width) + " px wide where its caption needs "
            + Math.round(natural))
    var column = button.parent, above = null
    for (var i = 0; i < column.children.length; ++i) {
        var c = column.children[i]
        if (c !== button && c.visible && c.height > 0 && c.y + c.height <= button.y + 0.5
                && (above === null || c.y + c.height > above.y + above.height))
            above = c
    }
    if (above !== null && button.y - (above.y + above.height) <= column.spacing + 0.5)
        say(button, "button \"" + Items.brief(button.buttonText) + "\" stands " + Math.round(button.y - (above.y + above.height))
            + " px under the item above, as close as the form's fields stand to each other")
}
// A button among a card's fields stands as tall as they do: one twice their height (an outlined
// "Add …" box) breaks the form's rhythm of rows.
function tallButtons(card, say) {
    if (card.rows.length === 0)
        return
    var row = mostCommon(card.rows.map(function (r) { return r.item.height }))
    Pages.shownItems(card.item, function (it) {
        return typeof it.buttonText === "string" && typeof it.clicked === "function"
    }).forEach(function (button) {
        if (button.height > 1.5 * row)
            say(button, "button \"" + Items.brief(button.buttonText) + "\" " + Math.round(button.height) + " px tall among fields "
                + row + " px tall")
    })
}
// A row's value standing on a line of its own under the row's label (a number under its switch's
// knob): a field under nothing but the label column's blank.
function valuesUnderLabels(card, say) {
    card.rows.forEach(function (r) {
        var label = labelItem(r.item, r.start)
        if (label === null)
            return
        var l = Rects.rectOf(label, 0, 0, label.width, label.height)
        var below = Pages.shownItems(r.item, function (it) {
            return Items.isInput(it) || Items.isField(it, Items.typeOf(it))
        }).filter(function (f) { return f.width > 0 && Rects.rectOf(f, 0, 0, f.width, f.height).y >= l.y + l.h })
        if (below.length > 0)
            say(r.item, "a value on a line of its own under \"" + Items.brief(shownLabel(r.item, r.start)) + "\", without a label of its own")
    })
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
    var numbers = Pages.shownItems(card.item, function (it) {
        return it.plusEnabled !== undefined && it.minusEnabled !== undefined && it.width > 0 && it.readOnly !== true
    }).map(function (n) {
        var r = Rects.rectOf(n, 0, 0, n.width, n.height)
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
    var rows = card.rows.map(function (r) {
        return { item: r.item, rect: Rects.rectOf(r.item, 0, 0, r.item.width, r.item.height) }
    })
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
            .map(function (t) { return Rects.paintedRect(t).x })
    if (starts.length === 0)
        return
    var labels = mostCommon(starts)
    // A caption of the form's own, or a bare line of text a form column holds (a note under a
    // switch) starting by the labels; one in the field column (a field's rule under it) is none.
    Pages.shownItems(card.item, function (it) {
        return Items.isText(it) && (typeof it.getLabelLength === "function" || (it.parent && typeof it.parent.alignLabels === "function"))
                && it.horizontalAlignment === Qt.AlignLeft && Items.shownText(it).trim() !== ""
    }).forEach(function (caption) {
        var x = Rects.rectOf(caption, 0, 0, 0, 0).x + (caption.leftPadding || 0)
        var own = typeof caption.getLabelLength === "function"
        if (Math.abs(x - labels) > 1 && (own || Math.abs(x - labels) <= 24))
            say(caption, "caption starts " + Math.round(Math.abs(x - labels)) + " px " + (x < labels ? "left" : "right")
                + " of the labels' text")
    })
}
// How a schedule is drawn: the rows under its summary line (the item that shows its cron text)
// whose field a switch turns on, one after the other. Every schedule of a run is drawn alike: its
// fields typed, or each behind a switch, not one way on one form and the other on the next.
function scheduleShape(summary) {
    var column = summary.parent, switched = 0, after = false
    for (var i = 0; column && i < column.children.length; ++i) {
        var row = column.children[i]
        if (row === summary) {
            after = true
            continue
        }
        if (!after || !row.visible || row.height <= 0)
            continue
        var knob = Pages.shownItems(row, function (it) { return it.checkable === true && it.indicator !== undefined })
        if (knob.length === 0)
            break
        ++switched
    }
    return switched
}
function scheduleFaults(page, say, shared, shot) {
    Pages.shownItems(page, function (it) { return typeof it.cronTemplateString === "string" }).forEach(function (summary) {
        var shape = scheduleShape(summary)
        var said = function (n) { return n === 0 ? "typed fields" : n + " fields behind switches" }
        if (shared.schedule === undefined)
            shared.schedule = { shape: shape, shot: shot }
        else if (shared.schedule.shape !== shape)
            say(summary, "schedule drawn with " + said(shape) + " where the schedule of " + shared.schedule.shot + " has "
                + said(shared.schedule.shape))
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
    Pages.stacksUnder(root).forEach(function (stack) {
        var page = stack.topPage, bar = stack.titleBar
        if (!page || !page.visible || !bar)
            return
        if (shared)
            scheduleFaults(page, say, shared, shot)
        // A form's cards: those holding labelled rows (a hub's tile groups are no form).
        var cards = Pages.pageBlocks(page).filter(function (b) {
            if (b.kind !== "card")
                return false
            b.rows = Pages.formRows(b.item).map(function (item) { return { item: item, start: fieldStart(item) } })
                    .filter(function (r) { return r.start !== null })
            return b.rows.length > 0
        })
        if (cards.length === 0)
            return
        var b = Rects.rectOf(bar, 0, 0, bar.width, Math.max(1, bar.height))
        var first = cards[0]
        // A list of the form (devices to choose from) stands in a card, on the cards' edges, or
        // across the page: the frame's edges, or those of the column holding the cards where it
        // stands centred under the title bar (the page's scroll bar narrows it on both sides).
        // One between the cards' and the frame's edges belongs to neither.
        var from = Math.min.apply(null, cards.map(function (c) { return c.rect.x }))
        var to = Math.max.apply(null, cards.map(function (c) { return c.rect.x + c.rect.w }))
        var centred = function (r) { return Math.abs((r.x - b.x) - (b.x + b.w - r.x - r.w)) <= 2 }
        Pages.pageBlocks(page).forEach(function (block) {
            var r = block.rect
            var on = function (left, right) { return Math.abs(r.x - left) <= 1 && Math.abs(r.x + r.w - right) <= 1 }
            var column = block.item.parent
            var spansColumn = function () {
                if (!column || !cards.some(function (c) { return Items.isAncestor(column, c.item) }))
                    return false
                var c = Rects.rectOf(column, 0, 0, column.width, column.height)
                return centred(c) && on(c.x, c.x + c.w)
            }
            if (block.kind !== "table" || on(from, to) || on(b.x, b.x + b.w) || spansColumn())
                return
            if (r.x < from - 1 || r.x + r.w > to + 1)
                say(block.item, "list " + Math.round(r.x) + "–" + Math.round(r.x + r.w) + " outside the form's cards, which span "
                    + Math.round(from) + "–" + Math.round(to))
        })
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
                rows.push({ item: row.item, card: r, start: row.start, offset: row.start - r.x,
                            label: shownLabel(row.item, row.start) })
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
            tallButtons(card, say)
            valuesUnderLabels(card, say)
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
            if ((r.label === null || r.label === "") && r.start > Rects.rectOf(r.item, 0, 0, 0, 0).x + 1)
                say(r.item, "a field under a blank label")
        })
        var colon = labelled.filter(function (r) { return /:$/.test(r.label) })
        var bare = labelled.filter(function (r) { return !/:$/.test(r.label) })
        if (colon.length > 0 && bare.length > 0) {
            var few = bare.length <= colon.length ? bare : colon, many = few === bare ? colon : bare
            few.forEach(function (r) {
                say(r.item, "label \"" + Items.brief(r.label) + "\" "
                    + (few === bare ? "ends without the colon of \"" : "ends in a colon unlike \"")
                    + Items.brief(many[0].label) + "\"")
            })
        }
    })
}
