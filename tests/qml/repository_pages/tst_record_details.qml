import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/qml/RepositoryPage/RepositoryRecordDetails"

// A record's module details (the extra-info table) and its properties page.
RepositoryWindow {
    // The details page in a catalogue that no superuser has logged in to: the functions behind
    // the computed columns are missing.
    Component {
        id: detailsWithoutFunctions
        RepositoryRecordDetailsTableView { function presentFunctions() { return [] } }
    }

    RepositoryCase {
        id: testCase
        name: "RecordDetails"

        // The row bar lists the backed-up PostgreSQL records and opens their module page.
        function test_extraInfoOpensTheModulePage() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "main-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/1A000028 STOP_LSN 0/1A000138') RETURNING record")
            var p = page("qrc:/qml/RepositoryPage/RepositoryTableView.qml", [["id", [rec]]])
            var button = findBy(p, "state", "ExtraInfoButton")
            verify(button !== null)
            compare(p.extraInfoModules, ["PostgreSQL universal"])
            menuEntry(button, 0)
            tryVerify(function () { return stack.depth === 2 })
            var details = stack.currentItem
            compare(details.module, "postgresql")
            verify(details.columnTitles.length > 1, JSON.stringify(details.columnTitles))
            var table = findBy(details, "name", "RepositoryRecordDetails")
            verify(table !== null)
            // The page's own query, not the rows of the repository table below it: each value
            // under its column.
            var row = -1
            tryVerify(function () {
                for (var r = 0; r < table.rowCount; ++r)
                    if (String(table.modelApi.get(r, 0)) === String(rec) && table.modelApi.get(r, 1) === f.host)
                        row = r
                return row !== -1
            }, 15000)
            var columns = {}
            details.columnTitles.forEach(function (t, i) { columns[t] = i })
            compare(table.modelApi.get(row, columns["client_hwid"]), f.hwid)
            compare(table.modelApi.get(row, columns["TLI"]), "1")
            compare(table.modelApi.get(row, columns["WAL"]), "01A")
            verify(!details.emptyState.visible, "a table with rows has no empty line over it")
            verify(!details.missingFunctionsNote.visible, "every column is computed: nothing is said to be hidden")
            shot("repository_extra_info")
        }

        // The extra-info table reads in the interface's language: its headers are words, the
        // hardware id waits in the column settings, and each value stands under its own header.
        function test_extraInfoInRussian() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "ru-x-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/1A000028 STOP_LSN 0/1A000138') RETURNING record")
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordDetailsTableView.qml",
                             ["postgresql", [["re.record", [String(rec)]]]])
                var table = findBy(p, "name", "RepositoryRecordDetails")
                verify(table !== null)
                tryVerify(function () { return table.rowCount === 1 }, 15000)
                var roles = {}
                var hidden = []
                table.shownColumns().forEach(function (c) {
                    if (c.visible)
                        roles[table.__columnOfRole(c.column).title] = c.column
                    else
                        hidden.push(p.columnTitles[c.column])
                })
                compare(Object.keys(roles).sort(), ["ID записи", "Имя узла", "Ресурс", "Тип резервной копии",
                                                    "Подтип инкрементной копии", "Линия времени", "WAL", "Режим WAL",
                                                    "Начальный LSN", "Конечный LSN"].sort())
                compare(hidden, ["client_hwid"])
                compare(table.settingsModel.get(p.columnTitles.indexOf("client_hwid")).value, false)
                // The column settings, where it is shown again, are at hand.
                var settings = findBy(p, "state", "TableSettingsButton")
                verify(settings !== null && settings.visible)
                var expected = { "ID записи": String(rec), "Имя узла": f.host, "Ресурс": "ru-x-" + f.n,
                                 "Тип резервной копии": "Полная", "Линия времени": "1", "WAL": "01A",
                                 "Начальный LSN": "0/1A000028", "Конечный LSN": "0/1A000138" }
                var shown = {}
                tryVerify(function () {
                    shown = cellTexts(table)
                    return Object.keys(expected).every(function (h) { return shown[roles[h] + ":" + expected[h]] !== undefined })
                }, 5000, JSON.stringify(shown))
                verify(Object.keys(shown).every(function (k) { return k.split(":")[1] !== f.hwid }), JSON.stringify(shown))
                shot("repository_extra_info_ru")
            } finally {
                Translations.use("")
            }
        }

        // Columns that a missing catalogue function would leave empty in every row start hidden,
        // with the hardware id; the column settings list them to show again.
        function test_extraInfoHidesColumnsOfMissingFunctions() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "nofn-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'wal_info', 'TLI 1 WAL 0 1A START_LSN 0/1A000028 STOP_LSN 0/1A000138') RETURNING record")
            var p = stack.push(detailsWithoutFunctions, {}, StackView.Immediate)
            follow(p)
            p.set(["postgresql", [["re.record", [String(rec)]]]])
            var table = findBy(p, "name", "RepositoryRecordDetails")
            verify(table !== null)
            tryVerify(function () { return table.rowCount === 1 }, 15000)
            var shown = [], hidden = []
            table.shownColumns().forEach(function (c) { (c.visible ? shown : hidden).push(p.columnTitles[c.column]) })
            compare(shown.sort(), ["backup_type", "client_hostname", "record", "resource"])
            compare(hidden.sort(), ["STOP_LSN", "START_LSN", "TLI", "WAL", "WAL_MODE", "client_hwid", "incremental_subtype"].sort())
            compare(table.settingsModel.get(p.columnTitles.indexOf("TLI")).value, false)
            var settings = findBy(p, "state", "TableSettingsButton")
            verify(settings !== null && settings.visible)
            // The page says which columns are hidden and why, above the table.
            var note = findBy(p, "objectName", "missingFunctionsNote")
            verify(note !== null)
            tryVerify(function () { return note.visible && note.height > 0 })
            verify(note.text.indexOf("superuser") !== -1, note.text)
            ;["incremental_subtype", "TLI", "WAL", "WAL_MODE", "START_LSN", "STOP_LSN"].forEach(function (t) {
                verify(note.text.indexOf(p.headers[p.columnTitles.indexOf(t)]) !== -1, t + " in " + note.text)
            })
            verify(note.text.indexOf(p.headers[p.columnTitles.indexOf("client_hwid")]) === -1,
                   "the hardware id is hidden as a key, not for a missing function: " + note.text)
            verify(note.mapToItem(table, 0, note.height).y <= 0, "the note stands above the table")
        }

        // The record pages opened without a record, or with one, never show a blank page: one
        // line says what is missing, and a record's own rows replace it.
        function test_recordPagesSayWhatIsMissing_data() {
            return [
                { tag: "details without a module", url: "RepositoryRecordDetailsTableView.qml", record: false,
                  empty: "Choose a module of the repository to see its backups' extra details" },
                { tag: "properties without a record", url: "RepositoryRecordProperties.qml", record: false,
                  empty: "No backup record chosen" },
                { tag: "properties of a record", url: "RepositoryRecordProperties.qml", record: true, empty: "" }
            ]
        }
        function test_recordPagesSayWhatIsMissing(row) {
            server()
            var args = []
            if (row.record) {
                var f = fixture()
                var rec = recordOfModule(f, 2, "props-" + f.n)
                one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                    + ", 'engine', 'pg_basebackup') RETURNING record")
                args = [String(rec), "PostgreSQL universal"]
            }
            var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/" + row.url, args)
            waitForRendering(p)
            compare(p.emptyState.visible, row.empty !== "")
            if (row.empty !== "")
                compare(p.emptyState.text, row.empty)
            else
                verify(p.recordCard.visible && p.recordCard.height > GuiConfig.style.itemHeight, "the record's rows are shown")
        }

        // A record's properties read in the interface's language: the labels, the module's params,
        // the catalogue's names and the moments, a dash where the record has no value, while the
        // block keeps the stored values for the restore page. A param the program does not know
        // shows as the module stored it.
        function test_recordPropertiesInRussian() {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "ru-" + f.n)
            compare(SimServer.sql("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                                  + ", 'engine', 'pg_basebackup'), (" + rec + ", 'incremental_subtype', 'PAGE'), ("
                                  + rec + ", 'vendor_flag', 'x') RETURNING record").length, 3)
            // A record without a policy, as the server writes one: no strategy at all, not 0.
            one("UPDATE repository SET strategy = NULL WHERE record_id = " + rec + " RETURNING record_id")
            try {
                verify(Translations.use("ru"))
                var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordProperties.qml",
                             [String(rec), "PostgreSQL universal"])
                waitForRendering(p)
                var shown = {}
                var rows = []
                ;(function collect(item) {
                    if (item.label !== undefined && item.textFieldElement !== undefined && item.visible) {
                        shown[item.label] = item.text
                        rows.push(item.label)
                    }
                    for (var i = 0; i < item.children.length; ++i)
                        collect(item.children[i])
                })(p)
                compare(shown["Имя узла"], f.host, JSON.stringify(shown))
                compare(shown["Тип резервной копии"], "Полная", JSON.stringify(shown))
                verify(/^\d\d\.\d\d\.\d{4} \d\d:\d\d/.test(shown["Создана"]), JSON.stringify(shown))
                compare(shown["Имя стратегии"], "\u2014", JSON.stringify(shown))
                compare(shown["Изменена"], "\u2014", JSON.stringify(shown))
                compare(shown["Движок"], "pg_basebackup", JSON.stringify(shown))
                compare(shown["Подтип инкрементной копии"], "PAGE", JSON.stringify(shown))
                compare(shown["vendor_flag"], "x", JSON.stringify(shown))
                compare(rows.filter(function (l) { return /^[A-Za-z ]+$/.test(l) && l !== "HWID" }), [])
                var block = findBy(p.recordCard, "state", "Record")
                compare(block.getRecordData("backup_type"), "full")
                compare(block.getRecordData("strategy"), "")
                shot("record_properties_ru")
            } finally {
                Translations.use("")
            }
        }

        // Read-only values read as clearly as typed ones in both themes, and every group's values
        // start at the page's one field column, beside their labels rather than at the far edge.
        function test_recordValuesReadableAtTheFieldColumn_data() {
            return [{ tag: "light", theme: "default_theme" }, { tag: "dark", theme: "dark_theme" }]
        }
        function test_recordValuesReadableAtTheFieldColumn(row) {
            server()
            var f = fixture()
            var rec = recordOfModule(f, 2, "column-" + row.tag + "-" + f.n)
            one("INSERT INTO postgresql_repository_extentions (record, param, value) VALUES (" + rec
                + ", 'engine', 'pg_basebackup') RETURNING record")
            localized = true
            GuiConfig.setTheme(row.theme)
            var p = page("qrc:/qml/RepositoryPage/RepositoryRecordDetails/RepositoryRecordProperties.qml",
                         [String(rec), "PostgreSQL universal"])
            waitForRendering(p)
            var rows = []
            ;(function collect(item) {
                if (item.label !== undefined && item.textFieldElement !== undefined && item.visible && item.text !== "")
                    rows.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    collect(item.children[i])
            })(p)
            verify(rows.some(function (r) { return r.label === "Engine" }), "a group besides the archive's")
            verify(rows.some(function (r) { return r.label === "Host name" }))
            var start = function (r) {
                var e = r.textFieldElement
                return Math.round(e.mapToItem(p, e.positionToRectangle(0).x, 0).x)
            }
            tryVerify(function () {
                var xs = rows.map(start)
                return Math.max.apply(null, xs) - Math.min.apply(null, xs) <= 1
            }, 5000, "one column: " + rows.map(function (r) { return r.label + "@" + start(r) }).join(" "))
            var lum = function (c) {
                var ch = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
                return 0.2126 * ch(c.r) + 0.7152 * ch(c.g) + 0.0722 * ch(c.b)
            }
            var fill = GuiConfig.style.backgroundColorOfPageBlock
            rows.forEach(function (r) {
                var x = lum(r.textFieldElement.color), y = lum(fill)
                var ratio = (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
                verify(ratio >= 4.5, r.label + ": contrast " + ratio.toFixed(2))
                // Beside the label: the value starts within a field's height of the label column.
                var labelEdge = r.mapToItem(p, r.shownLabelWidth, 0).x
                verify(start(r) - labelEdge < GuiConfig.style.itemHeight, r.label + " starts at " + start(r) + ", labels end at " + labelEdge)
            })
        }
    }
}
