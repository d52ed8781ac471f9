import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The pool group pages: groups and their members, a refused save, the unit marks, and a
// member in Russian.
StorageWindow {
    StorageCase {
        id: testCase
        name: "PoolGroups"

        function test_poolGroups() {
            server()
            var f = fixture()
            var name = "Group " + f.n
            var p = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["add"])
            p.name.text = name
            p.policy.setCurrentIndex(1)
            p.save()
            var id = one("SELECT id FROM dynamic_pool_groups WHERE name = '" + name + "' AND pool_selection_policy = 2 AND max_pool_tasks = 10")
            var e = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["edit", id])
            compare(e.name.text, name)
            e.poolTasks.setValue(3)
            e.save()
            one("SELECT id FROM dynamic_pool_groups WHERE id = " + id + " AND max_pool_tasks = 3")
            // A member: the add page offers only pools of no group, and never client-defined ones.
            var m = page("qrc:/qml/Storages/PoolGroupsRecordsProperties.qml", ["add", id])
            verify(m.pool.model.indexOf(f.cd) === -1)
            m.pool.setCurrentText(f.fs)
            verify(!m.status.checked)
            m.status.checked = true
            m.save()
            var rec = one("SELECT id FROM dynamic_pool_groups_records WHERE dynamic_pool_group = " + id + " AND pool = " + f.fsId + " AND enabled")
            var records = page("qrc:/qml/Storages/PoolGroupsRecordsTableView.qml", [["dynamic_pool_group", id], ["group_name", name]])
            loaded(records, 1)
            select(records.table, [0])
            records.remove()
            records.dialog.accept()
            compare(rows("SELECT id FROM dynamic_pool_groups_records WHERE id = " + rec).length, 0)
            records.destroy()   // the table pages share the one model
            var groups = page("qrc:/qml/Storages/PoolGroupsTableView.qml", [["id", id]])
            loaded(groups, 1)
            compare(groups.shown(8, 2), "By free space")
            select(groups.table, [0])
            groups.remove()
            groups.dialog.accept()
            compare(rows("SELECT id FROM dynamic_pool_groups WHERE id = " + id).length, 0)
        }

        // A save the catalogue refuses (the name of another group) leaves the form open as typed
        // and the groups as they were.
        function test_refusedSaveKeepsTheForm_data() {
            return [{ tag: "new group", edit: false }, { tag: "renamed group", edit: true }]
        }
        function test_refusedSaveKeepsTheForm(d) {
            server()
            var f = fixture()
            var taken = "Taken " + f.n + " " + d.tag, other = "Other " + f.n + " " + d.tag
            one("INSERT INTO dynamic_pool_groups (name) VALUES ('" + taken + "') RETURNING id")
            var otherId = one("INSERT INTO dynamic_pool_groups (name) VALUES ('" + other + "') RETURNING id")
            var groups = "SELECT id, name, max_pool_tasks FROM dynamic_pool_groups WHERE name IN ('" + taken + "', '" + other + "') ORDER BY id"
            var before = rows(groups)
            var p = page("qrc:/qml/Storages/PoolGroupsProperties.qml", d.edit ? ["edit", otherId] : ["add"])
            var closed = closedSpy(p)
            User.typeInto(testCase, p.name, taken)
            User.click(testCase, p.applyButtonItem)
            compare(closed.count, 0)
            compare(p.name.text, taken)
            compare(rows(groups), before)
        }

        // Fields with a unit ("%", "*1000", "min") and without one end on one edge of the form, in
        // both languages; the unit reads inside its field, clear of the typed number.
        function test_unitMarksKeepTheFieldEdge_data() {
            return [{ tag: "English", lang: "En" }, { tag: "Russian", lang: "Ru" }]
        }
        function test_unitMarksKeepTheFieldEdge(d) {
            GuiConfig.setLang(d.lang)
            try {
                var p = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["add"])
                var spins = []
                var walk = function (item) {
                    for (var i = 0; i < item.children.length; ++i) {
                        var c = item.children[i]
                        if (c.input !== undefined && c.mark !== undefined && c.input.field !== undefined)
                            spins.push(c)
                        walk(c)
                    }
                }
                walk(p)
                compare(spins.map(function (s) { return s.mark !== "" }), [false, false, true, true, true, true])
                waitForRendering(p)
                var edge = function (s) { return Math.round(s.input.field.mapToItem(p, s.input.field.width, 0).x) }
                tryVerify(function () { return spins.every(function (s) { return edge(s) === edge(spins[0]) }) }, 5000,
                          JSON.stringify(spins.map(edge)))
                spins.filter(function (s) { return s.mark !== "" }).forEach(function (s) {
                    var f = s.input.field
                    var unit = Array.prototype.filter.call(f.children, function (c) { return c.objectName === "unitMark" })[0]
                    verify(unit !== undefined && unit.visible, s.label)
                    compare(unit.text, s.mark)
                    var at = unit.mapToItem(f, 0, 0).x
                    verify(at >= f.width - f.rightPadding && at + unit.width <= f.width, s.label + ": the unit inside its field's end")
                })
            } finally {
                GuiConfig.setLang("En")
            }
        }

        // A member's pool type reads translated, and the pool's own values are read-only values,
        // not fields. Choosing a pool and Apply store it.
        function test_poolGroupMemberInRussian() {
            server()
            var f = fixture()
            var id = one("INSERT INTO dynamic_pool_groups (name) VALUES ('Members " + f.n + "') RETURNING id")
            rows("UPDATE pool_list SET description = 'Fast disks' WHERE id = " + f.fsId)
            GuiConfig.setLang("Ru")
            try {
                var g = page("qrc:/qml/Storages/PoolGroupsProperties.qml", ["add"])
                var m = page("qrc:/qml/Storages/PoolGroupsRecordsProperties.qml", ["add", id])
                m.pool.setCurrentText(f.fs)
                compare(m.poolType.text, "Файловая система")
                compare(m.mediaServer.text, f.host)
                compare(m.description.text, "Fast disks")
                ;[m.poolType, m.mediaServer, m.description].forEach(function (v) {
                    verify(v.textFieldElement.readOnly, v.label + " is a read-only value")
                })
                waitForRendering(m.applyButtonItem)
                mouseClick(m.applyButtonItem)
                one("SELECT id FROM dynamic_pool_groups_records WHERE dynamic_pool_group = " + id + " AND pool = " + f.fsId)
            } finally {
                GuiConfig.setLang("En")
                rows("DELETE FROM dynamic_pool_groups_records WHERE dynamic_pool_group = " + id)
                rows("DELETE FROM dynamic_pool_groups WHERE id = " + id)
            }
        }
    }
}
