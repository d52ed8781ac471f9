import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."
import KSServ 1.0
import "qrc:/qml/RulesPage"
import "qrc:/qml/StrategiesPage"
import "qrc:/qml/modelsView"
import "../PageTest.js" as Pages

// The test case of a rule page document, inside its RuleHarness: the run's client, the rule
// editor opened with a spy on its closing, and the rules the documents fill in and save.
PageCase {
    id: tc

    readonly property Item harness: parent
    readonly property Component spyComp: Component { SignalSpy {} }

    function server() {
        Pages.requirePeers(tc, SimServer)
        if (harness.clientId === 0)
            harness.clientId = Pages.onlineClient(tc, SimServer, harness.tag, harness.hw, ["filesystem", "postgresql"])
        Pages.keepOnline(tc, SimServer, [harness.clientId])
    }
    function shot(item, name) {
        if (screenshotDir === "")
            return
        var ok = Screenshots.save(item, name)
        verify(ok, name)
    }
    // The client's own rules: a group rule another document adds at the same time reaches every
    // client of the group, this one too.
    function rulesOfClient() {
        return count("SELECT id FROM global_schedule WHERE client_id = " + harness.clientId
                     + " AND name NOT LIKE '[Group Rule][%'")
    }
    // The editors a case opened: each new one shows alone, as the program shows one page.
    property var editors: []
    function cleanup() { editors = [] }
    function openEditor(args) {
        editors.forEach(function (other) { if (other) other.visible = false })
        var page = createTemporaryObject(harness.propsComp, harness)
        editors.push(page)
        var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
        page.set(args)
        return { page: page, closed: closed }
    }

    // The 43 values by position, for the states that build them.
    function form(state) {
        return {
            state: state, name: "field name", clientName: "h (hw)", hwid: "hw", module: "File system",
            resource: "/now", normalScript: "/n.sh", exceptionScript: "/e.sh", restoreScript: "/r.sh",
            priority: 300, backupType: "full", crypto: "None", ruleCapacityLimited: true, storageCapacity: 7,
            moduleValues: ["true", "*.tmp"], separator: ":###SEPARATOR###:", moduleHasParams: true,
            clientIdOfHwid: function (h) { return h === "hw" ? 12 : 0 }, pool: "Default pool",
            cron: { min: 30, hour: 2, dom: 999, mon: 999, dow: 1, periodic: 0 },
            validityStart: new Date(2026, 0, 1), validityEnd: new Date(2027, 0, 1), storageDuration: "30 Days",
            verify: true, verifyPeriod: "1 Weeks", enabled: false, autoDelete: true, informGroup: "Nobody",
            move: false, movePool: "second", movePeriod: "1 Years", normalGroup: "g0", normalCC: "c0",
            exceptionGroup: "g1", exceptionCC: "c1", verifyGroup: "g2", verifyCC: "c2", validityGroup: "g3",
            validityCC: "c3", capacityGroup: "g4", capacityCC: "c4", clientDelete: true, transferBuffer: 1048576,
            ksfdValues: ["k1", "k2"]
        }
    }

    // Each case makes the rules it works on: the cases run in any order.
    function fillRule(page, name) {
        page.nameField.text = harness.tag + " " + name
        page.resourceField.text = "/srv/" + harness.tag
        page.cron.setMinutes(15); page.cron.setHours(3)
        page.cryptoBox.setCurrentText("AES-256-CTR")
        // Named, not taken as the first: other pages' tests on this catalogue add pools.
        page.poolBox.setCurrentText("Default pool")
        page.enableSwitch.checked = false
    }
    // A rule of this client typed into the editor and saved; its id.
    function ruleFromEditor(name) {
        var e = openEditor(["add", [["client", harness.clientId]]])
        fillRule(e.page, name)
        verify(e.page.save())
        compare(e.closed.count, 1)
        return Number(scalar("SELECT id FROM global_schedule WHERE name = '" + harness.tag + " " + name + "'"))
    }
    // A plain rule of this client written straight to the catalogue; its id.
    function plainRule(name) {
        return Number(sql("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource) VALUES ('"
                          + harness.tag + " " + name + "', " + harness.clientId + ", 1, 1, '/" + name
                          + "') RETURNING id").get("id"))
    }
}
