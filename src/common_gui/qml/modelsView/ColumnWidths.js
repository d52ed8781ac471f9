.pragma library
// The width of each shown column of a table, from what its header and cells need. Kept apart
// from the view so that tests reach the rules with plain numbers.
//
// A column is described by
//   fixed    its values are figures, dates, ids or flags: they are never cut, since a cut figure
//            reads as another one
//   content  its widest value; `least` the narrowest its values still read (a moment without
//            its seconds); 0 for an empty table; `host` every value is a domain name, which cut
//            reads as another host; `name` what its widest path keeps when cut at its
//            start, the ellipsis and the last name: a path cut further has lost what tells it
//            from the others; `start` the widest of its values' readable starts (valueStart) and
//            the ellipsis; `padded` it keeps the room beside its values (a pill's border),
//            though not beside its title
//   header   its title on one line; `wrapped` the title whole on two lines (never three: a
//            title that needs more is cut and shows whole in its tooltip);
//            `floor` the title cut to the first words no other title of the table starts with;
//            `readable` to the first letters no other title starts with and its first word
//            (distinctLetters); `cut` to those letters however little the cut saves
// and `caps` holds `value` (the values a text column keeps whole before any column is
// squeezed), `short` (what a crowded text column keeps of its values), `squeezed` (what one most
// rows leave empty keeps; `short` too when not given), `sideways` (the widest a text column
// grows in a table that scrolls sideways), `least` (the least a text column is cut to before
// the table scrolls sideways; none when not given), `pad` (the room beside its text each column may
// give up; every width above counts that room) and `paddedTitle` (what a padded column's title
// may give up of it).
//
// fit() returns { widths, sideways }. Where the columns do not fit with every value and title
// whole on one line (step 1), each first gives up its `pad` and the steps run again on what is
// left; the room beside a text is the first thing a crowded table does without, before a title
// wraps. Only where even that ends in a
// table that scrolls sideways, the columns keep their room. The steps, each taken only when the
// one before does not fit:
//  1. every title and value whole; the room to spare goes to the text columns in proportion to
//     what they hold (in an empty table, to their titles but the short ones);
//  2. titles wrap onto two lines, as few as make room: the longest wrap, the short stay on one line;
//  3. moments give up their seconds;
//  4. text columns share what the others leave in proportion to what they hold, each keeping its
//     values up to `caps.value` whole (a column most rows leave empty, `rare`, only their start;
//     one no row fills, its title's first words; domain names whole): a text column is cut only
//     where no other column has room to spare;
//  5. titles are cut to their distinct first words, the longest first, so that a figure's column
//     is no wider than its values and the start of its title;
//  6. text columns give way further, again in proportion to what they hold, down to their short
//     values whole (domain names whole; an empty table's to their titles' first letters); then every title down to
//     the letters that tell it from the others, the longest first;
//  7. text columns give way down to `caps.least` (a sane least, their start whole and the rest
//     in the cell's tooltip; a path its last name; never below their values' readable start,
//     `start`), the longest first, their titles to the letters that tell them apart; domain
//     names only where the others' least leaves no room for them whole:
//     a table shows all its columns with no sideways scrolling as long as they read; then
//     titles over narrower values down to `cut`;
//  8. the table scrolls sideways with its values and titles whole (a long text up to
//     `caps.sideways`) rather than cut a text or a title below its readable start,
//     and no column cut by the view's edge before it is scrolled (see toEdge).
// Whatever the step, a column whose values are cut takes first the room any other column (in
// sight, in a sideways table) has past its values whole and its title on two lines (see toCut),
// then, where that shows it whole, what a title over narrower values gives cut to `cut`
// (titlesForValues); last, where the same room shared otherwise cuts fewer columns, it is shared
// so (fewestCut).

// The caps of a view whose rows are `itemHeight` high, `available` wide: those of the tables and
// of the trees alike.
function textCaps(itemHeight, available) {
    return { value: 6 * itemHeight, short: 4 * itemHeight, squeezed: 2 * itemHeight, least: 3 * itemHeight,
             sideways: Math.max(available / 2, 5 * itemHeight) }
}

