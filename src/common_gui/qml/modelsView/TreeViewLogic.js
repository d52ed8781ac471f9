.pragma library
// Logic of the tree view that tests reach without a view: labels, the status period, the menus
// per node type and where the menus open.

// The first line of a tree cell's text; empty when the cell or its text is missing.
function firstLine(value) {
    if (value === undefined || value === null || value.text === undefined || value.text === null)
        return ""
    var text = String(value.text)
    var end = text.indexOf("\n")
    return end < 0 ? text : text.substring(0, end)
}

// The status refresh period: the client alive timeout, but never below ten seconds.
function statusInterval(timeoutSeconds) {
    return Math.max(Number(timeoutSeconds) * 1000, 10000)
}

// The page's entries for a node type: servers and groups (1), pools and clients (2), none else.
function entriesForType(type, zeroLevel, firstLevel) {
    if (type === 1)
        return zeroLevel || []
    if (type === 2)
        return firstLevel || []
    return []
}

function isSubMenu(entry, marker) {
    return entry.length > 3 && (entry[1] === marker || Array.isArray(entry[3]))
}

// The enabled plain entries of a list, each as {text, externalIndex, opensSubmenu}.
function enabledSubEntries(entries) {
    var out = []
    for (var i = 0; i < entries.length; ++i)
        if (entries[i][2] === true)
            out.push({ text: entries[i][0], externalIndex: i, opensSubmenu: false })
    return out
}

// The listed entries of a menu: a plain entry by its own flag, a sub-menu entry when one of its
// sub entries is enabled (its own flag does not count); each keeps its position in `entries`.
function listedEntries(entries, marker) {
    var out = []
    for (var i = 0; i < entries.length; ++i) {
        var e = entries[i]
        if (isSubMenu(e, marker)) {
            if (enabledSubEntries(e[3]).length > 0)
                out.push({ text: e[0], externalIndex: i, opensSubmenu: true })
        } else if (e[2] === true) {
            out.push({ text: e[0], externalIndex: i, opensSubmenu: false })
        }
    }
    return out
}

// The main menu opens right of and below the pointer unless it would leave the view.
function menuX(mouseX, width, areaWidth) {
    return (mouseX + width <= areaWidth || mouseX < width) ? mouseX : mouseX - width
}
function menuY(mouseY, height, areaHeight) {
    return mouseY + height <= areaHeight ? mouseY : mouseY - height
}

