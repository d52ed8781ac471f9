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

// The most label a control of `width` gives (see shownLabelWidth): the field keeps half the row,
// or three item heights on a wide one.
function labelRoom(width, itemHeight) {
    return Math.max(width / 2, width - 3 * itemHeight)
}

// One form layout for every page: cards `cardWidth` wide (or the room there is), and in every
// card the labels take `labelShare` of its column and the fields start where they end, whatever
// the labels say, so every form of a window has one field column. The share holds the labels
// of both languages but their longest few (Russian ones run about a third longer); a narrower
// column gives its labels less, down to `leastLabelShare`, so that a field keeps `fieldLeast`
// item heights, room for a path or a number with its buttons and unit. A label longer than its
// column wraps onto a second line, then ends in an ellipsis with the whole text in its tooltip.
var labelShare = 0.55
var leastLabelShare = 0.45
var fieldLeast = 9
// A form label with its colon: one added where the text has none, none added where it has one
// (or ends in a question mark); trailing blanks go.
function withColon(text) {
    var t = String(text).replace(/\s+$/, "")
    return t === "" || /[:?]$/.test(t) ? t : t + ":"
}
function cardWidth(itemHeight) {
    return 22 * itemHeight
}
function formLabelWidth(columnWidth, itemHeight) {
    return Math.round(Math.max(leastLabelShare * columnWidth,
                               Math.min(labelShare * columnWidth, columnWidth - fieldLeast * itemHeight)))
}

// One label width for every labelled child of a column `width` wide: the form's share of it;
// before the column is laid out (no width yet), the longest label's.
function alignColumn(children, itemHeight, itemTextSize, width) {
    var w = width > 0 ? formLabelWidth(width, itemHeight) : columnLabelWidth(children, itemHeight, itemTextSize)
    for (var i = 0; i < children.length; ++i) {
        if (children[i] && typeof children[i].setLabelWidth === "function")
            children[i].setLabelWidth(w)
    }
    return w
}

// The room a number's unit list takes at the end of a field `field` wide: the widest unit list
// of its form (`least`) or `share` of the field, whichever is more, leaving the number three item
// heights (a few digits and its "-" and "+").
var unitShare = 0.3
function unitRoom(least, field, share, itemHeight, spacing) {
    return Math.max(0, Math.min(Math.max(least, share * field - spacing), field - 3 * itemHeight - spacing))
}
// The widest unit list of a form's `rows`; read in a binding, it follows their lists as they fill.
function widestUnit(rows) {
    var room = 0
    for (var i = 0; i < rows.length; ++i)
        room = Math.max(room, rows[i].unitListWidth)
    return room
}
// One rule for the numbers of a form: a number standing alone on a row of its columns (an item
// with `unitRows`, or a row's `formNumber`) leaves at its end the room the form's unit lists take
// beside their numbers (the rows among them with a `unitListWidth`), so every "-" and "+" of the
// form stands at one x. Rows shown only now and then count too, so the numbers stay put when one
// comes and goes. A number sharing its row with other controls (beside a switch) keeps its width.
function alignNumbers(columns) {
    var numbers = []
    for (var i = 0; i < columns.length; ++i) {
        var kids = columns[i].children
        for (var k = 0; k < kids.length; ++k) {
            var c = kids[k]
            var n = c && c.formNumber !== undefined ? c.formNumber : c
            if (n && n.unitRows !== undefined)
                numbers.push(n)
        }
    }
    var rows = numbers.filter(function (n) { return n.unitListWidth !== undefined })
    for (var j = 0; j < numbers.length; ++j)
        numbers[j].unitRows = rows
    return numbers.length
}

// The columns of one form (columns nested in others among them): every field starts at the field
// column of the outermost column holding it, however far in its own column stands; the numbers of
// each outermost column follow one rule (alignNumbers).
function alignColumns(columns, itemHeight, itemTextSize) {
    var outermost = function (c) {
        var top = c
        for (var p = c.parent; p; p = p.parent)
            if (columns.indexOf(p) >= 0)
                top = p
        return top
    }
    var first = 0
    for (var i = 0; i < columns.length; ++i) {
        var outer = outermost(columns[i])
        if (!(outer.width > 0)) {
            alignColumn(columns[i].children, itemHeight, itemTextSize, 0)
            continue
        }
        var target = formLabelWidth(outer.width, itemHeight)
        if (first === 0)
            first = target
        var kids = columns[i].children
        for (var k = 0; k < kids.length; ++k) {
            var c = kids[k]
            if (c && typeof c.setLabelWidth === "function")
                c.setLabelWidth(Math.max(0, target - c.mapToItem(outer, 0, 0).x))
        }
    }
    var forms = []
    for (var j = 0; j < columns.length; ++j) {
        var top = outermost(columns[j])
        var form = forms.filter(function (f) { return f.top === top })[0]
        if (!form)
            forms.push(form = { top: top, columns: [] })
        form.columns.push(columns[j])
    }
    forms.forEach(function (f) { alignNumbers(f.columns) })
    return first
}

// The rows of height a table of a few rows takes (its heading and a scrollbar's room included),
// so what stands below it follows at once instead of after an empty band.
function fittedRows(rowCount) {
    return Math.max(1, Math.min(rowCount, 6)) + 1.5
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

// Whether two shown buttons of a toolbar show one picture (their presets name the same icon), or
// one shows the picture of another action (its preset borrows it): their labels are then what
// tells the actions apart.
function sharesIcon(children) {
    var seen = {}
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (!c || c.visible === false || c.isSmall === undefined || typeof c.icon !== "string" || c.icon === "")
            continue
        if (c.preset && c.preset.borrowsIcon === true)
            return true
        if (seen[c.icon])
            return true
        seen[c.icon] = true
    }
    return false
}