function sum(list) {
    var total = 0
    for (var i = 0; i < list.length; ++i)
        total += list[i]
    return total
}

// The widths of one step, from the most it may take (`top`) to the least (`bottom`), column by
// column: the widest give way first, down to one level, the highest that fits in `available`.
function levelled(top, bottom, available) {
    var at = function (level) {
        return top.map(function (w, i) { return Math.max(bottom[i], Math.min(w, level)) })
    }
    var lo = 0, hi = Math.ceil(Math.max.apply(null, [0].concat(top)))
    while (hi - lo > 1) {
        var mid = Math.floor((lo + hi) / 2)
        if (sum(at(mid)) > available)
            hi = mid
        else
            lo = mid
    }
    return at(lo).map(Math.floor)
}

// The titles that wrap onto two lines, as few as make room: the room left puts back on one line
// first the titles that need the least of it ("Pool ID" before "Validity start period"), and
// only then goes to the text columns in proportion.
function fewestWrapped(want, wrapped, weights, available) {
    var out = wrapped.slice(), left = available - sum(wrapped)
    var order = want.map(function (w, i) { return i }).filter(function (i) { return want[i] > wrapped[i] })
    order.sort(function (a, b) { return want[a] - wrapped[a] - (want[b] - wrapped[b]) || a - b })
    order.forEach(function (i) {
        if (want[i] - out[i] <= left) {
            left -= want[i] - out[i]
            out[i] = want[i]
        }
    })
    return spread(out, weights, available)
}

// `room` shared among the columns in proportion to `weights`, each between its `low` and `high`
// (`low` adds up to no more than `room`): the share of each is its weight times one factor, the
// largest that fits, and a column takes no less than its least and no more than it can show.
function shared(weights, low, high, room) {
    var at = function (factor) {
        return weights.map(function (w, i) { return Math.max(low[i], Math.min(high[i], w * factor)) })
    }
    var lo = 0, hi = 1
    while (sum(at(hi)) < room && hi < 1e9)
        hi *= 2
    for (var n = 0; n < 50; ++n) {
        var mid = (lo + hi) / 2
        if (sum(at(mid)) > room)
            hi = mid
        else
            lo = mid
    }
    // The pixels the rounding leaves go to the heaviest columns that can take them.
    var out = at(lo).map(function (w) { return Math.floor(w + 1e-6) })
    var order = weights.map(function (w, i) { return i }).sort(function (a, b) { return weights[b] - weights[a] })
    for (var left = Math.floor(room - sum(out)), k = 0; left > 0 && k < order.length; ++k) {
        var i = order[k], more = Math.min(left, Math.floor(high[i] - out[i]))
        if (weights[i] > 0 && more > 0) {
            out[i] += more
            left -= more
        }
    }
    return out
}

function fit(columns, available, caps) {
    caps = caps || {}
    var pad = caps.pad || 0
    if (pad > 0 && sum(columns.map(wholeWidth)) > available) {
        var by = function (room) { return function (w) { return w > 0 ? Math.max(0, w - room) : w } }
        var less = by(pad)
        // A padded column keeps the room beside its values (a pill's border), not beside its title,
        // which starts where its pills' texts do (`caps.paddedTitle` of room it may give up).
        var thin = fitWhole(columns.map(function (c) {
            var values = c.padded ? function (w) { return w } : less
            var title = c.padded && caps.paddedTitle !== undefined ? by(caps.paddedTitle) : less
            return { fixed: c.fixed, rare: c.rare, host: c.host, content: values(c.content), least: values(c.least),
                     name: values(c.name), start: values(c.start), header: title(c.header), wrapped: title(c.wrapped),
                     floor: title(c.floor), readable: title(c.readable), cut: title(c.cut) }
        }), available, thinCaps(caps, less))
        if (!thin.sideways)
            return thin
    }
    return fitWhole(columns, available, caps)
}

// The caps of a table whose columns gave up the room beside their texts: each counts that room,
// so the same text shows in that much less.
function thinCaps(caps, less) {
    var out = {}
    for (var k in caps)
        out[k] = ["value", "short", "squeezed", "least"].indexOf(k) >= 0 && caps[k] > 0 ? less(caps[k]) : caps[k]
    return out
}

