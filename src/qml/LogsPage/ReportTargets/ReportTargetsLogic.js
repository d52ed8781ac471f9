.pragma library
// Rules of the report server and report target pages: their queries, the checks before a request
// and the request lists. Refusals come back as untranslated warning texts of the context
// "ReportTargetsLogic"; the pages translate them.

var hostPattern = /^[A-Za-z0-9\.-]*$/
var portMin = 1
var portMax = 65535

var serversQuery = "SELECT report_servers.id, host, port, connection_types.type_name, description"
        + " FROM report_servers LEFT JOIN connection_types ON report_servers.connection_type = connection_types.id %1"

// `on` and `off` are SQL literals of the translated words.
function onOff(condition, on, off) {
    return "CASE WHEN " + condition + " THEN " + on + " ELSE " + off + " END"
}
function targetsQuery(on, off) {
    return "SELECT report_targets.id, report_servers.host, report_protocols.protocol_name, report_formats.report_name, "
            + onOff("tls_used", on, off) + ", tls_certificate, " + onOff("is_enabled", on, off) + ", "
            + onOff("cef_reporting.target IS NOT NULL", on, off) + ", report_targets.description"
            + " FROM report_targets LEFT JOIN report_servers ON report_targets.report_server = report_servers.id"
            + " LEFT JOIN report_protocols ON report_targets.report_protocol = report_protocols.id"
            + " LEFT JOIN report_formats ON report_targets.report_format = report_formats.id"
            + " LEFT JOIN cef_reporting ON report_targets.id = cef_reporting.target %1"
}
var socketsQuery = "SELECT report_servers.id, format('%s:%s %s', host, port, connection_types.type_name) AS socket"
        + " FROM report_servers LEFT JOIN connection_types ON report_servers.connection_type = connection_types.id"
        + " ORDER BY report_servers.id"

function serverRefusal(host, port) {
    if (String(host) === "")
        return QT_TRANSLATE_NOOP("ReportTargetsLogic", "Hostname can't be empty!")
    if (String(port) === "")
        return QT_TRANSLATE_NOOP("ReportTargetsLogic", "Port can't be empty!")
    return ""
}
// The connection type goes as its catalogue id, whatever order the list shows.
function serverArgs(host, port, connectionTypeId, description) {
    return [String(host), String(port), String(connectionTypeId), String(description)]
}

function targetRefusal(tls, path) {
    return tls && String(path) === "" ? QT_TRANSLATE_NOOP("ReportTargetsLogic", "TLS client key path can't be empty!") : ""
}
function targetArgs(serverId, protocolId, formatId, tls, path, enabled, description) {
    return [String(serverId), String(protocolId), String(formatId), tls ? "1" : "0", tls ? String(path) : "",
            enabled ? "1" : "0", String(description)]
}

// The requests of the CEF switch, in order: on adds the target and enables reporting, off
// disables and then removes it. Commands are given by the caller's enumeration.
function cefRequests(on, targetId, cmd) {
    return on ? [[cmd.add, [String(targetId)]], [cmd.enable, []]]
              : [[cmd.disable, []], [cmd.remove, []]]
}
// Sends the requests until one is refused; the number that went through.
function sendInTurn(requests, send) {
    for (var i = 0; i < requests.length; ++i)
        if (!send(requests[i][0], requests[i][1]))
            return i
    return requests.length
}
