.pragma library
// Rules of the log pages: the journals, the tiles of the logs page, the log view's columns, the
// purge page's request and report, and the value lists of the logging settings pages. Texts are
// untranslated (context "LogsLogic", tile names "ShellLogic"); the pages translate them.

// [name, table, tile image]
var journals = [
    [QT_TRANSLATE_NOOP("ShellLogic", "Client logs"), "clients_log", "clientsLogsSource"],
    [QT_TRANSLATE_NOOP("ShellLogic", "Media server logs"), "media_servers_log", "mediaServersLogsSource"],
    [QT_TRANSLATE_NOOP("ShellLogic", "Global schedule logs"), "global_schedule_log", "globalScheduleLogsSource"],
    [QT_TRANSLATE_NOOP("ShellLogic", "Task queue logs"), "task_log", "taskQueueLogsSource"],
    [QT_TRANSLATE_NOOP("ShellLogic", "Repository logs"), "repository_log", "repositoryLogsSource"],
    [QT_TRANSLATE_NOOP("ShellLogic", "Authentication logs"), "ksm_auth_log", "authLogsSource"],
    [QT_TRANSLATE_NOOP("ShellLogic", "Security audit logs"), "kestrova_audit.logged_actions", "auditLogsSource"]
]
var auditTable = "kestrova_audit.logged_actions"
var auditExistsQuery = "SELECT EXISTS (SELECT FROM information_schema.tables WHERE table_schema = 'kestrova_audit'"
        + " AND table_name = 'logged_actions')"

// The purge page's arguments: [name, purgeable, table] per journal.
function journalDescriptions(env) {
    return journals.map(function (j) {
        var purgeable = j[1] !== auditTable || (env.superUser && env.auditExists && env.developer)
        return [j[0], purgeable, j[1]]
    })
}

// The tile groups of the logs page; each tile {name, visibility, image, page, title, args}.
function logGroups(env) {
    function t(name, visible, image, page, args, title) {
        return { name: name, visibility: !!visible, image: image, page: page, args: args,
                 title: title === undefined ? name : title }
    }
    function anyShown(tiles) { return tiles.some(function (x) { return x.visibility }) }
    var logs = journals.map(function (j) {
        var shown = j[1] !== auditTable || (env.auditExists && env.perm(0x30))
        return t(j[0], shown, j[2], "logsView", [j[1]])
    })
    var general = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "General media servers settings"), env.perm(0x38), "mediaServersLogsSettingsSource",
          "logsGeneralSettingsProperties", [0], QT_TRANSLATE_NOOP("ShellLogic", "General logs settings for all media servers")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "General clients settings"), env.perm(0x38), "clientsLogsSettingsSource",
          "logsGeneralSettingsProperties", [1], QT_TRANSLATE_NOOP("ShellLogic", "General logs settings for all clients")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Log purge"), env.experimental && env.purgeAllowed, "purgeLogsSource",
          "logsPurgeProperties", journalDescriptions(env))]
    var local = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Local media servers settings"), env.perm(0x38), "mediaServersLogsSettingsSource",
          "logsLocalSettingsTableView", [0], QT_TRANSLATE_NOOP("ShellLogic", "Local logs settings for media servers")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Local clients settings"), env.perm(0x38), "clientsLogsSettingsSource",
          "logsLocalSettingsTableView", [1], QT_TRANSLATE_NOOP("ShellLogic", "Local logs settings for clients"))]
    var remote = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Report servers"), env.perm(0x18), "reportServersSource", "reportServersTableView", []),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Report targets"), env.perm(0x18), "reportTargetSource", "reportTargetsTableView", [])]
    return [
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Logs"), mark: "logs", visible: true, tiles: logs },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "General log settings"), mark: "general", visible: anyShown(general), tiles: general },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Local log settings"), mark: "local", visible: anyShown(local), tiles: local },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Remote log settings"), mark: "remote", visible: anyShown(remote), tiles: remote }
    ]
}