// The width that shows a column's values and its title whole on one line.
function wholeWidth(c) {
    return Math.max(c.content || 0, c.header)
}
// The least a column takes with its values whole: its title on two lines, moments without
// their seconds.
function coarseWidth(c) {
    var content = c.content || 0
    return Math.max(c.fixed ? Math.min(c.least || content, content) : content, twoLineWidth(c))
}
// The least that shows a column's title whole, on two lines at the most: a third line makes the
// header row taller than any row under it, and a title is cut (whole in its tooltip) instead.
function twoLineWidth(c) {
    return Math.min(c.wrapped || c.header, c.header)
}

function fitWhole(columns, available, caps) {
    var valueCap = caps.value || Infinity, shortCap = caps.short || caps.squeezed || 0
    var squeezeCap = caps.squeezed || shortCap
    var rows = columns.some(function (c) { return c.content > 0 })
    var want = [], wrapped = [], values = [], coarse = [], kept = [], titled = [], short = [], squeezed = []
    columns.forEach(function (c) {
        var content = c.content || 0
        var shortest = c.fixed ? Math.min(c.least || content, content) : content
        var wrap = twoLineWidth(c)
        var floor = Math.min(c.floor || wrap, wrap)
        var name = c.name || 0
        var whole = c.host ? content : Math.min(content, Math.max(name, c.start || 0, c.rare ? squeezeCap : valueCap))
        values.push(whole)
        want.push(wholeWidth(c))
        wrapped.push(Math.max(content, twoLineWidth(c)))
        coarse.push(coarseWidth(c))
        // A column no row fills holds nothing to cut: its title gives way to its first words
        // before any value does.
        var title = rows && content === 0 ? floor : wrap
        kept.push(c.fixed && content > 0 ? coarse[coarse.length - 1] : Math.min(coarse[coarse.length - 1], Math.max(title, whole)))
        titled.push(c.fixed ? Math.max(shortest, floor) : Math.min(coarse[coarse.length - 1], Math.max(floor, whole)))
        var squeeze = function (cap) {
            return Math.min(titled[titled.length - 1], Math.max(c.readable || 0, c.start || 0, Math.min(content, Math.max(name, cap))))
        }
        short.push(c.fixed || c.host ? titled[titled.length - 1] : squeeze(shortCap))
        squeezed.push(c.fixed ? Math.max(shortest, Math.min(floor, c.readable || floor)) : short[short.length - 1])
    })
    var text = function (set) { return set.map(function (w, i) { return columns[i].fixed ? 0 : w }) }
    var fixed = function (set) { return set.map(function (w, i) { return columns[i].fixed ? w : 0 }) }
    // A text column takes room in proportion to its values; one most rows leave empty as its start.
    // An empty table shares its room among its titles in proportion, but for the short ones (an
    // id's, under half the longest): they hold nothing that more room would show, and their sort
    // mark would stand apart from them.
    var longestTitle = Math.max.apply(null, [0].concat(columns.map(function (c) { return c.header })))
    var weights = columns.map(function (c) {
        return c.fixed ? 0 : !rows ? (2 * c.header >= longestTitle ? c.header : 0)
                             : c.rare ? Math.min(c.content, squeezeCap) : c.content || 0
    })
    var cutAt = columns.map(function (c) { return c.fixed ? 0 : c.content || 0 })
    // A text whose values are cut takes the room any other column has past its values whole and
    // its title on two lines, before that room shows a title on one line or widens a column.
    // The least a text is cut to before the table scrolls (see step 7): where a step cuts texts,
    // the room they have above it first shows whole the values that lack the least of it.
    var lowest = squeezed.map(function (w, i) {
        var c = columns[i]
        return c.fixed ? w : Math.min(w, Math.max(c.readable || 0, c.name || 0, c.start || 0,
                                                  Math.min(c.content || 0, caps.least || Infinity)))
    })
    // Past that, a title over narrower values is cut for a value still cut (see titlesForValues).
    var titleCut = columns.map(function (c, i) {
        var content = c.content || 0
        var values = c.fixed ? Math.min(c.least || content, content) : content
        return c.cut > 0 && c.cut < coarse[i] ? Math.max(values, c.cut) : coarse[i]
    })
    // The least a column is cut to where that spares others: a text to its least (above), a
    // figure's title to its letters over its values whole.
    var floors = columns.map(function (c, i) {
        if (!c.fixed)
            return lowest[i]
        var content = c.content || 0
        var values = Math.min(c.least || content, content)
        return content > 0 ? Math.max(values, Math.min(titleCut[i], lowest[i])) : lowest[i]
    })
    // The width its values show whole at: a figure's without seconds, a text's whole.
    var shown = columns.map(function (c) {
        var content = c.content || 0
        return c.fixed ? Math.min(c.least || content, content) : content
    })
    var done = function (widths) {
        var out = toCut(wholeFirst(widths, lowest, cutAt, columns), coarse, cutAt, widths.length)
        out = titlesForValues(out, titleCut, cutAt)
        return { sideways: false, widths: fewestCut(out, coarse, floors, shown, columns.map(function (c) { return !!c.host }), weights) }
    }
    if (sum(want) <= available)
        return done(spread(want, weights, available))
    if (sum(wrapped) <= available)
        return done(fewestWrapped(want, wrapped, weights, available))
    if (sum(coarse) <= available)
        return done(levelled(wrapped, coarse, available))
    if (sum(kept) <= available) {
        var shares = shared(weights, text(kept), text(coarse), available - sum(fixed(kept)))
        return done(kept.map(function (w, i) { return columns[i].fixed ? w : shares[i] }))
    }
    if (sum(titled) <= available)
        return done(levelled(kept, titled, available))
    if (rows && sum(fixed(titled)) + sum(text(short)) <= available) {
        var squeezes = shared(weights, text(short), text(titled), available - sum(fixed(titled)))
        return done(titled.map(function (w, i) { return columns[i].fixed ? w : squeezes[i] }))
    }
    if (sum(squeezed) <= available)
        return done(levelled(titled, squeezed, available))
    if (rows && caps.least) {
        // Host names last: the other texts give way to their least first.
        var least = function (hosts) {
            return squeezed.map(function (w, i) {
                var c = columns[i]
                return c.fixed || (c.host && hosts) ? w
                     : Math.min(w, Math.max(c.readable || 0, c.name || 0, c.start || 0, Math.min(c.content || 0, caps.least)))
            })
        }
        if (sum(least(true)) <= available)
            return done(levelled(squeezed, least(true), available))
        if (sum(least(false)) <= available)
            return done(levelled(squeezed, least(false), available))
        // Then titles over narrower values to their letters however little that saves, rather
        // than scroll.
        var cutTitles = least(false).map(function (w, i) { return Math.min(w, titleCut[i]) })
        if (sum(cutTitles) <= available)
            return done(levelled(least(false), cutTitles, available))
    }
    var most = caps.sideways || Infinity
    var widths = columns.map(function (c, i) {
        return c.fixed ? wrapped[i] : Math.floor(Math.max(titled[i], Math.min(wrapped[i], most)))
    })
    // A long text at the view's edge may be cut there down to the part any text keeps whole,
    // its title whole on two lines; a figure, moment or flag there takes its least (a moment
    // without its seconds, its title on two lines), rather than stay out of sight behind columns
    // widened to the edge; every other value stays whole.
    var least = widths.map(function (w, i) {
        var c = columns[i]
        return c.fixed ? Math.min(w, coarse[i])
             : !(c.content > valueCap) ? w : Math.min(w, Math.max(valueCap, c.name || 0, c.wrapped || c.header))
    })
    // The room beside its texts each column may give up for a long text at the view's edge.
    var pads = columns.map(function (c) { return c.padded ? 0 : caps.pad || 0 })
    var edge = toEdge(widths, least, want, weights, available, pads)
    return { sideways: true, widths: toCut(edge, coarse, cutAt, inSight(edge, available)) }
}

