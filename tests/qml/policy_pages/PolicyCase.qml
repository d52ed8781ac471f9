import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."
import "qrc:/qml"
import KSServ 1.0
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/StrategiesPage/PreparedRules"
import "qrc:/qml/RemoteReplication"
import "qrc:/qml/modelsView"
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The test case of a policy page document, inside its PolicyHarness: the run's clients and policy,
// the pages opened with spies on their signals, and the shots of a page alone.
PageCase {
    id: tc
    readonly property Item harness: parent
    readonly property Component spyComp: Component { SignalSpy {} }
    readonly property Component stackComp: Component { CustomStackView {} }

    function client(name) { return Pages.onlineClient(tc, SimServer, name, name + "-hw", ["filesystem", "postgresql"]) }
    function server() {
        Pages.requirePeers(tc, SimServer)
        if (harness.source === 0) {
            harness.source = client(harness.tag + "-src")
            harness.destination = client(harness.tag + "-dst")
        }
        Pages.keepOnline(tc, SimServer, [harness.source, harness.destination])
    }
    // The policy whose rules, list row and administrators a case works on, made once for the
    // run (on the default pool, valid for a year from now), so that a case runs alone or after
    // any other case of the document. The editor's own add is the add case's to show.
    function ensurePolicy() {
        server()
        if (harness.policyId === 0)
            harness.policyId = Number(sql("INSERT INTO backup_strategies (name, pool_id, description, validity_start_period, "
                                          + "validity_end_period) SELECT '" + harness.tag + " policy', id, 'made by "
                                          + harness.tag + "', now(), now() + interval '1 year' FROM pool_list "
                                          + "WHERE pool_name = 'Default pool' RETURNING strategy_id").get("strategy_id"))
        verify(harness.policyId > 0, "the policy of the run")
    }
    // The page is drawn on its own: pages of earlier steps stay alive until the test ends.
    function shot(item, name) {
        if (screenshotDir === "")
            return
        var others = []
        for (var i = 0; i < harness.children.length; ++i) {
            var c = harness.children[i]
            if (c !== item && c.visible && c.pageName !== undefined) {
                c.visible = false
                others.push(c)
            }
        }
        item.visible = true
        var ok = Screenshots.save(item, name)
        others.forEach(function (c) { c.visible = true })
        verify(ok, name)
    }
    function open(comp, args) {
        var page = createTemporaryObject(comp, harness)
        var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
        var pushed = createTemporaryObject(spyComp, harness, { target: page, signalName: "seted" })
        page.set(args)
        return { page: page, closed: closed, pushed: pushed }
    }
    function ruleIds() {
        return count("SELECT id FROM strategy_rules WHERE strategy_id = " + harness.policyId)
    }

    // The first shown cell under `item` whose text is `text`, or null.
    // The shown cells of the first row whose stored value is a date.
    function datedCells(item, out) {
        out = out || []
        if (item.textAlias !== undefined && item.visible && item.role >= 0) {
            var v = Model.get(0, item.role)
            if (v instanceof Date || (typeof v === "string" && /^\d{4}-\d\d-\d\d/.test(v)))
                out.push(item)
        }
        for (var i = 0; i < item.children.length; ++i)
            datedCells(item.children[i], out)
        return out
    }
    function cellShowing(item, text) {
        return User.findShown(item, function (i) { return i.textAlias !== undefined && i.textAlias.text === text })
    }
}
