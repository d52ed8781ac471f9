import QtQuick 2.15
import QtTest 1.15
import "../../../scripts/tour/Routes.js" as Routes

// Every action a page offers does something (SweepCase): on every page a user reaches (the main
// menu's sections, the settings pages, and every page as the page tour reaches it, Routes.js), with
// the demo catalogue, and in the header's settings and user menus.
SweepCase {
    id: tc
    name: "ActionSweep"

    // The pages are dealt out over this many parts, each a ctest test of its own.
    readonly property int rowParts: 96
    // Pages whose many entries each open a page: their entries are dealt out over this many
    // shares, each reaching the page and choosing every n-th entry, so that no part pays for all
    // of their page loads. A page that is not reached has nothing to share.
    readonly property var entryShares: ({
        poolTableView: 5, "section-1": 5, "section-4": 4, policyTableView: 4, clients: 4, "section-12": 4,
        "section-3": 4, groupRulesTableView: 4, "section-10": 4, rulesTableView: 4, repositoryTableView: 4,
        clientsGroup: 3, remoteReplicationTableView: 3, "section-7": 3, tasksTableView: 2, "section-5": 2,
        strategyRulesTableView: 2, policyRuleProperties: 2, policyProperties: 2, policyExtraScheduleTableView: 2,
        mediaServers: 2, policyAdministratorsView: 2, objectTables: 2, createExportTask: 2,
        repositoryManagementPage: 2, repositoryPoolManagement: 2, granularRestoreVMResources: 2,
        routMaintPlanTableView: 2
    })
    // What sweeping the costlier pages cost, all their shares together, in processor seconds: the
    // time between the parts' "SWEEP page" lines (QT_MESSAGE_PATTERN with %{time process}) in
    // proportion to each part's processor time (scripts/test-cpu), at load 35-40. A page not
    // listed counts as `usualCost`; a share as its page's cost over the shares. Measure again
    // when a page grows much costlier.
    readonly property real usualCost: 1
    readonly property var pageCosts: ({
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
    })
    // Every page a user opens: the main menu's sections (the developer's page aside), the header's
    // settings pages and its settings and user menus, and the registry's pages.
    function pageKeys() {
        var sections = win().urlArray.map(function (u) { return "qrc:/qml/" + u })
        var keys = []
        for (var i = 0; i < sections.length - 1; ++i)
            keys.push("section-" + i)
        return keys.concat(["settings-0", "settings-1", "settings-3", "menu-settings", "menu-user"])
            .concat(Routes.pageKeys(registry, sections))
    }

    // The units (a page, or one share of it) dealt out over the parts by what they cost: the
    // costliest first, each to the part that costs least so far. Every process deals alike, and
    // each part sweeps its units in the order the pages are listed.
    function dealt(units) {
        var order = units.map(function (u, i) {
            return { unit: u, at: i, cost: (pageCosts[u.key] === undefined ? usualCost : pageCosts[u.key]) / u.of }
        })
        order.sort(function (a, b) { return b.cost - a.cost || a.at - b.at })
        var parts = [], load = []
        for (var p = 0; p < rowParts; ++p) {
            parts.push([])
            load.push(0)
        }
        order.forEach(function (o) {
            var least = 0
            for (var q = 1; q < rowParts; ++q)
                if (load[q] < load[least])
                    least = q
            parts[least].push(o)
            load[least] += o.cost
        })
        return parts.map(function (list) {
            return list.sort(function (a, b) { return a.at - b.at }).map(function (o) { return o.unit })
        })
    }

    function test_sweep_data() {
        var rows = []
        for (var i = 1; i <= rowParts; ++i)
            rows.push({ tag: "part " + i, part: i - 1 })
        return rows
    }
    function test_sweep(data) {
        prepare()
        var units = []
        pageKeys().forEach(function (key) {
            for (var i = 0; i < (entryShares[key] || 1); ++i)
                units.push({ key: key, index: i, of: entryShares[key] || 1 })
        })
        faultList = []
        dealt(units)[data.part].forEach(function (u) {
            share = { index: u.index, of: u.of, next: 0 }
            sweepPage(u.key, faultList)
        })
        console.log("SWEEP done at cpu " + Catalogue.cpuSeconds().toFixed(2))
        compare(faultList, [], "faults of the actions")
    }
}

