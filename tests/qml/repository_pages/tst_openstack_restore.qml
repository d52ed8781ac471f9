import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/RepositoryPage/RepositoryLogic.js" as Logic

// The OpenStack target of the restore page: its rules, then the block against the
// server's domains, projects and parameters.
RepositoryWindow {
    id: top
    RepositoryCase {
        id: testCase
        name: "OpenStackRestore"

        function test_platformRules_data() {
            return [
                { tag: "object id", text: '{"id":"d-1","name":"x"}', id: "d-1" },
                { tag: "first element of an array, any case", text: '[{"ID":"p-2"},{"id":"p-3"}]', id: "p-2" },
                { tag: "the last of several id keys", text: '{"id":"a","Id":"b"}', id: "b" },
                { tag: "no id", text: '{"name":"x"}', id: "null" },
                { tag: "empty id", text: '{"id":""}', id: "null" },
                { tag: "not JSON", text: "d-1", id: "undefined" },
            ]
        }
        function test_platformRules(d) { compare(String(Logic.jsonId(d.text)), d.id) }

        function test_platformReplies() {
            compare(Logic.documentList({ domains: [1] }, "domains"), [1])
            compare(Logic.documentList([{ domains: [1, 2] }], "domains"), [1, 2])
            compare(Logic.documentList({ domains: "x" }, "domains"), [])
            compare(Logic.documentList(null, "domains"), [])
            verify(!Logic.replyDocument(["<html>"]).ok)
            verify(!Logic.replyDocument([]).ok)
            compare(Logic.replyDocument(['{"a":1}']).doc, { a: 1 })
            // The initial project comes from the resource text's project id, its case kept.
            compare(Logic.resourceProject('{"VmName":"w","ProjectID":"Proj-A"}', "ProjectID"), '{"id":"Proj-A"}')
            compare(Logic.resourceProject('[{"projectid":"p1"}]', "ProjectID"), '{"id":"p1"}')
            compare(Logic.resourceProject('{"VmName":"w"}', "ProjectID"), "")
            compare(Logic.resourceProject("/home", "ProjectID"), "")
        }

        // An OpenStack machine's backup on a client of this test's own (tag keeps the clients apart).
        function platformFixture(tag) {
            var f = fixture()
            var o = { hwid: "rp-os-" + tag + "-" + f.n, host: "rp-os-host-" + tag + "-" + f.n, project: "Proj-" + tag }
            o.client = one("INSERT INTO clients (hostname, hwid, group_id, last_online, centralized_restore) VALUES ('" + o.host + "', '" + o.hwid + "', 1, now(), true) RETURNING client_id")
            one("INSERT INTO openstack_client_list (client) VALUES (" + o.client + ") RETURNING client")
            o.record = one("INSERT INTO repository (client_hostname, client_hwid, resource_type, resource, backup_type, pool, rule, strategy) VALUES ('"
                           + o.host + "', '" + o.hwid + "', 3, '{\"VmName\":\"web\",\"VmID\":\"vm-" + tag + "\",\"ProjectName\":\"prod\",\"ProjectID\":\"" + o.project
                           + "\"}', 1, " + f.poolAId + ", 0, 0) RETURNING record_id")
            return o
        }
        function platformWire(hwid, extra) {
            return "GET MODULE RESTORE PARAMETERS LIST:" + SimServer.user + ":PWD_SEPARATE:" + SimServer.password + ":PWD_SEPARATE:"
                    + hwid + ":PWD_SEPARATE:OPENSTACK:PWD_SEPARATE:plain:PWD_SEPARATE:" + extra
        }
        // The extra JSON texts of the client's OpenStack restore parameter requests ("" for none).
        function platformAsks(from, hwid) {
            var marker = ":PWD_SEPARATE:" + hwid + ":PWD_SEPARATE:OPENSTACK:PWD_SEPARATE:plain"
            return sentSince(from, "GET MODULE RESTORE PARAMETERS LIST:").filter(function (l) { return l.indexOf(marker) !== -1 })
                    .map(function (l) { return l.slice(l.indexOf(marker) + marker.length).replace(/^:PWD_SEPARATE:/, "") })
        }
        function platformTargets(record) {
            return SimServer.sql("SELECT e.target_domain_id, e.target_project_id, e.flavor FROM openstack_restore_task_extentions e "
                                 + "JOIN task_queue t ON t.task_id = e.task WHERE t.repository_id = " + record + " ORDER BY e.task")
        }
        // Picks a row of the block's selector the way the user does: the "..." button, a row, OK.
        function choose(block, button, row) {
            findChild(block, button).clicked()
            tryCompare(block.selector, "opened", true)
            block.selector.clickRow(row, 0)
            block.selector.accept()
            tryCompare(block.selector, "visible", false)
        }
        readonly property string platformCheck: "Domain and project data can't be empty and should contain their id if the option \"Restore to initial project\" isn't checked!"

        function test_platformRestore() {
            server()
            var o = platformFixture("a")
            var before = SimServer.requests().length
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", o.record])
            var block = p.openstack
            verify(p.platform)
            verify(block.visible)
            compare(block.domains.length, 2)
            // The initial project: the one the resource text names.
            compare(platformAsks(before, o.hwid), ['{"domain":{}}', '{"project":{"id":"Proj-a"}}'])
            compare(p.moduleSettings.modelCount(), 4)
            verify(!block.domain.visible)
            p.destination.text = "/tmp/os-" + o.hwid
            shot("openstack_initial_project")
            p.apply()
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE repository_id = " + o.record), ["1"])
            compare(platformTargets(o.record), [])

            // Another project: required while the switch is off.
            block.initialProject.checked = false
            compare(p.moduleSettings.modelCount(), 0)
            tryVerify(function () { return block.domain.visible && block.domain.enabled })
            verify(!block.project.enabled)
            warnings.clear()
            p.apply()
            compare(warnings.messages, [platformCheck])
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE repository_id = " + o.record), ["1"])

            findChild(block, "chooseDomain").clicked()
            tryCompare(block.selector, "opened", true)
            compare(block.selector.headerText, "Select domain")
            compare(block.selector.table.count, 2)
            block.selector.clickRow(1, 0)
            shot("openstack_select_domain")
            block.selector.accept()
            tryCompare(block.selector, "visible", false)
            compare(JSON.parse(block.domain.text), { id: "e7b3a9c1-branch", name: "branch-offices" })
            compare(block.projects.length, 1)
            choose(block, "chooseProject", 0)
            compare(block.selector.headerText, "Select project")
            compare(platformAsks(before, o.hwid).slice(2), ['{"domain":{"id":"e7b3a9c1-branch","name":"branch-offices"}}',
                                                          '{"project":{"id":"c4e8f2d1-fin","name":"finance"}}'])
            compare(p.moduleSettings.modelCount(), 4)
            compare(p.parameters()[11], [false, "e7b3a9c1-branch", "c4e8f2d1-fin"])
            shot("openstack_chosen_project")
            p.apply()
            compare(platformTargets(o.record), ["e7b3a9c1-branch|c4e8f2d1-fin|NULL"])
            // With the module's own settings the targets join the row the restore wrote for them.
            p.moduleSettings.useDefaultSettings = false
            p.apply()
            compare(platformTargets(o.record), ["e7b3a9c1-branch|c4e8f2d1-fin|NULL", "e7b3a9c1-branch|c4e8f2d1-fin|m1.small"])

            // Another domain drops the project of the first; switching back on asks for the initial one.
            choose(block, "chooseDomain", 0)
            compare(block.project.text, "")
            compare(block.projects.length, 2)
            compare(p.moduleSettings.modelCount(), 0)
            var back = SimServer.requests().length
            block.initialProject.checked = true
            compare(platformAsks(back, o.hwid), ['{"project":{"id":"Proj-a"}}'])
            compare(p.parameters()[11], [true, "", ""])
        }

        function test_platformRepliesAndErrors() {
            server()
            var o = platformFixture("b")
            var keyword = "LOOK MODULE RESTORE PARAMETERS LIST"
            var domains = platformWire(o.hwid, '{"domain":{}}')
            SimServer.reply(domains, keyword, "text_list", ["<html>"])
            warnings.clear()
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", o.record])
            var block = p.openstack
            verify(warnings.messages.indexOf("Can't parse domains for current backup.") !== -1, JSON.stringify(warnings.messages))
            compare(block.domains, [])
            block.initialProject.checked = false
            verify(!block.domain.enabled)
            SimServer.reply(domains, keyword, "text_list", ['{"domains":[]}'])
            warnings.clear()
            block.loadDomainData(o.hwid)
            compare(warnings.messages, ["There are no domains for current backup."])
            // The reply's array form: the first element holds the list.
            SimServer.reply(domains, keyword, "text_list", ['[{"domains":[{"id":"d-9","name":"nine"}]}]'])
            block.loadDomainData(o.hwid)
            compare(block.domains, [{ id: "d-9", name: "nine" }])
            verify(block.domain.enabled)

            var before = SimServer.requests().length
            var cases = [
                { tag: "domain not JSON", run: function () { block.loadProjectData("d-9") },
                  said: ["Can't get projects for chosen domain for current backup."], asked: [] },
                { tag: "projects not JSON", script: ['{"domain":{"id":"d-bad"}', ["<html>"]],
                  run: function () { block.loadProjectData('{"id":"d-bad"}') },
                  said: ["Can't parse projects for chosen domain."], asked: ['{"domain":{"id":"d-bad"}}'] },
                { tag: "no projects", run: function () { block.loadProjectData('{"id":"d-none"}') },
                  said: ["There are no projects for chosen domain for current backup."], asked: ['{"domain":{"id":"d-none"}}'] },
                { tag: "project not JSON", run: function () { block.loadRestoreParamsData("p-1") },
                  said: ["Can't get restore parameters for chosen project."], asked: [] },
                { tag: "parameters refused", script: ['{"project":{"id":"p-bad"}', ["no separators here"]],
                  run: function () { block.loadRestoreParamsData('{"id":"p-bad"}') },
                  said: ["Can't parse restore parameters for current project."], asked: ['{"project":{"id":"p-bad"}}'] },
                { tag: "no parameters", script: ['{"project":{"id":"p-empty"}', []],
                  run: function () { block.loadRestoreParamsData('{"id":"p-empty"}') },
                  said: [], asked: ['{"project":{"id":"p-empty"}}'] },
            ]
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                if (c.script)
                    SimServer.reply(platformWire(o.hwid, c.script[0]), keyword, "text_list", c.script[1])
                var from = SimServer.requests().length
                warnings.clear()
                c.run()
                // The settings list names its unreadable lines in a warning of its own first.
                compare(warnings.messages.filter(function (m) { return m.indexOf("These restore parameters") !== 0 }), c.said, c.tag)
                compare(platformAsks(from, o.hwid), c.asked, c.tag)
            }
            compare(p.moduleSettings.modelCount(), 0)

            // A domain text that is not JSON has no id: the restore is refused.
            block.domain.text = "d-9"
            p.destination.text = "/tmp/os-" + o.hwid
            warnings.clear()
            verify(!block.checkParameters())
            compare(warnings.messages, ["Can't parse domain data to get its id"])
            warnings.clear()
            p.apply()
            compare(warnings.messages, ["Can't parse domain data to get its id", platformCheck])
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE repository_id = " + o.record), ["0"])
        }

        // The block as a Russian user on the dark theme sees it in a small window.
        function test_platformRussianDark() {
            server()
            var o = platformFixture("c")
            GuiConfig.setLang("Ru")
            GuiConfig.setTheme("dark_theme")
            localized = true
            top.width = 800
            top.height = 700
            var p = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryManagementPage.qml", ["restore", o.record])
            p.openstack.initialProject.checked = false
            choose(p.openstack, "chooseDomain", 0)
            choose(p.openstack, "chooseProject", 1)
            p.destination.text = "/tmp/os-" + o.hwid
            compare(p.parameters()[11], [false, "d1f0c2a4-default", "5c2e8d17-stage"])
            var flick = p.scroll.flickableItem
            flick.contentY = Math.min(p.openstack.mapToItem(flick.contentItem, 0, 0).y - 2 * p.openstack.height,
                                      flick.contentHeight - flick.height)
            shot("openstack_ru_dark_800x700")
        }
    }
}
