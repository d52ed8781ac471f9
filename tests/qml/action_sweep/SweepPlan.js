.pragma library
// How the sweeps deal their pages out over parts, each a ctest test of its own, so that each
// stays well inside its time limit on a loaded machine and the parts cost alike.

// Pages whose many entries each open a page: their entries are dealt out over this many shares,
// each reaching the page and choosing every n-th entry, so that no part pays for all of their
// page loads. A page that is not reached has nothing to share.
var entryShares = {
    poolTableView: 5, "section-1": 5, "section-4": 4, policyTableView: 4, clients: 4, "section-12": 4,
    "section-3": 4, groupRulesTableView: 4, "section-10": 4, rulesTableView: 4, repositoryTableView: 4,
    clientsGroup: 3, remoteReplicationTableView: 3, "section-7": 3, tasksTableView: 2, "section-5": 2,
    strategyRulesTableView: 2, policyRuleProperties: 2, policyProperties: 2, policyExtraScheduleTableView: 2,
    mediaServers: 2, policyAdministratorsView: 2, objectTables: 2, createExportTask: 2,
    repositoryManagementPage: 2, repositoryPoolManagement: 2, granularRestoreVMResources: 2,
    routMaintPlanTableView: 2
}
// What sweeping the costlier pages cost, all their shares together, in processor seconds: the
// time between the parts' "SWEEP page" lines (QT_MESSAGE_PATTERN with %{time process}) in
// proportion to each part's processor time (scripts/test-cpu), at load 35-40. A page not listed
// counts as `usualCost`; a share as its page's cost over the shares. Measure again when a page
// grows much costlier.
var usualCost = 1
var pageCosts = {
    poolTableView: 12.3, "section-1": 12.2, "section-4": 11.9, policyTableView: 10.6, clients: 10.5,
    "section-12": 10.5, "section-3": 10.5, groupRulesTableView: 10.5, "section-10": 10.1, rulesTableView: 9.6,
    repositoryTableView: 9.2, clientsGroup: 8.0, granularRestoreVMFiles: 7.5, remoteReplicationTableView: 7.3,
    "section-7": 6.9, tapeDrivesProperties: 6.2, tapeCartridgesProperties: 5.1, tasksTableView: 4.9,
    "section-5": 4.9, strategyRulesTableView: 4.7, policyRuleProperties: 4.5, emailSelectionPage: 4.4,
    policyProperties: 4.2, granularRestoreTableCommon: 3.9, policyExtraScheduleTableView: 3.7, mediaServers: 3.7,
    messageSelectionPage: 3.4, policyAdministratorsView: 3.4, objectTables: 3.4, createExportTask: 3.3,
    repositoryManagementPage: 3.2, foldersSelectionPage: 3.1, repositoryPoolManagement: 3.1,
    granularRestoreVMResources: 3.1, routMaintPlanTableView: 3.1, ruleBandwidthProperties: 3.0, "section-2": 2.9,
    poolsForReplicsProperties: 2.8, policyExtraScheduleProperties: 2.7, multiPolicyRuleProperties: 2.7,
    routMaintPlanAllClientsTableView: 2.5, preparedResourcesTableView: 2.5, tapeCartridgesTableView: 2.4,
    ruleExtraScheduleTableView: 2.3, routMaintPlanAllClientGroupsTableView: 2.3, groupRuleProperties: 2.1,
    routMaintPlanResourceTypesTableView: 2.1, reportsTableView: 2.0, tapeLibrariesTableView: 2.0,
    cloudsProperties: 2.0
}

// The pages `keys` as units to sweep: a page, or one share of it ({key, index, of}).
function units(keys) {
    var out = []
    keys.forEach(function (key) {
        for (var i = 0; i < (entryShares[key] || 1); ++i)
            out.push({ key: key, index: i, of: entryShares[key] || 1 })
    })
    return out
}
// What unit `u` costs; `scale` (a page's key to a factor, optional) for sweeps that do less on
// some pages.
function costOf(u, scale) {
    var whole = pageCosts[u.key] === undefined ? usualCost : pageCosts[u.key]
    return whole / u.of * (scale && scale[u.key] !== undefined ? scale[u.key] : 1)
}
// The units dealt out over `count` parts by what they cost: the costliest first, each to the part
// that costs least so far. Every process deals alike, and each part keeps its units in the order
// they are listed.
function dealt(list, count, scale) {
    var order = list.map(function (u, i) { return { unit: u, at: i, cost: costOf(u, scale) } })
    order.sort(function (a, b) { return b.cost - a.cost || a.at - b.at })
    var parts = [], load = []
    for (var p = 0; p < count; ++p) {
        parts.push([])
        load.push(0)
    }
    order.forEach(function (o) {
        var least = 0
        for (var q = 1; q < count; ++q)
            if (load[q] < load[least])
                least = q
        parts[least].push(o)
        load[least] += o.cost
    })
    return parts.map(function (l) {
        return l.sort(function (a, b) { return a.at - b.at }).map(function (o) { return o.unit })
    })
}