// `widths` with as few columns cut (narrower than `whole`: their title on two lines or a value
// not whole) as the same room allows: where every column fits whole, each is, and the room past
// that stays where it was (goes by `weights` where none was); else the columns with the most
// room above their `floor` give way, down to one level, and every other shows whole: one long
// name cut a little more rather than three titles and a value each a little. Unchanged where
// that cuts no fewer.
function fewestCut(widths, whole, floor, values, hosts, weights) {
    var total = sum(widths), n = widths.length
    var cutCount = function (w) {
        var k = 0
        for (var i = 0; i < n; ++i)
            if (w[i] < Math.floor(whole[i]))
                ++k
        return k
    }
    var before = cutCount(widths)
    if (before === 0)
        return widths
    var top = whole.map(Math.ceil)
    var low = floor.map(function (f, i) { return Math.min(Math.ceil(f), top[i]) })
    var deficit = sum(top) - total
    var out
    if (deficit <= 0) {
        var past = widths.map(function (w, i) { return Math.max(0, w - top[i]) })
        if (sum(past) <= 0)
            past = weights.slice()
        if (sum(past) <= 0)
            past = top.map(function () { return 1 })
        out = spread(top, past, total)
    } else {
        var roomOf = function (i) { return top[i] - low[i] }
        var byRoom = function (list) {
            return list.filter(function (i) { return roomOf(i) > 0 }).sort(function (a, b) { return roomOf(b) - roomOf(a) || a - b })
        }
        var order = byRoom(top.map(function (w, i) { return i }))
        var count = 0, room = 0
        while (count < order.length && room < deficit)
            room += roomOf(order[count++])
        if (room < deficit)
            return widths
        // As few as that, titles over values that stay whole rather than values, and a domain
        // name last: a row's name whole rather than a title over Yes.
        var titles = order.filter(function (i) { return low[i] >= values[i] })
        var texts = order.filter(function (i) { return low[i] < values[i] && !hosts[i] })
        var names = order.filter(function (i) { return low[i] < values[i] && hosts[i] })
        var picked = order.slice(0, count)
        search:
        for (var t = Math.min(count, titles.length); t >= 0; --t) {
            for (var x = Math.min(count - t, texts.length); x >= 0; --x) {
                var set = titles.slice(0, t).concat(texts.slice(0, x)).concat(names.slice(0, count - t - x))
                if (set.length === count && sum(set.map(roomOf)) >= deficit) {
                    picked = set.sort(function (a, b) { return roomOf(b) - roomOf(a) || a - b })
                    break search
                }
            }
        }
        var given = levelled(picked.map(function (i) { return top[i] }), picked.map(function (i) { return low[i] }),
                             sum(picked.map(function (i) { return top[i] })) - deficit)
        out = top.slice()
        picked.forEach(function (i, j) { out[i] = given[j] })
        // The pixels the level's rounding leaves go to the first that gave way.
        out[picked[0]] += total - sum(out)
    }
    return cutCount(out) < before ? out : widths
}