// The log view's set-up by table: layout name, headers, fields (the time field as a function of
// the view's converter), always loaded columns and sort column.
function viewSetup(table, timeField) {
    if (table === "ksm_auth_log")
        return { name: "AuthLogs", kind: "auth",
                 columns: [QT_TRANSLATE_NOOP("LogsLogic", "Str"), QT_TRANSLATE_NOOP("LogsLogic", "User name"), QT_TRANSLATE_NOOP("LogsLogic", "Action"), QT_TRANSLATE_NOOP("LogsLogic", "Success"), QT_TRANSLATE_NOOP("LogsLogic", "Remote IP"), QT_TRANSLATE_NOOP("LogsLogic", "Date/Time")],
                 fields: ["id", "username", "(SELECT action FROM ksm_log_actions WHERE ksm_log_actions.id = ksm_auth_log.action)",
                          "success", "remote_ip", timeField("data_time")],
                 alwaysLoaded: [], orderBy: "id" }
    if (table === auditTable)
        return { name: "AuditLogs", kind: "audit",
                 columns: [QT_TRANSLATE_NOOP("LogsLogic", "Str"), QT_TRANSLATE_NOOP("LogsLogic", "Schema name"), QT_TRANSLATE_NOOP("LogsLogic", "Table name"), QT_TRANSLATE_NOOP("LogsLogic", "User name"), QT_TRANSLATE_NOOP("LogsLogic", "Inet client address"), QT_TRANSLATE_NOOP("LogsLogic", "Inet server address"), QT_TRANSLATE_NOOP("LogsLogic", "Date/Time"), QT_TRANSLATE_NOOP("LogsLogic", "Action"), QT_TRANSLATE_NOOP("LogsLogic", "Query")],
                 fields: ["id", "schema_name", "table_name", "user_name", "inet_client_addr", "inet_server_addr",
                          timeField("action_tstamp"), "action", "query"],
                 alwaysLoaded: [1, 2, 3, 6, 7, 8], orderBy: "id" }
    return { name: "CommonLogs", kind: "common", columns: [QT_TRANSLATE_NOOP("LogsLogic", "Str"), QT_TRANSLATE_NOOP("LogsLogic", "Hostname"), QT_TRANSLATE_NOOP("LogsLogic", "Date/Time"), QT_TRANSLATE_NOOP("LogsLogic", "Message")],
             fields: ["record_id", "hostname", timeField("dt"), "message"], alwaysLoaded: [1, 2, 3], orderBy: "record_id" }
}
// The filters a caller may pass: a host name, matched literally, and a client group, whose
// clients' hwids must hold the braced hwid of the client journal's host entry.
var filterColumns = {
    "hostname": [0, ["hostname"]],
    "group": [1, ["TRIM(substring(clients_log.hostname, '(?<={).*?(?=})'))", "hwid", "clients", "group_id"]]
}

// The audit journal stores an action by its first letter, as the trigger names the operation.
var auditActions = { "I": QT_TRANSLATE_NOOP("LogsLogic", "Insert"), "U": QT_TRANSLATE_NOOP("LogsLogic", "Update"),
                     "D": QT_TRANSLATE_NOOP("LogsLogic", "Delete"), "T": QT_TRANSLATE_NOOP("LogsLogic", "Truncate") }
function auditActionText(value) {
    var word = auditActions[String(value)]
    return word === undefined ? String(value === undefined || value === null ? "" : value) : qsTranslate("LogsLogic", word)
}

// "YYYY.MM.DD HH24:MI:SS" as the view shows it, to "dd.MM.yyyy hh:mm".
function dialogDate(shown) {
    var m = /^(\d{4})\.(\d{2})\.(\d{2}) (\d{2}):(\d{2})/.exec(String(shown))
    return m ? m[3] + "." + m[2] + "." + m[1] + " " + m[4] + ":" + m[5] : String(shown)
}

// ---------------------------------------------------------------- purge

var datePattern = /^(\d{2})\.(\d{2})\.(\d{4}) (\d{2}):(\d{2})$/

// The tables of the switched-on journals in page order.
function purgeTables(descriptions, switchedOn) {
    var out = []
    for (var i = 0; i < descriptions.length; ++i)
        if (descriptions[i][1] && switchedOn[i])
            out.push(descriptions[i][2])
    return out
}
// The header and one line per journal of the command's [table, count, ...] result; the words
// come translated, the journal names are those of the descriptions.
function purgeReport(result, descriptions, header, events) {
    var text = header
    for (var i = 0; i + 1 < result.length; i += 2) {
        var name = result[i]
        for (var k = 0; k < descriptions.length; ++k)
            if (descriptions[k][2] === result[i])
                name = descriptions[k][0]
        text += "\n" + name + " (" + result[i + 1] + " " + events + ")"
    }
    return text
}
// Megabytes with one decimal, as the analysis shows each journal and, from the byte sum, the total.
function megabytes(bytes) { return Math.round(Number(bytes) * 10 / 1048576) / 10 }
var sizesQuery = "SELECT pg_total_relation_size('clients_log') AS size0, pg_total_relation_size('media_servers_log') AS size1,"
        + " pg_total_relation_size('global_schedule_log') AS size2, pg_total_relation_size('task_log') AS size3,"
        + " pg_total_relation_size('repository_log') AS size4, pg_total_relation_size('ksm_auth_log') AS size5"

// ---------------------------------------------------------------- logging settings

var generalTables = ["media_servers_global_logging_configuration", "client_global_logging_configuration"]
var localTables = ["media_servers_logging_configuration", "clients_logging_configuration"]
var typesQuery = "SELECT * FROM logging_types WHERE id<>4"
var targetsQuery = "SELECT report_targets.id, host, port, connection_types.type_name,"
        + " format('%s:%s %s', host, port, connection_types.type_name) AS socket FROM report_targets"
        + " JOIN report_servers ON report_targets.report_server = report_servers.id"
        + " LEFT JOIN connection_types ON report_servers.connection_type = connection_types.id"
        + " WHERE report_format = 1 AND report_protocol = 1 ORDER BY report_targets.id"
