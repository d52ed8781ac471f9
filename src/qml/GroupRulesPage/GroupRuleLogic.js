.pragma library
.import "../RulesPage/RuleLogic.js" as RuleLogic
.import "../CatalogueNames.js" as CatalogueNames
// The group rule list's and editor's rules; a group rule is a set of ordinary rules sharing one
// marked name, so most of the rule logic applies as it is.

var MARK = "[Group Rule]"

// The user's part of a stored name: the mark and everything up to the next "]" go.
function displayName(text) {
    var s = String(text)
    var at = s.indexOf(MARK)
    if (at === -1)
        return s
    var end = s.indexOf("]", at + MARK.length)
    return end === -1 ? s.substring(0, at) : s.substring(0, at) + s.substring(end + 1)
}

// The stored name of a group rule of client group `groupId`.
function storedName(groupId, name) {
    return RuleLogic.GROUP_RULE_MARK + groupId + "]" + name
}

// A cell of the list: marked names show the user's name, the schedule in words, catalogue names
// and resources as people read them, other values as every table shows them.
function cellText(value, column) {
    if (column === 1 && typeof value === "string")
        return displayName(value).split("\n")[0]
    var kind = [2, 17, 19, 20].indexOf(column) !== -1 ? "name"
             : column === 18 ? "resource" : CatalogueNames.scheduleField(column, [7])
    return CatalogueNames.cellText(kind, value)
}

// ["add"] or ["edit", rule id, group id]; "" for anything else.
function stateOf(args) {
    if (!args || args.length === 0)
        return ""
    if (args[0] === "add")
        return "add"
    if (args[0] === "edit" && args.length >= 3 && args[1] !== undefined && args[2] !== undefined)
        return "edit"
    return ""
}

// The group list has the rule list's actions but Clone.
function listActions(allowed, mayRun, selected, switchOn) {
    var a = RuleLogic.listActions(allowed, mayRun, selected, switchOn)
    a.clone = false
    return a
}

// The first warning that stops Apply, in the editor's order, or "". An empty module list leaves
// the backup types empty, which is the warning the group editor gives for it.
function saveWarning(f, pending) {
    var g = {}
    for (var k in f)
        g[k] = f[k]
    g.moduleCount = Math.max(1, f.moduleCount)
    return RuleLogic.saveWarning(g, pending)
}

// The 43 values of AddGroupRule and UpdateGroupRule for one entry.
function groupValues(f, entry, groupId) {
    var v = RuleLogic.ruleValues(f, entry)
    v[0] = storedName(groupId, entry.name)
    v[39] = ""
    return v
}

// The hours and minutes of a stored periodic launch, 0 for the cron format.
function periodicMinutes(text) {
    return RuleLogic.periodicMinutes(text)
}