// `widths` with the cut texts (`whole` wider than their width; not a domain name, which gives
// way last, nor one most rows leave empty, which gives way first) shown whole the smallest lack
// first, from the room they have together above their `least`: "Supervisors" whole beside a long
// e-mail cut a little more, not both cut. What is left goes to the others still cut, in
// proportion to what they had. Unchanged where no more values show whole so.
function wholeFirst(widths, least, whole, columns) {
    var floor = least.map(Math.ceil)
    var cut = []
    for (var i = 0; i < widths.length; ++i) {
        var c = columns[i]
        if (!c.fixed && !c.host && !c.rare && whole[i] > widths[i] && widths[i] >= floor[i])
            cut.push(i)
    }
    if (cut.length < 2)
        return widths
    var left = 0
    cut.forEach(function (i) { left += widths[i] - floor[i] })
    var lack = function (i) { return Math.ceil(whole[i] - floor[i]) }
    var order = cut.slice().sort(function (a, b) { return lack(a) - lack(b) || a - b })
    var out = widths.slice(), rest = []
    order.forEach(function (i) {
        if (lack(i) <= left) {
            out[i] = floor[i] + lack(i)
            left -= lack(i)
        } else {
            rest.push(i)
        }
    })
    if (rest.length === cut.length)
        return widths
    if (rest.length === 0)
        rest = [order[order.length - 1]]
    var had = 0
    rest.forEach(function (i) { had += widths[i] - floor[i] })
    var given = 0
    rest.forEach(function (i) {
        var share = Math.floor(had > 0 ? left * (widths[i] - floor[i]) / had : left / rest.length)
        // A column shown whole takes what none still cut can.
        out[i] = (out[i] > widths[i] ? out[i] : floor[i]) + share
        given += share
    })
    out[rest[0]] += left - given
    return out
}

