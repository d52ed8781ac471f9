.pragma library
// Width protocols shared by form columns and table toolbars.

function promtAddsButton(promt) {
    return typeof promt === "string" && promt !== "" && promt.indexOf("#") === -1
}

// The label width a column gives all its children (0 when none has a label).
function columnLabelWidth(children, itemHeight, itemTextSize) {
    var maximum = 0
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (!c || typeof c.getLabelLength !== "function")
            continue
        var len = c.getLabelLength()
        if (promtAddsButton(c.promt))
            len += itemHeight
        maximum = Math.max(maximum, len)
    }
    if (maximum > 0)
        maximum += itemTextSize
    return maximum
}

function alignColumn(children, itemHeight, itemTextSize) {
    var w = columnLabelWidth(children, itemHeight, itemTextSize)
    for (var i = 0; i < children.length; ++i) {
        if (children[i] && typeof children[i].setLabelWidth === "function")
            children[i].setLabelWidth(w)
    }
    return w
}

// One label column for several form columns: the groups of a page line their fields up.
function alignColumns(columns, itemHeight, itemTextSize) {
    var all = []
    for (var i = 0; i < columns.length; ++i)
        all = all.concat(Array.prototype.slice.call(columns[i].children))
    return alignColumn(all, itemHeight, itemTextSize)
}

// Width a toolbar needs with every button labelled.
function toolbarChildrenWidth(children, leftMargin, itemHeight, spacing) {
    var sum = 0
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c && c.visible !== false && typeof c.getWidthWithLabel === "function")
            sum += c.getWidthWithLabel() + spacing
    }
    return leftMargin + 2 * itemHeight + 3 * spacing + sum
}

function setSmall(children, small) {
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c && c.isSmall !== undefined)
            c.isSmall = small
    }
}

// The width a labelled control gives its label: what its column asked for, but never so much
// that the field is left narrower than half the control (or than 12 item heights on a wide one);
// a longer label ends in an ellipsis with the whole text in its tooltip.
function shownLabelWidth(requested, total, itemHeight) {
    return Math.max(0, Math.min(requested, Math.max(total / 2, total - 12 * itemHeight)))
}
