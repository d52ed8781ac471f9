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

// The most label a control of `width` gives (see shownLabelWidth).
function labelRoom(width, itemHeight) {
    return Math.max(width / 2, width - 12 * itemHeight)
}

// One label width for every labelled child of columns `widths` wide (one width, or one per
// child), no wider than the narrowest of them lets its label be: a field beside a button of its
// row (whose labelRoom(width) says how wide it is) would otherwise cut its label shorter than its
// neighbours and start left of them.
function alignColumn(children, itemHeight, itemTextSize, widths) {
    var w = columnLabelWidth(children, itemHeight, itemTextSize)
    for (var j = 0; widths !== undefined && j < children.length; ++j) {
        var c = children[j]
        var columnWidth = typeof widths === "number" ? widths : widths[j]
        if (!c || c.visible === false || !(columnWidth > 0) || typeof c.getLabelLength !== "function"
                || c.getLabelLength() <= 0)
            continue
        w = Math.min(w, labelRoom(typeof c.labelRoom === "function" ? c.labelRoom(columnWidth) : columnWidth, itemHeight))
    }
    for (var i = 0; i < children.length; ++i) {
        if (children[i] && typeof children[i].setLabelWidth === "function")
            children[i].setLabelWidth(w)
    }
    return w
}

function alignColumns(columns, itemHeight, itemTextSize) {
    var all = [], widths = []
    for (var i = 0; i < columns.length; ++i) {
        var kids = columns[i].children
        for (var k = 0; k < kids.length; ++k) {
            all.push(kids[k])
            widths.push(columns[i].width)
        }
    }
    return alignColumn(all, itemHeight, itemTextSize, widths)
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
    return Math.max(0, Math.min(requested, labelRoom(total, itemHeight)))
}

// Where a list opens under a field whose top lies at `top` of a window `windowHeight` high: below
// the field while it fits there, else above it when it fits there, else below (the popup's margins
// then keep it inside the window).
function popupY(top, fieldHeight, popupHeight, windowHeight, margin) {
    if (top + fieldHeight + popupHeight + margin <= windowHeight || top - popupHeight - margin < 0)
        return fieldHeight
    return -popupHeight
}