// How many of the first columns end inside the view.
function inSight(widths, available) {
    var k = 0, used = 0
    while (k < widths.length && used + widths[k] <= available + 0.5)
        used += widths[k++]
    return k
}

// The first `count` of `widths`, with the room past `need` (values whole, titles on two lines)
// moved to the columns narrower than `whole` (their values whole; 0 for a column never cut):
// the smallest lack first, so that as many values as the room allows show whole. The room is
// taken from the columns with the most of it first; the widths add up to what they did.
function toCut(widths, need, whole, count) {
    var out = widths.slice()
    var cut = []
    for (var i = 0; i < count; ++i)
        if (whole[i] > out[i])
            cut.push(i)
    var spare = function (j) { return cut.indexOf(j) >= 0 ? 0 : Math.max(0, Math.floor(out[j] - need[j])) }
    var room = 0
    for (var j = 0; j < count; ++j)
        room += spare(j)
    if (cut.length === 0 || room <= 0)
        return out
    cut.sort(function (a, b) { return whole[a] - out[a] - (whole[b] - out[b]) || a - b })
    var given = 0
    cut.forEach(function (c) {
        var more = Math.min(Math.ceil(whole[c] - out[c]), room - given)
        out[c] += more
        given += more
    })
    // Taken a pixel at a time from the column with the most room left.
    for (var left = given; left > 0; --left) {
        var most = -1
        for (var k = 0; k < count; ++k)
            if (cut.indexOf(k) < 0 && spare(k) > 0 && (most < 0 || spare(k) > spare(most)))
                most = k
        out[most] -= 1
    }
    return out
}

// `widths` with the texts still cut (narrower than `whole`) shown whole, the smallest lack first,
// from the room the others have past `least` (their values whole, a title over narrower values cut
// to the letters that tell it apart): a row's name whole rather than a title whole over "Yes".
// Only a value the room shows whole takes it: a title is not cut for a value that stays cut.
function titlesForValues(widths, least, whole) {
    var out = widths.slice()
    var cut = []
    for (var i = 0; i < out.length; ++i)
        if (whole[i] > out[i])
            cut.push(i)
    if (cut.length === 0)
        return out
    var spare = function (j) { return cut.indexOf(j) >= 0 ? 0 : Math.max(0, Math.floor(out[j] - least[j])) }
    cut.sort(function (a, b) { return whole[a] - out[a] - (whole[b] - out[b]) || a - b })
    cut.forEach(function (c) {
        var lack = Math.ceil(whole[c] - out[c]), room = 0
        for (var j = 0; j < out.length; ++j)
            room += spare(j)
        if (lack > room)
            return
        // Taken a pixel at a time from the column with the most room left.
        for (var left = lack; left > 0; --left) {
            var most = -1
            for (var k = 0; k < out.length; ++k)
                if (spare(k) > 0 && (most < 0 || spare(k) > spare(most)))
                    most = k
            out[most] -= 1
        }
        out[c] += lack
        cut = cut.filter(function (x) { return x !== c })
    })
    return out
}

