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
            p.apply()
            var update = sent.filter(function (s) { return s[0] === KSDb.UpdateLogSettings })
            compare(update.length, 1)
            compare(update[0][1][0], "1")
            compare(update[0][1][1].length, 11)
            compare(update[0][1][1][0], 1)
            compare(update[0][1][2], false)
            // Applied to every machine: the local settings go in the same command's transaction.
            p.applyAllSwitch.checked = true
            p.apply()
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
            var note = "Only a supervisor or the superuser can change the logging settings."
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
        // Russian at 800×700 with the analysis shown: each slice's name and size is written whole
        // inside the page.
        function test_purgeLegendWhole() {
            server()
            var experimental = GuiConfig.experimentalLogic()
            GuiConfig.setExperimentalLogic(true)
            try {
                verify(Translations.use("ru"))
                var p = open(pageSources.logsPurgeProperties, Logs.journalDescriptions({ superUser: true, auditExists: true, developer: false }))
                p.width = 760
                p.height = 700
                verify(p.analysisShown)
                waitForRendering(p)
                ;["Операции клиентов", "Операции медиасерверов", "Операции глобального расписания", "Операции очереди заданий",
                  "Операции репозитория", "Операции аутентификации"].forEach(function (name) {
                    var found = null
                    tryVerify(function () {
                        found = User.find(p, function (i) { return i.visible && i.lineCount !== undefined && String(i.text).indexOf(name + ": ") === 0 })
                        return found !== null && found.width > 0
                    }, 5000, name)
                    verify(!found.truncated, name)
                    verify(found.mapToItem(p, found.width, 0).x <= p.width, name + " runs past the page")
                    verify(found.contentWidth <= found.width + 1, name + " is cut")
                })
            } finally {
                GuiConfig.setExperimentalLogic(experimental)
            }
        }
        // The analysis draws the journals' shares as their legends read them, once one reads at
        // least 0.1 megabytes: a journal at 0.0 draws no slice. While every one reads 0.0 (the
        // test catalogue's do) it says so in one line instead of six slices beside six zeros.
        function test_purgeAnalysisDrawsSmallJournals() {
            server()
            var experimental = GuiConfig.experimentalLogic()
            GuiConfig.setExperimentalLogic(true)
            try {
                var p = open(pageSources.logsPurgeProperties, Logs.journalDescriptions({ superUser: true, auditExists: true, developer: false }))
                verify(p.analysisShown)
                waitForRendering(p)
                var chart = User.find(p, function (i) { return i.plotArea !== undefined && i.series !== undefined })
                verify(chart !== null)
                var pie = chart.series(0)
                verify(p.sizes.every(function (mb) { return Number(mb) === 0 }), JSON.stringify(p.sizes))
                compare(pie.sum, 0)
                var empty = User.find(p, function (i) { return i.objectName === "noSamples" })
                verify(empty.visible)
                compare(empty.text, "All journals are nearly empty")
                // A legend's colour stands only beside a slice the chart draws.
                var swatches = function () {
                    return User.findAll(p, function (i) { return i.objectName === "legendSwatch" })
                        .map(function (i) { return i.color.a > 0 })
                }
                compare(swatches(), [false, false, false, false, false, false])
                // The legend's names stand in one column: where the form's labels start while no
                // swatch is drawn, after the swatches' room once one is.
                var names = function () {
                    return User.findAll(p, function (i) { return i.visible && i.lineCount !== undefined && /: [0-9.,-]+ (Mb|МБ|Мб)$/.test(String(i.text)) })
                        .map(function (i) { return Math.round(i.mapToItem(p, 0, 0).x) })
                }
                var label = p.dateField.itemLabel
                var labelX = Math.round(label.mapToItem(p, label.leftMargin, 0).x)
                tryVerify(function () { var x = names(); return x.length === 6 && x.every(function (v) { return v === labelX }) },
                          5000, JSON.stringify(names()) + " against the labels at " + labelX)
                p.sizes = [1.5, 0, 0.5, 0, 0, 0]
                verify(!empty.visible)
                compare(pie.sum, 2)
                compare(pie.at(1).value, 0)
                compare(swatches(), [true, false, true, false, false, false])
                tryVerify(function () { var x = names(); return x.length === 6 && x.every(function (v) { return v === x[0] && v > labelX }) },
                          5000, JSON.stringify(names()))
                // Only slices beside others draw a border; a lone one drew a line from the centre.
                compare(pie.at(1).borderColor.a, 0)
                verify(pie.at(0).borderColor.a > 0)
                p.sizes = [0, 0, 0.5, 0, 0, 0]
                compare(pie.at(2).borderColor.a, 0)
                p.sizes = ["-", "-", "-", "-", "-", "-"]
                verify(empty.visible)
                compare(empty.text, "No samples")
            } finally {
                GuiConfig.setExperimentalLogic(experimental)
            }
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
