import QtQuick 2.15
import QtTest 1.15

// Rules and policies through their table and property pages: a rule with a daily schedule whose
// time is changed afterwards, and a policy with a policy rule.
WorkflowCase {
    name: "Rules"

    property int clientId: 0
    function init() {
        requirePeers()
        // An online client with the file-system module.
        if (clientId === 0) {
            clientId = Number(wf.one("INSERT INTO clients (hostname, hwid, group_id, last_online) VALUES ('wf-rules-"
                                     + Catalogue.pid + "', 'wf-rules-hw', 1, now()) RETURNING client_id"))
            wf.run("INSERT INTO filesystem_client_list (client) VALUES (" + clientId + ")")
        }
        wf.run("UPDATE clients SET last_online = now() WHERE client_id = " + clientId)
    }
    function clientText() { return "wf-rules-" + Catalogue.pid + " (wf-rules-hw)" }

    function test_dailyRuleAndItsTime() {
        var tables = ["global_schedule", "filesystem_rule_extentions", "common_modules_rule_extentions"]
        var name = "WF daily " + Catalogue.pid
        var list = wf.open("qrc:/qml/modelsView/RulesTableView.qml", [])
        tryVerify(function () { return list.table.modelIsLoaded }, 15000)
        var before = wf.snapshot(tables)
        wf.click(wf.find("AddButton"))
        wf.settled()
        wf.fill(wf.find("Rule name"), name)
        wf.choose(wf.find("Client"), clientText())
        compare(wf.find("Resource type").currentText, "File system")
        wf.fill(wf.find("Resource"), "/srv/wf")
        // Every day at 02:30.
        wf.fill(wf.find("Minute"), "30")
        wf.fill(wf.find("Hour"), "2")
        wf.fill(wf.find("Day of month"), "*")
        keyClick(Qt.Key_Tab)
        wf.applyAndClose(list)
        var d = wf.diff(before, wf.snapshot(tables))
        compare(Object.keys(d).sort(), tables.slice().sort())
        var id = wf.one("SELECT id FROM global_schedule WHERE name = '" + name + "'")
        compare(wf.one("SELECT concat_ws(' ', min, hour, dom, mon, dow, resource, client_id) FROM global_schedule WHERE id = " + id),
                "30 2 999 999 999 /srv/wf " + clientId)
        // The exclude mask the form shows empty is stored empty.
        compare(wf.one("SELECT '[' || exclude_mask || ']' FROM filesystem_rule_extentions WHERE rule = " + id), "[]")

        // Change the time: the hour alone changes.
        var rule = wf.one("SELECT (to_jsonb(g) - 'hour')::text FROM global_schedule g WHERE id = " + id)
        before = wf.snapshot(tables)
        wf.selectRow(list.table, 1, name)
        wf.click(wf.find("EditButton"))
        wf.settled()
        wf.fill(wf.find("Hour"), "4")
        keyClick(Qt.Key_Tab)
        wf.applyAndClose(list)
        compare(wf.changedTables(before, wf.snapshot(tables)), ["global_schedule"])
        compare(wf.one("SELECT hour FROM global_schedule WHERE id = " + id), "4")
        compare(wf.one("SELECT (to_jsonb(g) - 'hour')::text FROM global_schedule g WHERE id = " + id), rule)
    }

    function test_policyAndPolicyRule() {
        var tables = ["backup_strategies", "strategy_rules", "filesystem_strategy_extentions",
                      "common_modules_strategy_extentions"]
        var name = "WF policy " + Catalogue.pid
        var list = wf.open("qrc:/qml/modelsView/PolicyTableView.qml", [])
        tryVerify(function () { return list.table.modelIsLoaded }, 15000)
        var before = wf.snapshot(tables)
        wf.click(wf.find("AddButton"))
        wf.settled()
        wf.fill(wf.find("Name"), name)
        wf.applyAndClose(list)
        compare(wf.changedTables(before, wf.snapshot(tables)), ["backup_strategies"])
        var policy = wf.one("SELECT strategy_id FROM backup_strategies WHERE name = '" + name + "'")

        wf.selectRow(list.table, 1, name)
        wf.click(wf.find("RulesButton"))
        var rules = wf.settled()
        tryVerify(function () { return rules.table.modelIsLoaded }, 15000)
        before = wf.snapshot(tables)
        wf.click(wf.find("AddButton"))
        wf.settled()
        wf.choose(wf.find("Client"), clientText())
        compare(wf.find("Resource type").currentText, "File system")
        wf.fill(wf.find("Resource"), "/srv/policy")
        wf.applyAndClose(rules)
        var d = wf.diff(before, wf.snapshot(tables))
        compare(Object.keys(d).sort(), ["common_modules_strategy_extentions", "filesystem_strategy_extentions", "strategy_rules"])
        var rule = wf.one("SELECT id FROM strategy_rules WHERE strategy_id = " + policy)
        compare(wf.one("SELECT concat_ws(' ', client_id, resource) FROM strategy_rules WHERE id = " + rule),
                clientId + " /srv/policy")
        compare(wf.one("SELECT '[' || exclude_mask || ']' FROM filesystem_strategy_extentions WHERE strategy_rule = " + rule), "[]")
    }
}
