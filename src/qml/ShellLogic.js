.pragma library
// Decisions of the shell that do not need a window: command routing, login parameters, field
// colours of a failed login, the previous-login text, step titles and the menu tables.

// Login result codes (AuthorizerEnum).
var NoKsServer = 0, OldKsServer = 1, BadIp = 2, HostNotFound = 3, LdapServerNotOpen = 4,
    BadLoginPass = 5, FailOpenDb = 6, NoDbDriver = 7, Success = 8, UnknownErrorCode = 9

// "db" for a catalogue command, "serv" for a server command, "" for any other number.
function commandTarget(action, dbCount, servCount) {
    if (typeof action !== "number" || action !== Math.floor(action))
        return ""
    if (action >= 0 && action < dbCount)
        return "db"
    if (action > dbCount && action < servCount)
        return "serv"
    return ""
}

// Domain and login of "domain\user": the parts before and after the first backslash.
function splitDomainUser(text) {
    var at = text.indexOf("\\")
    if (at < 0)
        return null
    return { domain: text.substring(0, at), login: text.substring(at + 1) }
}

function validUsername(msAd, text) {
    if (!msAd)
        return true
    var parts = splitDomainUser(text)
    return parts !== null && parts.domain !== "" && parts.login !== ""
}

function authParams(msAd, server, user, password) {
    if (!msAd)
        return [server, user, password]
    var parts = splitDomainUser(user)
    if (parts === null)
        return [server, user, password, ""]
    return [server, parts.login, password, parts.domain]
}

// What a failed login does to the page: the console warning and which fields turn red.
function failureReaction(code) {
    switch (code) {
    case HostNotFound: return { warning: "[Error] Host not found", fields: "ip" }
    case BadIp: return { warning: "[Error] Bad ip", fields: "ip" }
    case NoKsServer: return { warning: "[Error] NoKsServer", fields: "ip" }
    case BadLoginPass: return { warning: "[Error] BadLoginPass", fields: "userPass" }
    case NoDbDriver: return { warning: "[Error] NoDbDriver", fields: "ip" }
    case FailOpenDb: return { warning: "[Error] FailOpenDb", fields: "ip" }
    default: return { warning: "", fields: "" }
    }
}

// The previous-login query; %1 is filled by the session with the user name as a quoted literal.
function prevLoginQuery() {
    function inner(success, offset) {
        return "SELECT data_time FROM ksm_auth_log WHERE success = " + success
                + " AND username = %1 AND action = 1 ORDER BY id DESC LIMIT 1" + (offset ? " OFFSET 1" : "")
    }
    function part(success, offset) {
        var s = inner(success, offset)
        return "(SELECT CASE WHEN (" + s + ") IS NULL THEN NULL ELSE (" + s + ") END AS data_time)"
    }
    return part("true", true) + " UNION ALL " + part("false", false)
}

// A catalogue time stamp as text ("2024-03-05 10:07:00", ISO with "T", fractions) read as local time.
function parseTimestamp(text) {
    var m = /^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2}))?/.exec(String(text))
    if (!m)
        return null
    return new Date(Number(m[1]), Number(m[2]) - 1, Number(m[3]), Number(m[4]), Number(m[5]),
                    m[6] ? Number(m[6]) : 0)
}

// texts: { okHead, okNone, failHead, failNone, at }; format(date, pattern) gives the locale text.
function prevLoginHtml(values, spacing, texts, formatDate, formatTime) {
    function line(value, head, none) {
        var d = value ? parseTimestamp(value) : null
        if (!value || d === null)
            return none
        return "<b>" + head + "</b>" + formatDate(d, "yyyy.MM.dd") + texts.at + formatTime(d, "hh:mm")
    }
    return "<p style=\"margin-bottom:" + (3 * spacing) + "px\">"
            + line(values[0], texts.okHead, texts.okNone) + "</p>"
            + line(values[1], texts.failHead, texts.failNone)
}

function stepTitle(stepNumber, maxSteps, stepName, text) {
    if (stepNumber > 0)
        return stepName.arg(stepNumber).arg(maxSteps) + text
    return text
}

// Menu condition helpers: `perm(mask)`, `table(name)`, flags `experimental` and `msAd`.
function anyTable(env, names) {
    for (var i = 0; i < names.length; ++i)
        if (env.table(names[i]))
            return true
    return false
}