// The columns a sideways table shows before it is scrolled fill its view, and none is cut
// there mid-word. The first that does not fit whole ends at the view's edge where it is a long
// text that may be cut that far (`least`; it shows whole in its tooltip) or a figure, moment or
// flag at its least (without seconds, its title on two lines), rather than leave a column's
// width of empty room in sight: whole, or at its least, where the columns before it give up the
// room beside their texts for it (`pads`), as a crowded table's do. Or else it starts there, and
// the room left first puts the titles in sight back on one line (`want`), the longest last, then
// goes to their text in proportion (evenly where they hold none).
function toEdge(widths, least, want, weights, available, pads) {
    var k = 0, used = 0
    while (k < widths.length && used + widths[k] <= available)
        used += widths[k++]
    if (k === widths.length)
        return widths
    var room = sum((pads || []).slice(0, k)), free = available - used
    if (least[k] <= free + room) {
        // Whole where the room beside the texts in sight makes up what it lacks, else at its least
        // where that does.
        var short = widths[k] - free
        var take = short <= room ? short : least[k] > free ? least[k] - free : 0
        if (take > 0) {
            var given = widths.slice(0, k).map(function (w, i) { return w - Math.ceil(pads[i] * take / room) })
            return given.concat([Math.floor(available - sum(given))]).concat(widths.slice(k + 1))
        }
        return widths.slice(0, k).concat([Math.floor(free)]).concat(widths.slice(k + 1))
    }
    if (k === 0)
        return widths
    var shown = widths.slice(0, k)
    var oneLine = shown.map(function (w, i) { return Math.max(w, want[i]) })
    if (sum(oneLine) >= available) {
        // The pixels the level's rounding leaves go to the last column in sight, so the next
        // starts right at the edge.
        var level = levelled(oneLine, shown, available)
        level[k - 1] += Math.floor(available - sum(level))
        return level.concat(widths.slice(k))
    }
    var first = weights.slice(0, k)
    if (sum(first) <= 0)
        first = first.map(function () { return 1 })
    return spread(oneLine, first, available).concat(widths.slice(k))
}

// `widths` and the room left over, given to the columns in proportion to `weights` (to none when
// they weigh nothing), in whole pixels that add up to `available`.
function spread(widths, weights, available) {
    var spare = available - sum(widths), total = sum(weights)
    if (total <= 0)
        return widths.map(Math.floor)
    var out = widths.map(function (w, i) { return Math.floor(w + spare * weights[i] / total) })
    out[weights.indexOf(Math.max.apply(null, weights))] += Math.floor(available - sum(out))
    return out
}

// The width of a title cut to `cut` px, or `whole` (its narrowest whole) where the cut saves less
// than two ellipses take: "Peri…" over "1 day" gives its neighbours a few pixels no value reads
// more of, and leaves a title no one reads.
function cutTitleWidth(whole, cut, ellipsis) {
    return whole - cut < 2 * ellipsis ? whole : Math.min(whole, cut)
}

// The least of a title and of a value a crowded table shows rather than scroll sideways: its
// first word, or the first `titleLetters` or `valueLetters` letters of a longer one ("Non-cr…",
// not "Non-…"; "Супервиз…", not "Суперв…").
var titleLetters = 6, valueLetters = 8

// Whether the first `k` letters of `text` cut no word below its readable start: the cut falls
// between words or keeps the first `first` letters of its first word, `laterLetters` of a later
// one, a shorter word whole. "Тип р…" tells the reader no more than "Тип…"; after the first
// word, "Тип резе…" does.
var laterLetters = 4
function readableAt(text, k, first) {
    if (k >= text.length)
        return true
    if (k <= 0)
        return false
    if (text[k] === " " || text[k - 1] === " ")
        return true
    var from = text.lastIndexOf(" ", k - 1) + 1, to = text.indexOf(" ", k)
    return k - from >= Math.min((to < 0 ? text.length : to) - from, from === 0 ? first : laterLetters)
}

// The first letters of `title` that no other of `titles` starts with, its first word (see
// titleLetters) and four at least, the word they end in to its readable start, and an
// ellipsis: "Имя поль…" beside "Имя группы".
function distinctLetters(title, titles) {
    title = String(title)
    var others = titles.map(String).filter(function (t) { return t !== title })
    for (var k = Math.max(4, Math.min(title.split(" ")[0].length, titleLetters)); k < title.length - 1; ++k) {
        var letters = title.substring(0, k)
        if (readableAt(title, k, titleLetters) && !others.some(function (t) { return t.indexOf(letters) === 0 }))
            return letters.trim() + "\u2026"
    }
    return title
}

