import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import "qrc:/qml/ShellLogic.js" as ShellLogic
import "../action_sweep"
import "../action_sweep/SweepPlan.js" as Plan
import "../action_sweep/SweepJudge.js" as Judge

// Every page each demo role reaches, as that role with its own catalogue login (the demo's users,
// made as run-demo makes them): each page opened, and the menus and plain buttons of each swept
// (SweepCase). A page the role reaches that does not open, a button the role may not use yet
// offered, a statement the catalogue refused or failed for the role's sessions (its log, as
// run-demo reads it after a tour), an entry or button that does nothing, an entry or button greyed
// without saying why and a QML runtime error fail. A page a control on the way keeps from the
// role, greyed with its refusal, is the role's, and logged; so are the few the program keeps from
// a role otherwise, listed with their reasons.
SweepCase {
    id: tc
    name: "RoleSweep"

    // The parts, each a ctest test of its own: for each role, `open` parts that open its pages
    // and `sweep` parts that sweep their menus. The sum of the roles' parts.
    readonly property int rowParts: 177
    pressesButtons: true
    // A role sees only its own part of the task queue, which may hold no task of a status.
    refusals: Judge.EXPECTED_REFUSALS.concat([
        { entry: /menu DeleteButton > (Error|Obsoleted|Finished)$/, message: /^No tasks for delete\.$/,
          reason: "the role's part of the queue holds no task of that status" }
    ])
    // Pages a role does not reach with no greyed control saying why, as the program means it.
    unreachedAsExpected: [
        { role: /./, page: /^logsPurgeProperties$/, why: /^\["tile","logsPurgeProperties"\] is not shown or not enabled$/,
          reason: "the logs page shows the purge tile only to the roles that may purge the journals" },
        { role: /./, page: /^poolsForReplics(TableView|Properties)$/, why: /^\["press","CopyToPoolButton"\] is not shown or not enabled$/,
          reason: "a rule list shows Copy to pool only to the roles that may read the replications" },
        { role: /./, page: /^(policyRuleProperties|multiPolicyRuleProperties|policyExtraScheduleProperties)$/, why: /^\["row"\]: no such row$/,
          reason: "an earlier entry or button of the part may have deleted the first policy, and the next holds no rules or extra schedules" },
        { role: /./, why: /^\["row"\]: no such row$/,
          page: /^(strategyRulesTableView|policyExtraScheduleTableView|policyAdministratorsView|preparedResourcesTableView)$/,
          reason: "an earlier entry or button of the part may have deleted the policies the role sees, leaving none to choose" }
    ]
    // Entries greyed for what the demo holds, not for the role.
    greyedAsExpected: [
        { page: /^(section-1|repositoryTableView)$/, entry: /^menu RepositoryOperationButton > Move metadata$/,
          reason: "the first backup keeps its metadata with its archive: there is none to move" },
        { page: /^(section-[25]|tasksTableView|objectTables)$/, entry: /^menu LogsButton > Client logs$/,
          reason: "the first task is the built-in client's, which keeps no client log" },
        { page: /^eiTaskTableView$/, entry: /^menu DeleteButton$/, reason: "the demo holds no export or import task" },
        { page: /^preparedResourcesTableView$/, entry: /^menu (AddButton|DeleteButton)$/,
          reason: "the list of prepared resources holds no row until a scan fills it" },
        { page: /^slotsProperties$/, entry: /^menu CartridgesOperationsButton > (Import|Export)$/,
          reason: "they act on a mail slot, which the first slot is not" },
        { page: /^slotsProperties$/, entry: /^button (MoveButton|FormatButton|CheckButton|EraseButton)( "[A-Za-z]+")?$/,
          reason: "they act on a slot chosen in the slots list, where none is: the row chosen is the drive list's above it" },
        { page: /^(section-[25]|tasksTableView|objectTables)$/, entry: /^button RestartButton$/,
          reason: "only a task that has ended restarts, and the first task the role sees has not ended" },
        { page: /^repositoryManagementPage$/, entry: /^button ClearAll$/, reason: "nothing is chosen yet to clear" },
        { page: /^tapeLibrariesTableView$/, entry: /^button TapeLibSlotsButton$/,
          reason: "it comes on once the chosen library's changers and drives have loaded, a moment after the library is chosen" }
    ]
    // Actions whose effect the sweep does not see, each with the reason.
    quietAsExpected: [
        { page: /^preparedResourcesTableView$/, entry: /^menu DeleteButton > Delete (chosen|all)$/,
          reason: "the table of prepared resources is made after the sweep began noting changes" },
        { page: /^granularRestore/, entry: /^button ClearAll$/,
          reason: "it clears the files chosen and the chosen rows, which the sweep does not watch" }
    ]
    // The catalogue's own refusals that the program turns into its notice.
    statementsAsExpected: [
        { error: /^ERROR: update or delete on table "[a-z_]+" violates foreign key constraint /,
          reason: "the catalogue keeps a row other rows refer to, and the program says so" }
    ]
    // Parts in proportion to what each role's pages hold: the supervisor and the administrator
    // reach the most pages and buttons.
    readonly property var roles: [
        { user: "ivanova", role: "administrator", open: 12, sweep: 42 },
        { user: "petrov", role: "maintainer", open: 9, sweep: 21 },
        { user: "sidorov", role: "supervisor", open: 12, sweep: 56 },
        { user: "smirnova", role: "auditor", open: 9, sweep: 16 }
    ]
    // What a role's sweep waits out on a page beyond what its menus cost, as a factor of the
    // page's cost (SweepPlan): the purge tile, which no demo role is shown, is waited for in vain
    // (15 s), and the unauthorised clients' entries and buttons, whose effect the sweep does not
    // see, each wait out the judge's limit.
    readonly property var waitedOut: ({ logsPurgeProperties: 4, unauthorisedClients: 4 })

    // The pages the logged-in role reaches: the main menu's sections and pages it shows (what a
    // menu entry or tile of the role opens, ShellLogic), the header's settings pages it offers
    // and its menus.
    function rolePages() {
        var env = {
            perm: function (mask) { return Authorizer.checkUserPermission(mask) },
            table: function (t) { return KSDb.checkUsersPermissions(KSDb.Count, t) },
            experimental: GuiConfig.experimentalLogic(),
            msAd: GuiConfig.isUsedMsAd()
        }
        var sections = win().urlArray.map(registry.url)
        var keys = []
        for (var key in registry)
            keys.push(key)
        return pageKeys().filter(function (k) {
            var section = /^section-([0-9]+)$/.exec(k)
            if (section) {
                var named = keys.filter(function (r) { return registry[r] === sections[Number(section[1])] })
                return named.length === 0 || ShellLogic.reachablePageKeys(env, named).length > 0
            }
            if (k === "settings-0")
                return Authorizer.isSuperUser()
            return /^(settings|menu)-/.test(k) || ShellLogic.reachablePageKeys(env, [k]).length > 0
        })
    }

    function test_sweep_data() {
        var rows = []
        roles.forEach(function (r) {
            for (var o = 0; o < r.open; ++o)
                rows.push({ tag: "part " + (rows.length + 1), user: r.user, role: r.role, kind: "open", index: o, of: r.open })
            for (var s = 0; s < r.sweep; ++s)
                rows.push({ tag: "part " + (rows.length + 1), user: r.user, role: r.role, kind: "sweep", index: s, of: r.sweep })
        })
        compare(rows.length, rowParts, "the roles' parts")
        return rows
    }
    function test_sweep(data) {
        loginUser = data.user + Catalogue.pid
        loginRole = data.role
        loginPassword = "demo"
        prepare()
        verify(Number(Catalogue.value("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + loginUser + "'")) > 0,
               "the " + data.role + "'s own catalogue login in use")
        var pages = rolePages()
        console.log("SWEEP ROLE " + data.role + " reaches " + pages.length + " pages: " + pages.join(" "))
        faultList = []
        if (data.kind === "open") {
            pages.filter(function (k, i) { return i % data.of === data.index }).forEach(function (key) {
                share = { index: 0, of: 1, next: 0 }
                openPage(key, faultList)
            })
        } else {
            Plan.dealt(Plan.units(pages), data.of, waitedOut)[data.index].forEach(function (u) {
                share = { index: u.index, of: u.of, next: 0 }
                sweepPage(u.key, faultList)
            })
        }
        console.log("SWEEP done at cpu " + Catalogue.cpuSeconds().toFixed(2))
        compare(faultList, [], "faults of the " + data.role + "'s pages")
    }
}
