import QtQuick 2.15
import QtTest 1.15
import modelsView 1.0
import "qrc:/common_gui/qml/customItems/ThemeLogic.js" as ThemeLogic

// The width of each column from what it holds, and how a title is cut, wrapped and coloured.
Item {
    id: page
    width: 1000
    height: 600

    TableViewCase {
        name: "TableColumnWidths"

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
            // As narrow as a crowded table takes it: the marks keep apart from the title and
            // from the header's edge ("ID▼|" read as one mark with the next column's line).
            h.tableView.getColumn(h.shownColumn).width = h.tightWidth
            tryCompare(h, "width", h.tightWidth)
            waitForRendering(v)
            verify(!h.titleCut)
            verify(h.titleLabel.x + Math.ceil(h.oneLine) + TableViewLogic.leastInset <= h.marks.x, "title ends at " + (h.titleLabel.x + h.oneLine)
                   + ", marks start at " + h.marks.x)
            verify(h.marks.x + h.marks.width <= h.width - TableViewLogic.leastInset,
                   "marks end at " + (h.marks.x + h.marks.width) + " of " + h.width)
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
        // text sharing what is left in proportion, its values up to 150 whole (a cut text takes
        // first from the others cut what shows it whole, the smallest lack first); titles cut to
        // their distinct words; text squeezed in proportion down to its short values (60 unless a
        // case says); else sideways with every value and title whole (a long text up to 200) and
        // no column cut by the view's edge: a long text cut already ends there, else the columns
        // in sight widen to it. Whatever the step, a cut text takes first any room another column
        // (in sight) has past its values whole and its title on two lines.
        function fixedColumn(content, least, header, wrapped, floor) {
            return { fixed: true, content: content, least: least, header: header, wrapped: wrapped || header,
                     floor: floor || header, readable: 40 }
        }
        function textColumn(content, header, wrapped, floor) {
            return { fixed: false, content: content, header: header, wrapped: wrapped || header,
                     floor: floor || header, readable: 40 }
        }
        function pathColumn(content, header, name) {
            var c = textColumn(content, header)
            c.name = name
            return c
        }
        function pillColumn(column) {
            column.padded = true
            return column
        }
        function startColumn(column, start) {
            column.start = start
            return column
        }
        function hostColumn(column) {
            column.host = true
            return column
        }
        // A title over narrower values whose distinct letters take `cut`, however little they save.
        function cutTitle(column, readable, cut) {
            column.readable = readable
            column.cut = cut
            return column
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
                  columns: [F(40, 40, 200, 110, 110), T(100, 60)], out: [110, 110] },
                { tag: "the fewest titles wrap: a short one stays on one line beside a long one that wraps",
                  available: 235, columns: [F(30, 30, 70, 40), F(30, 30, 140, 65), T(100, 60)], out: [70, 65, 100] },
                { tag: "titles wrap before a value is cut", available: 200,
                  columns: [T(100, 250, 130, 80), F(60, 60, 60)], out: [140, 60] },
                { tag: "titles cut to their distinct words before a value is cut", available: 170,
                  columns: [T(100, 250, 130, 80), F(60, 60, 60)], out: [110, 60] },
                { tag: "a title takes two lines at the most: the room beside the texts goes instead", available: 170,
                  caps: { pad: 20 }, columns: [T(100, 250, 130, 80), F(60, 60, 60)], out: [130, 40] },
                { tag: "titles give up the room beside the texts before they wrap", available: 170,
                  caps: { pad: 20 }, columns: [F(40, 40, 100, 60), T(80, 60)], out: [80, 90] },
                { tag: "a title wraps where giving up that room does not hold it on one line", available: 130,
                  caps: { pad: 20 }, columns: [F(40, 40, 100, 60), T(80, 60)], out: [40, 90] },
                { tag: "moments give up their seconds before text is cut", available: 330,
                  columns: [F(145, 120, 60), T(200, 60)], out: [130, 200] },
                { tag: "the room beside the texts goes before a moment's seconds or a value", available: 310,
                  caps: { pad: 20 }, columns: [F(145, 120, 60), T(200, 60)], out: [125, 185] },
                { tag: "a pill keeps the room beside its value, not beside its title", available: 300,
                  caps: { pad: 20 }, columns: [pillColumn(F(30, 30, 75)), T(250, 60)], out: [55, 245] },
                { tag: "a table that scrolls anyway keeps the room beside its texts", available: 170,
                  caps: { pad: 20 }, columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [170, 200, 200],
                  sideways: true },
                { tag: "a path gives way down to its last name, not into it", available: 250, caps: { short: 100 },
                  columns: [pathColumn(300, 60, 140), T(300, 60)], out: [140, 110] },
                { tag: "short names stay whole beside a long text that gives way", available: 500,
                  columns: [T(120, 60), T(600, 60), F(145, 120, 60)], out: [120, 260, 120] },
                { tag: "a value most rows leave empty shows whole beside one cut anyway", available: 400,
                  columns: [rareColumn(160, 60), T(500, 60)], out: [160, 240] },
                { tag: "a value most rows leave empty gives way where both cannot show", available: 400,
                  columns: [rareColumn(160, 60), T(300, 60)], out: [100, 300] },
                { tag: "a column no row fills keeps its title whole beside a value cut anyway", available: 300,
                  columns: [T(300, 60), T(0, 200, 110, 60)], out: [190, 110] },
                { tag: "the same value in every row keeps its length", available: 400,
                  columns: [T(160, 60), T(500, 60)], out: [160, 240] },
                { tag: "of two long texts the one the room shows whole is not cut", available: 720,
                  columns: [F(145, 120, 60), T(600, 60), T(300, 60)], out: [120, 300, 300] },
                { tag: "cut texts show whole the smallest lack first, the longest cut a little more", available: 700,
                  columns: [F(145, 120, 60), T(160, 60), T(190, 60), T(400, 60)], out: [120, 160, 190, 230] },
                { tag: "crowded: the short lack shows whole, the longer lack is cut further", available: 350,
                  caps: { short: 100 }, columns: [F(145, 120, 60), T(130, 60), T(300, 60)], out: [120, 130, 100] },
                { tag: "crowded: text gives way further, in proportion", available: 300,
                  columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [120, 90, 90] },
                { tag: "long titles over figures cut to their distinct letters rather than scroll", available: 250,
                  columns: [F(40, 40, 200, 150, 150), F(40, 40, 200, 150, 150), T(100, 60)], out: [75, 74, 100] },
                { tag: "too many columns scroll with their values whole", available: 200,
                  columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [200, 200, 200], sideways: true },
                { tag: "scrolling: the columns in sight end at the view's edge, the room to their text",
                  available: 420, caps: { short: 100 },
                  columns: [F(40, 40, 40), T(300, 60), F(145, 120, 60), T(300, 60), T(300, 60)],
                  out: [40, 260, 120, 200, 200], sideways: true },
                { tag: "scrolling: the room at the edge goes to a cut text before a title's one line or a moment's seconds",
                  available: 480, caps: { short: 100 },
                  columns: [F(40, 40, 120, 70, 70), T(300, 60), F(145, 120, 60), T(300, 60), T(300, 60), T(300, 60)],
                  out: [70, 290, 120, 200, 200, 200], sideways: true },
                { tag: "scrolling: a long text at the edge cut where the columns in sight keep their room",
                  available: 300, caps: { short: 100 },
                  columns: [F(40, 40, 40), T(100, 60), T(180, 60), F(145, 120, 60), T(300, 60)],
                  out: [40, 100, 160, 145, 200], sideways: true },
                { tag: "scrolling: a long text at the edge whole where the columns in sight give up their room",
                  available: 300, caps: { short: 100, pad: 20 },
                  columns: [F(40, 40, 40), T(100, 60), T(180, 60), F(145, 120, 60), T(300, 60)],
                  out: [30, 90, 180, 145, 200], sideways: true },
                { tag: "scrolling: a moment at the edge shows without its seconds rather than out of sight",
                  available: 350, caps: { short: 100, least: 80 },
                  columns: [T(100, 60), T(120, 60), F(145, 120, 60), T(300, 60)], out: [100, 120, 130, 200], sideways: true },
                { tag: "scrolling: a moment at the edge without its seconds where the columns in sight give up their room",
                  available: 320, caps: { short: 100, least: 80, pad: 20 },
                  columns: [F(100, 100, 60), F(120, 120, 60), F(145, 120, 60), T(300, 60)], out: [90, 110, 120, 200],
                  sideways: true },
                { tag: "crowded text keeps its short values", available: 330, caps: { short: 100 },
                  columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [120, 105, 105] },
                { tag: "text is cut to the least it keeps rather than scroll", available: 300,
                  caps: { short: 100, least: 80 }, columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [120, 90, 90] },
                { tag: "text that gives up the room beside it is cut to as much text as the least keeps", available: 240,
                  caps: { short: 100, least: 80, pad: 20 }, columns: [F(145, 120, 60), T(300, 60), T(300, 60)],
                  out: [100, 70, 70] },
                { tag: "a value keeps its first words: the other text gives way", available: 300,
                  caps: { short: 100, least: 80 }, columns: [F(145, 120, 60), startColumn(T(300, 60), 100), T(300, 60)],
                  out: [120, 100, 80] },
                { tag: "a value keeps its first words also where the room beside it goes", available: 240,
                  caps: { short: 100, least: 80, pad: 20 }, columns: [F(145, 120, 60), startColumn(T(300, 60), 100), T(300, 60)],
                  out: [100, 80, 60] },
                { tag: "values cut below their first words nowhere else: the table scrolls", available: 300,
                  caps: { short: 100, least: 80 },
                  columns: [F(145, 120, 60), startColumn(T(300, 60), 100), startColumn(T(300, 60), 100)],
                  out: [120, 180, 200], sideways: true },
                { tag: "text is not cut below the least it keeps: the table scrolls", available: 250,
                  caps: { short: 100, least: 80 }, columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [250, 200, 200],
                  sideways: true },
                { tag: "text is not cut below its short values without a least: the table scrolls", available: 300,
                  caps: { short: 100 }, columns: [F(145, 120, 60), T(300, 60), T(300, 60)], out: [120, 180, 200],
                  sideways: true },
                { tag: "an empty table cuts as few titles as it can rather than scroll", available: 260,
                  columns: [T(0, 150, 90, 80), T(0, 150, 90, 80), T(0, 150, 90, 80), T(0, 150, 90, 80)],
                  out: [40, 40, 90, 90] },
                { tag: "an empty table too narrow for its titles' letters scrolls with them whole", available: 100,
                  columns: [T(0, 150, 90, 80), T(0, 150, 90, 80), T(0, 150, 90, 80), T(0, 150, 90, 80)],
                  out: [100, 90, 90, 90], sideways: true },
                { tag: "an empty table cuts the titles two lines do not hold, as few as it can", available: 150,
                  columns: [T(0, 150, 90, 50), T(0, 150, 90, 50)], out: [60, 90] },
                { tag: "an empty table with room shares it by its titles", available: 400,
                  columns: [T(0, 100), T(0, 100)], out: [200, 200] },
                { tag: "a cut text takes the room a title on one line would: the title wraps",
                  available: 330, columns: [F(30, 30, 70, 40), T(300, 60)], out: [40, 290] },
                { tag: "titles wrap while a text is cut, however few of them would stay on one line", available: 320,
                  columns: [F(30, 30, 70, 40), F(30, 30, 70, 40), T(300, 60)], out: [40, 40, 240] },
                { tag: "short of every title, the cut text keeps its room: the header row stays two lines high",
                  available: 280, columns: [F(30, 30, 70, 40), F(30, 30, 70, 40), T(300, 60)], out: [40, 40, 200] },
                { tag: "a value shown whole is not cut for a title", available: 345,
                  columns: [F(30, 30, 70, 40), T(300, 60)], out: [40, 305] },
                { tag: "a domain name longer than the values a text keeps whole stays whole", available: 400,
                  columns: [F(40, 40, 40), hostColumn(T(200, 60)), T(300, 60)], out: [40, 200, 160] },
                { tag: "a domain name stays whole while another text gives way to its least", available: 360,
                  caps: { short: 100, least: 80 }, columns: [F(145, 120, 60), hostColumn(startColumn(T(150, 60), 80)), T(300, 60)],
                  out: [120, 150, 90] },
                { tag: "a domain name gives way where the others' least leaves it no room whole", available: 300,
                  caps: { short: 100, least: 80 }, columns: [F(145, 120, 60), hostColumn(startColumn(T(150, 60), 80)), T(300, 60)],
                  out: [120, 90, 90] },
                { tag: "a row's name shows whole where one title over Yes gives its two lines for it", available: 320,
                  caps: { short: 120, least: 90 },
                  columns: [F(30, 30, 40), T(130, 60), cutTitle(F(20, 20, 90, 80, 80), 80, 50),
                            cutTitle(F(20, 20, 90, 80, 80), 80, 50)], out: [40, 130, 70, 80] },
                { tag: "one name cut rather than two titles over Yes", available: 290,
                  caps: { short: 120, least: 90 },
                  columns: [F(30, 30, 40), T(130, 60), cutTitle(F(20, 20, 90, 80, 80), 80, 50),
                            cutTitle(F(20, 20, 90, 80, 80), 80, 50)], out: [40, 90, 80, 80] },
                { tag: "a few pixels short: one title cut rather than three", available: 336,
                  caps: { short: 100, least: 90 },
                  columns: [T(130, 60), cutTitle(F(30, 30, 100, 70), 60, 50), cutTitle(F(30, 30, 100, 70), 60, 50),
                            cutTitle(F(30, 30, 100, 70), 60, 50)], out: [130, 66, 70, 70] },
                { tag: "as few cut, titles over values that stay whole rather than a value", available: 300,
                  caps: { short: 100, least: 90 },
                  columns: [T(130, 60), cutTitle(F(20, 20, 120, 100), 60, 50), cutTitle(F(20, 20, 120, 100), 60, 50)],
                  out: [130, 70, 100] },
                { tag: "no title is cut for a name that stays cut", available: 300,
                  caps: { short: 120, least: 90 },
                  columns: [F(30, 30, 40), T(200, 60), cutTitle(F(20, 20, 90, 80, 80), 80, 50),
                            cutTitle(F(20, 20, 90, 80, 80), 80, 50)], out: [40, 100, 80, 80] },
                { tag: "titles over narrower values are cut rather than scroll", available: 230,
                  caps: { short: 120, least: 90 },
                  columns: [F(30, 30, 40), T(130, 60), cutTitle(F(20, 20, 90, 80, 80), 80, 50),
                            cutTitle(F(20, 20, 90, 80, 80), 80, 50)], out: [40, 90, 50, 50] },
                { tag: "the table scrolls where even those titles' letters do not fit", available: 220,
                  caps: { short: 120, least: 90 },
                  columns: [F(30, 30, 40), T(130, 60), cutTitle(F(20, 20, 90, 80, 80), 80, 50),
                            cutTitle(F(20, 20, 90, 80, 80), 80, 50)], out: [40, 180, 80, 80], sideways: true },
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
                  out: "Админи\u2026" },
                { tag: "as many letters as tell it apart", title: "Администратор", titles: ["Админ", "Администрация"],
                  out: "Администрат\u2026" },
                { tag: "alike to the last word", title: "Pool group ID", titles: titles, out: "Pool group ID" },
                { tag: "a title that is another's first word", title: "Pool", titles: titles, out: "Pool" },
            ]
        }
        function test_distinct_start(d) {
            compare(ColumnWidths.distinctStart(d.title, d.titles), d.out)
        }
        // Cut further, a title keeps the letters that tell it from the others and its first word,
        // six letters of a longer one, four at least; a later word it is cut in its first four.
        function test_distinct_letters_data() {
            return [
                { tag: "titles that begin alike", title: "Имя пользователя", titles: ["Имя пользователя", "Имя группы"],
                  out: "Имя поль\u2026" },
                { tag: "six letters of a long first word", title: "Описание", titles: ["Описание", "ID"], out: "Описан\u2026" },
                { tag: "six letters of a first word with a hyphen", title: "Non-critical errors", titles: ["ID", "Non-critical errors"],
                  out: "Non-cr\u2026" },
                { tag: "four letters at least after a short first word", title: "ID клиента источника",
                  titles: ["ID", "ID клиента источника"], out: "ID клие\u2026" },
                { tag: "a short later word whole", title: "Макс. заданий пула", titles: ["Макс. заданий пула", "Макс. заданий медиасервера"],
                  out: "Макс. заданий пула" },
                { tag: "short: whole", title: "Пул", titles: ["Пул", "Пулы"], out: "Пул" },
            ]
        }
        function test_distinct_letters(d) {
            compare(ColumnWidths.distinctLetters(d.title, d.titles), d.out)
        }
        // A value cut at its end keeps its first word, eight letters of a longer one.
        function test_value_start_data() {
            return [
                { tag: "words", text: "Archive tapes", out: "Archive\u2026" },
                { tag: "one word whole", text: "Cleaning", out: "Cleaning" },
                { tag: "one long word", text: "Супервизоры", out: "Супервиз\u2026" },
                { tag: "a long first word", text: "office@example.org cc", out: "office@e\u2026" },
            ]
        }
        function test_value_start(d) {
            compare(ColumnWidths.valueStart(d.text), d.out)
        }
        // Titles that start alike keep the letters that tell them apart on two lines, cut on the
        // second, where that is narrower than those letters on one line; the word cut on the second
        // line keeps its readable start.
        function test_two_line_cut_width_data() {
            return [
                { tag: "a later word's readable start", title: "Резервное копирование на стороне клиента",
                  letters: "Резервное копиро\u2026", out: 9, text: "Резервное\nкопирова\u2026" },
                { tag: "a short later word whole", title: "Макс. заданий пула", letters: "Макс. заданий пула", out: 12,
                  text: "Макс.\nзаданий пула" },
                { tag: "one word: no second line", title: "Идентификатор", letters: "Иден\u2026", out: 13,
                  text: "Идентификатор" },
            ]
        }
        function test_two_line_cut_width(d) {
            var length = function (t) { return t.length }
            compare(ColumnWidths.twoLineCutWidth(d.title, d.letters, length), d.out)
            compare(ColumnWidths.titleText(d.title, d.out, length, 2), d.text)
        }
        // A title wraps at its best word break; one word stays whole.
        function test_wrapped_width_data() {
            return [
                { tag: "one word", title: "Идентификатор", out: 13 },
                { tag: "two words", title: "Квота хранилища", out: 9 },
                { tag: "the best break", title: "Последний раз в сети", out: 10 },
                { tag: "a long word keeps its line", title: "Резервное копирование на стороне клиента", out: 21 },
                { tag: "three lines", title: "Резервное копирование на стороне клиента", lines: 3, out: 15 },
            ]
        }
        function test_wrapped_width(d) {
            compare(TableViewLogic.wrappedWidth(d.title, function (t) { return t.length }, d.lines), d.out)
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

        // A header's text: whole on one line, else whole on two broken between words, else cut on
        // one; in a header row two lines high, cut on its second. A cut keeps the readable start of
        // the word it falls in (narrower, the header cuts it). Never three lines: the header row
        // would stand taller than any row under it.
        function test_title_text_data() {
            return [
                { tag: "fits", title: "Имя клиента", width: 11, out: "Имя клиента" },
                { tag: "two lines", title: "Квота хранилища", width: 10, out: "Квота\nхранилища" },
                { tag: "two lines at a later break", title: "Последний раз в сети", width: 12, out: "Последний\nраз в сети" },
                { tag: "cut on one line between words", title: "Резервное копирование на стороне клиента", width: 12,
                  out: "Резервное\u2026" },
                { tag: "not on three lines", title: "Размер файла журнала", width: 7, out: "Размер\u2026" },
                { tag: "cut on its second line in a header row two lines high", lines: 2,
                  title: "Резервное копирование на стороне клиента", width: 13,
                  out: "Резервное\nкопирование\u2026" },
                { tag: "cut on its second line whatever the header row asks", lines: 3,
                  title: "Резервное копирование на стороне клиента", width: 13,
                  out: "Резервное\nкопирование\u2026" },
                { tag: "a first word too long for a line is cut on one", lines: 2, title: "Журналирование задания", width: 8,
                  out: "Журнали\u2026" },
                { tag: "a second line keeps its word's readable start", lines: 2, title: "Тип резервного копирования",
                  width: 8, out: "Тип\nрезервн\u2026" },
                { tag: "a second line shows no letter of a next word", lines: 2, title: "Тип резервного копирования",
                  width: 12, out: "Тип\nрезервного\u2026" },
                { tag: "no second line without a readable start", lines: 2, title: "Тип резервного копирования",
                  width: 4, out: "Тип\u2026" },
                { tag: "too narrow for a readable start: the header cuts it", title: "Журналирование", width: 5,
                  out: "Журналирование" },
            ]
        }
        function test_title_text(d) {
            compare(ColumnWidths.titleText(d.title, d.width, function (t) { return t.length }, d.lines || 1), d.out)
        }
    }
}