// The sectioned menu as [text, icon key, visible, page key, params] or [text, icon key, visible, entries],
// entries [text, visible, page key, params]; keys name ImageSources and PageSources properties.
function menuList(env) {
    var adminish = env.perm(0x3c)
    var dirAdmin = env.msAd && env.perm(0x18)
    return [
        ["Dashboard", "dashboardSource", true, "dashboardPage"],
        ["Tasks", "tasksSource", true, "tasksPage"],
        ["Backups", "strategiesSource", adminish, [
            ["Strategies", true, "strategiesPage"],
            ["Global Schedule", true, "rulesPage"],
            ["Group rules", env.experimental, "groupRulesPage"],
            ["Client requests", true, "adminingPage", ["clientRequests"]],
            ["Disaster recovery plan", true, "disasterRecoveryPlanPage"]]],
        ["Remote Replication", "remoteReplicationSource", adminish, "remoteReplicationPage"],
        ["Repository", "repositorySource", adminish, "repositoryPage"],
        ["Infrastructure", "serversSource", true, [
            ["Servers", true, "serversPage"],
            ["Clients", adminish, "objectPage"]]],
        ["Security", "securitySource", true, [
            ["Logs", true, "logsPage"],
            ["Users", anyTable(env, ["users", "user_groups", "supervisors", "maintainers", "administrators", "auditors"]),
             "adminingPage", ["users"]],
            ["Secret strorages", anyTable(env, ["secret_storages", "secret_methods", "secret_methods_user_access_list"]),
             "adminingPage", ["secretStorages"]],
            ["Roles associations", dirAdmin, "msAdGroupAssociation", ["page"]]]],
        ["Storages", "poolStoragesSource", true, [
            ["Pools", true, "poolTableView", ["page"]],
            ["Pool groups", true, "poolGroupsTableView", ["page"]],
            ["Pools substitution", true, "poolsSubstitutionTableView", ["page"]],
            ["File systems", true, "localFSTableView", ["page"]],
            ["Block devices", true, "blockDevicesTableView", ["page"]],
            ["Clouds", true, "cloudsTableView", ["page"]],
            ["Tape cartridges", true, "tapeCartridgesTableView", ["page"]],
            ["Tape libraries", true, "tapeLibrariesTableView", ["page"]],
            ["Client defined storages", true, "clientDefinedStoragesTableView", ["page"]]]],
        ["Administration", "adminSource", true, [
            ["System", true, "adminingPage", ["objects"]],
            ["Export/import", anyTable(env, ["export_import_system_list", "export_rules", "import_rules"]),
             "adminingPage", ["exportImport"]],
            ["Maintenance plan", adminish, "routMaintPlanTableView", ["page"]],
            ["Reports", true, "reportsTableView", ["page"]],
            ["Connections", dirAdmin, "msAdConnectionSettings", ["page"]],
            ["Technical panel", env.experimental && env.perm(0x1c), "adminingPage", ["techPanel"]]]]
    ]
}

// Old flat menu: [text, icon key, section index, visible].
function oldMenuList(env) {
    var adminish = env.perm(0x3c)
    return [
        ["DashBoard", "dashboardSource", 0, true],
        ["Objects", "objectsSource", 2, adminish],
        ["Strategies", "strategiesSource", 4, adminish],
        ["Global Schedule", "globalScheduleSource", 3, adminish],
        ["Group rules", "groupRulesSource", 12, env.experimental && adminish],
        ["Remote Replication", "remoteReplicationSource", 7, adminish],
        ["Repository", "repositorySource", 1, adminish],
        ["Task Queue", "tasksSource", 5, adminish],
        ["Kestrova Servers", "serversSource", 10, true],
        ["Logs", "logsSource", 11, true],
        ["Administration", "adminSource", 6, true]
    ]
}