function remoteHostQuery(clientTimeout) {
    return "SELECT servers_hw_id_tmp.hostname FROM servers_hw_id_tmp"
            + " LEFT JOIN media_servers ON servers_hw_id_tmp.hostname = media_servers.hostname"
            + " WHERE license_type = ANY(ARRAY[1,2]) AND now() - media_servers.last_online < '" + Number(clientTimeout) + " sec'"
            + " ORDER BY servers_hw_id_tmp.id LIMIT 1"
}
var primaryHostsQuery = "SELECT hostname FROM servers_hw_id_tmp WHERE license_type = ANY(ARRAY[1,2])"

var defaults = { size: 1, files: 10, levelIndex: 2 }

// What the logging type allows: {logLocallyEnabled, logLocallyOn (undefined: unchanged),
// targetEnabled, applyEnabled, warning}, and why "Log locally" and "Report target" are greyed
// (logLocallyReason, targetReason; untranslated, "" while enabled).
function typeRules(typeName, targetCount) {
    var r = { logLocallyEnabled: true, logLocallyOn: undefined, targetEnabled: false, applyEnabled: true, warning: "",
              logLocallyReason: "",
              targetReason: QT_TRANSLATE_NOOP("LogsLogic", "A report target is used by the “Remote SysLog” logging type only.") }
    if (typeName === "Local") {
        r.logLocallyEnabled = false
        r.logLocallyOn = true
        r.logLocallyReason = QT_TRANSLATE_NOOP("LogsLogic", "The “Local” logging type always logs locally.")
    } else if (typeName === "Remote SysLog") {
        if (targetCount > 0) {
            r.targetEnabled = true
            r.targetReason = ""
        } else {
            r.applyEnabled = false
            r.warning = QT_TRANSLATE_NOOP("LogsLogic", "Report targets are absent!")
            r.targetReason = QT_TRANSLATE_NOOP("LogsLogic", "There are no report targets yet.")
        }
    }
    return r
}
// The machine text "host (hwid)" split into its host and hwid.
function machineHost(text) {
    var s = String(text), at = s.indexOf("(")
    return (at < 0 ? s : s.substring(0, at)).trim()
}
function machineHwid(text) {
    var s = String(text), at = s.indexOf("(")
    if (at < 0)
        return ""
    var rest = s.substring(at + 1)
    var end = rest.lastIndexOf(")")
    return end < 0 ? rest : rest.substring(0, end)
}
// The settings and message values shared by both pages. `v` holds levelIndex, size, files,
// typeId, target (null or {id, host, port, connectionType}), logLocally, remoteHost.
function settingsValues(v) {
    var t = v.target
    return [v.levelIndex + 1, v.size, v.files, v.typeId, t ? t.id : null, !!v.logLocally,
            t ? String(t.host) : "", t ? String(t.port) : "", t ? String(t.connectionType) : "", String(v.remoteHost)]
}
function generalValues(kind, v) { return [kind].concat(settingsValues(v)) }
function localValues(kind, machine, v) {
    var out = [kind + 2, machineHost(machine)].concat(settingsValues(v))
    if (kind === 1)
        out.push(machineHwid(machine))
    return out
}

// The local settings list's query for kind 0 (media servers) or 1 (clients).
function localListQuery(kind) {
    var key = kind === 1 ? "client_id" : "media_server_id"
    var machines = kind === 1 ? "clients" : "media_servers"
    var machineKey = kind === 1 ? "client_id" : "id"
    var table = localTables[kind]
    var hwid = kind === 1 ? " (SELECT hwid FROM clients WHERE clients.client_id = clients_logging_configuration.client_id), " : ""
    return "SELECT " + table + ".id, " + key + ","
            + " (SELECT hostname FROM " + machines + " WHERE " + machines + "." + machineKey + " = " + table + "." + key + "), " + hwid
            + " (SELECT level_name from logging_levels WHERE logging_levels.id = " + table + ".log_level),"
            + " log_file_max_size, log_file_max_rotate,"
            + " (SELECT type_name FROM logging_types WHERE logging_types.id=" + table + ".logging_type),"
            + " report_servers.host, log_locally FROM " + table
            + " LEFT JOIN report_targets ON " + table + ".report_target = report_targets.id"
            + " LEFT JOIN report_servers ON report_targets.report_server = report_servers.id %1"
}

// The logging types the pages know, for translation.
var typeNames = [QT_TRANSLATE_NOOP("LogsLogic", "Local"), QT_TRANSLATE_NOOP("LogsLogic", "Local SysLog"),
                 QT_TRANSLATE_NOOP("LogsLogic", "Remote SysLog"), QT_TRANSLATE_NOOP("LogsLogic", "Remote Server")]
