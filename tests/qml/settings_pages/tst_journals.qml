import QtQuick 2.15
import KSDb 1.0
import "qrc:/qml/LogsPage/LogsLogic.js" as Logs
import "../UserActions.js" as User

// The journal pages and the logging settings: their value lists and rules, who may change them,
// the purge and its analysis, and the level names.
Item {
    id: top
    width: 1200
    height: 800

    SettingsCase {
        id: tc
        name: "Journals"

        function test_loggingValueLists_data() {
            var target = { id: 4, host: "siem", port: 514, connectionType: "TCP" }
            var v = { levelIndex: 2, size: 5, files: 10, typeId: 3, target: target, logLocally: true, remoteHost: "kestrova-media" }
            var local = { levelIndex: 0, size: 1, files: 2, typeId: 1, target: null, logLocally: false, remoteHost: "" }
            return [
                { tag: "general media servers", out: Logs.generalValues(0, v),
                  want: [0, 3, 5, 10, 3, 4, true, "siem", "514", "TCP", "kestrova-media"] },
                { tag: "general clients without target", out: Logs.generalValues(1, local),
                  want: [1, 1, 1, 2, 1, null, false, "", "", "", ""] },
                { tag: "local media server", out: Logs.localValues(0, "backup-ms2", local),
                  want: [2, "backup-ms2", 1, 1, 2, 1, null, false, "", "", "", ""] },
                { tag: "local client ends with its hwid", out: Logs.localValues(1, "db-main (c4e8f2d1-db01)", v),
                  want: [3, "db-main", 3, 5, 10, 3, 4, true, "siem", "514", "TCP", "kestrova-media", "c4e8f2d1-db01"] }
            ]
        }
        function test_loggingValueLists(d) { compare(d.out, d.want) }
        function test_loggingTypeRules() {
            compare(Logs.typeRules("Local", 1).logLocallyOn, true)
            compare(Logs.typeRules("Local", 1).logLocallyEnabled, false)
            compare(Logs.typeRules("Remote SysLog", 1).targetEnabled, true)
            compare(Logs.typeRules("Remote SysLog", 0).applyEnabled, false)
            compare(Logs.typeRules("Remote SysLog", 0).warning, "Report targets are absent!")
            compare(Logs.typeRules("Remote Server", 0).applyEnabled, true)
        }
        function test_generalSettingsPageSendsUpdate() {
            server()
            var p = open(pageSources.logsGeneralSettingsProperties, [], [KSDb.UpdateLogSettings])
            p.set([1])
            verify(p.levels.length > 0)
            p.save()
            var update = sent.filter(function (s) { return s[0] === KSDb.UpdateLogSettings })
            compare(update.length, 1)
            compare(update[0][1][0], "1")
            compare(update[0][1][1].length, 11)
            compare(update[0][1][1][0], 1)
            compare(update[0][1][2], false)
            // Applied to every machine: the local settings go in the same command's transaction.
            p.applyAllSwitch.checked = true
            p.save()
            update = sent.filter(function (s) { return s[0] === KSDb.UpdateLogSettings })
            compare(update.length, 2)
            compare(update[1][1][2], true)
        }
        // An administrator may read the logging settings but not change them: one line above
        // the greyed fields says who may; the super user's page has no such line.
        function test_logSettingsSayWhyTheyAreGreyed() {
            server()
            var name = tag("logreader")
            Catalogue.run("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '" + name + "') THEN CREATE ROLE "
                          + name + " LOGIN PASSWORD '" + Catalogue.password + "'; END IF; END $$")
            Catalogue.run("GRANT pg_read_all_data TO " + name)
            var id = Catalogue.value("INSERT INTO users (username, group_id) VALUES ('" + name + "', 1) RETURNING id")
            Catalogue.run("INSERT INTO administrators (administrator, client_group) VALUES (" + id + ", 1)")
            var note = "Only a supervisor or the super user can change the logging settings."
            var own = open(pageSources.logsGeneralSettingsProperties, [0], [KSDb.UpdateLogSettings])
            waitForRendering(own)
            compare(User.shownTexts(own, note).length, 0)
            verify(own.sizeField.enabled)
            verify(Catalogue.logIn(name, Catalogue.password), "administrator login")
            try {
                var p = open(pageSources.logsGeneralSettingsProperties, [0], [KSDb.UpdateLogSettings])
                waitForRendering(p)
                compare(User.shownTexts(p, note).length, 1)
                compare(User.shownTexts(p, "Your role does not allow saving changes on this page.").length, 0,
                        "one line says why")
                verify(!p.sizeField.enabled)
                verify(!p.applyEnabled)
                // Greyed: drawn unlike the field the super user may change.
                var drawn = function (page) {
                    var input = User.find(page.sizeField, function (i) { return i.cursorPosition !== undefined && i.background })
                    var b = input.background, under = GuiConfig.style.backgroundColorOfPageBlock, a = b.color.a * b.opacity
                    return Qt.rgba(b.color.r * a + under.r * (1 - a), b.color.g * a + under.g * (1 - a),
                                   b.color.b * a + under.b * (1 - a), 1)
                }
                verify(!Qt.colorEqual(drawn(p), drawn(own)), String(drawn(p)))
            } finally {
                verify(Catalogue.logIn(Catalogue.user, Catalogue.password), "super user login")
            }
        }
        // Logging type "Local" locks "Log locally" on: the locked switch reads as on, not as a
        // grey switch with its knob at the on end.
        function test_lockedLogLocallyReadsOn() {
            server()
            var p = open(pageSources.logsGeneralSettingsProperties, [0], [KSDb.UpdateLogSettings])
            User.pick(tc, p.typeField, "Local")
            verify(!p.locallySwitch.enabled)
            verify(p.locallySwitch.checked)
            var pill = p.locallySwitch.indicator
            verify(!Qt.colorEqual(pill.color, GuiConfig.style.backgroundColorOfDisabledItem), String(pill.color))
            p.locallySwitch.setChecked(false)
            verify(Qt.colorEqual(pill.color, GuiConfig.style.backgroundColorOfDisabledItem), "a locked switch that is off stays grey")
        }
        function test_purgeBoundaryIsStrict() {
            server()
            var host = tag("purge")
            Catalogue.run("INSERT INTO task_log (hostname, dt, message) VALUES ('" + host + "', '2001-01-01 09:59', 'before'),"
                          + " ('" + host + "', '2001-01-01 10:00', 'at')")
            var p = open(pageSources.logsPurgeProperties, Logs.journalDescriptions({ superUser: true, auditExists: true, developer: false }))
            compare(p.tables, [])
            verify(!p.purgeButton.enabled)
            // The user switches the task queue's journal on, then the clients'.
            ;["Task queue logs", "Client logs"].forEach(function (name) {
                User.click(tc, User.findShown(p, function (o) { return o.label === name && o.checked !== undefined }))
            })
            compare(p.tables, ["clients_log", "task_log"])
            // The moment is picked on the calendar the field's mark opens.
            var calendar = p.dateField.calendar
            User.click(tc, p.dateField.pickerMark)
            tryVerify(function () { return calendar.opened })
            User.typeInto(tc, calendar.dateField.textField, "01.01.01")
            User.typeInto(tc, calendar.timeField.textField, "10:00")
            User.click(tc, User.find(calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !calendar.visible })
            compare(p.dateField.text, "01.01.2001 10:00")
            var rows = "SELECT message FROM task_log WHERE hostname = '" + host + "' ORDER BY dt"
            compare(Catalogue.rows(rows), [["before"], ["at"]])
            User.click(tc, p.purgeButton)
            tryCompare(p.confirmDialog, "opened", true)
            User.click(tc, p.confirmDialog.firstButton)
            var purge = sent.filter(function (s) { return s[0] === KSDb.DeleteLogsOlderThan })
            compare(purge[0][1], [["clients_log", "task_log"], "01.01.2001 10:00"])
            compare(Catalogue.rows(rows), [["at"]])
            tryVerify(function () { return shown.infos.length === 1 }, 5000)
            compare(shown.infos[0][0], "Logs are purged")
            var details = String(shown.infos[0][1])
            verify(details.indexOf("Deleted events:\n\nClient logs (") === 0, details)
            verify(details.indexOf("\nTask queue logs (") > 0, details)
        }
        function test_auditPurgeableOnlyForSuperUserInDeveloperMode() {
            var d = Logs.journalDescriptions({ superUser: true, auditExists: true, developer: false })
            compare(d[6][1], false)
            compare(d[3][1], true)
            compare(Logs.journalDescriptions({ superUser: true, auditExists: true, developer: true })[6][1], true)
            compare(Logs.purgeReport(["task_log", "2"], d, "H", "events"), "H\nTask queue logs (2 events)")
        }

        // Every labelled field of `p` ends inside it.
        function fieldsInside(p) {
            var outside = []
            var walk = function (i) {
                if (!i.visible)
                    return
                if (i.shownLabelWidth !== undefined && i.width > 0 && Math.round(i.mapToItem(p, i.width, 0).x) > p.width)
                    outside.push(i.label + " ends at " + Math.round(i.mapToItem(p, i.width, 0).x))
                for (var k = 0; k < i.children.length; ++k)
                    walk(i.children[k])
            }
            walk(p)
            return outside
        }
        // The levels read as names in Russian at 800×700, and the picked one goes out as its
        // catalogue key.
        function test_logLevelsByName() {
            server()
            verify(Translations.use("ru"))
            var p = open(pageSources.logsGeneralSettingsProperties, [0], [KSDb.UpdateLogSettings])
            p.width = 760
            p.height = 700
            waitForRendering(p)
            compare(fieldsInside(p), [])
            verify(p.levels.indexOf(p.levelField.field.text) === -1, p.levelField.field.text)
            User.pick(tc, p.levelField, "Предупреждение")
            compare(p.levelField.currentText, "warning")
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            var update = sent.filter(function (s) { return s[0] === KSDb.UpdateLogSettings })
            compare(update.length, 1)
            compare(update[0][1][1][1], Catalogue.value("SELECT id FROM logging_levels WHERE level_name = 'warning'"))
        }
        function test_localLogSettingsShowLevelNames() {
            server()
            var ms = Catalogue.value("INSERT INTO media_servers (hostname) VALUES ('" + tag("logms") + "') RETURNING id")
            var id = Catalogue.value("INSERT INTO media_servers_logging_configuration (media_server_id, log_level)"
                                     + " VALUES (" + ms + ", (SELECT id FROM logging_levels WHERE level_name = 'debug')) RETURNING id")
            verify(Translations.use("ru"))
            var p = open(pageSources.logsLocalSettingsTableView, [0, [["media_servers_logging_configuration.id", [id]]]])
            loaded(p)
            compare(p.table.rowCount, 1)
            waitForRendering(p)
            tryVerify(function () { return User.shownTexts(p.table, "Отладка").length === 1 }, 5000)
            compare(User.shownTexts(p.table, "debug").length, 0)
        }
        // The analysis as the user reads it: [label, value] of each row, journals then the total.
        function analysisRows(p) {
            return User.findAll(p, function (i) { return i.visible && (i.objectName === "journalSize" || i.objectName === "totalCapacity") })
                .map(function (row) { return [row.label, row.textFieldElement.text] })
        }
        function withAnalysis(body) {
            var experimental = GuiConfig.experimentalLogic()
            GuiConfig.setExperimentalLogic(true)
            try {
                var p = open(pageSources.logsPurgeProperties, Logs.journalDescriptions({ superUser: true, auditExists: true, developer: false }))
                verify(p.analysisShown)
                waitForRendering(p)
                body(p)
            } finally {
                GuiConfig.setExperimentalLogic(experimental)
            }
        }
        // Russian at 800×700: each journal's name and size is written whole inside the page, the
        // sizes in one column.
        function test_purgeFiguresWhole() {
            server()
            verify(Translations.use("ru"))
            withAnalysis(function (p) {
                p.width = 760
                p.height = 700
                waitForRendering(p)
                var rows = User.findAll(p, function (i) { return i.visible && i.objectName === "journalSize" })
                compare(rows.map(function (r) { return r.label }),
                        ["Операции клиентов", "Операции медиасерверов", "Операции глобального расписания", "Операции очереди заданий",
                         "Операции репозитория", "Операции аутентификации"])
                tryVerify(function () {
                    return rows.every(function (r) { return r.width > 0 && r.mapToItem(p, r.width, 0).x <= p.width })
                }, 5000, "a row runs past the page")
                var starts = rows.map(function (r) {
                    var name = User.find(r, function (i) { return i.truncated !== undefined && String(i.text).indexOf(r.label) === 0 })
                    verify(name && !name.truncated, r.label + " is cut")
                    verify(!r.elided, r.textFieldElement.text + " is cut")
                    verify(/^[0-9]+[.,][0-9]+ МБ$/.test(r.textFieldElement.text), r.textFieldElement.text)
                    return Math.round(r.textFieldElement.mapToItem(p, 0, 0).x)
                })
                verify(starts.every(function (x) { return x === starts[0] }), JSON.stringify(starts))
            })
        }
        // The figures read the catalogue's sizes: each journal's in megabytes with one decimal, the
        // total the byte sum rounded the same way. The test catalogue's journals are each below a
        // twentieth of a megabyte: every one reads 0.0, the total what their sum comes to.
        function test_purgeFiguresFromTheCatalogue() {
            server()
            withAnalysis(function (p) {
                var tables = ["clients_log", "media_servers_log", "global_schedule_log", "task_log", "repository_log", "ksm_auth_log"]
                var bytes = tables.map(function (t) { return Number(Catalogue.value("SELECT pg_total_relation_size('" + t + "')")) })
                verify(bytes.every(function (b) { return b > 0 && b < 0.05 * 1048576 }), JSON.stringify(bytes))
                var rows = analysisRows(p)
                compare(rows.length, 7)
                compare(rows[6][0], "Total capacity")
                var sum = bytes.reduce(function (a, b) { return a + b }, 0)
                var tenths = bytes.concat([sum]).map(function (b) { return Math.round(b * 10 / 1048576) })
                compare(rows.map(function (r) { return r[1] }),
                        tenths.map(function (t) { return Math.floor(t / 10) + "." + (t % 10) + " Mb" }))
            })
        }
        // Byte counts shown in megabytes with one decimal, the total the byte sum rounded the same
        // way (three journals of 0.14 Mb read 0.1 each and 0.4 together); the chart draws the
        // journals that read more than 0, each colour beside its figure; before the sizes are
        // read every figure reads "-".
        function test_purgeFiguresShown_data() {
            var kib8 = 8192, mib = 1048576
            return [
                { tag: "every part below a tenth", bytes: [kib8, 2 * kib8, 3 * kib8, kib8, kib8, 5 * kib8],
                  shown: ["0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.1 Mb"] },
                { tag: "equal parts below half a tenth", bytes: [4 * kib8, 4 * kib8, 4 * kib8, 4 * kib8, 4 * kib8, 4 * kib8],
                  shown: ["0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.2 Mb"] },
                { tag: "whole and half megabytes", bytes: [100 * mib, 50 * mib, 0, mib, mib / 2, 10 * mib],
                  shown: ["100.0 Mb", "50.0 Mb", "0.0 Mb", "1.0 Mb", "0.5 Mb", "10.0 Mb", "161.5 Mb"] },
                { tag: "tenths rounded apart from the total", bytes: [18 * kib8, 18 * kib8, 18 * kib8, 0, 0, 0],
                  shown: ["0.1 Mb", "0.1 Mb", "0.1 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.4 Mb"] },
                { tag: "empty journals", bytes: [0, 0, 0, 0, 0, 0],
                  shown: ["0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb", "0.0 Mb"] },
            ]
        }
        function test_purgeFiguresShown(d) {
            server()
            withAnalysis(function (p) {
                p.showSizes(d.bytes)
                compare(analysisRows(p).map(function (r) { return r[1] }), d.shown)
                var chart = User.find(p, function (i) { return i.plotArea !== undefined && i.series !== undefined })
                var drawn = d.shown.slice(0, 6).map(function (t) { return parseFloat(t) > 0 })
                compare(chart.visible, drawn.some(function (on) { return on }))
                var pie = chart.series(0)
                compare(d.bytes.map(function (b, i) { return pie.at(i).value > 0 }), drawn)
                var colours = User.findAll(p, function (i) { return i.objectName === "journalColour" })
                compare(colours.map(function (c) { return c.visible }), drawn)
                colours.forEach(function (c, i) { if (drawn[i]) verify(Qt.colorEqual(c.color, pie.at(i).color), String(i)) })
                p.sizes = ["-", "-", "-", "-", "-", "-"]
                p.total = "-"
                compare(analysisRows(p).map(function (r) { return r[1] }), ["-", "-", "-", "-", "-", "-", "-"])
                verify(!chart.visible)
            })
        }
        // The hub's scrolled content holds its groups with the room above them: where they run
        // past the bottom, the view scrolls to the last one and shows its bar.
        function test_logsHubScrollsOverItsGroups() {
            var c = Qt.createComponent(pageSources.logsPage)
            verify(c.status === Component.Ready, c.errorString())
            var hub = c.createObject(top, { width: 760, height: 400 })
            pages.push(hub)
            var page = null
            tryVerify(function () { page = hub.topPage; return page && page.groupRepeater && page.groupRepeater.count > 0 }, 5000)
            waitForRendering(hub)
            var scroll = User.find(page, function (i) { return i.__verticalScrollBar !== undefined && i.flickableItem })
            var flick = scroll.flickableItem
            var column = page.groupRepeater.itemAt(0).parent
            tryVerify(function () { return flick.contentHeight >= column.y + column.height }, 5000,
                      flick.contentHeight + " for a column reaching " + (column.y + column.height))
            verify(column.y + column.height > flick.height)
            tryVerify(function () { return scroll.__verticalScrollBar.visible }, 5000)
        }
        // In Russian on a 800 px window the logs tiles' names wrap only when their row is full:
        // here none is.
        function test_logsTilesUseTheirRow() {
            var c = Qt.createComponent(pageSources.logsPage)
            verify(c.status === Component.Ready, c.errorString())
            verify(Translations.use("ru"))
            var hub = c.createObject(top, { width: 760, height: 700 })
            pages.push(hub)
            var tiles = []
            tryVerify(function () {
                tiles = []
                var walk = function (i) {
                    if (i.itemIndex !== undefined && i.name !== undefined && i.visible)
                        tiles.push(i)
                    for (var k = 0; k < i.children.length; ++k)
                        walk(i.children[k])
                }
                walk(hub)
                return tiles.length > 0
            }, 5000)
            waitForRendering(hub)
            tiles.forEach(function (tile) {
                var name = User.find(tile, function (i) { return i.text === tile.name && i.lineCount !== undefined })
                verify(name !== null, tile.name)
                compare(name.lineCount, 1, tile.name + " wraps at " + name.width)
            })
        }
    }
}
