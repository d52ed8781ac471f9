import QtQuick 2.15
import KSServ 1.0
import "qrc:/qml/LogsPage/ReportTargets/ReportTargetsLogic.js" as Reports

// The report targets page: adding and removing report servers, and the CEF switch.
Item {
    id: top
    width: 1200
    height: 800

    SettingsCase {
        id: tc
        name: "ReportTargets"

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
    }
}
