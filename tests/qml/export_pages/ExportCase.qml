import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml/ExportImport"
import "qrc:/qml/Secrets"
import "qrc:/qml/ReportsPage"
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The test case of an export, secret or report page document, inside its ExportHarness: the
// run's client and rule, the pages opened one at a time as on the page stack, and the lists that
// share the one table model.
TestCase {
    id: tc
    when: windowShown

    readonly property Item harness: parent
    readonly property Component spyComp: Component { SignalSpy {} }

    function value(sql) { return Catalogue.value(sql) }
    function count(sql) { return Number(Catalogue.value("SELECT count(*) FROM (" + sql + ") q")) }
    function exec(sql) { compare(Catalogue.run(sql), "", sql) }
    function server() {
        Pages.requirePeers(tc, Catalogue)
        if (harness.clientId !== 0)
            return
        harness.clientId = Number(value("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('"
                                    + harness.tag + "', '" + harness.tag + "-hw', 1, now()) RETURNING client_id"))
        exec("INSERT INTO filesystem_client_list (client) VALUES (" + harness.clientId + ")")
        harness.ruleId = Number(value("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource) VALUES ('"
                                  + harness.tag + " rule', " + harness.clientId + ", 1, 1, '/data') RETURNING id"))
        exec("INSERT INTO repository (client_hostname, client_hwid, rule, resource_type, resource, pool) VALUES ('"
             + harness.tag + "', '" + harness.tag + "-hw', " + harness.ruleId + ", 1, '/data', 1)")
    }
    function shot(item, name) {
        if (screenshotDir === "")
            return
        item.visible = true
        item.z = 1
        verify(Screenshots.save(item, name), name)
    }
    // Only the newest page is shown, as on the page stack.
    function showOnly(page) {
        for (var i = 0; i < harness.pages.length; ++i)
            if (harness.pages[i])
                harness.pages[i].visible = false
        harness.pages = harness.pages.concat([page])
        page.visible = true
    }
    function open(comp, args) {
        var page = createTemporaryObject(comp, harness)
        showOnly(page)
        var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
        page.set(args)
        return { page: page, closed: closed }
    }
    // Tables share the one model: an earlier list would reload its own rows into it.
    function dropList() {
        if (harness.lastList) {
            harness.lastList.destroy()
            harness.lastList = null
            wait(0)
        }
    }
    function list(comp, filters, rows) {
        dropList()
        var page = comp.createObject(harness)
        showOnly(page)
        harness.lastList = page
        page.set(filters)
        tryCompare(page.table, "rowCount", rows, 10000)
        return page
    }
    function selectAll(page) {
        page.table.selection.selectAll()
        page.table.currentRow = 0
    }
    function lastError() { return harness.errors.length > 0 ? harness.errors[harness.errors.length - 1] : "" }
    // The first shown cell of `table` whose text is `text`, or null.
    function cellShowing(item, text) {
        return User.findShown(item, function (i) { return i.textAlias !== undefined && i.textAlias.text === text })
    }

    function labelled(page, label) {
        return User.find(page, function (o) { return o.label === label && o.customTextArea !== undefined })
    }
    function cleanup() {
        dropList()
        harness.pages = []
    }
}
