import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 1.4 as C1
import modelsView 1.0

// What the table view asks of its model: the SQL of its filters, pages and columns, the export,
// the actions on chosen rows, and a read that fails.
Item {
    id: page
    width: 1000
    height: 600

    Component {
        id: textView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            anchors.fill: parent
            columns: ["A"]
        }
    }

    TableViewCase {
        name: "TableQueries"

        function test_sql_of_filter_types_data() {
            var cast = "SELECT a FROM t  WHERE "
            return [
                { tag: "strict", defs: {}, args: [["a", 5]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['5'])" },
                { tag: "list", defs: {}, args: [["a", [1, 2, 3]]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['1','2','3'])" },
                { tag: "list of one", defs: {}, args: [["a", [7]]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['7'])" },
                // No row matches an empty list, where ARRAY[] and IN () are refused by the catalogue.
                { tag: "empty list", defs: {}, args: [["a", []]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY[NULL])" },
                { tag: "empty list embedded", defs: { "group": [1, ["client", "client_id", "clients", "group_id"]] },
                  args: [["group", []]], rev: [], want: cast + "client  in (SELECT client_id FROM clients WHERE group_id IN (NULL))" },
                { tag: "strict named column", defs: { "client": [0, ["c.id"]] }, args: [["client", 3]], rev: [],
                  want: cast + "CAST(c.id AS TEXT)  LIKE ANY(ARRAY['3'])" },
                { tag: "embedded", defs: { "group": [1, ["client", "client_id", "clients", "group_id"]] },
                  args: [["group", [2, 3]]], rev: [], want: cast + "client  in (SELECT client_id FROM clients WHERE group_id IN ('2','3'))" },
                { tag: "raw", defs: { "old": [2, ["deleted IS NOT NULL"]] }, args: [["old", "ignored"]], rev: [],
                  want: cast + "deleted IS NOT NULL" },
                { tag: "simple", defs: { "n": [3, ["name"]] }, args: [["n", "ab"]], rev: [],
                  want: cast + "CAST(name AS TEXT)  ILIKE ANY(ARRAY['%ab%'])" },
                { tag: "values are safe and literal", defs: { "n": [3, ["name"]] }, args: [["n", "5%_o'k\\"]], rev: [],
                  want: cast + "CAST(name AS TEXT)  ILIKE ANY(ARRAY['%5\\%\\_o''k\\\\%'])" },
                { tag: "quote in strict", defs: {}, args: [["a", "x' OR '1'='1"]], rev: [],
                  want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['x'' OR ''1''=''1'])" },
                { tag: "reverse only", defs: { "s": [3, ["state"]] }, args: [], rev: [["s", "ok"]],
                  want: cast + "CAST(state AS TEXT) NOT ILIKE ANY(ARRAY['ok'])" },
                { tag: "both", defs: {}, args: [["a", 1]], rev: [["b", "x"]],
                  want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['1']) AND CAST(b AS TEXT) NOT LIKE ANY(ARRAY['x'])" },
                { tag: "two filters", defs: {}, args: [["a", 1], ["b", 2]], rev: [],
                  want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['1']) AND CAST(b AS TEXT)  LIKE ANY(ARRAY['2'])" },
                { tag: "presence", defs: {}, args: [["a", 1]], rev: [], presence: true,
                  want: "SELECT a FROM t  AND CAST(a AS TEXT)  LIKE ANY(ARRAY['1'])" },
                { tag: "bad type", defs: { "a": [9, []] }, args: [["a", 1]], rev: [], warn: "Wrong filter type provided: '9'",
                  want: cast + "NULL" },
            ]
        }
        function test_sql_of_filter_types(row) {
            var v = makeView(textView, { tableFilterColumns: row.defs, filterPresence: !!row.presence })
            if (row.warn)
                ignoreWarning(row.warn)
            v.setSQLFilter(row.args, row.rev)
            compare(sent(v), row.want)
            compare(tail(v), "", "text mode is not paged")
        }

        function test_nul_values_never_reach_the_query() {
            var v = makeView(textView, { tableFilterColumns: { "n": [3, ["name"]], "g": [1, ["c", "id", "t", "g"]] } })
            v.setSQLFilter([["a", 1]])
            var before = sent(v)
            var filters = [[["a", "x\u0000"]], [["n", "\u0000"]], [["g", ["1", "2\u0000"]]]]
            for (var i = 0; i < filters.length; ++i) {
                var threw = false
                try {
                    v.setSQLFilter(filters[i])
                } catch (e) {
                    threw = String(e.message).indexOf("NUL") !== -1
                }
                verify(threw, "filter " + i)
                v.appliedFilters = []
                v.setSQLFilter([["a", 1]])
            }
            compare(sent(v), before)
            compare(v.convertSQLTimeField("ts"), "to_char(ts AT TIME ZONE 'Europe/Moscow', 'YYYY.MM.DD HH24:MI:SS')")
        }

        function test_filters_stay_until_removed() {
            var v = makeView(textView)
            v.setSQLFilter([["a", 1]])
            v.setSQLFilter([["a", 2]])
            compare(v.appliedFilters.length, 1, "same name replaces")
            compare(sent(v), "SELECT a FROM t  WHERE CAST(a AS TEXT)  LIKE ANY(ARRAY['2'])")
            v.setSQLFilter([])
            compare(sent(v), "SELECT a FROM t ", "an empty call runs without filters")
            compare(v.appliedFilters.length, 1)
            v.rmSQLFilter("a")
            compare(v.appliedFilters.length, 0)
            ignoreWarning("Unknown arguments for setSQLFilter function")
            v.setSQLFilter(null)
            compare(sent(v), "SELECT a FROM t ")
        }

        function test_field_mode_query_and_hidden_columns() {
            GuiConfig.storedColumns["ItemsTableView"] = [true, false, true]
            var v = makeView(fieldView, { alwaysLoaded: [] })
            compare(v.query, "SELECT  id,NULL,state,extra FROM items WHERE id > 0 %1")
            v.setSQLFilter([])
            compare(sent(v), "SELECT  id,NULL,state,extra FROM items WHERE id > 0  ORDER BY id DESC")
            compare(tail(v), " OFFSET 0 LIMIT 20")
            v.setSQLFilter([["name", "x"]])
            compare(sent(v), "SELECT  id,NULL,state,extra FROM items WHERE id > 0  AND CAST(name AS TEXT)  LIKE ANY(ARRAY['x']) ORDER BY id DESC")
            var w = makeView(fieldView, { alwaysLoaded: [1] })
            compare(w.query, "SELECT  id,name,state,extra FROM items WHERE id > 0 %1")
            // A hidden key column is read all the same: the highlight follows the rows by it.
            GuiConfig.storedColumns["ItemsTableView"] = [false, false, true]
            var k = makeView(fieldView, { alwaysLoaded: [] })
            compare(k.query, "SELECT  id,NULL,state,extra FROM items WHERE id > 0 %1")
            GuiConfig.storedColumns = {}
        }

        function test_paging() {
            var v = makeView(fieldView)
            v.setSQLFilter([])
            var m = v.modelApi
            m.setSize(41)
            compare(v.pageCount, 3)
            v.nextPage()
            compare(tail(v), " OFFSET 20 LIMIT 20")
            v.nextPage()
            compare(tail(v), " OFFSET 40 LIMIT 20")
            var n = m.queries.length
            v.nextPage()
            compare(m.queries.length, n, "nothing past the last page")
            v.setPage(5)
            compare(v.pageNum, 2)
            // A new filter loads its first page at once.
            v.setSQLFilter([["state", "ok"]])
            compare(v.pageNum, 0)
            compare(tail(v), " OFFSET 0 LIMIT 20")
            n = m.queries.length
            v.prevPage()
            compare(m.queries.length, n, "nothing before the first page")
            v.setPage(1)
            compare(tail(v), " OFFSET 20 LIMIT 20")
            m.setSize(0)
            compare(v.pageCount, 0)
            m.setSize(5)
            compare(v.pageCount, 1)
        }

        function test_header_filters() {
            var v = makeView(fieldView)
            v.setSQLFilter([])
            var h = headers(v)
            verify(h[1] !== undefined && h[2] !== undefined)
            h[1].applyText("50%")
            compare(sent(v), "SELECT  id,name,state,extra FROM items WHERE id > 0  AND CAST(name AS TEXT)  ILIKE ANY(ARRAY['%50\\%%']) ORDER BY id DESC")
            compare(v.modelApi.getSoftFilter(1), "50%")
            h[2].togglePick("failed")
            compare(sent(v), "SELECT  id,name,state,extra FROM items WHERE id > 0  AND CAST(name AS TEXT)  ILIKE ANY(ARRAY['%50\\%%']) AND CAST(state AS TEXT) NOT LIKE ANY(ARRAY['failed']) ORDER BY id DESC")
            compare(v.modelApi.getReverseFilters(2), ["failed"])
            // "Reset filter" on the status column removes its SQL pick filters too.
            h[2].resetFilter()
            compare(v.reverseHeaderFilters.length, 0)
            compare(sent(v), "SELECT  id,name,state,extra FROM items WHERE id > 0  AND CAST(name AS TEXT)  ILIKE ANY(ARRAY['%50\\%%']) ORDER BY id DESC")
            h[1].sort(true)
            compare(sent(v), "SELECT  id,name,state,extra FROM items WHERE id > 0  AND CAST(name AS TEXT)  ILIKE ANY(ARRAY['%50\\%%']) ORDER BY name")
            compare(h[1].sortingType, 1)
            compare(h[2].sortingType, 0)
            v.setSQLFilter([["id", 3]])
            h[1].resetFilters()
            compare(v.headerFilters.length, 0)
            compare(v.appliedFilters, [["id", 3]], "page filters stay")
        }

        function test_column_settings_persist() {
            var v = makeView(fieldView)
            v.__setColumnVisible(1, false)
            compare(v.getColumn(1).visible, false)
            compare(v.query, "SELECT  id,NULL,state,extra FROM items WHERE id > 0 %1")
            v.openColumnsSettingsDialog()
            var dialog = findAll(v, function (o) { return o.multiselectionClicked !== undefined && o.tableName !== undefined })
            GuiConfig.saveColumnsViewParameters(v.name, [true, false, true]) // what the dialog's Save stores
            v.moveColumn(2, 0)
            compare(GuiConfig.savedPositions.length > 0, true)
            var w = makeView(fieldView)
            compare(w.viewParams, [true, false, true])
            compare(w.getColumn(0).role, "col2", "the stored order is restored")
            var hidden = -1
            for (var i = 0; i < w.columnCount; ++i)
                if (w.getColumn(i).role === "col1") hidden = i
            compare(w.getColumn(hidden).visible, false)
            GuiConfig.storedColumns = {}
            GuiConfig.storedPositions = {}
        }

        function test_csv_of_view_with_hidden_column() {
            GuiConfig.storedColumns["ItemsTableView"] = [true, false, true]
            var v = makeView(fieldView)
            v.modelApi.rows.append({ col0: 1, col1: "secret", col2: "ok" })
            v.modelApi.rows.append({ col0: 2, col1: "hidden", col2: "say \"hi\"" })
            tryCompare(v, "rowCount", 2)
            var path = TestFiles.tempDir() + "/items"
            verify(v.madeExportDialog().exportTo("file://" + path, ";"))
            compare(TestFiles.readText(path + ".csv"), "\"Id\";\"State\"\n\"1\";\"ok\"\n\"2\";\"say \"\"hi\"\"\"\n")
            compare(Notifier.infos[Notifier.infos.length - 1][0], "The table is exported to file " + path + ".csv")
            // Under the file just written no folder can be made: the warning gives the reason.
            var blocked = path + ".csv/x"
            verify(!v.madeExportDialog().exportTo("file://" + blocked, ","))
            compare(Notifier.warnings[Notifier.warnings.length - 1], "Unable to export table to file " + blocked + ".csv")
            verify(Notifier.warningDetails[Notifier.warningDetails.length - 1] !== "", "a reason")
            GuiConfig.storedColumns = {}
        }

        // The export fills in the suggested file in the documents folder; the user may type
        // another, and OK writes there.
        function test_export_dialog_fills_in_the_suggested_file() {
            var v = makeView(fieldView)
            v.modelApi.rows.append({ col0: 1, col1: "x", col2: "ok" })
            tryCompare(v, "rowCount", 1)
            v.exportClicked()
            var d = v.exportDialog
            tryCompare(d, "opened", true)
            var docs = decodeURIComponent(String(d.fileDialog.shortcuts.documents).replace(/^file:\/\//, ""))
            compare(d.fileField.text, docs + "/items.csv")
            var path = TestFiles.tempDir() + "/typed"
            waitForRendering(d.contentItem)
            mouseClick(d.fileField.textField)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (var i = 0; i < path.length; ++i)
                keyClick(path.charAt(i))
            compare(d.fileField.text, path)
            var ok = findAll(d.footer, function (o) { return o.buttonText === "OK" })[0]
            mouseClick(ok)
            tryCompare(d, "visible", false)
            compare(TestFiles.readText(path + ".csv"), "\"Id\",\"Name\",\"State\"\n\"1\",\"x\",\"ok\"\n")
        }

        function test_multi_action_and_context_menu() {
            var v = makeView(fieldView)
            v.modelApi.rows.append({ col0: 10, col1: "a", col2: "ok" })
            v.modelApi.rows.append({ col0: 11, col1: "b", col2: "ok" })
            tryCompare(v, "rowCount", 2)
            compare(v.getCurrent(0), "")
            compare(v.getSelected(-1), [])
            v.selectionMode = C1.SelectionMode.MultiSelection
            v.selection.select(0, 1)
            compare(v.getSelected(0), [10, 11])
            var runs = []
            v.madeConfirmDialog().execAction = function (act, args) { runs.push([act, args]) }
            v.multiAction("Remove?", 0, 42, ["%1", "x", true], "Cascade")
            v.customTableDialog.secondButton.clicked()
            compare(JSON.stringify(runs), JSON.stringify([[42, [10, "x", false]], [42, [11, "x", false]]]))
            compare(v.selection.count, 0)

            var called = []
            v.contextMenuList = [["Edit", function () { called.push("edit") }, true],
                                 ["Hidden", function () { called.push("hidden") }, false],
                                 ["Remove", function (a) { called.push(a) }, true, "arg"]]
            var clicks = 0
            v.rightClicked.connect(function () { ++clicks })
            Authorizer.allowed = false
            v.__rightClick(0)
            compare(clicks, 0)
            verify(!v.contextMenu.opened)
            Authorizer.allowed = true
            v.__rightClick(0)
            compare(clicks, 1)
            tryCompare(v.contextMenu, "opened", true)
            compare(v.contextMenu.listModel.count, 2)
            v.__menuClicked(2, false, false)
            compare(called, ["arg"])
            v.contextMenuList = [["Hidden", function () {}, false]]
            v.__rightClick(0)
            verify(!v.contextMenu.opened)
        }

        // A page that lists other entries while its menu is open (the row changed under it, as a
        // task that ends loses Kill) leaves the shown entries doing what they say.
        function test_open_menu_keeps_its_entries() {
            var v = makeView(fieldView)
            v.modelApi.rows.append({ col0: 10, col1: "a", col2: "ok" })
            tryCompare(v, "rowCount", 1)
            var called = []
            var subEntries = [["Waiting", function () { called.push("waiting") }, true]]
            v.contextMenuList = [["Kill", function () { called.push("kill") }, true],
                                 ["Delete", function () { called.push("delete") }, true],
                                 ["Transition to...", v.openSubMenuAction, true, subEntries]]
            v.__rightClick(0)
            tryCompare(v.contextMenu, "opened", true)
            v.contextMenuList = v.contextMenuList.slice(1)
            v.__menuClicked(1, false, false)
            compare(called, ["delete"])
            v.__rightClick(0)
            tryCompare(v.contextMenu, "opened", true)
            v.contextMenuList = [v.contextMenuList[1]]
            v.__openSubmenuAt(1, 1)
            tryCompare(v.contextSubmenu, "opened", true)
            v.__menuClicked(0, false, true)
            compare(called, ["delete", "waiting"])
        }

        // An entry the page no longer lists while its menu is open (a task killed meanwhile is not
        // paused) is greyed where it stands and does nothing; the others still do what they say,
        // and an entry listed again is pressed again.
        function test_open_menu_greys_what_its_row_no_longer_allows() {
            var v = makeView(fieldView)
            v.modelApi.rows.append({ col0: 10, col1: "a", col2: "ok" })
            tryCompare(v, "rowCount", 1)
            var called = []
            var live = [["Kill", function () { called.push("kill") }, true],
                        ["Pause task", function () { called.push("pause") }, true],
                        ["Delete", function () { called.push("delete") }, true]]
            v.contextMenuList = live
            v.__rightClick(0)
            tryCompare(v.contextMenu, "opened", true)
            v.contextMenuList = [live[0], ["Pause task", live[1][1], false], live[2]]
            var menu = v.contextMenu
            compare([0, 1, 2].map(function (i) { return menu.listModel.get(i).on }), [true, false, true])
            menu.press(1)
            v.__menuClicked(1, false, false)
            compare(called, [])
            verify(menu.opened, "a greyed entry leaves the menu open")
            v.contextMenuList = live
            verify(menu.listModel.get(1).on)
            menu.press(1)
            compare(called, ["pause"])
        }

        // A read that fails says why where the rows would be, over earlier rows too, and goes once
        // a read succeeds.
        function test_failed_read_says_so() {
            var v = makeView(fieldView, { emptyText: "No items yet" })
            v.modelApi.modelIsLoaded()
            verify(v.emptyLine.visible)
            v.modelApi.queryError = "ERROR:  column \"state\" does not exist\nLINE 1: SELECT id, name, state"
            verify(v.queryErrorLine.visible)
            verify(!v.emptyLine.visible, "not also the empty line")
            compare(v.queryErrorLine.text,
                    "The table could not be read from the catalogue.\nERROR:  column \"state\" does not exist")
            v.modelApi.rows.append({ col0: 1, col1: "a", col2: "ok" })
            verify(v.queryErrorLine.visible, "over the rows of an earlier read")
            v.modelApi.queryError = ""
            verify(!v.queryErrorLine.visible)
        }

        function test_swap_only_while_visible() {
            var v = makeView(fieldView)
            v.modelApi.setSize(45)
            v.visible = false
            v.modelApi.modelIsLoaded()
            compare(v.modelApi.swaps, 0)
            v.visible = true
            v.modelApi.modelIsLoaded()
            compare(v.modelApi.swaps, 1)
            verify(v.modelIsLoaded)
            compare(v.pageCount, 3)
        }
    }
}
