import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 1.4 as C1
import modelsView 1.0
import "fakes"
import "../UserActions.js" as User
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

Item {
    id: page
    width: 1000
    height: 600

    Component {
        id: fakeModel
        FakeModel {}
    }
    Component {
        id: textView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            anchors.fill: parent
            columns: ["A"]
        }
    }
    Component {
        id: fieldView
        CustomTableView {
            property string query: ""
            anchors.fill: parent
            name: "ItemsTableView"
            columns: ["Id", "Name", "State"]
            fields: ["id", "name", "state", "extra"]
            sqlTables: ["items"]
            whereConditions: ["id > 0"]
            commonClauses: ["%1"]
            orderBy: "id"
            statusMap: ({ 2: ["ok", "failed"] })
        }
    }

    // What a page binds to its table's chosen rows.
    Component {
        id: chosenRowFlags
        QtObject {
            property Item view: null
            readonly property bool canDelete: view !== null && view.selectionCount > 0 && !view.containsRestrictedElement(0)
            readonly property var chosen: view !== null ? view.getSelected(0) : []
        }
    }
    // Seven columns under long Russian titles in a window too narrow for their whole titles: the
    // text columns give way, the size and date columns keep their figures whole.
    Component {
        id: narrowView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 1040
            height: 400
            columns: ["Идентификатор задания", "Состояние выполнения", "Тип ресурса резервного копирования",
                "Имя клиента", "Объём переданных данных", "Дата и время создания", "Описание задания"]
        }
    }
    // A users-like table: two titles that begin alike, a long title, status pills and Yes/No
    // values, and a few long texts that ask for more room than any window has.
    Component {
        id: readableView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            height: 400
            columns: ["ID", "Имя пользователя", "Имя группы", "Полное имя", "Эл. почта",
                "Администратор", "Состояние последнего задания"]
            itemDelegate: ModelItemDelegate {
                conditionFunction: function (which, role, value) {
                    return role === 6 ? (which ? "#c8f0c8" : "#40a040") : "transparent"
                }
            }
        }
    }
    // A clients-like table: long titles over short values.
    Component {
        id: wrappingView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            height: 300
            columns: ["Имя", "Название группы", "Квота хранилища", "Последний раз в сети",
                "Резервное копирование на стороне клиента"]
        }
    }
    // Unauthorised hosts: names, addresses and a long id beside a date.
    Component {
        id: hostsView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 600
            height: 300
            columns: ["Имя узла", "MAC", "IPv4", "HWID", "Последний раз в сети", "Версия"]
        }
    }
    // A list of modules to pick from: names and a path beside Yes/No columns under long words.
    Component {
        id: modulesView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 740
            height: 300
            columns: ["ID", "Тип ресурса", "Обзор", "Путь по умолчанию", "Полное", "Инкрементное",
                "Разностное", "Репликация"]
        }
    }
    // A notification queue: the message every row holds, an address only one row holds.
    Component {
        id: messagesView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 900
            height: 300
            columns: ["ID", "Status", "Notification group", "CC", "Message", "Created", "Sent", "Task"]
        }
    }
    Component {
        id: filesView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            height: 300
            columns: ["File path", "ID", "Repository ID", "Size", "Type", "Created", "Updated", "Permissions"]
        }
    }
    // A task list as the window shows it: ids, names, a path, a moment, a size and a description.
    Component {
        id: tasksView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            height: 300
        }
    }
    // Twelve tasks, each value under the title of its column.
    function taskRows(v, count) {
        var rows = [["ws-accounting-01", "Файловая система", "/home/accounting", "Ночная копия отчётов"],
                    ["db-main", "PostgreSQL universal", "main", "Копия базы перед обновлением"],
                    ["files-01", "Файловая система", "/srv/projects", "Копия проектов"]]
        for (var i = 0; i < (count || 12); ++i) {
            var r = rows[i % rows.length]
            var byTitle = { "ID": 43 - i, "Состояние": i % 2 === 0 ? "Выполнено" : "Передача", "Имя клиента": r[0],
                            "Тип ресурса": r[1], "Ресурс": r[2], "Создано": "2026-12-13 0" + (i % 10) + ":15:42",
                            "Размер": (100 + i) + ".50 MiB", "Описание": r[3], "ID клиента": 7 + i % 3,
                            "Пул": "Default pool", "Тип задания": "Резервное копирование", "Потоки": 1 + i % 4,
                            "Изменено": "2026-12-13 1" + (i % 10) + ":20:05", "Версия": "2.7.0" }
            var row = {}
            for (var c = 0; c < v.columns.length; ++c)
                row["col" + c] = byTitle[v.columns[c]]
            v.modelApi.rows.append(row)
        }
    }
    function readableRows(v, count) {
        var states = ["Выполнено с ошибками", "Выполняется", "Выполнено"]
        for (var i = 0; i < count; ++i)
            v.modelApi.rows.append({ col0: i + 1, col1: "kuznetsov" + i, col2: "Супервизоры",
                                     col3: "Константин Константинович Кузнецов-Щедрин " + i,
                                     col4: "konstantin.kuznetsov" + i + "@accounting.example.org",
                                     col5: i % 2 === 0, col6: states[i % 3] })
    }
    // The rows of the narrow view: text, a size and a date.
    function narrowRows(v) {
        for (var i = 0; i < 3; ++i)
            v.modelApi.rows.append({ col0: "task-" + i, col1: "Выполнено с замечаниями",
                                     col2: "Файловая система", col3: "ws-accounting-0" + i,
                                     col4: "1023.50 MiB", col5: "2026-12-12 09:26:08",
                                     col6: "Ночная копия каталога /srv/share/projects" })
    }

    TestCase {
        name: "TableView"
        when: windowShown

        function init() {
            GuiConfig.storedColumns = {}
            GuiConfig.storedPositions = {}
            GuiConfig.savedPositions = []
        }
        function makeModel() {
            return createTemporaryObject(fakeModel, page)
        }
        function makeView(component, props) {
            var m = makeModel()
            props = props || {}
            props.modelApi = m
            var v = createTemporaryObject(component, page, props)
            verify(v !== null)
            return v
        }
        function sent(v) { return v.modelApi.lastQuery()[0] }
        function tail(v) { return v.modelApi.lastQuery()[1] }
        function findAll(item, test, out) {
            out = out || []
            if (test(item))
                out.push(item)
            for (var i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, out)
            return out
        }
        function headers(v) {
            var hs = findAll(v, function (o) { return typeof o.applyText === "function" })
            var byRole = {}
            // The table also keeps a hidden copy of each header for dragging: the shown one wins.
            for (var i = 0; i < hs.length; ++i)
                if (byRole[hs[i].role] === undefined || hs[i].visible)
                    byRole[hs[i].role] = hs[i]
            return byRole
        }

        function test_sql_of_filter_types_data() {
            var cast = "SELECT a FROM t  WHERE "
            return [
                { tag: "strict", defs: {}, args: [["a", 5]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['5'])" },
                { tag: "list", defs: {}, args: [["a", [1, 2, 3]]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['1','2','3'])" },
                { tag: "list of one", defs: {}, args: [["a", [7]]], rev: [], want: cast + "CAST(a AS TEXT)  LIKE ANY(ARRAY['7'])" },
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
            verify(v.exportDialog.exportTo("file://" + path, ";"))
            compare(TestFiles.readText(path + ".csv"), "\"Id\";\"State\"\n\"1\";\"ok\"\n\"2\";\"say \"\"hi\"\"\"\n")
            compare(Notifier.infos[Notifier.infos.length - 1][0], "The table is exported to file " + path + ".csv")
            // Under the file just written no folder can be made: the warning gives the reason.
            var blocked = path + ".csv/x"
            verify(!v.exportDialog.exportTo("file://" + blocked, ","))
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
            var d = v.exportDialog
            v.exportClicked()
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
            v.customTableDialog.execAction = function (act, args) { runs.push([act, args]) }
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

        function rowItem(v, row) {
            var item = v.__listView.itemAtIndex(row)
            verify(item !== null, "row " + row + " is laid out")
            return item
        }
        function clickRow(v, row) {
            var item = rowItem(v, row)
            mouseClick(item, 10, item.height / 2)
        }
        function fiveRows() {
            var v = makeView(fieldView)
            for (var i = 0; i < 5; ++i)
                v.modelApi.rows.append({ col0: 10 + i, col1: "r" + i, col2: "ok" })
            tryCompare(v, "rowCount", 5)
            waitForRendering(v)
            tryVerify(function () { return v.__listView.itemAtIndex(4) !== null })
            v.forceActiveFocus()
            return v
        }
        function selectedRows(v) {
            var out = []
            v.selection.forEach(function (row) { out.push(row) })
            return out.sort()
        }

        // Ctrl adds rows while held, Shift selects the range from the last clicked row, Ctrl then
        // A within half a second selects all, Ctrl+M toggles multi-selection.
        function test_keyboard_selection() {
            var v = fiveRows()
            clickRow(v, 0)
            compare(selectedRows(v), [0])
            keyPress(Qt.Key_Control)
            compare(v.selectionMode, C1.SelectionMode.MultiSelection)
            clickRow(v, 2)
            keyRelease(Qt.Key_Control)
            compare(selectedRows(v), [0, 2])
            compare(v.selectionMode, C1.SelectionMode.SingleSelection)
            // The window for a late A has passed: A alone selects nothing more.
            tryCompare(v, "__ctrlWindow", false, 2000)
            keyClick(Qt.Key_A)
            compare(selectedRows(v), [0, 2])

            clickRow(v, 1)
            compare(selectedRows(v), [1])
            keyPress(Qt.Key_Shift)
            clickRow(v, 3)
            keyRelease(Qt.Key_Shift)
            compare(selectedRows(v), [1, 2, 3])
            compare(v.shiftSelectedRowStart, -1)

            var all = 0
            v.allRowsSelected.connect(function () { ++all })
            clickRow(v, 4)
            keyPress(Qt.Key_Control)
            keyRelease(Qt.Key_Control)
            keyClick(Qt.Key_A)
            compare(selectedRows(v), [0, 1, 2, 3, 4])
            compare(all, 1)

            // Ctrl+M keeps multi-selection on after Ctrl is let go, and clears the selection.
            keyClick(Qt.Key_M, Qt.ControlModifier)
            compare(v.selectionMode, C1.SelectionMode.MultiSelection)
            compare(v.selection.count, 0)
            clickRow(v, 0)
            clickRow(v, 3)
            compare(selectedRows(v), [0, 3])
            keyPress(Qt.Key_Control)
            keyRelease(Qt.Key_Control)
            compare(v.selectionMode, C1.SelectionMode.MultiSelection)
            keyClick(Qt.Key_M, Qt.ControlModifier)
            compare(v.selectionMode, C1.SelectionMode.SingleSelection)
            compare(v.selection.count, 0)
        }

        function test_keyboard_selection_off_without_multi_selection() {
            var v = fiveRows()
            v.multiSelectionAllowed = false
            clickRow(v, 0)
            keyPress(Qt.Key_Control)
            clickRow(v, 2)
            keyRelease(Qt.Key_Control)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_M, Qt.ControlModifier)
            compare(selectedRows(v), [2])
            compare(v.selectionMode, C1.SelectionMode.SingleSelection)
        }

        // The refresh reloads only a shown view; a selection whose rows are gone is dropped, one
        // whose rows remain is kept.
        function test_refresh_skips_hidden_view_and_drops_vanished_selection() {
            var shown = fiveRows()
            var hidden = makeView(fieldView)
            hidden.visible = false
            var hiddenSelects = hidden.modelApi.selects
            var start = shown.modelApi.selects
            tryVerify(function () { return shown.modelApi.selects >= start + 2 }, 10000, "two refreshes of the shown view")
            compare(hidden.modelApi.selects, hiddenSelects, "the hidden view is not reloaded")

            shown.updateTable = false
            shown.selectionMode = C1.SelectionMode.MultiSelection
            shown.selection.select(0, 1)
            shown.updateModel()
            compare(selectedRows(shown), [0, 1], "rows still there keep their selection")
            shown.selection.clear()
            shown.selection.select(3, 4)
            shown.modelApi.rows.remove(2, 3)
            compare(shown.selection.count, 2, "the view itself still holds the vanished rows")
            shown.updateModel()
            compare(shown.selection.count, 0)
        }

        // What a page reads when the view says the highlight changed is the row highlighted last,
        // whichever way it was chosen: the table moves its current row before its selection.
        function test_highlighted_rows_as_the_page_reads_them() {
            var v = fiveRows()
            var read = []
            v.highlightedRowsChanged.connect(function () { read.push([v.getSelected(0), v.getCurrent(0)]) })
            clickRow(v, 1)
            clickRow(v, 3)
            compare(read[read.length - 1], [[13], 13], "one click, then another")
            // Taken out of a multiple selection, the clicked row stays current but is no longer
            // what getCurrent reads.
            keyPress(Qt.Key_Control)
            clickRow(v, 0)
            clickRow(v, 0)
            keyRelease(Qt.Key_Control)
            compare(v.currentRow, 0)
            compare(read[read.length - 1], [[13], 13], "after a row was taken out again")
            // New values in the highlighted row are announced once swapped in.
            var before = read.length, names = []
            v.highlightedRowsChanged.connect(function () { names.push(v.getCurrent(1)) })
            v.modelApi.rows.setProperty(3, "col1", "r3 changed")
            v.modelApi.modelIsLoaded()
            compare(read.length, before + 1)
            compare(read[read.length - 1], [[13], 13])
            compare(names, ["r3 changed"])
        }

        // A page binds its menu flags to the chosen rows, as the pools page binds Delete to no
        // built-in pool being chosen: the bindings follow each click, Ctrl+click and refresh, and
        // reading the chosen rows writes nothing they read (a binding loop fails the test).
        function test_page_bindings_over_the_chosen_rows() {
            var v = fiveRows()
            v.updateTable = false
            v.modelApi.modelIsLoaded()
            v.removingRestrictedElements = [11]
            var flags = createTemporaryObject(chosenRowFlags, page, { view: v })
            var steps = [
                { click: 0, chosen: [10], canDelete: true },
                { click: 1, ctrl: true, chosen: [10, 11], canDelete: false },
                { click: 1, ctrl: true, chosen: [10], canDelete: true },
                { click: 1, chosen: [11], canDelete: false },
                { click: 3, chosen: [13], canDelete: true },
                // The built-in row moves onto the highlighted row's place; the highlight follows 13.
                { refresh: [10, 12, 13, 11, 14], chosen: [13], canDelete: true },
                { click: 3, chosen: [11], canDelete: false },
            ]
            steps.forEach(function (step, i) {
                if (step.refresh) {
                    v.modelApi.refreshWith(step.refresh.map(function (id) { return { col0: id, col1: "r" + id, col2: "ok" } }))
                    waitForRendering(v)
                    tryVerify(function () { return v.__listView.itemAtIndex(4) !== null })
                } else {
                    if (step.ctrl)
                        keyPress(Qt.Key_Control)
                    clickRow(v, step.click)
                    if (step.ctrl)
                        keyRelease(Qt.Key_Control)
                }
                compare(flags.chosen, step.chosen, "step " + i)
                compare(flags.canDelete, step.canDelete, "step " + i)
            })
        }

        // Rows come and go around the highlight while the user looks (a refresh's new rows, a
        // sort, a filter): the highlight, the current row and the row clicked last stay on the
        // rows the user chose, by their key; a chosen row that is gone, or whose key is no longer
        // one row's, leaves the highlight. The page hears once, and reads the rows it sees.
        function test_highlight_follows_its_rows_data() {
            return [
                { tag: "a row swapped in above", ids: [20, 10, 11, 12, 13, 14], shown: [11, 13], current: 13 },
                { tag: "a row swapped in below", ids: [10, 11, 12, 13, 14, 15], shown: [11, 13], current: 13 },
                { tag: "a chosen row gone", ids: [14, 10, 12, 13], shown: [13], current: 13, back: true },
                { tag: "the current row gone", ids: [10, 11, 12, 14], shown: [11], current: -1 },
                { tag: "a key on two rows", ids: [13, 10, 11, 13], shown: [11], current: -1 },
                { tag: "every chosen row gone", ids: [10, 12], shown: [], current: -1, back: true },
                { tag: "sorted", sort: true, shown: [11, 13], current: 13 },
                { tag: "filtered", filter: true, shown: [13], current: 13 },
                // Back on the page, the shared model shows another page's rows until this page's
                // own are swapped in; sorting and filtering them leaves the choice as it was.
                { tag: "back on the page", away: true, ids: [20, 10, 11, 12, 13, 14], shown: [11, 13], current: 13 }
            ]
        }
        function test_highlight_follows_its_rows(d) {
            var v = fiveRows()
            v.updateTable = false
            v.modelApi.modelIsLoaded() // the rows are the view's own, as after its first swap
            keyPress(Qt.Key_Control)
            clickRow(v, 1)
            clickRow(v, 3)
            keyRelease(Qt.Key_Control)
            compare(User.highlighted(v, 0), [11, 13])
            var heard = []
            v.highlightedRowsChanged.connect(function () { heard.push(v.getSelected(0)) })

            if (d.sort) {
                v.modelApi.rows.move(4, 0, 1)
                v.modelApi.sorted(0, false)
            } else if (d.filter) {
                v.modelApi.rows.remove(1)
                v.modelApi.filtered()
            } else {
                if (d.away) {
                    v.visible = false
                    v.modelApi.rows.clear()
                    v.modelApi.rows.append([{ col0: 50, col1: "other", col2: "ok" }, { col0: 51, col1: "other", col2: "ok" }])
                    v.visible = true
                }
                v.modelApi.refreshWith(d.ids.map(function (id) { return { col0: id, col1: "r" + id, col2: "ok" } }))
            }
            tryVerify(function () { return JSON.stringify(User.highlighted(v, 0)) === JSON.stringify(d.shown) }, 5000,
                      "drawn highlighted: " + JSON.stringify(User.highlighted(v, 0)))
            compare(v.getSelected(0), d.shown)
            compare(v.selectionCount, d.shown.length)
            compare(heard, [d.shown], "announced once")
            var rowOf = function (id) {
                for (var r = 0; r < v.rowCount; ++r)
                    if (v.modelApi.get(r, 0) === id)
                        return r
                return -1
            }
            compare(v.currentRow, d.current === -1 ? -1 : rowOf(d.current), "the current row")
            compare(v.selectedRow, d.current === -1 ? -1 : rowOf(d.current), "the row clicked last")
            compare(v.getCurrent(0), d.shown.length === 0 ? "" : d.current === -1 ? d.shown[0] : d.current)
            if (!d.back)
                return
            // A row that left the highlight is not highlighted again when it comes back.
            v.modelApi.refreshWith([10, 11, 12, 13, 14].map(function (id) { return { col0: id, col1: "r" + id, col2: "ok" } }))
            tryCompare(v, "rowCount", 5)
            waitForRendering(v)
            compare(v.getSelected(0), d.shown)
            compare(User.highlighted(v, 0), d.shown)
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

        // A short title over short values ("Id" over "1"), sorted and filtered: fitting the
        // columns to their contents, or a user narrowing one, never leaves its title cut or
        // under the marks.
        function test_short_titles_stay_readable_beside_their_marks() {
            var v = makeView(fieldView)
            v.modelApi.rows.append({ col0: 1, col1: "a", col2: "ok" })
            v.modelApi.modelIsLoaded()
            verify(v.modelIsLoaded)
            v.modelApi.setSort(0, true)
            v.modelApi.setSoftFilter(0, "1")
            var hs = headers(v)
            var h = hs[0]
            verify(h.isFiltered)
            compare(h.sortingType, 1)
            v.resizeColumnsToContents()
            v.getColumn(1).width = 4
            for (var role = 0; role < 3; ++role) {
                var header = hs[role]
                var column = v.getColumn(header.shownColumn)
                tryVerify(function () { return header.width >= header.implicitWidth && column.width >= header.implicitWidth },
                          1000, v.columns[role])
                waitForRendering(v)
                verify(!header.titleCut, v.columns[role])
                compare(header.titleLabel.width >= header.titleLabel.implicitWidth, true)
                verify(header.titleLabel.x + header.titleLabel.implicitWidth <= header.marks.x, v.columns[role])
                verify(header.marks.x + header.marks.width <= header.width)
            }
        }

        // A wide table can put its key columns first until the user moves columns himself.
        function test_first_columns_until_the_user_moves_them_data() {
            return [
                { tag: "model order", stored: {}, first: [], shown: ["Id", "Name", "State"] },
                { tag: "status first", stored: {}, first: [2], shown: ["State", "Id", "Name"] },
                { tag: "id, then status", stored: {}, first: [0, 2], shown: ["Id", "State", "Name"] },
                { tag: "the user's order wins", stored: { col1: 0, col0: 1, col2: 2 }, first: [2],
                  shown: ["Name", "Id", "State"] },
            ]
        }
        function test_first_columns_until_the_user_moves_them(d) {
            GuiConfig.storedPositions = { "ItemsTableView": d.stored }
            var v = makeView(fieldView, { firstColumns: d.first })
            var titles = []
            for (var i = 0; i < v.columnCount; ++i)
                titles.push(v.getColumn(i).title)
            compare(titles, d.shown)
            compare(GuiConfig.savedPositions.length, 0)
        }

        // One long value does not push the columns after it off screen: its column gives way,
        // and the cell elides the value and shows it whole in a tooltip under the pointer.
        function test_long_value_keeps_later_columns_on_screen() {
            var v = makeView(fieldView)
            var longValue = new Array(60).join("/srv/backups/nightly")
            v.modelApi.rows.append({ col0: 1, col1: longValue, col2: "ok" })
            v.modelApi.rows.append({ col0: 2, col1: "short", col2: "failed" })
            v.modelApi.modelIsLoaded()
            var cell = null
            tryVerify(function () {
                cell = findAll(v, function (o) { return o.textAlias !== undefined && o.textAlias.text === longValue })[0] || null
                return cell !== null && cell.width > 0
            })
            // Fitted to its cells, but only so far.

            tryVerify(function () { return v.getColumn(1).width >= 8 * GuiConfig.style.itemHeight })
            var sum = 0
            for (var i = 0; i < v.columnCount; ++i)
                sum += v.getColumn(i).width
            verify(sum <= v.width, sum)
            waitForRendering(v)
            verify(cell.textAlias.truncated)
            compare(cell.textAlias.elide, Text.ElideLeft, "a cut path keeps its file name")
            mouseMove(cell, cell.width / 2, cell.height / 2)
            var tip = null
            tryVerify(function () {
                var loaders = findAll(cell, function (o) { return o.sourceComponent !== undefined && o.item })
                tip = loaders.length > 0 ? loaders[0].item.data[0] : null
                return tip !== null && tip.visible
            })
            compare(tip.text, longValue)
            mouseMove(page, 1, 1)
        }

        // The faint empty-state picture shows over a loaded table without rows, never while
        // the first load runs and never behind rows.
        function test_empty_picture_only_over_an_empty_loaded_table() {
            var v = makeView(fieldView)
            verify(!v.emptyPicture.visible, "before the first load")
            v.modelApi.modelIsLoaded()
            verify(v.emptyPicture.visible, "loaded without rows")
            v.modelApi.rows.append({ col0: 1, col1: "a", col2: "ok" })
            tryVerify(function () { return !v.emptyPicture.visible }, 1000, "behind rows")
            v.modelApi.rows.clear()
            tryVerify(function () { return v.emptyPicture.visible }, 1000, "the rows went")
        }

        // The width of each column from what it holds (F: figures, dates, ids, flags; T: text),
        // one step after the other until the columns fit: every title and value whole with the
        // room to spare to the text in proportion; titles on two lines; moments without seconds;
        // text sharing what is left in proportion, its values up to 150 whole; titles cut to
        // their distinct words; text squeezed in proportion down to its short values (60 unless a
        // case says); else sideways with every value whole (an empty table cuts its titles instead).
        function fixedColumn(content, least, header, wrapped, floor) {
            return { fixed: true, content: content, least: least, header: header, wrapped: wrapped || header,
                     floor: floor || header, readable: 40 }
        }
        function textColumn(content, header, wrapped, floor) {
            return { fixed: false, content: content, header: header, wrapped: wrapped || header,
                     floor: floor || header, readable: 40 }
        }
        function rareColumn(content, header) {
            var c = textColumn(content, header)
            c.rare = true
            return c
        }
        function test_column_widths_data() {
            var F = fixedColumn, T = textColumn
            return [
                { tag: "room to spare goes to the text in proportion", available: 650,
                  columns: [F(50, 50, 40), T(100, 60), T(300, 60)], out: [50, 150, 450] },
                { tag: "a figure's long title is capped and wraps", available: 220,
                  columns: [F(40, 40, 200, 110, 110), T(100, 60)], out: [120, 100] },
                { tag: "titles wrap before a value is cut", available: 200,
                  columns: [T(100, 250, 130, 80), F(60, 60, 60)], out: [140, 60] },
                { tag: "titles cut to their distinct words before a value is cut", available: 170,
                  columns: [T(100, 250, 130, 80), F(60, 60, 60)], out: [110, 60] },
                { tag: "moments give up their seconds before text is cut", available: 330,
                  columns: [F(145, 120, 60), T(200, 60)], out: [130, 200] },
                { tag: "short names stay whole beside a long text that gives way", available: 500,
                  columns: [T(120, 60), T(600, 60), F(145, 120, 60)], out: [120, 260, 120] },
                { tag: "a value most rows leave empty gives way to the one every row holds", available: 400,
                  columns: [rareColumn(160, 60), T(500, 60)], out: [60, 340] },
                { tag: "the same value in every row keeps its length", available: 400,
                  columns: [T(160, 60), T(500, 60)], out: [150, 250] },
                { tag: "two long texts share in proportion", available: 720,
                  columns: [F(145, 120, 60), T(600, 60), T(300, 60)], out: [120, 400, 200] },
                { tag: "crowded: text gives way further, in proportion", available: 300,
                  columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [120, 90, 90] },
                { tag: "long titles over figures cut to their distinct letters rather than scroll", available: 250,
                  columns: [F(40, 40, 200, 150, 150), F(40, 40, 200, 150, 150), T(100, 60)], out: [83, 83, 83] },
                { tag: "too many columns scroll with their values whole", available: 200,
                  columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [145, 200, 200], sideways: true },
                { tag: "crowded text keeps its short values", available: 330, caps: { short: 100 },
                  columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [120, 105, 105] },
                { tag: "text is not cut below its short values: the table scrolls", available: 300,
                  caps: { short: 100 }, columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [145, 200, 200],
                  sideways: true },
                { tag: "an empty table cuts its titles rather than scroll", available: 260,
                  columns: [T(0, 150, 90, 80), T(0, 150, 90, 80), T(0, 150, 90, 80), T(0, 150, 90, 80)],
                  out: [65, 65, 65, 65] },
                { tag: "an empty table with room shares it by its titles", available: 400,
                  columns: [T(0, 100), T(0, 100)], out: [200, 200] },
            ]
        }
        function test_column_widths(d) {
            var caps = { value: 150, squeezed: 60, sideways: 200 }
            for (var k in d.caps || {})
                caps[k] = d.caps[k]
            var out = ColumnWidths.fit(d.columns, d.available, caps)
            compare(out.widths, d.out)
            compare(out.sideways, !!d.sideways)
        }
        // A title cut to its first words keeps the words that tell it from the other titles.
        function test_distinct_start_data() {
            var titles = ["Имя пользователя", "Имя группы", "Объём переданных данных", "Pool group name", "Pool group ID", "Pool"]
            return [
                { tag: "titles that begin alike stay apart", title: "Имя пользователя", titles: titles, out: "Имя пользователя" },
                { tag: "a first word of its own", title: "Объём переданных данных", titles: titles, out: "Объём\u2026" },
                { tag: "one long word: its first letters", title: "Администратор", titles: titles.concat(["Адрес"]),
                  out: "Адми\u2026" },
                { tag: "as many letters as tell it apart", title: "Администратор", titles: ["Админ", "Администрация"],
                  out: "Администрат\u2026" },
                { tag: "alike to the last word", title: "Pool group ID", titles: titles, out: "Pool group ID" },
                { tag: "a title that is another's first word", title: "Pool", titles: titles, out: "Pool" },
            ]
        }
        function test_distinct_start(d) {
            compare(ColumnWidths.distinctStart(d.title, d.titles), d.out)
        }
        // Cut further, a title keeps the letters that tell it from the others, four at least.
        function test_distinct_letters_data() {
            return [
                { tag: "titles that begin alike", title: "Имя пользователя", titles: ["Имя пользователя", "Имя группы"],
                  out: "Имя п\u2026" },
                { tag: "four letters at least", title: "Описание", titles: ["Описание", "ID"], out: "Опис\u2026" },
                { tag: "short: whole", title: "Пул", titles: ["Пул", "Пулы"], out: "Пул" },
            ]
        }
        function test_distinct_letters(d) {
            compare(ColumnWidths.distinctLetters(d.title, d.titles), d.out)
        }
        // A title wraps at its best word break; one word stays whole.
        function test_wrapped_width_data() {
            return [
                { tag: "one word", title: "Идентификатор", out: 13 },
                { tag: "two words", title: "Квота хранилища", out: 9 },
                { tag: "the best break", title: "Последний раз в сети", out: 10 },
                { tag: "a long word keeps its line", title: "Резервное копирование на стороне клиента", out: 21 },
            ]
        }
        function test_wrapped_width(d) {
            compare(TableViewLogic.wrappedWidth(d.title, function (t) { return t.length }), d.out)
        }
        // Header titles take the theme's text colour that reads best on the header fill: white on
        // the light theme's dark teal, black on the dark theme's bright teal (where both the
        // theme's text colours are light grey).
        function test_header_text_reads_on_its_fill_data() {
            return [
                { tag: "light theme", fill: "#00757A", candidates: ["#FFFFFF", "#000000", "#000000"], out: "#FFFFFF" },
                { tag: "dark theme", fill: "#009B82", candidates: ["#E4E4E4", "#E4E4E4", "#000000"], out: "#000000" },
            ]
        }
        function test_header_text_reads_on_its_fill(d) {
            compare(ThemeLogic.readableOn(d.fill, d.candidates), d.out)
            verify(ThemeLogic.contrast(d.fill, d.out) >= 4.5)
        }

        // A header's text: whole on one line, else whole on two broken between words, else on one
        // line for the header to cut at its end.
        function test_title_text_data() {
            return [
                { tag: "fits", title: "Имя клиента", width: 11, out: "Имя клиента" },
                { tag: "two lines", title: "Квота хранилища", width: 10, out: "Квота\nхранилища" },
                { tag: "two lines at a later break", title: "Последний раз в сети", width: 12, out: "Последний\nраз в сети" },
                { tag: "cut by the header", title: "Резервное копирование на стороне клиента", width: 12,
                  out: "Резервное копирование на стороне клиента" },
            ]
        }
        function test_title_text(d) {
            compare(ColumnWidths.titleText(d.title, d.width, function (t) { return t.length }), d.out)
        }

        function shownWidth(v) {
            var sum = 0
            for (var i = 0; i < v.columnCount; ++i)
                if (v.getColumn(i).visible)
                    sum += v.getColumn(i).width
            return sum
        }
        function cellsOf(v, text) {
            return findAll(v, function (o) { return o.textAlias !== undefined && o.textAlias.text === text })
        }
        function pointAt(item) {
            mouseMove(item, item.width / 2, item.height / 2)
        }
        function tipOf(cell) {
            var loaders = findAll(cell, function (o) { return o.sourceComponent !== undefined && o.item })
            return loaders.length > 0 ? loaders[0].item.data[0] : null
        }

        // Seven columns in a window that holds their shortened titles but not their whole ones: no
        // sideways scrolling; long titles and texts elide and show whole in a tooltip; sizes and
        // dates are never cut.
        function test_seven_columns_fit_a_narrow_window() {
            var v = makeView(narrowView)
            narrowRows(v)
            v.modelApi.modelIsLoaded()
            var size = [], date = []
            tryVerify(function () {
                size = cellsOf(v, "1023.50 MiB")
                date = cellsOf(v, "12.12.2026 09:26:08")
                return size.length > 0 && date.length > 0 && size[0].width > 0
            })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits beside each other")
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            verify(size[0].rightAligned && !size[0].textAlias.truncated, "the size is whole")
            verify(date[0].rightAligned && !date[0].textAlias.truncated, "the date is whole")
            var hs = headers(v)
            var longTitle = hs[2]
            verify(longTitle.titleCut, "a long title elides")
            pointAt(longTitle)
            tryVerify(function () { return longTitle.pointed })
            tryVerify(function () { return longTitle.titleTip.visible })
            compare(longTitle.titleTip.text, v.columns[2])
            var description = cellsOf(v, "Ночная копия каталога /srv/share/projects")[0]
            verify(description.textAlias.truncated, "a long text elides")
            pointAt(description)
            tryVerify(function () { var t = tipOf(description); return t !== null && t.visible })
            compare(tipOf(description).text, "Ночная копия каталога /srv/share/projects")
            mouseMove(page, 1, 1)
        }

        // Titles, pills and Yes/No values stay readable where there is room: with room, no title is
        // cut; narrow, each column keeps its title's first words and its pills whole; narrower
        // than that, the table scrolls sideways with its titles, names and pills whole.
        function test_columns_stay_readable_data() {
            return [
                { tag: "wide window", width: 1200, titlesWhole: true, floors: true },
                { tag: "narrow window", width: 940, titlesWhole: false, floors: true },
                { tag: "floors do not fit", width: 640, titlesWhole: true, floors: true, sideways: true },
            ]
        }
        function test_columns_stay_readable(d) {
            var v = makeView(readableView, { width: d.width })
            readableRows(v, 3)
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "Выполнено с ошибками").length > 0 && cellsOf(v, "Yes").length > 0 })
            var hs = null
            tryVerify(function () {
                hs = headers(v)
                for (var role = 0; role < v.columns.length; ++role) {
                    var h = hs[role]
                    if (!h || v.getColumn(h.shownColumn).width < (d.floors ? h.floorWidth : h.readableWidth))
                        return false
                }
                return d.sideways ? v.__horizontalScrollBar.visible : shownWidth(v) <= v.viewport.width
            }, 10000, d.floors ? "no column below its title's floor" : "no column below its title's start")
            waitForRendering(v)
            verify(v.__horizontalScrollBar.visible === !!d.sideways, "sideways scrollbar")
            compare(User.layoutFaults(v).filter(function (f) { return !d.sideways || f.indexOf("sideways:") !== 0 }), [])
            if (d.titlesWhole)
                for (var role = 0; role < v.columns.length; ++role)
                    verify(!hs[role].titleCut, v.columns[role])
            var whole = ["Выполнено с ошибками", "Выполняется", "Выполнено", "Yes", "No"]
            for (var i = 0; i < whole.length; ++i) {
                var cells = cellsOf(v, whole[i])
                verify(cells.length > 0, whole[i])
                verify(!cells[0].textAlias.truncated, whole[i])
            }
        }

        // Long titles over short values: with room they stand on one line; in a window narrower
        // than them they wrap onto two whole lines, every header as high, and the values keep the
        // room instead of a wide title, with no sideways scrolling.
        function test_long_titles_wrap_before_values_are_cut_data() {
            return [
                { tag: "wide window", width: 1400, lines: 1 },
                { tag: "narrow window", width: 840, lines: 2 },
            ]
        }
        function test_long_titles_wrap_before_values_are_cut(d) {
            var v = makeView(wrappingView, { width: d.width })
            for (var i = 0; i < 3; ++i)
                v.modelApi.rows.append({ col0: "ws-accounting-0" + i, col1: "Datacenter", col2: 0,
                                         col3: "2026-12-12 09:26:08", col4: i % 2 === 0 })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "ws-accounting-00").length > 0 })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width && v.headerLines === d.lines },
                      10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width + ", lines " + v.headerLines)
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            var hs = headers(v)
            for (var role = 0; role < v.columns.length; ++role) {
                verify(!hs[role].titleCut, v.columns[role])
                compare(hs[role].height, hs[0].height, "as high as the others: " + v.columns[role])
            }
            compare(hs[4].titleLabel.lineCount, d.lines, "the longest title")
            verify(hs[0].height >= d.lines * hs[0].titleLabel.contentHeight / hs[0].titleLabel.lineCount,
                   "the header holds its lines")
            verify(!cellsOf(v, "ws-accounting-00")[0].textAlias.truncated, "the host name is whole")
            verify(!cellsOf(v, "12.12.2026 09:26:08")[0].textAlias.truncated, "the date is whole")
        }

        // Where the columns fit only by cutting host names and addresses to their first letters,
        // the table scrolls sideways instead: no text column below its short values (four rows'
        // height), every name and address whole, the scroll bar right under the rows.
        function test_names_keep_their_short_start_and_scroll() {
            var v = makeView(hostsView)
            var hosts = ["backup-ms3.example.org", "ws-design-07.example.org", "laptop-kuznetsov.example.org"]
            for (var i = 0; i < hosts.length; ++i)
                v.modelApi.rows.append({ col0: hosts[i], col1: "08:00:27:3c:91:0" + i, col2: "10.0.2.3" + i,
                                         col3: "a7c3e1f0-5b2d-4e8a-9c6f-1d2e3f4a5b6" + i,
                                         col4: "2026-12-13 18:57:24", col5: "2.7.0" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, hosts[0]).length > 0 && v.__horizontalScrollBar.visible },
                      10000, "scrolls sideways: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            compare(User.layoutFaults(v).filter(function (f) { return f.indexOf("sideways:") !== 0 }), [])
            var whole = hosts.concat(["08:00:27:3c:91:02", "10.0.2.32"])
            for (var w = 0; w < whole.length; ++w) {
                var cells = cellsOf(v, whole[w])
                verify(cells.length > 0 && !cells[0].textAlias.truncated, whole[w] + " is whole")
            }
            var host = v.getColumn(0)
            verify(host.width >= Math.min(cellsOf(v, hosts[2])[0].implicitWidth, 4 * GuiConfig.style.itemHeight),
                   "the host names keep their short start: " + host.width)
            var bar = v.__horizontalScrollBar
            var last = v.__listView.itemAtIndex(v.__listView.count - 1)
            var below = bar.mapToItem(v, 0, 0).y - last.mapToItem(v, 0, last.height).y
            verify(below >= -1 && below <= 1, "the scroll bar stands under the last row: " + below)
        }
        // A table with more columns than its view holds at their narrowest scrolls sideways, with
        // every value whole, on the theme's scroll bar.
        function test_too_many_columns_scroll_sideways() {
            var titles = []
            for (var k = 0; k < 24; ++k)
                titles.push("Column " + (k + 1))
            var v = makeView(hostsView, { columns: titles })
            for (var i = 0; i < 3; ++i) {
                var row = {}
                for (var c = 0; c < titles.length; ++c)
                    row["col" + c] = "value " + i + "-" + c
                v.modelApi.rows.append(row)
            }
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "value 0-0").length > 0 && v.__horizontalScrollBar.visible },
                      10000, "scrolls sideways")
            waitForRendering(v)
            verify(!cellsOf(v, "value 0-0")[0].textAlias.truncated, "the values are whole")
            // The sideways bar is drawn with the theme's parts, its handle along the track's middle.
            var parts = function (part) {
                return findAll(v.__horizontalScrollBar, function (o) { return o.part === part && o.visible && o.width > 0 })
            }
            var track = parts("track"), handle = parts("handle")
            verify(track.length === 1 && handle.length === 1, "themed track and handle")
            verify(handle[0].horizontal, "the handle runs along the bar")
            compare(Math.round(handle[0].mapToItem(v, 0, handle[0].height / 2).y),
                    Math.round(track[0].mapToItem(v, 0, track[0].height / 2).y), "on the track's middle")
        }

        // Yes/No columns under long words cut their titles to their values before the names and
        // the path beside them are cut, and the table still fits.
        function test_yes_no_titles_give_way_to_names() {
            var v = makeView(modulesView)
            var names = ["oVirt", "VK WorkMail", "RuPost", "Mailion", "OpenStack", "PostgreSQL", "Файловая система"]
            for (var i = 0; i < names.length; ++i)
                v.modelApi.rows.append({ col0: 7 - i, col1: names[i], col2: i === 6, col3: i === 5 ? "/var/lib/postgresql"
                                         : i === 6 ? "/" : "", col4: true, col5: i % 2 === 0, col6: i > 4,
                                         col7: i > 3 })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "PostgreSQL").length > 0 && cellsOf(v, "Yes").length > 0 })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width && headers(v)[5].titleCut },
                      10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            var whole = ["Файловая система", "PostgreSQL", "Yes", "No"]
            for (var w = 0; w < whole.length; ++w)
                verify(!cellsOf(v, whole[w])[0].textAlias.truncated, whole[w])
            // The path two rows of seven hold gives way, keeping its end.
            compare(cellsOf(v, "/var/lib/postgresql")[0].textAlias.elide, Text.ElideLeft)
            var title = headers(v)[5]
            pointAt(title)
            tryVerify(function () { return title.titleTip.visible })
            compare(title.titleTip.text, "Инкрементное")
            mouseMove(page, 1, 1)
        }
        // The typical message reads whole; the address one row of three holds gives way to it.
        function test_typical_message_whole_before_a_rare_address() {
            var v = makeView(messagesView)
            var rows = [["Delivered", "office@example.org", "Backup of /home finished"],
                        ["Error", "", "Backup of /home failed: client did not answer"],
                        ["New", "", "Backup of /srv/share is paused"]]
            for (var i = 0; i < rows.length; ++i)
                v.modelApi.rows.append({ col0: i + 1, col1: rows[i][0], col2: "Supervisors", col3: rows[i][1],
                                         col4: rows[i][2], col5: "2026-12-13 19:43:51",
                                         col6: i === 0 ? "2026-12-12 21:23:51" : "", col7: i + 1 })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "Backup of /home finished").length > 0 })
            tryVerify(function () {
                var c = cellsOf(v, "Backup of /srv/share is paused")
                return shownWidth(v) <= v.viewport.width && c.length > 0 && !c[0].textAlias.truncated
            }, 10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            // The dates give up their seconds, not their figures, and the address shows its start.
            var date = cellsOf(v, "13.12.2026 19:43")[0]
            verify(date !== undefined && !date.textAlias.truncated, "the date reads to its minutes")
            compare(date.convertedText, "13.12.2026 19:43:51")
            verify(v.getColumn(3).width >= headers(v)[3].readableWidth, "the address shows its start: " + v.getColumn(3).width)
            verify(cellsOf(v, "Backup of /home failed: client did not answer")[0].textAlias.truncated,
                   "the longest message gives way")
        }

        // A file list a little too wide for its view: the dates give up their seconds (kept in
        // the tooltip) before any path is cut; a view with room keeps them.
        function test_moments_give_up_their_seconds_before_names_data() {
            return [{ tag: "narrow", width: 905, minutes: true }, { tag: "wide", width: 1200, minutes: false }]
        }
        function test_moments_give_up_their_seconds_before_names(d) {
            var v = makeView(filesView, { width: d.width })
            var paths = ["/vda1/etc/fstab", "/vda1/etc/hosts", "/vda1/var/www", "/vda1/var/www/index.html",
                         "/vda1/var/www-old/index.html", "/vdb1/data/db.sqlite"]
            for (var i = 0; i < paths.length; ++i)
                v.modelApi.rows.append({ col0: paths[i], col1: i + 1, col2: 10, col3: "10.66 KiB", col4: "file",
                                         col5: "2026-12-12 22:46:05", col6: "2026-12-12 22:46:05", col7: "-rw-r--r--" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, paths[4]).length > 0 && shownWidth(v) <= v.viewport.width },
                      10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            for (var p = 0; p < paths.length; ++p)
                verify(!cellsOf(v, paths[p])[0].textAlias.truncated, paths[p] + " is whole")
            var shown = d.minutes ? "12.12.2026 22:46" : "12.12.2026 22:46:05"
            var dates = cellsOf(v, shown)
            compare(dates.length, 2 * paths.length, "every date reads " + shown)
            verify(!dates[0].textAlias.truncated)
            if (d.minutes) {
                pointAt(dates[0])
                tryVerify(function () { var tip = tipOf(dates[0]); return tip !== null && tip.visible })
                compare(tipOf(dates[0]).text, "12.12.2026 22:46:05", "the tooltip keeps the seconds")
                mouseMove(page, 1, 1)
            }
        }

        // The sort mark takes room beside the title only once the column is sorted: sorting by a
        // column of a tightly fitted table keeps its title's floor and adds no sideways scrollbar.
        function test_sorting_keeps_the_title_readable() {
            var v = makeView(readableView, { width: 940 })
            readableRows(v, 3)
            v.modelApi.modelIsLoaded()
            var h = null
            tryVerify(function () {
                h = headers(v)[5]
                return h !== undefined && cellsOf(v, "Yes").length > 0 && shownWidth(v) <= v.viewport.width
            }, 10000, "fitted")
            var before = h.floorWidth
            waitForRendering(h)
            mouseClick(h, h.width / 2, h.height / 2, Qt.LeftButton, Qt.NoModifier, 150)
            tryVerify(function () { return h.popup.opened }, 10000)
            var up = findAll(h.popup.contentItem, function (o) { return o.state === "Sort up" })[0]
            mouseClick(up)
            tryVerify(function () { return h.sortingType === 1 })
            h.popup.close()
            tryVerify(function () { return h.floorWidth > before && v.getColumn(h.shownColumn).width >= h.floorWidth },
                      2000, "room for the mark")
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits")
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible)
            verify(v.getColumn(h.shownColumn).width >= h.readableWidth, "the title keeps its distinct letters")
        }

        // More rows bring a vertical scrollbar: the columns fit the narrower viewport again, so the
        // last one is not cut at the edge.
        function test_vertical_scrollbar_leaves_the_last_column_whole() {
            var v = makeView(readableView, { width: 1200 })
            readableRows(v, 1)
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "Выполнено с ошибками").length > 0 })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits at first")
            var before = v.viewport.width
            readableRows(v, 40)
            tryVerify(function () { return v.__verticalScrollBar.visible && v.viewport.width < before })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits again")
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible)
        }

        // A task list in the views the window gives it at its default 1200 px and its least 800 px:
        // it fits without sideways scrolling and without a text cut short of its ellipsis; ids,
        // moments and sizes read whole. Six columns leave room to spare in the wide view, which
        // the description takes; eight in the narrow one cut the longest texts, which show whole
        // in a tooltip. Fourteen do not fit even with every text cut to its first letters: rather
        // than cut every cell to "…", the table scrolls sideways, its figures whole and no
        // column below its title's start.
        function test_task_list_fits_the_window_data() {
            var six = ["ID", "Имя клиента", "Ресурс", "Создано", "Размер", "Описание"]
            var eight = ["ID", "Состояние", "Имя клиента", "Тип ресурса", "Ресурс", "Создано", "Размер", "Описание"]
            var fourteen = eight.concat(["ID клиента", "Пул", "Тип задания", "Потоки", "Изменено", "Версия"])
            return [{ tag: "1200 px window", width: 910, columns: six, spare: true },
                    { tag: "800 px window", width: 750, columns: eight, crowded: true },
                    { tag: "800 px window, fourteen columns", width: 750, columns: fourteen, crowded: true }]
        }
        function test_task_list_fits_the_window(d) {
            var v = makeView(tasksView, { width: d.width, columns: d.columns })
            taskRows(v)
            v.modelApi.modelIsLoaded()
            tryVerify(function () {
                return cellsOf(v, "db-main").length > 0 && (d.crowded ? v.__horizontalScrollBar.visible
                                                                      : shownWidth(v) <= v.viewport.width)
            }, 10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            if (d.crowded) {
                compare(User.layoutFaults(v).filter(function (f) { return f.indexOf("sideways:") !== 0 }), [])
                for (var k = 0; k < v.columnCount; ++k)
                    verify(v.getColumn(k).width >= headers(v)[k].readableWidth, d.columns[k] + ": " + v.getColumn(k).width)
                var shown = ["43", "100.50 MiB", "db-main"]
                for (var s = 0; s < shown.length; ++s)
                    verify(!cellsOf(v, shown[s])[0].textAlias.truncated, shown[s] + " is whole")
                return
            }
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            compare(User.layoutFaults(v), [])
            var figures = ["43", "100.50 MiB"]
            for (var f = 0; f < figures.length; ++f)
                verify(!cellsOf(v, figures[f])[0].textAlias.truncated, figures[f] + " is whole")
            var moment = cellsOf(v, "13.12.2026 00:15").concat(cellsOf(v, "13.12.2026 00:15:42"))
            verify(moment.length > 0 && !moment[0].textAlias.truncated, "the moment reads to its minutes")
            var longest = cellsOf(v, "Копия базы перед обновлением")[0]
            if (d.spare) {
                verify(shownWidth(v) >= v.viewport.width - 2, "the rows span the view: " + shownWidth(v))
                var description = v.getColumn(d.columns.length - 1)
                for (var c = 0; c < d.columns.length - 1; ++c)
                    verify(description.width > v.getColumn(c).width, "the description is the widest: " + d.columns[c])
                verify(!longest.textAlias.truncated, "the description reads whole")
                return
            }
            verify(longest.textAlias.truncated, "the longest description elides")
            pointAt(longest)
            tryVerify(function () { var t = tipOf(longest); return t !== null && t.visible })
            compare(tipOf(longest).text, "Копия базы перед обновлением")
            mouseMove(page, 1, 1)
        }

        // The width policy at the views the window gives a table at its default 1200 px and its
        // least 800 px: no text cut while another column has room to spare, no two headers cut
        // alike, paths cut at their start, and a table too wide for its view scrolling sideways
        // with its values whole and its scroll bar right under its rows.
        function test_width_policy_data() {
            var eight = ["ID", "Состояние", "Имя клиента", "Тип ресурса", "Ресурс", "Создано", "Размер", "Описание"]
            var fourteen = eight.concat(["ID клиента", "Пул", "Тип задания", "Потоки", "Изменено", "Версия"])
            var queue = ["ID", "Status", "Notification group", "CC", "Message", "Created", "Sent", "Task"]
            var files = ["File path", "ID", "Repository ID", "Size", "Type", "Created", "Updated", "Permissions"]
            var users = ["ID", "Имя пользователя", "Имя группы", "Полное имя", "Эл. почта", "Администратор",
                         "Состояние последнего задания"]
            return [
                { tag: "text beside dates, 800 px", width: 750, columns: queue, rows: "queue", sideways: true,
                  whole: ["42", "Supervisors", "Backup of /home finished"] },
                { tag: "text beside dates, 1200 px", width: 910, columns: queue, rows: "queue",
                  whole: ["Delivered", "Supervisors", "Backup of /home finished", "42"] },
                { tag: "paths, 800 px", width: 750, columns: files, rows: "files", paths: [0],
                  whole: ["10.66 KiB"] },
                { tag: "long headers that begin alike, 800 px", width: 750, columns: users, rows: "users",
                  whole: ["Yes", "kuznetsov1"] },
                { tag: "long headers that begin alike, 1200 px", width: 910, columns: users, rows: "users",
                  whole: ["Yes", "kuznetsov1", "Супервизоры"] },
                { tag: "eight task columns, 800 px", width: 750, columns: eight, rows: "tasks", sideways: true,
                  whole: ["43", "100.50 MiB", "db-main", "Копия базы перед обновлением"] },
                { tag: "too many columns, 800 px", width: 750, columns: fourteen, rows: "tasks", sideways: true,
                  whole: ["43", "100.50 MiB", "db-main", "Резервное копирование", "Копия базы перед обновлением"] },
                { tag: "too many columns, 1200 px", width: 910, columns: fourteen, rows: "tasks", sideways: true,
                  whole: ["43", "100.50 MiB", "db-main", "Резервное копирование", "Копия базы перед обновлением"] },
            ]
        }
        function test_width_policy(d) {
            var v = makeView(tasksView, { width: d.width, height: 400, columns: d.columns })
            if (d.rows === "tasks") {
                taskRows(v, 3)
            } else if (d.rows === "users") {
                readableRows(v, 3)
            } else if (d.rows === "files") {
                var paths = ["/vda1/etc/fstab", "/vda1/var/www/html/site/assets/images/index.html",
                             "/vdb1/data/postgresql/15/main/base/16384/db.sqlite"]
                for (var p = 0; p < paths.length; ++p)
                    v.modelApi.rows.append({ col0: paths[p], col1: p + 1, col2: 10, col3: "10.66 KiB", col4: "file",
                                             col5: "2026-12-12 22:46:05", col6: "2026-12-12 22:46:05", col7: "-rw-r--r--" })
            } else {
                var messages = [["Delivered", "office@example.org", "Backup of /home finished"],
                                ["Error", "", "Backup of /home failed: the client ws-accounting-01 did not answer in time"],
                                ["New", "", "Backup of /srv/share is paused"]]
                for (var i = 0; i < messages.length; ++i)
                    v.modelApi.rows.append({ col0: 40 + i, col1: messages[i][0], col2: "Supervisors", col3: messages[i][1],
                                             col4: messages[i][2], col5: "2026-12-13 19:43:51",
                                             col6: i === 0 ? "2026-12-12 21:23:51" : "", col7: i + 1 })
            }
            v.modelApi.modelIsLoaded()
            tryVerify(function () {
                return User.columnCells(v, 0).length > 0 && v.__horizontalScrollBar.visible === !!d.sideways
                        && (d.sideways || shownWidth(v) <= v.viewport.width)
            }, 10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            compare(User.layoutFaults(v).filter(function (f) { return !d.sideways || f.indexOf("sideways:") !== 0 }), [])
            for (var w = 0; w < d.whole.length; ++w) {
                var cells = cellsOf(v, d.whole[w])
                verify(cells.length > 0, d.whole[w])
                verify(!cells[0].textAlias.truncated, d.whole[w] + " is whole")
            }
            var hs = headers(v)
            for (var role in hs) {
                if (!hs[role].titleCut)
                    continue
                compare(hs[role].titleTip.text, v.columns[role], "a cut title's tooltip")
            }
            (d.paths || []).forEach(function (role) {
                verify(v.pathRoles.indexOf(role) !== -1, "column " + role + " holds paths")
                User.columnCells(v, role).forEach(function (cell) {
                    compare(cell.textAlias.elide, Text.ElideLeft, cell.convertedText)
                    if (cell.textAlias.truncated)
                        verify(cell.textAlias.width > 0, cell.convertedText)
                })
            })
            if (d.sideways) {
                var bar = v.__horizontalScrollBar
                var last = v.__listView.itemAtIndex(v.__listView.count - 1)
                var below = bar.mapToItem(v, 0, 0).y - last.mapToItem(v, 0, last.height).y
                verify(below >= -1 && below <= 1, "the scroll bar stands under the last row: " + below)
                // Scrolled to its end, the last column shows whole.
                v.flickableItem.contentX = v.flickableItem.contentWidth - v.flickableItem.width
                waitForRendering(v)
                var lastHeader = headers(v)[Number(v.getColumn(v.columnCount - 1).role.substring(3))]
                var right = lastHeader.mapToItem(v, lastHeader.width, 0).x
                verify(right <= v.viewport.width + 1 && right >= v.viewport.width - lastHeader.width,
                       "the last column ends in the view: " + right)
            }
        }

        // What the tour measures on a table: a text cut while another column has room to spare;
        // headers cut to the same text, which a header keeps from even in a column narrowed by hand.
        function test_measures_of_column_widths() {
            var v = makeView(readableView, { width: 1200 })
            readableRows(v, 2)
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "kuznetsov0").length > 0 && shownWidth(v) <= v.viewport.width })
            waitForRendering(v)
            compare(User.layoutFaults(v), [])
            var widths = function (list) {
                for (var i = 0; i < list.length; ++i)
                    v.getColumn(i).width = list[i]
                waitForRendering(v)
            }
            widths([40, 60, 60, 400, 60, 120, 200])
            var found = User.layoutFaults(v).filter(function (f) { return f.indexOf("widths:") === 0 })
            verify(found.some(function (f) { return /"Эл\. почта" cut while "Полное имя" has [0-9]+ px to spare/.test(f) }),
                   JSON.stringify(found))
            // Narrowed by hand, a header still keeps the letters that tell it from the others.
            verify(!found.some(function (f) { return / both read /.test(f) }), JSON.stringify(found))
        }
        // In a table squeezed until its first title and values are cut, the pointer coming in from
        // outside straight onto the first row and resting there clicks that row: the cut value's
        // tooltip stands below the value, and the cut title's, which stands over the first row,
        // shows only while the pointer is on the title.
        function test_first_row_takes_a_click_under_a_cut_title() {
            var titles = ["Имя клиента в каталоге резервного копирования", "Описание", "Ресурс"]
            var v = makeView(tasksView, { width: 420, columns: titles })
            for (var i = 0; i < 12; ++i)
                v.modelApi.rows.append({ col0: "ws-accounting-department-0" + (i % 3) + ".example.org",
                                         col1: "Ночная копия отчётов бухгалтерии за месяц",
                                         col2: "/home/accounting/reports/2026/december" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return User.columnCells(v, 0).length > 0 && shownWidth(v) <= v.viewport.width },
                      10000, "fitted")
            waitForRendering(v)
            verify(headers(v)[0].titleCut, "the first title is cut")
            mouseMove(page, page.width - 1, page.height - 1)
            var first = User.columnCells(v, 0)[0]
            mouseMove(first, 10, first.height / 2)
            tryVerify(function () { var t = tipOf(first); return t !== null && t.visible }, 5000, "the cut value's tooltip")
            waitForRendering(v)
            mouseClick(first, 10, first.height / 2)
            compare(v.selection.count, 1)
            verify(!headers(v)[0].titleTip.visible, "no title's tooltip over the rows")
            mouseMove(page, page.width - 1, page.height - 1)
        }

        // Columns fitted in a wide window fit again when the window is made narrow.
        function test_narrowed_table_fits_again() {
            var v = makeView(narrowView, { width: 1400 })
            narrowRows(v)
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "Ночная копия каталога /srv/share/projects").length > 0 })
            // Fitted to the wide window: wider than the narrow one, but not beyond its own.
            tryVerify(function () { return shownWidth(v) > 1040 && shownWidth(v) <= v.viewport.width
                                           && v.getColumn(2).width < 322 }, 10000, "wide at first")
            waitForRendering(v)
            v.width = 1040
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits again")
        }

        // An empty table never scrolls sideways, and says in one line that it is empty, below its
        // picture rather than over it.
        function test_empty_table_fits_and_says_so() {
            var v = makeView(narrowView, { emptyText: "Нет заданий" })
            verify(!v.emptyLine.visible, "before the first load")
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits")
            tryVerify(function () { return v.emptyPicture.status === Image.Ready && v.emptyPicture.height > 0 })
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible)
            verify(v.emptyLine.visible)
            compare(v.emptyLine.text, "Нет заданий")
            compare(User.layoutFaults(v), [])
            verify(v.emptyLine.mapToItem(v, 0, 0).y >= v.emptyPicture.mapToItem(v, 0, v.emptyPicture.height).y,
                   "the line below the picture")
            v.modelApi.rows.append({ col0: "task-1" })
            tryVerify(function () { return !v.emptyLine.visible }, 1000, "not over rows")
        }
        // A table too low for the picture and its line (a changer table two and a half rows high)
        // shows the line alone, under its header and inside its own bounds: never over the
        // toolbar of the table below it.
        function test_low_empty_table_keeps_its_line_inside() {
            var v = makeView(narrowView, { columns: ["ID", "Device", "Description"],
                                           height: 2.5 * GuiConfig.style.tableViewRowHeight,
                                           emptyText: "No medium changers in this library" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return v.emptyPicture.status === Image.Ready && v.emptyLine.height > 0 })
            waitForRendering(v)
            verify(v.emptyLine.visible)
            verify(!v.emptyPicture.visible, "no room for the picture")
            var header = v.__listView.headerItem
            var top = v.emptyLine.mapToItem(v, 0, 0).y
            verify(top >= header.mapToItem(v, 0, header.height).y, "below the header: " + top)
            verify(top + v.emptyLine.height <= v.height, "inside the table: " + (top + v.emptyLine.height) + " of " + v.height)
        }
    }
}