// The buttons and drop-downs among `children` act once the table `tableOf()` holds its own rows
// (its whenOwnRows): a list shown again holds the page before's rows until its own are back.
function actOnOwnRows(children, tableOf) {
    var wait = function (act) {
        var table = tableOf()
        if (table && typeof table.whenOwnRows === "function")
            table.whenOwnRows(act)
        else
            act()
    }
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c && c.whenReady !== undefined && c.whenReady === null)
            c.whenReady = wait
    }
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

// Why the user may not add to a toolbar's table: the refusal of its shown, disabled Add button.
function addRefusal(children) {
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c.visible && !c.enabled && c.refusal && String(c.state).indexOf("Add") === 0)
            return c.refusal
    }
    return ""
}

// What the user may not change in the table and who may: Add, and Edit and Delete where they are
// refused to the same roles, and a toolbar's switch the role may not turn ("" while all are
// allowed).
function changeRefusal(children) {
    var lines = [rowsRefusal(children)].concat(switchRefusals(children), addingRefusals(children))
    return lines.filter(function (line) { return line !== "" }).join("\n")
}
// Why a toolbar's switch for the chosen rows is greyed while none (`multi`: or not one) is chosen.
function chooseRowsFirst(multi) {
    return multi ? qsTr("Choose one or more rows first.") : qsTr("Choose one row first.")
}
// Why the toolbar's greyed controls wait, for the line over the rows (or the empty table's): each
// control the role may use but not yet (its `reason`: what to choose or make first), those with
// one reason named together. Over no rows, a wait for chosen rows says nothing the empty table
// does not.
function waitReasons(children, hasRows) {
    var reasons = [], labels = []
    var choose = [chooseRowsFirst(true), chooseRowsFirst(false)]
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (!c.visible || c.enabled || c.refusal || !c.reason)
            continue
        var reason = String(c.reason)
        if (!hasRows && choose.indexOf(reason) !== -1)
            continue
        var label = String(c.button ? c.button.label : c.label).replace(/[:\s]+$/, "")
        var at = reasons.indexOf(reason)
        if (at === -1) {
            reasons.push(reason)
            labels.push([label])
        } else {
            labels[at].push(label)
        }
    }
    return reasons.map(function (reason, n) {
        if (labels[n].length === 1)
            return qsTr("“%1” is unavailable. %2").arg(labels[n][0]).arg(reason)
        var named = labels[n].map(function (l) { return qsTr("“%1”").arg(l) }).join(", ")
        return qsTr("%1 are unavailable. %2").arg(named).arg(reason)
    }).join("\n")
}
// Why a form's control is greyed while the switch labelled `label` above it is off.
function switchOnFirst(label) {
    return qsTr("Switch on “%1” first.").arg(String(label).replace(/[:\s]+$/, ""))
}
// A switch of the toolbar greyed for the role stays so whatever rows are chosen: the page says it.
function switchRefusals(children) {
    var out = []
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c.visible && !c.enabled && c.inTableHeader === true && c.refusal)
            out.push(qsTr("You may not turn “%1” on or off here.").arg(c.label) + " " + c.refusal)
    }
    return out
}
// A button that adds under another name (Approve of a client's request adds its rule) greyed for
// the role: the page says it as it says a refused Add.
function addingRefusals(children) {
    var out = []
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c.visible && !c.enabled && c.refusal && c.preset && c.preset.icon === "addButtonSource"
                && String(c.state).indexOf("Add") !== 0)
            out.push(qsTr("You may not use “%1” here.").arg(c.label) + " " + c.refusal)
    }
    return out
}
function rowsRefusal(children) {
    var refusal = addRefusal(children)
    if (refusal === "")
        return ""
    var change = false, remove = false
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c.visible && c.refusal === refusal) {
            change = change || String(c.state).indexOf("Edit") === 0
            remove = remove || String(c.state).indexOf("Delete") === 0
        }
    }
    return (change && remove ? qsTr("You may not add, change or delete rows here.")
            : change ? qsTr("You may not add or change rows here.")
            : remove ? qsTr("You may not add or delete rows here.")
            : qsTr("You may not add rows here.")) + " " + refusal
}

// Why the session may not do what only the roles of `mask` (the role flags Authorizer's
// checkUserPermission takes) may, worded as a refused command's (KSDb.refusal): "" when
// `permitted`, the session's own check of the mask.
function roleRefusal(mask, permitted) {
    if (permitted)
        return ""
    var roles = [[0x04, "administrator"], [0x02, "maintainer"], [0x08, "supervisor"], [0x20, "auditor"],
                 [0x01, "user"], [0x10, "super user"]]
    var names = roles.filter(function (r) { return (mask & r[0]) !== 0 })
                     .map(function (r) { return qsTranslate("KSDbEnum", r[1]).replace(/ /g, "\u00a0") })
    return names.length === 0 ? qsTranslate("KSDbEnum", "Your role does not allow this.")
                              : qsTranslate("KSDbEnum", "Your role does not allow this. Allowed for: %1.").arg(names.join(", "))
}

// The tabs a bar too narrow for all of them shows, by index in order: those from the first that
// fit in `room` (each its name's width in `widths`, with `padding` and `spacing`), and the
// current one always, in place of the last ones where it lies beyond them. The rest wait in the
// bar's menu.
function shownTabs(widths, padding, spacing, room, current) {
    var shown = [], used = 0
    var need = function (i) { return widths[i] + padding + spacing }
    for (var i = 0; i < widths.length && used + need(i) <= room; ++i) {
        shown.push(i)
        used += need(i)
    }
    if (current >= 0 && current < widths.length && shown.indexOf(current) < 0) {
        while (shown.length > 0 && used + need(current) > room)
            used -= need(shown.pop())
        shown.push(current)
    }
    return shown
}
