import QtQuick 2.15
import QtTest 1.15
import modelsView 1.0
import "../UserActions.js" as User

// Tables of each kind of content in views too narrow for all of it: which columns give way first.
Item {
    id: page
    width: 1000
    height: 600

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

    // Pool groups: small figures under long titles that start alike.
    Component {
        id: alikeTitlesView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 900
            height: 300
            columns: ["ID", "Название группы", "Макс. заданий пула", "Макс. заданий медиасервера", "Макс. загрузка ЦП",
                "Макс. блочных операций ввода", "Макс. блочных операций вывода", "Период расчёта", "Политика выбора пула"]
        }
    }
    // Policies: a status pill under a title wider than it, beside a long text.
    Component {
        id: pillTitleView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 520
            height: 300
            columns: ["ID", "Имя", "Состояние", "Описание"]
            itemDelegate: ModelItemDelegate {
                conditionFunction: function (which, role, value) {
                    return role === 2 ? (which ? "#c8f0c8" : "#40a040") : "transparent"
                }
            }
        }
    }
    // Backups: a status column of plain values and one pill, in a table too wide for its view.
    Component {
        id: verifiedView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 300
            height: 300
            columns: ["ID", "Status", "Resource", "Rule name"]
            itemDelegate: ModelItemDelegate {
                conditionFunction: function (which, role, value) {
                    return role === 1 && value === "Verified" ? (which ? "#c8f0c8" : "#40a040") : "transparent"
                }
            }
        }
    }
    // Tape cartridges: twelve columns, most of them figures under long titles, beside a pool
    // name every row shares.
    Component {
        id: cartridgesView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            height: 300
            columns: ["ID", "Type", "Pool name", "Status", "Non-critical errors", "Free capacity, GB",
                "Used memory amount, GB", "Volume tag", "Backups count", "Unexpired backups count",
                "Cartridge mounts", "Description"]
        }
    }
    // A policy's pools for replication in an 800-px window: a pool's name beside Yes/No columns
    // under two-word titles.
    Component {
        id: replicaPoolsView
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 740
            height: 300
            columns: ["ID", "Имя пула", "Действие с копией", "Условия включены", "По заполнению", "Порог заполнения",
                "По периоду", "Период", "Начало работы", "Конец работы"]
        }
    }
    TableViewCase {
        name: "TableNarrowColumns"

        // A row's name shows whole where titles over Yes and No give up their second line's
        // words for it; the table does not scroll, and the titles keep the letters that tell
        // them apart.
        function test_a_rows_name_whole_beside_titles_over_yes() {
            var v = makeView(replicaPoolsView)
            v.modelApi.rows.append({ col0: 1, col1: "Cloud archive", col2: "Копирование", col3: true, col4: true, col5: 80,
                                     col6: true, col7: "1 день", col8: "01:00", col9: "05:00" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "Cloud archive").length > 0 && cellsOf(v, "Cloud archive")[0].width > 0 })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width && !cellsOf(v, "Cloud archive")[0].textAlias.truncated },
                      10000, "fits with the pool's name whole: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            verify(!cellsOf(v, "Копирование")[0].textAlias.truncated, "the action is whole")
            compare(User.layoutFaults(v).filter(function (f) { return f.indexOf("room:") === 0 || f.indexOf("widths:") === 0 }), [])
        }

        // A crowded table shows each title and value down to its first word (six and eight letters
        // of a longer one), or else scrolls sideways with them whole: never "Non-…" over figures.
        function test_titles_and_values_keep_their_readable_start_data() {
            return [
                { tag: "wide", width: 1400, sideways: false },
                { tag: "the default window's view", width: 900 },
                { tag: "a narrow window's view", width: 600, sideways: true },
            ]
        }
        function test_titles_and_values_keep_their_readable_start(d) {
            var v = makeView(cartridgesView, { width: d.width })
            var descriptions = ["Cleaning cartridge", "", "", "January archive of the file servers"]
            for (var i = 0; i < 4; ++i)
                v.modelApi.rows.append({ col0: 4 - i, col1: i === 0 ? "Cleaning" : "LTO-7", col2: "Archive tapes",
                                         col3: "Ready", col4: 0, col5: "5.00 TiB", col6: "465.66 GiB",
                                         col7: "A0000" + i + "L7", col8: i, col9: i, col10: 12 - i, col11: descriptions[i] })
            v.modelApi.modelIsLoaded()
            tryVerify(function () {
                return cellsOf(v, "Archive tapes").length > 0 && !v.fitPending
                       && (v.__horizontalScrollBar.visible || shownWidth(v) <= v.viewport.width)
            }, 10000, "fitted: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            if (d.sideways !== undefined)
                compare(v.__horizontalScrollBar.visible, d.sideways, "scrolls sideways")
            compare(User.layoutFaults(v).filter(function (f) { return f.indexOf("unreadable:") === 0 }), [])
        }
        // What the tour measures: a value cut below its first word in a table that does not scroll
        // sideways; a title cut below its first word or below the start of a later word, which its
        // header keeps.
        function test_measure_of_unreadable_cuts() {
            var v = makeView(cartridgesView, { width: 1400 })
            v.modelApi.rows.append({ col0: 1, col1: "LTO-7", col2: "Archive tapes", col3: "Ready", col4: 0, col5: "5.00 TiB",
                                     col6: "465.66 GiB", col7: "A00001L7", col8: 3, col9: 3, col10: 12, col11: "" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "Archive tapes").length > 0 && !v.fitPending && shownWidth(v) <= v.viewport.width })
            waitForRendering(v)
            compare(User.layoutFaults(v).filter(function (f) { return f.indexOf("unreadable:") === 0 }), [])
            var h = headers(v)[4], pool = cellsOf(v, "Archive tapes")[0]
            v.getColumn(h.shownColumn).width = h.widthFor(h.measure("No\u2026"))
            v.getColumn(2).width = Math.ceil(pool.measure("Arch\u2026")) + 4 * GuiConfig.style.itemSpacing
            waitForRendering(v)
            var found = User.layoutFaults(v).filter(function (f) { return f.indexOf("unreadable:") === 0 })
            verify(found.some(function (f) { return /"Pool name" value "Archive tapes" cut to "Arch[^"]*\u2026", less than "Archive"/.test(f) }),
                   JSON.stringify(found))
            // Narrowed by hand, a title still keeps its first word.
            verify(!found.some(function (f) { return /title "Non-critical errors"/.test(f) }), JSON.stringify(found))
            // A title cut on its second line a letter into its word, as headers cut them before
            // they kept a later word's start: a look reads "Тип р…" as broken.
            v.getColumn(h.shownColumn).width = h.implicitWidth
            h.titleLabel.text = "Non-critical\ne\u2026"
            waitForRendering(v)
            found = User.layoutFaults(v).filter(function (f) { return f.indexOf("unreadable:") === 0 })
            verify(found.some(function (f) {
                return /title "Non-critical errors" cut to "Non-critical e\u2026", less than "Non-critical erro"/.test(f)
            }), JSON.stringify(found))
        }

        // A plain value beside a pill starts its text where the pill's does: the fit measures
        // its column with that room on each side, so that a column as wide as the fit measured
        // holds it whole, never "Not verifi…" in a column as wide as the value asked.
        function test_plain_value_beside_a_pill_is_whole() {
            var v = makeView(verifiedView)
            for (var i = 0; i < 4; ++i)
                v.modelApi.rows.append({ col0: i + 1, col1: i === 0 ? "Verified" : "Not verified",
                                         col2: "/srv/share/projects", col3: "Accounting home folders" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () {
                return cellsOf(v, "Verified").length > 0 && cellsOf(v, "Not verified").length > 0 && !v.fitPending
            }, 10000, "fitted")
            var pill = cellsOf(v, "Verified")[0], plain = cellsOf(v, "Not verified")[0]
            verify(pill.pill && !plain.pill)
            var fit = findAll(v, function (o) { return typeof o.cellsOf === "function" && o.view === v })[0]
            var measured = fit.cellsOf(1).widest
            v.getColumn(1).width = measured
            tryCompare(plain, "width", measured)
            waitForRendering(v)
            compare(plain.textAlias.mapToItem(plain, 0, 0).x, pill.textAlias.mapToItem(pill, 0, 0).x,
                    "the texts start alike")
            verify(!plain.textAlias.truncated, "whole in a column " + measured + " wide")
        }

        // A crowded table's pill column gives up the pill's room right of its title, where no
        // border stands: the title whole, where the pills' texts start, the least room after it.
        function test_pill_title_gives_up_its_right_room() {
            var v = makeView(pillTitleView)
            v.modelApi.rows.append({ col0: 1, col1: "Servers weekly", col2: "Работает",
                                     col3: "Полное копирование серверов по воскресеньям, с проверкой и уведомлением администраторов" })
            v.modelApi.modelIsLoaded()
            var h = null
            tryVerify(function () {
                h = headers(v)[2]
                return h !== undefined && cellsOf(v, "Работает").length > 0 && !v.fitPending
                       && h.columnTexts !== undefined && h.columnTexts.pill === true && shownWidth(v) <= v.viewport.width
            }, 10000, "fitted")
            waitForRendering(v)
            var pill = cellsOf(v, "Работает")[0]
            verify(pill.pill)
            verify(v.getColumn(h.shownColumn).width < h.implicitWidth, "narrower than the title with a pill's room on both sides")
            verify(!h.titleCut, h.titleLabel.text)
            compare(h.titleLabel.x, pill.textAlias.mapToItem(pill, 0, 0).x, "the title starts where the pill's text does")
            verify(h.width - h.titleLabel.x - h.titleLabel.implicitWidth >= TableViewLogic.leastInset, "room after the title")
            verify(!pill.textAlias.truncated)
        }

        // Small figures under long titles that start alike: at 900 px the titles are cut on their
        // second line, keeping the letters that tell them apart, rather than scroll sideways.
        function test_titles_alike_cut_on_two_lines_rather_than_scroll() {
            var v = makeView(alikeTitlesView)
            v.modelApi.rows.append({ col0: 1, col1: "File systems", col2: 8, col3: 12, col4: 75, col5: 0, col6: 0, col7: 15,
                                     col8: "Наименее загруженный" })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "File systems").length > 0 && !v.fitPending },
                      10000, "fitted")
            tryVerify(function () { return shownWidth(v) <= v.viewport.width }, 10000,
                      "fits: " + shownWidth(v) + " in " + v.viewport.width)
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            compare(v.headerLines, 2)
            var hs = headers(v)
            var cpu = hs[4]
            verify(cpu.titleCut, "the title is cut")
            compare(cpu.titleTip.text, v.columns[4])
            verify(cpu.titleLabel.text.replace("\n", " ").indexOf("Макс. заг") === 0, cpu.titleLabel.text)
            var whole = ["8", "12", "75", "15", "File systems"]
            for (var i = 0; i < whole.length; ++i)
                verify(!cellsOf(v, whole[i])[0].textAlias.truncated, whole[i] + " is whole")
        }

        // Seven columns in a window that holds their shortened titles but not their whole ones: no
        // sideways scrolling; long titles and texts elide and show whole in a tooltip; sizes and
        // dates are never cut.
        function test_seven_columns_fit_a_narrow_window() {
            var v = makeView(narrowView, { columns: ["Идентификатор задания", "Состояние выполнения",
                "Тип ресурса резервного копирования на стороне клиента", "Имя клиента", "Объём переданных данных",
                "Дата и время создания", "Описание задания"] })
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
                    if (!h || v.getColumn(h.shownColumn).width < (d.floors ? h.floorWidth : h.readableWidth) - spareInset())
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
            // A pill keeps the theme's spacing between its text and its border, however crowded the
            // table, and the least room a text keeps outside it.
            var pill = cellsOf(v, "Выполнено с ошибками")[0]
            verify(pill.pill)
            var label = pill.textAlias, badge = label.parent
            verify(label.x >= GuiConfig.style.itemSpacing && badge.width - label.x - label.width >= GuiConfig.style.itemSpacing,
                   "across: " + label.x + " in " + badge.width)
            verify(label.y >= 3 && badge.height - label.y - label.height >= 3, "up and down: " + label.y + " in " + badge.height)
            verify(badge.x >= 6, "outside: " + badge.x)
        }

        // Long titles over short values: with room they stand on one line; in a window narrower
        // than them they wrap onto two whole lines, every header as high, and the values keep the
        // room instead of a wide title, with no sideways scrolling; narrower still, a title two
        // lines do not hold is cut on its second line and shows whole in its tooltip.
        function test_long_titles_wrap_before_values_are_cut_data() {
            return [
                { tag: "wide window", width: 1400, lines: 1 },
                { tag: "narrow window", width: 840, lines: 2 },
                { tag: "narrower still", width: 640, lines: 2, cut: true },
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
                verify(d.cut || !hs[role].titleCut, v.columns[role])
                compare(hs[role].height, hs[0].height, "as high as the others: " + v.columns[role])
            }
            if (d.cut) {
                verify(hs[4].titleCut, "the longest title is cut")
                compare(hs[4].titleTip.text, v.columns[4])
            }
            compare(hs[4].titleLabel.lineCount, d.lines, "the longest title")
            verify(hs[0].height >= d.lines * hs[0].titleLabel.contentHeight / hs[0].titleLabel.lineCount,
                   "the header holds its lines")
            // Narrower still, the host name and the date's seconds give way to the titles.
            if (d.cut)
                return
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

        // Yes/No columns under long words beside names and a path: as few columns cut as the
        // view allows, the Yes/No values and the path whole, and the table still fits.
        function test_yes_no_titles_give_way_to_names() {
            var v = makeView(modulesView)
            var names = ["oVirt", "VK WorkMail", "RuPost", "Mailion", "OpenStack", "PostgreSQL", "Файловая система"]
            for (var i = 0; i < names.length; ++i)
                v.modelApi.rows.append({ col0: 7 - i, col1: names[i], col2: i === 6, col3: i === 5 ? "/var/lib/postgresql"
                                         : i === 6 ? "/" : "", col4: true, col5: i % 2 === 0, col6: i > 4,
                                         col7: i > 3 })
            v.modelApi.modelIsLoaded()
            tryVerify(function () { return cellsOf(v, "PostgreSQL").length > 0 && cellsOf(v, "Yes").length > 0 })
            tryVerify(function () { return shownWidth(v) <= v.viewport.width && cutColumns(v).length <= 1 },
                      10000, "fitted")
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            var whole = ["Yes", "No", "/var/lib/postgresql"]
            for (var w = 0; w < whole.length; ++w)
                verify(!cellsOf(v, whole[w])[0].textAlias.truncated, whole[w])
            // One name cut rather than the titles of three Yes/No columns and the path.
            compare(cutColumns(v), ["Тип ресурса"])
            // A path cut keeps its end, its last name whole.
            var path = cellsOf(v, "/var/lib/postgresql")[0]
            compare(path.textAlias.elide, Text.ElideLeft)
            verify(path.textAlias.width >= path.nameWidth, path.textAlias.width + " px for " + path.nameWidth)
            compare(User.layoutFaults(v).filter(function (f) { return / cut into its last name/.test(f) }), [])
            // A title cut shows whole in its tooltip.
            var hs = headers(v)
            var title = Object.keys(hs).map(function (k) { return hs[k] }).filter(function (h) { return h.titleCut })[0]
            if (title) {
                pointAt(title)
                tryVerify(function () { return title.titleTip.visible })
                compare(title.titleTip.text, title.fullTitle)
                mouseMove(page, 1, 1)
            }
        }
        // The titles of the shown columns whose title or a value is cut.
        function cutColumns(v) {
            var out = []
            var hs = headers(v)
            var rows = v.__listView.children[0] ? v.__listView.children[0].children : []
            for (var i = 0; i < v.columnCount; ++i) {
                if (!v.getColumn(i).visible)
                    continue
                var cut = false
                for (var r = 0; r < rows.length; ++r) {
                    var row = rows[r] ? rows[r].rowItem : undefined
                    var loader = row && row.visible ? row.children[1].children[i] : undefined
                    var cell = loader ? loader.item : undefined
                    cut = cut || (cell && cell.textAlias !== undefined && cell.textAlias.truncated === true)
                }
                var h = Object.keys(hs).map(function (k) { return hs[k] }).filter(function (x) { return x.shownColumn === i })[0]
                if (cut || (h && h.titleCut))
                    out.push(String(v.getColumn(i).title))
            }
            return out
        }
        // The message every row holds must be cut in a 900-px view: the address one row of three
        // holds shows whole rather than be cut too, and only the message column is cut.
        function test_rare_address_whole_where_the_message_is_cut_anyway() {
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
                var c = cellsOf(v, "office@example.org")
                return shownWidth(v) <= v.viewport.width && c.length > 0 && !c[0].textAlias.truncated
            }, 10000, "fitted")
            waitForRendering(v)
            verify(!v.__horizontalScrollBar.visible, "no sideways scrollbar")
            // The dates give up their seconds, not their figures.
            var date = cellsOf(v, "13.12.2026 19:43")[0]
            verify(date !== undefined && !date.textAlias.truncated, "the date reads to its minutes")
            compare(date.convertedText, "13.12.2026 19:43:51")
            verify(cellsOf(v, "Backup of /home failed: client did not answer")[0].textAlias.truncated,
                   "the longest message gives way")
            compare(cutColumns(v), ["Message"])
        }

        // A file list a little too wide for its view: the dates give up their seconds (kept in
        // the tooltip) before any path is cut; a view with room keeps them.
        function test_moments_give_up_their_seconds_before_names_data() {
            return [{ tag: "narrow", width: 860, minutes: true }, { tag: "wide", width: 1200, minutes: false }]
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
            verify(v.getColumn(h.shownColumn).width >= h.readableWidth - spareInset(), "the title keeps its distinct letters")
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
    }
}
