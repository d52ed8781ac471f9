import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml"
import "qrc:/qml/AdminingPage/GlobalSettingsLogic.js" as GC
import "qrc:/qml/LogsPage/LogsLogic.js" as Logs
import "qrc:/qml/LogsPage/ReportTargets/ReportTargetsLogic.js" as Reports
import "qrc:/qml/TechPanel/TechPanelLogic.js" as Tech
import "../UserActions.js" as User
import "../PageTest.js" as Pages

// The settings and journal pages against the test catalogue and the substitute server: what each
// sends, in which order, and what each refuses.
Item {
    id: top
    width: 1200
    height: 800

    PageSources { id: pageSources }

    // What the pages and the server command path told the user, as [text, details].
    QtObject {
        id: shown
        property var warnings: []
        property var infos: []
    }
    Connections {
        target: Notifier
        function onHasWarning(msg, details) { shown.warnings = shown.warnings.concat([[msg, details]]) }
        function onHasInfo(msg, details) { shown.infos = shown.infos.concat([[msg, details]]) }
    }

    TestCase {
        id: tc
        name: "SettingsPages"
        when: windowShown

        property var pages: []
        property var sent: []

        function server() { Pages.requirePeers(tc, Catalogue) }
        // `recorded`: commands the page only records, so the shared catalogue keeps its values.
        function open(url, args, recorded) {
            var p = Pages.openAlone(tc, Qt.createComponent(url), top, pages, function (command, a, real) {
                tc.sent.push([command, a])
                return recorded && recorded.indexOf(command) >= 0 ? true : real(command, a)
            })
            if (args !== undefined)
                p.set(args)
            return p
        }
        function cleanup() {
            shown.warnings = []
            shown.infos = []
            for (var i = 0; i < pages.length; ++i)
                pages[i].destroy()
            pages = []
            sent = []
            Translations.use("")
        }
        function tag(what) { return "sp" + Catalogue.pid + "_" + what }
        function loaded(p) { tryVerify(function () { return p.table.modelIsLoaded }, 15000) }
        function rowOf(p, column, value) { return User.rowOf(p.table, column, value) }
        // The request lines of this test's own rows: those of the prefix ending in one of the ids.
        function requestsFor(prefix, ids) {
            return Catalogue.requests().filter(function (line) {
                var parts = line.split(":PWD_SEPARATE:")
                return line.indexOf(prefix) === 0 && ids.indexOf(parts[parts.length - 1]) >= 0
            })
        }

        // ---------------------------------------------------------------- global configuration
        function test_globalValuesInExchangeOrder() {
            server()
            var names = KSDb.exec(KSDb.GetGCParamsNames, [])
            compare(names.length, 67)
            for (var i = 0; i < 67; ++i)
                compare(GC.params[i].name, names[i], "position " + i)
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            verify(p.loaded)
            p.state = "Edit"
            verify(p.apply())
            compare(sent.length, 1)
            compare(sent[0][0], KSDb.UpdateGlobalConf)
            var values = sent[0][1]
            compare(values.length, 67)
            // Untouched values go back as they were read, even where the field shows them rounded.
            for (var k = 0; k < 67; ++k)
                compare(values[k], k === 0 || k === 66 || k === 25 ? "" : String(stored[k]), names[k])
        }
        // Every labelled field of the page starts and ends at the same column, the folder field
        // with its button too.
        function labelledFields(item, found) {
            if (!item.visible)
                return found
            if (item.shownLabelWidth !== undefined && item.label !== "" && item.width > 0)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                labelledFields(item.children[i], found)
            return found
        }
        function test_globalFieldsShareColumns() {
            server()
            var p = open(pageSources.globalSettings, [])
            verify(p.loaded)
            waitForRendering(p)
            var fields = labelledFields(p, [])
            verify(fields.length > 10)
            var start = function (f) { return Math.round(f.mapToItem(p, f.shownLabelWidth, 0).x) }
            var end = function (f) { return Math.round(f.mapToItem(p, f.width, 0).x) }
            for (var i = 1; i < fields.length; ++i) {
                verify(Math.abs(start(fields[i]) - start(fields[0])) <= 1, fields[i].label + " starts at " + start(fields[i]) + ", not " + start(fields[0]))
                verify(Math.abs(end(fields[i]) - end(fields[0])) <= 1, fields[i].label + " ends at " + end(fields[i]) + ", not " + end(fields[0]))
            }
        }
        // A folder field whose Russian label wraps to two lines keeps its "..." inside the field.
        function test_globalFolderButtonInsideItsField() {
            server()
            verify(Translations.use("ru"))
            try {
                var p = open(pageSources.globalSettings, [])
                verify(p.loaded)
                p.width = 760
                waitForRendering(p)
                var buttons = labelledFields(p, []).filter(function (f) {
                    for (var i = 0; i < f.children.length; ++i)
                        if (f.children[i].buttonText === "...")
                            return true
                    return false
                })
                verify(buttons.length > 0)
                var wrapped = 0
                buttons.forEach(function (f) {
                    var b = null
                    for (var i = 0; i < f.children.length; ++i)
                        if (f.children[i].buttonText === "...")
                            b = f.children[i]
                    if (f.height > f.textField.height + GuiConfig.style.itemSpacing)
                        ++wrapped
                    var top = b.mapToItem(f.textField, 0, 0).y
                    verify(top >= 0 && top + b.height <= f.textField.height, f.label + ": the button spans " + top + " to "
                           + (top + b.height) + " beside a field of " + f.textField.height)
                })
                verify(wrapped > 0, "no folder label wraps at this width")
            } finally {
                Translations.use("")
            }
        }
        function test_globalRefusedValueSendsNothing_data() {
            return [
                { tag: "spin above its range", index: 4, value: "1000000" },
                { tag: "spin not a number", index: 60, value: "4x" },
                { tag: "malformed time", index: 15, value: "25:00" }
            ]
        }
        function test_globalRefusedValueSendsNothing(d) {
            server()
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            p.state = "Edit"
            p.setValue(d.index, d.value)
            verify(!p.apply())
            compare(sent.filter(function (s) { return s[0] === KSDb.UpdateGlobalConf }).length, 0)
            compare(p.refused, [d.index])
            tryVerify(function () { return shown.warnings.length === 1 }, 5000)
        }
        function test_globalPasswordMismatchSendsNothing() {
            server()
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            p.state = "Edit"
            p.password = "one"
            p.passwordCheck = "two"
            verify(!p.apply())
            compare(sent.filter(function (s) { return s[0] === KSDb.UpdateGlobalConf }).length, 0)
            tryVerify(function () { return shown.warnings.length === 1 }, 5000)
            compare(shown.warnings[0][0], "Kestrova key password mismatch")
        }
        function test_gigabyteField() {
            compare(GC.shown(17, "1073741824"), 1)
            compare(GC.shown(17, "1073741825"), 1)
            compare(GC.stored(17, 1), "1073741824")
            compare(GC.stored(11, 5), "5242880")
            compare(GC.shown(11, "5242881"), 5)
            var v = GC.params.map(function (q, i) { return i === 17 ? "1" : i === 15 || i === 16 ? "01:00:00" : undefined })
            for (var i = 0; i < 67; ++i)
                if (v[i] === undefined)
                    v[i] = GC.params[i].kind === "spin" ? GC.params[i].init : GC.params[i].kind === "list" ? "x" : false
            compare(GC.assemble(v).values[17], "1073741824")
        }
        // With no service window or emergency folder stored, their fields say so, and Apply sends
        // them back empty (the words are never sent as a value).
        function test_globalUnsetFieldsSayNotSet() {
            server()
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var names = GC.params.map(function (q) { return q.name })
            var unset = [names.indexOf("service_window_start"), names.indexOf("service_window_end"),
                         names.indexOf("emergency_storage_local_catalog")]
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            var read = p.commands.exec
            p.commands.exec = function (command, a) {
                if (command !== KSDb.GetGlobalConf)
                    return read(command, a)
                var v = Array.prototype.slice.call(stored)
                unset.forEach(function (i) { v[i] = "" })
                return v
            }
            p.load()
            verify(p.loaded)
            p.state = "Edit"
            waitForRendering(p)
            unset.forEach(function (i) {
                var f = User.find(p, function (item) {
                    return item.label === qsTranslate("GlobalSettingsLogic", GC.params[i].label) && item.placeholdertext !== undefined
                })
                verify(f !== null, GC.params[i].name)
                compare(f.text, "")
                compare(f.placeholdertext, "Not set")
            })
            var apply = User.find(p, function (item) { return String(item).indexOf("ApplyButton") === 0 })
            verify(apply !== null && apply.visible)
            waitForRendering(apply)
            sent = []
            mouseClick(apply)
            var updates = sent.filter(function (c) { return c[0] === KSDb.UpdateGlobalConf })
            compare(updates.length, 1)
            compare(unset.map(function (i) { return updates[0][1][i] }), ["", "", ""])
        }
        // A service window's start is picked on the clock its field's mark opens, which opens on
        // the stored time; Apply sends the pick.
        function test_globalWindowPickedOnTheClock() {
            server()
            var stored = KSDb.exec(KSDb.GetGlobalConf, [])
            var p = open(pageSources.globalSettings, [], [KSDb.UpdateGlobalConf])
            var read = p.commands.exec
            p.commands.exec = function (command, a) {
                if (command !== KSDb.GetGlobalConf)
                    return read(command, a)
                var v = Array.prototype.slice.call(stored)
                v[15] = "07:30:00"
                return v
            }
            p.load()
            p.state = "Edit"
            var f = User.find(p, function (item) {
                return item.calendar !== undefined && item.label === qsTranslate("GlobalSettingsLogic", GC.params[15].label)
            })
            verify(f !== null)
            compare(f.text, "07:30:00")
            // Scrolled to, as the user scrolls.
            var flick = f.parent
            while (flick && flick.contentY === undefined)
                flick = flick.parent
            verify(flick !== null)
            flick.contentY += f.mapToItem(null, 0, 0).y - f.Window.height / 2
            User.click(tc, f.pickerMark)
            tryVerify(function () { return f.calendar.opened })
            compare([f.calendar.timeSetter.hours, f.calendar.timeSetter.minutes], [7, 30])
            User.typeInto(tc, f.calendar.timeField.textField, "08:45")
            User.click(tc, User.find(f.calendar.footer, function (o) { return o.buttonText === "OK" }))
            tryVerify(function () { return !f.calendar.visible })
            compare(f.text, "08:45:00")
            sent = []
            verify(p.apply())
            var updates = sent.filter(function (c) { return c[0] === KSDb.UpdateGlobalConf })
            compare(updates.length, 1)
            compare(updates[0][1][15], "08:45:00")
        }
        function test_globalStoredForms() {
            compare(GC.stored(28, true), "create new task")
            compare(GC.stored(28, false), "do nothing")
            compare(GC.shown(28, "create new task"), true)
            compare(GC.stored(26, true), "yes")
            compare(GC.stored(38, false), "false")
            compare(GC.stored(62, true), "true")
            compare(GC.stored(15, "07:30"), "07:30:00")
            compare(GC.hint(24), "#frequency_of_digital_signature_key_exchange")
            compare(GC.hint(19), "#suspended_task_resrart_period")
            compare(GC.hint(50), "#filesystems_clean_period")
        }

        // ---------------------------------------------------------------- report targets
        function test_reportServerRemovalOneRequestPerRow() {
            server()
            var ids = []
            for (var i = 0; i < 3; ++i)
                ids.push(String(Catalogue.value("INSERT INTO report_servers (host, port, connection_type) VALUES ('"
                                                + tag("rs" + i) + "', 514, 1) RETURNING id")))
            var p = open(pageSources.reportServersTableView, [["report_servers.id", ids]])
            loaded(p)
            compare(p.table.rowCount, 3)
            p.table.selection.selectAll()
            p.remove()
            p.table.customTableDialog.acceptAction()
            compare(requestsFor("REPORT SERVER REMOVE:", ids).length, 3)
            compare(Catalogue.value("SELECT count(*) FROM report_servers WHERE id IN (" + ids.join(",") + ")"), 0)
        }
        function test_reportServerAddSendsTypeId() {
            server()
            var p = open(pageSources.reportServerProperties, [])
            var sentArgs = null
            p.send = function (command, a) { sentArgs = [command, a]; return KSServ.exec(command, a) }
            p.applyClicked()
            compare(sentArgs, null)
            tryVerify(function () { return shown.warnings.length === 1 }, 5000)
            compare(shown.warnings[0][0], "Hostname can't be empty!")
            compare(Reports.serverArgs("h", "514", 2, "d"), ["h", "514", "2", "d"])
            compare(Reports.targetRefusal(true, ""), "TLS client key path can't be empty!")
            compare(Reports.targetArgs(1, 2, 3, false, "/x", true, "d"), ["1", "2", "3", "0", "", "1", "d"])
        }
        function cefTarget(what) {
            var server = Catalogue.value("INSERT INTO report_servers (host, port, connection_type) VALUES ('"
                                         + tag(what) + "', 514, 1) RETURNING id")
            return String(Catalogue.value("INSERT INTO report_targets (report_server, report_protocol, report_format, description)"
                                          + " VALUES (" + server + ", 1, (SELECT id FROM report_formats WHERE report_name = 'CEF'), '"
                                          + tag(what) + "') RETURNING id"))
        }
        function test_cefSwitchOrderAndCatalogue() {
            server()
            var id = cefTarget("cef")
            var p = open(pageSources.reportTargetsTableView, [["report_targets.id", [id]]])
            loaded(p)
            var before = Catalogue.requests().length
            p.switchCef(true, id)
            var lines = Catalogue.requests().slice(before).filter(function (l) { return l.indexOf("CEF REPORTING") === 0 })
            compare(lines.length, 2)
            verify(lines[0].indexOf("CEF REPORTING ADD:") === 0 && lines[0].endsWith(":PWD_SEPARATE:" + id), lines[0])
            verify(lines[1].indexOf("CEF REPORTING ENABLE:") === 0, lines[1])
            compare(String(Catalogue.value("SELECT target FROM cef_reporting")), id)
            tryVerify(function () { return p.table.modelIsLoaded && p.table.rowCount === 1 && p.table.modelApi.get(0, 7) === p.statusOnText }, 15000)
            p.table.selection.select(0, 0)
            p.table.currentRow = 0
            p.syncSwitches()
            verify(p.cefSwitch.checked)
            verify(p.cefSwitch.enabled)

            before = Catalogue.requests().length
            p.switchCef(false, id)
            lines = Catalogue.requests().slice(before).filter(function (l) { return l.indexOf("CEF REPORTING") === 0 })
            compare(lines.length, 2)
            // Off: disable first, then remove, neither naming the target.
            verify(lines[0].indexOf("CEF REPORTING DISABLE:") === 0 && lines[0].endsWith(":PWD_SEPARATE:"), lines[0])
            verify(lines[1].indexOf("CEF REPORTING REMOVE:") === 0 && lines[1].endsWith(":PWD_SEPARATE:"), lines[1])
            compare(Catalogue.value("SELECT count(*) FROM cef_reporting"), 0)
            compare(Catalogue.value("SELECT is_enabled FROM report_targets WHERE id = " + id), false)
        }
        function test_cefSwitchStopsAtRefusal() {
            server()
            var id = cefTarget("refused")
            Catalogue.reply("CEF REPORTING ADD:" + Catalogue.user + ":PWD_SEPARATE:" + Catalogue.password
                            + ":PWD_SEPARATE:" + id, "CEF REPORTING FAILURE:the collector is busy")
            var p = open(pageSources.reportTargetsTableView, [["report_targets.id", [id]]])
            loaded(p)
            var before = Catalogue.requests().length
            p.switchCef(true, id)
            var lines = Catalogue.requests().slice(before).filter(function (l) { return l.indexOf("CEF REPORTING") === 0 })
            compare(lines.length, 1)
            verify(lines[0].indexOf("CEF REPORTING ADD:") === 0, lines[0])
            tryVerify(function () { return shown.warnings.length > 0 }, 5000)
            verify(String(shown.warnings[0][0]).indexOf("the collector is busy") >= 0, shown.warnings[0][0])
            compare(Catalogue.value("SELECT count(*) FROM cef_reporting WHERE target = " + id), 0)
        }
        function test_cefSwitchOrderAsTable() {
            var cmd = { add: 1, remove: 2, enable: 3, disable: 4 }
            compare(Reports.cefRequests(true, 7, cmd), [[1, ["7"]], [3, []]])
            compare(Reports.cefRequests(false, 7, cmd), [[4, []], [2, []]])
            var order = []
            compare(Reports.sendInTurn([[1, []], [2, []], [3, []]], function (c) { order.push(c); return c !== 2 }), 1)
            compare(order, [1, 2])
        }
        function test_reportServerAnswers() {
            server()
            var before = Catalogue.requests().length
            var host = tag("srv")
            KSServ.exec(KSServ.MSG_KSM_REPORT_SERVER_ADD, [host, "6514", "2", "d"])
            var row = Catalogue.rows("SELECT port, connection_type, description FROM report_servers WHERE host = '" + host + "'")
            compare(row, [[6514, 2, "d"]])
            var missing = "999999"
            KSServ.exec(KSServ.MSG_KSM_REPORT_TARGET_ENABLE, [missing])
            tryVerify(function () { return shown.warnings.length > 0 }, 5000)
            verify(String(shown.warnings[0][0]).indexOf("no report target " + missing) >= 0, shown.warnings[0][0])
        }

        // ---------------------------------------------------------------- journals and logging settings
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
            Catalogue.run("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + name)
            Catalogue.run("GRANT SELECT ON ALL SEQUENCES IN SCHEMA public TO " + name)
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
            p.setSwitch(3, true)
            p.setSwitch(0, true)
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
            p.purge()
            var purge = sent.filter(function (s) { return s[0] === KSDb.DeleteLogsOlderThan })
            compare(purge[0][1], [["clients_log", "task_log"], "01.01.2001 10:00"])
            compare(Catalogue.rows("SELECT message FROM task_log WHERE hostname = '" + host + "'"), [["at"]])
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
        // The analysis draws the journals' shares once one reads at least 0.1 megabytes; while
        // every one reads 0.0 (the test catalogue's do) it says so in one line instead of six
        // slices beside six zeros.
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
                verify(p.bytes.some(function (b) { return b > 0 }), JSON.stringify(p.bytes))
                compare(pie.sum, 0)
                var empty = User.find(p, function (i) { return i.objectName === "noSamples" })
                verify(empty.visible)
                compare(empty.text, "All journals are nearly empty")
                p.sizes = [1.5, 0, 0.5, 0, 0, 0]
                p.bytes = [1572864, 1000, 524288, 1000, 1000, 1000]
                verify(!empty.visible)
                compare(pie.sum, 1572864 + 524288 + 4000)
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

        // ---------------------------------------------------------------- secrets and roles
        // Storage types and roles read as names; what is picked is stored by the catalogue's key.
        function test_secretStorageTypeByName() {
            server()
            verify(Translations.use("ru"))
            var name = tag("vault")
            var p = open(pageSources.secretStorageProperties, ["add"])
            waitForRendering(p)
            compare(p.typeBox.field.text, "Хранилище «ключ-значение»")
            User.pick(tc, p.typeBox, "Транзитное хранилище")
            mouseClick(p.nameField.textField)
            keySequence(StandardKey.SelectAll)
            User.typeText(tc, name)
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            compare(Catalogue.rows("SELECT t.description FROM secret_storages s JOIN type_secret_storage t ON t.id = s.type"
                                   + " WHERE s.name = '" + name + "'"), [["Transit storage"]])
            var id = Catalogue.value("SELECT id FROM secret_storages WHERE name = '" + name + "'")
            var list = open(pageSources.secretStoragesTableView, [["secret_storages.id", [id]]])
            loaded(list)
            waitForRendering(list)
            tryVerify(function () { return User.shownTexts(list.table, "Транзитное хранилище").length === 1 }, 5000)
            compare(User.shownTexts(list.table, "Transit storage").length, 0)
        }
        function test_rolesByName() {
            server()
            verify(Translations.use("ru"))
            var group = tag("ldapgroup")
            var p = open(pageSources.msAdGroupAssociationProperties, ["add"])
            waitForRendering(p)
            compare(p.roles.length, 5)
            verify(p.roles.indexOf(p.roleField.field.text) === -1, p.roleField.field.text)
            User.pick(tc, p.roleField, "Пользователь")
            compare(p.roleField.currentText, "user")
            User.pick(tc, p.roleField, "Аудитор")
            compare(p.roleField.currentText, "auditor")
            mouseClick(p.groupField.textField)
            User.typeText(tc, group)
            waitForRendering(p.applyButtonItem)
            mouseClick(p.applyButtonItem)
            compare(Catalogue.rows("SELECT r.name FROM ldap_groups_mapping m JOIN ldap_groups g ON g.id = m.id_ldap"
                                   + " JOIN roles r ON r.id = m.id_role WHERE g.name = '" + group + "'"), [["auditor"]])
        }

        // ---------------------------------------------------------------- technical panel
        function report(page, dbName) {
            return page.test(function (query, column) { return Catalogue.columnIn(dbName, query, column) }).join("\n")
        }
        function test_technicalPanelReports() {
            server()
            var missing = Catalogue.fixtureDatabase(["DROP TABLE postgresql_repository_extentions CASCADE",
                                                     "DROP TABLE mailion_task_extentions CASCADE"])
            var differing = Catalogue.fixtureDatabase(["ALTER TABLE openstack_strategy_extentions ADD COLUMN extra_param integer"])
            verify(missing !== "" && differing !== "")
            var exists = open(pageSources.checkExtensionsExists, [])
            var compareTables = open(pageSources.compareExtensionsTables, [])
            tryVerify(function () { return exists.done && compareTables.done }, 15000)
            // The test catalogue itself is whole.
            verify(exists.reportText.endsWith("Все таблицы тонких настроек модулей в наличии!"), exists.reportText)
            verify(compareTables.reportText.endsWith("Все параметры таблиц тонких настроек модулей идентичны!"), compareTables.reportText)

            compare(report(exists, missing),
                    "Данный тест проверяет наличие таблиц параметров тонких настроек по всем возможным модулям \n"
                    + "\n\n[Ошибка] Для модуля PostgreSQL universal отсутствуют некоторые таблицы \nСледующие таблицы отсутствуют: \n"
                    + "таблица параметров записей репозитория\n"
                    + "\n\n[Ошибка] Для модуля Mailion отсутствуют некоторые таблицы \nСледующие таблицы отсутствуют: \n"
                    + "таблица параметров заданий")
            var head = Tech.compareReport([], [], null)[0]
            // Tables by what they hold, words apart: the catalogue's table names are for the look-ups.
            verify(!/_extentions|тонкихнастроек/.test(head), head)
            // A missing extension table has no parameters, so it differs from its siblings.
            compare(report(compareTables, missing), head + "\n[Ошибка] В таблицах модуля Mailion имеются различия в параметрах.\n")
            compare(report(compareTables, differing), head + "\n[Ошибка] В таблицах модуля OPENSTACK имеются различия в параметрах.\n")
            verify(report(exists, differing).endsWith("Все таблицы тонких настроек модулей в наличии!"))
        }
        // In the English interface the reports read in English, the lines of a fault included.
        function test_technicalPanelReportsInEnglish_data() {
            return [{ tag: "presence", key: "checkExtensionsExists", fixture: ["DROP TABLE postgresql_repository_extentions CASCADE"] },
                    { tag: "comparison", key: "compareExtensionsTables",
                      fixture: ["ALTER TABLE openstack_strategy_extentions ADD COLUMN extra_param integer"] }]
        }
        function test_technicalPanelReportsInEnglish(data) {
            server()
            var broken = Catalogue.fixtureDatabase(data.fixture)
            verify(broken !== "")
            verify(Translations.use("en"))
            try {
                var page = open(pageSources[data.key], [])
                tryVerify(function () { return page.done }, 15000)
                var faulty = report(page, broken)
                verify(faulty.indexOf("[Error]") >= 0, faulty)
                var cyrillic = /[\u0400-\u04FF]/
                verify(!cyrillic.test(page.reportText), page.reportText)
                verify(!cyrillic.test(faulty), faulty)
                verify(!/_extentions/.test(page.reportText + faulty), faulty)
            } finally {
                Translations.use("")
            }
        }
        function test_techPanelTablesByReplication() {
            compare(Tech.familyTables("m", "false"), ["m_client_list", "m_repository_extentions", "m_rule_extentions",
                                                     "m_strategy_extentions", "m_task_extentions"])
            compare(Tech.comparedTables("m", "true").length, 4)
        }
    }
}
