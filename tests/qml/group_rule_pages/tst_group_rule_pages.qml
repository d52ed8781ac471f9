import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ".."
import "../PageTest.js" as Pages
import "../UserActions.js" as User
import KSDb 1.0
import "qrc:/qml/GroupRulesPage"
import "qrc:/qml/AdminingPage"
import "qrc:/qml/RulesPage"
import "qrc:/qml/modelsView"
import "qrc:/qml/GroupRulesPage/GroupRuleLogic.js" as GL

// The group rule pages and the client request pages against a catalogue and substitute server of
// this run's own: a client group of two online clients, requests made by hand.
Item {
    // Not "top": inside a page that name is the page's own anchor line, and the pages would be 0×0.
    id: harness
    width: 1200
    height: 800

    property int groupId: 0
    property var clients: []

    Component { id: propsComp; GroupRuleProperties { width: harness.width; height: harness.height } }
    Component { id: listComp; GroupRulesTableView { width: harness.width; height: harness.height } }
    Component { id: rulesComp; RulesTableView { width: harness.width; height: harness.height } }
    Component { id: ruleComp; RuleProperties { width: harness.width; height: harness.height } }
    Component { id: addRequestsComp; ClientRequestsToAddTableView { width: harness.width; height: harness.height } }
    Component { id: deleteRequestsComp; ClientRequestsToDeleteTableView { width: harness.width; height: harness.height } }
    Component { id: spyComp; SignalSpy {} }

    PageCase {
        id: tc
        name: "GroupRulePages"

        // Two online clients of a group of their own, with the same host name.
        function server() {
            Pages.requirePeers(tc, SimServer)
            if (harness.groupId === 0) {
                harness.groupId = insert("INSERT INTO client_groups (name, description) VALUES ('Office', '')")
                harness.clients = [0, 1].map(function (i) {
                    return Pages.onlineClient(tc, SimServer, "ws-office", "hw-office-" + i, ["filesystem"], harness.groupId)
                })
            }
            Pages.keepOnline(tc, SimServer, harness.clients)
        }
        function shot(item, name) {
            if (screenshotDir === "")
                return
            var ok = Screenshots.save(item, name)
            verify(ok, name)
        }
        function open(comp) {
            var page = createTemporaryObject(comp, harness)
            var closed = createTemporaryObject(spyComp, harness, { target: page, signalName: "closed" })
            var seted = createTemporaryObject(spyComp, harness, { target: page, signalName: "seted" })
            return { page: page, closed: closed, seted: seted }
        }
        function request(client, period, time, start) {
            return insert("INSERT INTO new_rule_requests (client_id, rule_name, resource_type, resource, backup_type, "
                          + "crypto_algorithm, desired_period, desired_backup_time, desired_start_period, "
                          + "desired_end_period) VALUES (" + client + ", 'asked " + period + "', 'File system', "
                          + "'/srv/asked', 'full', 'AES-256-CTR', '" + period + "', '" + time + "', '" + start
                          + "', '2031-06-30')")
        }
        // Selects the table row whose column 0 holds `id`.
        function selectRow(view, id) {
            tryVerify(function () { return view.modelIsLoaded }, 10000)
            for (var r = 0; r < view.rowCount; ++r) {
                if (String(Model.get(r, 0)) === String(id)) {
                    view.selection.clear()
                    view.selection.select(r, r)
                    view.currentRow = r
                    return r
                }
            }
            fail("row " + id + " is not listed")
        }
        function shownCells(item, text, out) {
            out = out || []
            if (item.textAlias !== undefined && item.visible && item.textAlias.text === text)
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                shownCells(item.children[i], text, out)
            return out
        }
        function audits(text) {
            return count("SELECT record_id FROM global_schedule_log WHERE message LIKE '%" + text + "%'")
        }

        // ---------------------------------------------------------------- the list's cells

        function test_cells_data() {
            return [
                { tag: "a group rule name", v: "[Group Rule][7]nightly", col: 1, text: "nightly" },
                { tag: "only the first line", v: "line one\nline two", col: 29, text: "line one" },
                { tag: "any minute", v: 999, col: 7, text: "Every minute" },
                { tag: "a month", v: 3, col: 10, text: "March" },
                { tag: "running", v: "run", col: 2, text: "run" },
                { tag: "a machine", v: '{"VmName":"web-01","VmId":"a1"}', col: 18, text: "web-01" },
                { tag: "999 outside the schedule", v: 999, col: 42, text: "999" },
                { tag: "a boolean", v: false, col: 15, text: "No" },
                { tag: "a stored time", v: "2030.03.15 07:45:00", col: 21, text: "15.03.2030 07:45:00" },
                { tag: "no value", v: undefined, col: 18, text: "" },
            ]
        }
        function test_cells(d) {
            compare(GL.cellText(d.v, d.col), d.text)
        }

        // Both rule lists read a rule's capacity as the rules' capacity switch makes it: a word
        // while the switch is off, whatever figure the row keeps (the editors send 0), else the
        // figure in the title's gigabytes.
        function test_capacityCell_data() {
            return [
                { tag: "group rules, limits off", comp: listComp, group: true, column: 6, limits: "false", shown: "Unlimited" },
                { tag: "group rules, limits on", comp: listComp, group: true, column: 6, limits: "true", shown: "25" },
                { tag: "rules, limits off", comp: rulesComp, group: false, column: 7, limits: "false", shown: "Unlimited" },
                { tag: "rules, limits on", comp: rulesComp, group: false, column: 7, limits: "true", shown: "25" },
            ]
        }
        function test_capacityCell(d) {
            server()
            var name = (d.group ? "[Group Rule][" + harness.groupId + "]" : "") + "capacity " + d.tag
            var id = insert("INSERT INTO global_schedule (name, client_id, pool_id, storage_capacity, resource_type, resource) "
                            + "VALUES ('" + name + "', " + harness.clients[0] + ", 1, 25, 1, '/capacity')")
            var setLimits = function (v) {
                sql("UPDATE global_configuration SET value = '" + v + "' WHERE param = 'global_schedule_capacity_limits' "
                    + "RETURNING 1 AS v").get("v")
            }
            var was = String(scalar("SELECT value FROM global_configuration WHERE param = 'global_schedule_capacity_limits'"))
            setLimits(d.limits)
            try {
                var list = open(d.comp)
                // As the page stack opens it.
                list.page.set([])
                var view = list.page.table
                tryVerify(function () { return view.modelIsLoaded && view.rowCount > 0 }, 10000)
                selectRow(view, id)
                var capacities = function (item, out) {
                    if (item.textAlias !== undefined && item.role === d.column && item.visible)
                        out.push(item.textAlias.text)
                    for (var i = 0; i < item.children.length; ++i)
                        capacities(item.children[i], out)
                    return out
                }
                var shown = []
                tryVerify(function () { shown = capacities(view, []); return shown.indexOf(d.shown) !== -1 }, 10000,
                          d.shown + " in " + JSON.stringify(shown))
                if (d.limits === "false")
                    compare(shown.filter(function (t) { return t !== d.shown }), [], "no rule has a capacity")
            } finally {
                setLimits(was)
                sql("DELETE FROM global_schedule WHERE id = " + id + " RETURNING id").get("id")
            }
        }

        // ---------------------------------------------------------------- client requests

        // The desired period, time and start give the schedule the approved rule is made with.
        function test_requestSchedule_data() {
            return [
                { tag: "daily", period: "daily", start: "2030-03-15", s: [45, 7, 999, 999, 999] },
                { tag: "weekly: the start's weekday", period: "weekly", start: "2030-03-15", s: [45, 7, 999, 999, 5] },
                { tag: "monthly: the start's day", period: "monthly", start: "2030-03-15", s: [45, 7, 15, 999, 999] },
                { tag: "annually: day and month", period: "annually", start: "2030-03-15", s: [45, 7, 15, 3, 999] },
            ]
        }
        function test_requestSchedule(d) {
            server()
            var id = request(harness.clients[0], d.period, "07:45:00", d.start)
            var e = open(ruleComp)
            e.page.set(["client", id, harness.clients[0]])
            var c = e.page.cron
            compare([c.getMinutesForDb(), c.getHoursForDb(), c.getDayOfMonthForDb(), c.getMonthForDb(),
                     c.getDayOfWeekForDb()].map(Number), d.s)
            compare(Qt.formatDate(e.page.validityStart, "yyyy-MM-dd"), d.start)
            compare(Qt.formatDate(e.page.validityEnd, "yyyy-MM-dd"), "2031-06-30")
            sql("DELETE FROM new_rule_requests WHERE id = " + id + " RETURNING id").get("id")
        }

        // Two clients share a host name: the editor takes the requesting one by its id.
        function test_requestingClientById() {
            server()
            var second = harness.clients[1]
            var id = request(second, "daily", "22:30:00", "2030-01-01")
            var list = open(addRequestsComp)
            selectRow(list.page.table, id)
            compare(String(Model.get(list.page.table.currentRow, 2)), "ws-office")
            // The asked period reads as a word; the row keeps the stored key.
            compare(String(Model.get(list.page.table.currentRow, 9)), "daily")
            tryVerify(function () { return shownCells(list.page.table, "Daily").length > 0 }, 10000, "the period in words")
            compare(shownCells(list.page.table, "daily").length, 0)
            shot(list.page, "client-requests-to-add")
            verify(list.page.actions.approve)
            list.page.approve()
            list.page.confirm.acceptAction()
            compare(list.seted.count, 1)
            var args = list.seted.signalArguments[0][2]
            compare(args, ["client", String(id), String(second)])

            var e = open(ruleComp)
            e.page.set(args)
            compare(e.page.hwid, "hw-office-1")
            compare(e.page.clientBox.currentText, "ws-office (hw-office-1)")
            compare([e.page.nameField.text, e.page.moduleBox.currentText, e.page.resourceField.text,
                     e.page.backupTypeBox.currentText, e.page.cryptoBox.currentText],
                    ["asked daily", "File system", "/srv/asked", "full", "AES-256-CTR"])
            verify(e.page.save())
            var rule = Number(scalar("SELECT max(id) FROM global_schedule WHERE client_id = " + second))
            var v = KSDb.exec(KSDb.GetRule, [rule])
            compare([v[0], v[4], v[5], v[14], v[15], v[16], v[17]].map(String),
                    ["asked daily", "30", "22", "File system", "/srv/asked", "full", "AES-256-CTR"])
            compare(count("SELECT id FROM new_rule_requests WHERE id = " + id), 0)
            compare(audits("add new rule in the global schedule was approved. Rule id: " + rule + ". Rule name: asked daily"), 1)
        }

        // In Russian the asked type, algorithm and period read in Russian, as the other lists name them.
        function test_requestWordsInRussian() {
            server()
            var id = insert("INSERT INTO new_rule_requests (client_id, rule_name, resource_type, resource, backup_type, "
                            + "crypto_algorithm, desired_period) VALUES (" + harness.clients[0] + ", 'asked in Russian', "
                            + "'File system', '/srv/ru', 'full', 'None', 'weekly')")
            try {
                verify(Translations.use("ru"))
                var list = open(addRequestsComp)
                selectRow(list.page.table, id)
                var words = ["Еженедельно", "Нет", "Полная", "Файловая система"]
                words.forEach(function (w) {
                    tryVerify(function () { return shownCells(list.page.table, w).length > 0 }, 10000, w)
                })
                compare(shownCells(list.page.table, "None").length, 0)
            } finally {
                Translations.use("")
                sql("DELETE FROM new_rule_requests WHERE id = " + id + " RETURNING id").get("id")
            }
        }

        // Approve (a "+") greyed while no request, or more than one to add, is chosen says so over
        // the rows; a choice it takes puts the line away. The role may approve here.
        function test_greyedApproveSaysWhyOverTheRows_data() {
            return [
                { tag: "to add", comp: addRequestsComp, why: "“Approve” is unavailable. Choose one row first.", many: false },
                { tag: "to delete", comp: deleteRequestsComp, why: "“Approve” is unavailable. Choose one or more rows first.",
                  many: true }
            ]
        }
        function test_greyedApproveSaysWhyOverTheRows(d) {
            server()
            var a = request(harness.clients[0], "weekly", "01:00:00", "2030-01-01")
            var b = request(harness.clients[1], "daily", "02:00:00", "2030-01-01")
            var rules = [insert("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource, status) VALUES ('asked away a', "
                                + harness.clients[0] + ", 1, 1, '/a', 2)"),
                         insert("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource, status) VALUES ('asked away b', "
                                + harness.clients[0] + ", 1, 1, '/b', 2)")]
            rules.forEach(function (r) { insert("INSERT INTO delete_rule_requests (rule_id) VALUES (" + r + ")") })
            try {
                var list = open(d.comp)
                var view = list.page.table
                tryVerify(function () { return view.modelIsLoaded && view.rowCount >= 2 }, 10000)
                var notice = list.page.refusalNotice
                verify(!list.page.actions.approve)
                tryVerify(function () { return notice.visible }, 5000, "the greyed Approve says why")
                compare(notice.text, d.why)
                view.selection.select(0, 0)
                tryVerify(function () { return !notice.visible }, 5000, "chosen, nothing to say")
                verify(list.page.actions.approve)
                view.selection.select(1, 1)
                compare(list.page.actions.approve, d.many)
                tryCompare(notice, "visible", !d.many)
                compare(User.layoutFaults(list.page).filter(function (f) { return f.indexOf("greyed: ") === 0 }), [])
            } finally {
                sql("DELETE FROM new_rule_requests WHERE id IN (" + a + ", " + b + ") RETURNING id").get("id")
                sql("DELETE FROM delete_rule_requests WHERE rule_id IN (" + rules + ") RETURNING id").get("id")
            }
        }

        function test_declineRequestsToAdd() {
            server()
            var a = request(harness.clients[0], "weekly", "01:00:00", "2030-01-01")
            var b = request(harness.clients[1], "monthly", "02:00:00", "2030-01-01")
            var rules = count("SELECT id FROM global_schedule")
            var list = open(addRequestsComp)
            var view = list.page.table
            selectRow(view, a)
            var rb = -1
            for (var r = 0; r < view.rowCount; ++r)
                if (Number(Model.get(r, 0)) === b) rb = r
            view.selection.select(rb, rb)
            compare(view.selectionCount, 2)
            verify(!list.page.actions.approve, "approving takes exactly one request")
            list.page.decline()
            list.page.confirm.acceptAction()
            compare(count("SELECT id FROM new_rule_requests WHERE id IN (" + a + ", " + b + ")"), 0)
            compare(count("SELECT id FROM global_schedule"), rules)
            compare(audits("add new rule in the global schedule was declined. Rule name: asked weekly"), 1)
            compare(audits("add new rule in the global schedule was declined. Rule name: asked monthly"), 1)
        }

        // A rule with a live task is not removed: its request stays; declining keeps the rule.
        function test_requestsToDelete() {
            server()
            var client = harness.clients[0]
            function rule(name) {
                return insert("INSERT INTO global_schedule (name, client_id, pool_id, resource_type, resource, status) "
                              + "VALUES ('" + name + "', " + client + ", 1, 1, '/d', 2)")
            }
            var busy = rule("busy rule"), spare = rule("spare rule"), done = rule("done rule")
            Number(sql("INSERT INTO task_queue (task_type, status, client, rule) VALUES (1, 1, " + client + ", "
                       + busy + ") RETURNING task_id").get("task_id"))
            for (var i = 0; i < 3; ++i)
                insert("INSERT INTO delete_rule_requests (rule_id) VALUES (" + [busy, spare, done][i] + ")")

            var list = open(deleteRequestsComp)
            var view = list.page.table
            selectRow(view, busy)
            compare(String(Model.get(view.currentRow, 5)), "run")
            shot(list.page, "client-requests-to-delete")
            list.page.approve()
            ignoreWarning(new RegExp(".*"))
            list.page.confirm.acceptAction()
            compare(count("SELECT id FROM delete_rule_requests WHERE rule_id = " + busy), 1, "the refused request stays")
            compare(count("SELECT id FROM global_schedule WHERE id = " + busy), 1)
            view.updateModel()
            tryVerify(function () {
                for (var r = 0; r < view.rowCount; ++r)
                    if (Number(Model.get(r, 0)) === busy) return true
                return false
            }, 10000, "the refused request is still listed")

            selectRow(view, spare)
            list.page.decline()
            list.page.confirm.acceptAction()
            compare(count("SELECT id FROM delete_rule_requests WHERE rule_id = " + spare), 0)
            compare(count("SELECT id FROM global_schedule WHERE id = " + spare), 1, "a declined request keeps the rule")
            compare(audits("delete rule from the global schedule was declined. Rule name: spare rule"), 1)

            view.updateModel()
            selectRow(view, done)
            list.page.approve()
            list.page.confirm.acceptAction()
            compare(count("SELECT id FROM global_schedule WHERE id = " + done), 0)
            compare(audits("delete rule from the global schedule was approved. Rule name: done rule"), 1)
        }

        // ---------------------------------------------------------------- group rules

        function members(name) {
            return count("SELECT id FROM global_schedule WHERE name = '[Group Rule][" + harness.groupId + "]" + name + "'")
        }
        function test_groupRuleLifecycle() {
            server()
            // Opened in Russian: the combos show the names translated and keep the stored keys.
            var e = open(propsComp)
            try {
                verify(Translations.use("ru"))
                e.page.set(["add"])
            } finally {
                Translations.use("")
            }
            compare(e.page.groupBox.currentText, "Office")
            compare(e.page.moduleBox.currentText, "File system")
            compare(e.page.moduleBox.field.text, "Файловая система")
            compare(e.page.cryptoBox.untranslatedModel, ["None", "AES-256-CTR", "Kuznyechik-CTR"])
            compare(e.page.cryptoBox.model[0], "Нет")
            e.page.nameField.text = "Home folders"
            e.page.resourceField.text = "/home"
            verify(e.page.addPending())
            e.page.nameField.text = "Shares"
            e.page.resourceField.text = "/srv"
            verify(e.page.addPending())
            compare(e.page.pending.count, 2)
            e.page.cron.setMinutes(10); e.page.cron.setHours(2)
            e.page.enableSwitch.checked = false
            shot(e.page, "group-rule-editor-add")
            verify(e.page.save())
            compare(e.closed.count, 1)
            compare(members("Home folders"), 2)
            compare(members("Shares"), 2)

            var list = open(listComp)
            var view = list.page.table
            tryVerify(function () { return view.modelIsLoaded && view.rowCount === 2 }, 10000)
            var row = -1
            for (var r = 0; r < view.rowCount; ++r)
                if (GL.displayName(Model.get(r, 1)) === "Home folders") row = r
            verify(row !== -1, "the group rule is listed under its own name")
            compare(String(Model.get(row, 1)), "[Group Rule][" + harness.groupId + "]Home folders")
            compare(Number(Model.get(row, 3)), harness.groupId)
            shot(list.page, "group-rule-list")
            var id = Model.get(row, 0)
            view.selection.select(row, row)
            view.currentRow = row

            // Edit through the page's own arguments.
            list.page.edit()
            compare(list.seted.count, 1)
            var ed = open(propsComp)
            ed.page.set(list.seted.signalArguments[0][2])
            compare(ed.page.nameField.text, "Home folders")
            verify(!ed.page.groupBox.enabled)
            verify(!ed.page.enableSwitch.visible)
            ed.page.priorityField.setValue(300)
            shot(ed.page, "group-rule-editor-edit")
            verify(ed.page.save())
            compare(count("SELECT id FROM global_schedule WHERE name LIKE '%]Home folders' AND priority = 300"), 2)

            // Run: both members on.
            list.page.setStatus(true)
            compare(count("SELECT id FROM global_schedule WHERE name LIKE '%]Home folders' AND status = 2"), 2)

            // Execute: one request per member.
            var before = SimServer.requests().length
            view.selection.clear(); view.selection.select(row, row)
            list.page.execute()
            view.customTableDialog.acceptAction()
            var sent = SimServer.requests().slice(before).filter(function (l) {
                return l.indexOf("EXEC GLOBAL SCHEDULE:") === 0
            })
            compare(sent.length, 2)

            // Delete, once the run's tasks have ended.
            sql("UPDATE task_queue SET status = 5 WHERE rule IN (SELECT id FROM global_schedule WHERE name LIKE "
                + "'%]Home folders') RETURNING task_id").get("task_id")
            view.selection.clear(); view.selection.select(row, row)
            list.page.remove()
            view.customTableDialog.acceptAction()
            compare(members("Home folders"), 0)
            compare(members("Shares"), 2)
        }

        // Edit opened on the second client's member: the editor sends back the client of the rule it
        // read, and every member keeps its own.
        function test_editThroughTheSecondClientsMember() {
            server()
            var e = open(propsComp)
            e.page.set(["add"])
            e.page.nameField.text = "Second member"
            e.page.resourceField.text = "/opt"
            verify(e.page.addPending())
            verify(e.page.save())
            var members = "SELECT id FROM global_schedule WHERE name LIKE '%]Second member'"
            compare(count(members), 2)
            var last = Number(scalar("SELECT max(id) FROM global_schedule WHERE name LIKE '%]Second member'"))
            var client = Number(scalar("SELECT client_id FROM global_schedule WHERE id = " + last))

            try {
                var ed = open(propsComp)
                ed.page.set(["edit", last, harness.groupId])
                User.retype(tc, ed.page.priorityField, "300")
                User.click(tc, ed.page.applyButtonItem)
                tryVerify(function () { return count(members + " AND priority = 300") === 2 }, 10000,
                          "both members at the typed priority")
                compare(count(members + " AND id = " + last + " AND client_id = " + client), 1)
                compare(count("SELECT DISTINCT client_id FROM global_schedule WHERE name LIKE '%]Second member'"), 2)
            } finally {
                // The other cases count the group rules of the list.
                sql("DELETE FROM global_schedule WHERE name LIKE '%]Second member' RETURNING id").get("id")
            }
        }

        function test_unknownArgumentsClose() {
            var e = open(propsComp)
            e.page.set(["view"])
            compare(e.closed.count, 1)
        }
    }
}
