import QtQuick 2.15
import QtTest 1.15
import KSDb 1.0
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// A command the catalogue refuses, pressed on pages of each kind as the user presses it: the page
// stays as it was with what the user typed, reports nothing as done, sends no command after the
// refused one, and the catalogue keeps its rows.
Item {
    id: top
    width: 1200
    height: 800

    property var pages: []

    TestCase {
        id: tc
        name: "CommandFailures"
        when: windowShown

        property var groupIds: []
        property string poolId: ""
        readonly property string stored: "SELECT id, name, max_pool_tasks FROM dynamic_pool_groups ORDER BY id"
        readonly property string storedPools: "SELECT id, pool_name, pool_type FROM pool_list ORDER BY id"
        readonly property string storedPlans: "SELECT id, name FROM routine_maintenance_plan ORDER BY id"

        function initTestCase() {
            Pages.requirePeers(tc, SimServer)
            groupIds = ["First", "Second", "Third"].map(function (name) {
                return Pages.one(tc, SimServer, "INSERT INTO dynamic_pool_groups (name) VALUES ('" + name + " group') RETURNING id")
            })
            poolId = Pages.one(tc, SimServer, "INSERT INTO pool_list (pool_name, pool_type, media_server) VALUES ('Refusal pool', 1, 1) RETURNING id")
            Pages.one(tc, SimServer, "INSERT INTO pool_file_system_extention (pool) VALUES (" + poolId + ") RETURNING pool")
            ;["First", "Second", "Third"].forEach(function (name) {
                Pages.one(tc, SimServer, "INSERT INTO routine_maintenance_plan (name, min, hour, dom, mon, dow, duration) VALUES ('"
                          + name + " plan', 0, 1, 999, 999, 999, '01:00:00') RETURNING id")
            })
        }
        function cleanup() {
            pages.forEach(function (p) { p.destroy() })
            pages = []
        }
        function catalogue() { return SimServer.sql(stored).concat(SimServer.sql(storedPools), SimServer.sql(storedPlans)) }
        function closedSpy(p) {
            var s = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: \"closed\" }", tc)
            s.target = p
            return s
        }
        function button(p, state) { return User.find(p, function (i) { return i.state === state }) }
        function allRows(p) { tryVerify(function () { return p.table.rowCount === 3 }, 15000, "the seeded rows") }
        // Chooses every row, presses Delete and the confirmation's yes, `yes(p)`.
        function deleteAll(p, yes) {
            allRows(p)
            Pages.selectRows(p.table, [0, 1, 2])
            User.click(tc, button(p, "DeleteButton"))
            User.click(tc, yes(p))
        }

        // url, args: the page and how it is opened; refused: the command the catalogue refuses;
        // press(p): what the user does; kept(p): what the page still shows afterwards.
        function test_refusedCommandLeavesThePage_data() {
            return [
                { tag: "new record's Save", url: "qrc:/qml/Storages/PoolGroupsProperties.qml", args: function () { return ["add"] },
                  refused: KSDb.AddDynamicPoolGroup,
                  press: function (p) {
                      User.typeInto(tc, p.name, "Typed group")
                      User.click(tc, p.applyButtonItem)
                  },
                  kept: function (p) { compare(p.name.text, "Typed group") } },
                { tag: "changed record's Save", url: "qrc:/qml/Storages/PoolGroupsProperties.qml",
                  args: function () { return ["edit", tc.groupIds[1]] }, refused: KSDb.UpdateDynamicPoolGroup,
                  press: function (p) {
                      User.typeInto(tc, p.name, "Renamed group")
                      User.click(tc, p.applyButtonItem)
                  },
                  kept: function (p) { compare(p.name.text, "Renamed group") } },
                { tag: "Delete of several pool groups", url: "qrc:/qml/Storages/PoolGroupsTableView.qml", args: function () { return [] },
                  refused: KSDb.DeleteDynamicPoolGroup,
                  press: function (p) { tc.deleteAll(p, function () { return p.dialog.okButton }) },
                  kept: function (p) {
                      p.table.updateModel()
                      tc.allRows(p)
                  } },
                { tag: "Delete of several maintenance plans", url: "qrc:/qml/RoutMaintPlan/RoutMaintPlanTableView.qml",
                  args: function () { return [] }, refused: KSDb.DeleteRoutMaintPlan,
                  press: function (p) {
                      tc.deleteAll(p, function () {
                          return User.find(p.confirm.footer, function (i) { return i.buttonText === p.confirm.buttonYesName })
                      })
                  },
                  kept: function (p) {
                      p.table.updateModel()
                      tc.allRows(p)
                  } },
                { tag: "edited record's read on opening", url: "qrc:/qml/Storages/PoolProperties.qml",
                  args: function () { return ["edit", tc.poolId] }, refused: KSDb.GetPool,
                  press: function (p) { User.click(tc, p.applyButtonItem) },
                  kept: function (p) { compare(p.nameField.text, "", "nothing of a record read in part") } }
            ]
        }
        function test_refusedCommandLeavesThePage(d) {
            var before = catalogue()
            var sent = []
            var c = Qt.createComponent(d.url)
            var p = Pages.openAlone(tc, c, top, pages, function (command, a, real) {
                sent.push(command)
                if (command === d.refused)
                    throw new Error("refused by the catalogue")
                return real(command, a)
            })
            var closed = closedSpy(p)
            p.set(d.args())
            waitForRendering(p)
            d.press(p)
            compare(sent.filter(function (command) { return command === d.refused }).length, 1, "stops at the refused command")
            compare(sent.indexOf(d.refused), sent.length - 1, "nothing sent after the refusal")
            compare(closed.count, 0, "the page stays")
            d.kept(p)
            compare(catalogue(), before)
        }
    }
}
