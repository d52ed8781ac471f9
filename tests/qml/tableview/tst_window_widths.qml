import QtQuick 2.15
import QtTest 1.15
import modelsView 1.0
import "../UserActions.js" as User

// Tables in the views the window gives them, and empty or low tables, on the page's fill.
Rectangle {
    id: page
    width: 1000
    height: 600
    color: GuiConfig.style.backgroundColorOfPage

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

    TableViewCase {
        name: "TableWindowWidths"

        // A task list in the views the window gives it at its default 1200 px and its least 800 px:
        // it fits without sideways scrolling and without a text cut short of its ellipsis; ids,
        // moments and sizes read whole. Six columns leave room to spare in the wide view, which
        // the description takes; seven in the narrow one cut the longest texts, which show whole
        // in a tooltip. Fourteen do not fit even with every text cut to its first word: rather
        // than cut every cell to "…", the table scrolls sideways, its figures whole and no
        // column below its title's start.
        function test_task_list_fits_the_window_data() {
            var six = ["ID", "Имя клиента", "Ресурс", "Создано", "Размер", "Описание"]
            var seven = ["ID", "Состояние", "Имя клиента", "Ресурс", "Создано", "Размер", "Описание"]
            var fourteen = seven.concat(["Тип ресурса", "ID клиента", "Пул", "Тип задания", "Потоки", "Изменено", "Версия"])
            return [{ tag: "1200 px window", width: 910, columns: six, spare: true },
                    { tag: "800 px window", width: 750, columns: seven },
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
                    verify(v.getColumn(k).width >= headers(v)[k].readableWidth - spareInset(), d.columns[k] + ": " + v.getColumn(k).width)
                var shown = ["43", "100.50 MiB", "db-main"]
                for (var s = 0; s < shown.length; ++s)
                    verify(!cellsOf(v, shown[s])[0].textAlias.truncated, shown[s] + " is whole")
                return
            }
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            // The cells take their texts for the widths the fit gave once it has run: what the
            // user sees is the table laid out after that.
            tryCompare({ get faults() { return User.layoutFaults(v) } }, "faults", [], 10000)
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
            var replication = ["ID", "Client name", "Status", "Resource type", "Resource", "Remote client",
                               "Destination resource", "Pool name", "Period", "Last run", "Created"]
            var storages = ["ID", "Storage name", "Client defined pool ID", "Client defined pool name", "Meta data pool ID",
                            "Meta data pool name", "Method", "Description"]
            return [
                { tag: "text beside dates, 800 px", width: 750, columns: queue, rows: "queue",
                  whole: ["42", "Supervisors", "Delivered"] },
                { tag: "text beside dates, 1200 px", width: 910, columns: queue, rows: "queue",
                  whole: ["Delivered", "Supervisors", "Backup of /home finished", "42"] },
                { tag: "paths, 800 px", width: 750, columns: files, rows: "files", paths: [0],
                  whole: ["10.66 KiB"] },
                { tag: "long headers that begin alike, 800 px", width: 750, columns: users, rows: "users",
                  whole: ["Yes", "kuznetsov1"] },
                { tag: "long headers that begin alike, 1200 px", width: 910, columns: users, rows: "users",
                  whole: ["Yes", "kuznetsov1", "Супервизоры"] },
                { tag: "titles over short ids stay on one line while the table has room, 1200 px", width: 910,
                  columns: storages, rows: "storages", whole: ["Client share", "Default method"] },
                { tag: "a short title over shorter values stays whole, 1200 px", width: 950, columns: replication,
                  rows: "replication", whole: ["1 day", "db-main"], titles: ["Period", "Created"] },
                { tag: "eight task columns, 800 px", width: 750, columns: eight, rows: "tasks", sideways: true,
                  whole: ["43", "100.50 MiB", "db-main", "Файловая система"] },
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
            } else if (d.rows === "storages") {
                v.modelApi.rows.append({ col0: 1, col1: "Client share", col2: 6, col3: "Client storage", col4: 2,
                                         col5: "Office pool", col6: "Default", col7: "Default method" })
            } else if (d.rows === "replication") {
                v.modelApi.rows.append({ col0: 1, col1: "db-main", col2: "Running", col3: "PostgreSQL universal",
                                         col4: "main", col5: "files-01", col6: "/srv/replicas/main",
                                         col7: "Datacenter pool", col8: "1 day", col9: "", col10: "2026-12-15 01:00" })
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
                        && (d.sideways || shownWidth(v) <= v.viewport.width) && !v.fitPending
            }, 10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            compare(User.layoutFaults(v).filter(function (f) { return !d.sideways || f.indexOf("sideways:") !== 0 }), [])
            // A missing value's dash stands where the values of its column do: the dates' on the right.
            if (d.rows === "queue") {
                var sent = findAll(v, function (o) { return o.textAlias !== undefined && o.role === 6 && o.visible })
                verify(sent.some(function (c) { return c.convertedText === "" }), "a sent date missing")
                sent.forEach(function (c) {
                    var right = c.textAlias.mapToItem(c, c.textAlias.width, 0).x
                    verify(Math.abs(right - (c.width - c.inset)) <= 1, "\"" + c.textAlias.text + "\" ends at " + right)
                })
            }
            for (var w = 0; w < d.whole.length; ++w) {
                var cells = cellsOf(v, d.whole[w])
                verify(cells.length > 0, d.whole[w])
                verify(!cells[0].textAlias.truncated, d.whole[w] + " is whole")
            }
            var hs = headers(v)
            ;(d.titles || []).forEach(function (title) {
                verify(!hs[v.columns.indexOf(title)].titleCut, title + " is whole")
            })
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
            tryVerify(function () { return cellsOf(v, "kuznetsov0").length > 0 && shownWidth(v) <= v.viewport.width && !v.fitPending })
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
        // A title on two lines while the columns beside it together, none alone, have the room
        // that would hold it on one.
        function test_measure_of_a_title_wrapped_beside_room() {
            var columns = ["ID", "Имя клиента", "ID клиента", "Ресурс", "Размер"]
            var v = makeView(tasksView, { width: 750, columns: columns })
            taskRows(v, 3)
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "db-main").length > 0 && shownWidth(v) <= v.viewport.width && !v.fitPending })
            waitForRendering(v)
            var hs = headers(v), wrapped = hs[2]
            var lacks = wrapped.tightWidth - wrapped.wrappedWidth
            verify(lacks > 0, "\"ID клиента\" wraps at its two-line width")
            for (var i = 0; i < columns.length; ++i) {
                var wants = hs[i].implicitWidth
                User.columnCells(v, i).forEach(function (cell) { wants = Math.max(wants, cell.implicitWidth) })
                v.getColumn(hs[i].shownColumn).width = i === 2 ? wrapped.wrappedWidth : wants + Math.ceil(lacks / 2)
            }
            tryVerify(function () { return wrapped.titleLabel.text.indexOf("\n") >= 0 }, 5000, wrapped.titleLabel.text)
            waitForRendering(v)
            var found = User.layoutFaults(v).filter(function (f) { return f.indexOf("widths:") === 0 })
            verify(found.some(function (f) { return /title "ID клиента" on two lines while the table has [0-9]+ px to spare/.test(f) }),
                   JSON.stringify(found))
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
        // An empty table's long titles wrap onto two lines at the most; a title two lines do not
        // hold is cut and shows whole in its tooltip.
        function test_empty_table_keeps_its_titles_whole() {
            var v = makeView(narrowView, { width: 920, columns: ["ID", "ID медиасервера", "Имя медиасервера",
                "Уровень журналирования", "Размер файла журнала", "Число файлов журнала", "Тип журналирования",
                "Получатель отчётов", "Вести журнал локально"] })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000, "fits")
            waitForRendering(v)
            var hs = headers(v)
            for (var role = 0; role < v.columns.length; ++role)
                verify(!hs[role].titleCut || hs[role].titleTip.text === v.columns[role], v.columns[role] + ": " + hs[role].titleLabel.text)
            compare(v.headerLines, 2)
            compare(User.layoutFaults(v), [])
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