// What a value cut at its end keeps at the least: its first word (see valueLetters), and the
// ellipsis where that is not the whole value.
function valueStart(text) {
    text = String(text).trim()
    var start = text.split(/\s+/)[0].substring(0, valueLetters)
    return start === text ? text : start + "\u2026"
}

// The narrowest width at which `title`, cut on the second of two lines (titleText), still shows
// `letters`, its start that tells it from the other titles: "Макс. заданий п…" takes two short
// lines where one would be wider than the whole title wrapped.
function twoLineCutWidth(title, letters, measure) {
    title = String(title)
    letters = String(letters).replace(/\u2026$/, "")
    var shows = function (width) {
        var lines = titleText(title, width, measure, 2).split("\n")
        return lines.length === 2 && lines.every(function (l) { return measure(l) <= width })
                && lines.join(" ").indexOf(letters) === 0
    }
    var hi = Math.ceil(measure(title)) - 1
    if (!shows(hi))
        return measure(title)
    var lo = 0
    while (hi - lo > 1) {
        var mid = Math.floor((lo + hi) / 2)
        if (shows(mid))
            hi = mid
        else
            lo = mid
    }
    return hi
}

// The first words of `title` that no other of `titles` starts with, and an ellipsis where words
// are left out: "Имя пользователя…" beside "Имя группы", never "Имя…" twice. A first word of its
// own is cut to as few letters as tell it apart, four at least ("Адми…" over Yes and No).
function distinctStart(title, titles) {
    title = String(title)
    var others = titles.map(String).filter(function (t) { return t !== title })
    var words = title.split(" ")
    for (var n = 1; n <= words.length; ++n) {
        var start = words.slice(0, n).join(" ")
        if (others.some(function (t) { return t === start || t.indexOf(start + " ") === 0 }))
            continue
        if (n === 1) {
            var letters = distinctLetters(start, others)
            if (letters !== start)
                return letters
        }
        return n === words.length ? title : start + "\u2026"
    }
    return title
}

// The title as a header `width` wide shows it: whole on one line, else whole on two lines broken
// between words, else cut on one line (its column is never narrower than the letters that tell
// it from the other titles); in a header row two lines high already, as many first words as the
// first line holds and the rest cut on the second. A cut keeps the readable start of the word it
// falls in; where not even the first word's fits, the header cuts the title. `measure` gives a
// text's width.
function titleText(title, width, measure, lines) {
    title = String(title)
    if (measure(title) <= width)
        return title
    var words = title.split(" ")
    for (var i = 1; i < words.length; ++i) {
        var first = words.slice(0, i).join(" "), rest = words.slice(i).join(" ")
        if (measure(first) <= width && measure(rest) <= width)
            return first + "\n" + rest
    }
    var kept = fillLines(words, width, measure, Math.min(lines, 2) - 1)
    if (kept.lines.length === 0) {
        var cut = cutToWidth(title, width, measure, titleLetters)
        return cut === "\u2026" ? title : cut
    }
    // A last line with no word's readable start to show ends the line above.
    var last = cutToWidth(kept.rest, width, measure, laterLetters)
    if (last === "\u2026")
        return kept.lines.join("\n") + last
    return kept.lines.concat([last]).join("\n")
}

// Up to `count` lines of `words`, each with as many as `width` holds, and the words left after
// them; none where a first word alone is too wide.
function fillLines(words, width, measure, count) {
    var lines = [], k = 0
    while (lines.length < count && k < words.length) {
        var n = 1
        while (k + n < words.length && measure(words.slice(k, k + n + 1).join(" ")) <= width)
            ++n
        if (measure(words.slice(k, k + n).join(" ")) > width)
            break
        lines.push(words.slice(k, k + n).join(" "))
        k += n
    }
    return { lines: lines, rest: words.slice(k).join(" ") }
}

// `text` cut at its end with an ellipsis to fit `width`, no word below its readable start (its
// first word's `first` letters); the ellipsis alone where not even that fits.
function cutToWidth(text, width, measure, first) {
    for (var k = text.length; k > 0; --k) {
        if (!readableAt(text, k, first))
            continue
        var shown = k === text.length ? text : text.substring(0, k).trim() + "\u2026"
        if (measure(shown) <= width)
            return shown
    }
    return "\u2026"
}