// The hub's groups: { title, mark, visible, tiles: [{ name, visibility, image, page, title }] }.
function hubGroups(env) {
    function t(name, visible, image, page, title) {
        return { name: name, visibility: !!visible, image: image, page: page, title: title === undefined ? name : title }
    }
    function anyShown(tiles) {
        for (var i = 0; i < tiles.length; ++i)
            if (tiles[i].visibility)
                return true
        return false
    }
    var users = [
        t("Users", env.table("users"), "usersSource", "users", "Users"),
        t("Notification groups", env.table("user_groups"), "userGroupsSource", "usersGroups", "Notification groups"),
        t("Supervisors", env.table("supervisors"), "supervisorsSource", "supervisors", "Supervisors"),
        t("Maintainers", env.table("maintainers"), "maintainersSource", "maintainers", "Maintainers"),
        t("Administrators", env.table("administrators"), "administratorsSource", "administrators", "Client group administrators"),
        t("Auditors", env.table("auditors"), "auditorsSource", "auditors", "Auditors")]
    var objects = [
        t("Clients", true, "clientsSource", "clients", "Clients"),
        t("Client groups", true, "clientGroupSource", "clientsGroup", "Client groups"),
        t("Media servers", env.table("media_servers"), "mediaServersSource", "mediaServers", "Media servers")]
    var storages = [
        t("Pools", true, "poolSource", "poolTableView"),
        t("Pool groups", true, "poolGroupsSource", "poolGroupsTableView"),
        t("Pools substitution", true, "pollsSubstitutionSource", "poolsSubstitutionTableView"),
        t("File systems", true, "fileSystemsSource", "localFSTableView"),
        t("Block devices", true, "blockDevicesSource", "blockDevicesTableView"),
        t("Clouds", true, "cloudsSource", "cloudsTableView"),
        t("Tape cartridges", true, "tapeCartridgesSource", "tapeCartridgesTableView"),
        t("Tape libraries", true, "tapeLibrariesSource", "tapeLibrariesTableView"),
        t("Client defined storages", true, "clientDefinedSource", "clientDefinedStoragesTableView")]
    var queues = [
        t("Task queue", env.perm(0x3c), "tasksQueueSource", "tasksTableView"),
        t("Tape Libraries Tasks Queue", env.perm(0x3a), "tapeLibrariesTasksQueueSource", "tLTasksQueue"),
        t("Clouds Tasks Queue", env.perm(0x3a), "cloudsTasksQueueSource", "cloudTasksQueue"),
        t("Notifications Queue", env.perm(0x37), "notificationsQueueSource", "notificationsQueue"),
        t("Export/Import task queue", env.perm(0x38), "eiTaskQueueSource", "eiTaskTableView"),
        t("Service tasks priorities setting", env.perm(0x38), "tasksPrioritiesMenuSource", "tasksPrioritiesSetting")]
    var plans = [
        t("Disaster recovery plan", env.perm(0x3c), "drpSource", "disasterRecoveryPlanTableView"),
        t("Maintenance plan", env.perm(0x3c), "rmpSource", "routMaintPlanTableView")]
    var reports = [t("Reports", true, "reportsSource", "reportsTableView")]
    var requests = [
        t("Requests to add rule", true, "requestsToAddSource", "clientRequestsToAddTableView",
          "Requests to add new rules to global schedule"),
        t("Requests to delete rule", true, "requestsToDeleteSource", "clientRequestsToDeleteTableView",
          "Requests to delete rules from global schedule")]
    var domain = [
        t("Connection settings", true, "msAdConnectSource", "msAdConnectionSettings"),
        t("Groups and roles associations", true, "msAdAssociationSource", "msAdGroupAssociation")]
    var ei = [
        t("System list", env.table("export_import_system_list"), "eiSystemListSource", "eiSystemTableView",
          "Export and import system list"),
        t("Export rules", env.table("export_rules"), "exportRulesSource", "exportRulesTableView", "Export rules"),
        t("Import rules", env.table("import_rules"), "importRulesSource", "importRulesTableView", "Import rules")]
    var secrets = [
        t("Secret storages list", env.table("secret_storages"), "secretStoragesListSource", "secretStoragesTableView",
          "Secret strorages list"),
        t("Secret methods list", env.table("secret_methods"), "secretMethodsListSource", "secretMethodsTableView",
          "Secret methods list"),
        t("User access to secret methods", env.table("secret_methods_user_access_list"), "secretUsersListSource",
          "userAccessToSecretsTableView", "User access to secret methods")]
    var tech = [t("Diagnostics", env.perm(0x1c), "diagnosticsToolsSource", "diagnosticsPage", "Diagnostics panel")]
    return [
        { title: "Users", mark: "users", visible: anyShown(users), tiles: users },
        { title: "Objects", mark: "objects", visible: true, tiles: objects },
        { title: "Storages", mark: "storages", visible: true, tiles: storages },
        { title: "Queues", mark: "queues", visible: true, tiles: queues },
        { title: "Plans", mark: "plans", visible: anyShown(plans), tiles: plans },
        { title: "Reports and notifications", mark: "reports", visible: true, tiles: reports },
        { title: "Client requests", mark: "clientRequests", visible: env.perm(0x3c), tiles: requests },
        { title: "Domain controllers", mark: "domainControllers", visible: env.msAd && env.perm(0x18), tiles: domain },
        { title: "Export and import between instances", mark: "exportImport", visible: anyShown(ei), tiles: ei },
        { title: "Secret storages settings", mark: "secretStorages", visible: anyShown(secrets), tiles: secrets },
        { title: "Technical panel", mark: "techPanel", visible: env.experimental && anyShown(tech), tiles: tech }
    ]
}
