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
        [QT_TRANSLATE_NOOP("ShellLogic", "Dashboard"), "dashboardSource", true, "dashboardPage"],
        [QT_TRANSLATE_NOOP("ShellLogic", "Tasks"), "tasksSource", true, "tasksPage"],
        [QT_TRANSLATE_NOOP("ShellLogic", "Backups"), "strategiesSource", adminish, [
            [QT_TRANSLATE_NOOP("ShellLogic", "Strategies"), true, "strategiesPage"],
            [QT_TRANSLATE_NOOP("ShellLogic", "Global Schedule"), true, "rulesPage"],
            [QT_TRANSLATE_NOOP("ShellLogic", "Group rules"), env.experimental, "groupRulesPage"],
            [QT_TRANSLATE_NOOP("ShellLogic", "Client requests"), true, "adminingPage", ["clientRequests"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Disaster recovery plan"), true, "disasterRecoveryPlanPage"]]],
        [QT_TRANSLATE_NOOP("ShellLogic", "Remote Replication"), "remoteReplicationSource", adminish, "remoteReplicationPage"],
        [QT_TRANSLATE_NOOP("ShellLogic", "Repository"), "repositorySource", adminish, "repositoryPage"],
        [QT_TRANSLATE_NOOP("ShellLogic", "Infrastructure"), "serversSource", true, [
            [QT_TRANSLATE_NOOP("ShellLogic", "Servers"), true, "serversPage"],
            [QT_TRANSLATE_NOOP("ShellLogic", "Clients"), adminish, "objectPage"]]],
        [QT_TRANSLATE_NOOP("ShellLogic", "Security"), "securitySource", true, [
            [QT_TRANSLATE_NOOP("ShellLogic", "Logs"), true, "logsPage"],
            [QT_TRANSLATE_NOOP("ShellLogic", "Users"), anyTable(env, ["users", "user_groups", "supervisors", "maintainers", "administrators", "auditors"]),
             "adminingPage", ["users"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Secret strorages"), anyTable(env, ["secret_storages", "secret_methods", "secret_methods_user_access_list"]),
             "adminingPage", ["secretStorages"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Roles associations"), dirAdmin, "msAdGroupAssociation", ["page"]]]],
        [QT_TRANSLATE_NOOP("ShellLogic", "Storages"), "poolStoragesSource", true, [
            [QT_TRANSLATE_NOOP("ShellLogic", "Pools"), true, "poolTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Pool groups"), true, "poolGroupsTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Pools substitution"), true, "poolsSubstitutionTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "File systems"), true, "localFSTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Block devices"), true, "blockDevicesTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Clouds"), true, "cloudsTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Tape cartridges"), true, "tapeCartridgesTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Tape libraries"), true, "tapeLibrariesTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Client defined storages"), true, "clientDefinedStoragesTableView", ["page"]]]],
        [QT_TRANSLATE_NOOP("ShellLogic", "Administration"), "adminSource", true, [
            [QT_TRANSLATE_NOOP("ShellLogic", "System"), true, "adminingPage", ["objects"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Export/import"), anyTable(env, ["export_import_system_list", "export_rules", "import_rules"]),
             "adminingPage", ["exportImport"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Maintenance plan"), adminish, "routMaintPlanTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Reports"), true, "reportsTableView", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Connections"), dirAdmin, "msAdConnectionSettings", ["page"]],
            [QT_TRANSLATE_NOOP("ShellLogic", "Technical panel"), env.experimental && env.perm(0x1c), "adminingPage", ["techPanel"]]]]
    ]
}

// Old flat menu: [text, icon key, section index, visible].
function oldMenuList(env) {
    var adminish = env.perm(0x3c)
    return [
        [QT_TRANSLATE_NOOP("ShellLogic", "DashBoard"), "dashboardSource", 0, true],
        [QT_TRANSLATE_NOOP("ShellLogic", "Objects"), "objectsSource", 2, adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Strategies"), "strategiesSource", 4, adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Global Schedule"), "globalScheduleSource", 3, adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Group rules"), "groupRulesSource", 12, env.experimental && adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Remote Replication"), "remoteReplicationSource", 7, adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Repository"), "repositorySource", 1, adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Task Queue"), "tasksSource", 5, adminish],
        [QT_TRANSLATE_NOOP("ShellLogic", "Kestrova Servers"), "serversSource", 10, true],
        [QT_TRANSLATE_NOOP("ShellLogic", "Logs"), "logsSource", 11, true],
        [QT_TRANSLATE_NOOP("ShellLogic", "Administration"), "adminSource", 6, true]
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
        t(QT_TRANSLATE_NOOP("ShellLogic", "Users"), env.table("users"), "usersSource", "users", QT_TRANSLATE_NOOP("ShellLogic", "Users")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Notification groups"), env.table("user_groups"), "userGroupsSource", "usersGroups", QT_TRANSLATE_NOOP("ShellLogic", "Notification groups")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Supervisors"), env.table("supervisors"), "supervisorsSource", "supervisors", QT_TRANSLATE_NOOP("ShellLogic", "Supervisors")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Maintainers"), env.table("maintainers"), "maintainersSource", "maintainers", QT_TRANSLATE_NOOP("ShellLogic", "Maintainers")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Administrators"), env.table("administrators"), "administratorsSource", "administrators", QT_TRANSLATE_NOOP("ShellLogic", "Client group administrators")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Auditors"), env.table("auditors"), "auditorsSource", "auditors", QT_TRANSLATE_NOOP("ShellLogic", "Auditors"))]
    var objects = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Clients"), true, "clientsSource", "clients", QT_TRANSLATE_NOOP("ShellLogic", "Clients")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Client groups"), true, "clientGroupSource", "clientsGroup", QT_TRANSLATE_NOOP("ShellLogic", "Client groups")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Media servers"), env.table("media_servers"), "mediaServersSource", "mediaServers", QT_TRANSLATE_NOOP("ShellLogic", "Media servers"))]
    var storages = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Pools"), true, "poolSource", "poolTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Pool groups"), true, "poolGroupsSource", "poolGroupsTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Pools substitution"), true, "pollsSubstitutionSource", "poolsSubstitutionTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "File systems"), true, "fileSystemsSource", "localFSTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Block devices"), true, "blockDevicesSource", "blockDevicesTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Clouds"), true, "cloudsSource", "cloudsTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Tape cartridges"), true, "tapeCartridgesSource", "tapeCartridgesTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Tape libraries"), true, "tapeLibrariesSource", "tapeLibrariesTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Client defined storages"), true, "clientDefinedSource", "clientDefinedStoragesTableView")]
    var queues = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Task queue"), env.perm(0x3c), "tasksQueueSource", "tasksTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Tape Libraries Tasks Queue"), env.perm(0x3a), "tapeLibrariesTasksQueueSource", "tLTasksQueue"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Clouds Tasks Queue"), env.perm(0x3a), "cloudsTasksQueueSource", "cloudTasksQueue"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Notifications Queue"), env.perm(0x37), "notificationsQueueSource", "notificationsQueue"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Export/Import task queue"), env.perm(0x38), "eiTaskQueueSource", "eiTaskTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Service tasks priorities setting"), env.perm(0x38), "tasksPrioritiesMenuSource", "tasksPrioritiesSetting")]
    var plans = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Disaster recovery plan"), env.perm(0x3c), "drpSource", "disasterRecoveryPlanTableView"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Maintenance plan"), env.perm(0x3c), "rmpSource", "routMaintPlanTableView")]
    var reports = [t(QT_TRANSLATE_NOOP("ShellLogic", "Reports"), true, "reportsSource", "reportsTableView")]
    var requests = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Requests to add rule"), true, "requestsToAddSource", "clientRequestsToAddTableView",
          QT_TRANSLATE_NOOP("ShellLogic", "Requests to add new rules to global schedule")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Requests to delete rule"), true, "requestsToDeleteSource", "clientRequestsToDeleteTableView",
          QT_TRANSLATE_NOOP("ShellLogic", "Requests to delete rules from global schedule"))]
    var domain = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Connection settings"), true, "msAdConnectSource", "msAdConnectionSettings"),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Groups and roles associations"), true, "msAdAssociationSource", "msAdGroupAssociation")]
    var ei = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "System list"), env.table("export_import_system_list"), "eiSystemListSource", "eiSystemTableView",
          QT_TRANSLATE_NOOP("ShellLogic", "Export and import system list")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Export rules"), env.table("export_rules"), "exportRulesSource", "exportRulesTableView", QT_TRANSLATE_NOOP("ShellLogic", "Export rules")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Import rules"), env.table("import_rules"), "importRulesSource", "importRulesTableView", QT_TRANSLATE_NOOP("ShellLogic", "Import rules"))]
    var secrets = [
        t(QT_TRANSLATE_NOOP("ShellLogic", "Secret storages list"), env.table("secret_storages"), "secretStoragesListSource", "secretStoragesTableView",
          QT_TRANSLATE_NOOP("ShellLogic", "Secret strorages list")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "Secret methods list"), env.table("secret_methods"), "secretMethodsListSource", "secretMethodsTableView",
          QT_TRANSLATE_NOOP("ShellLogic", "Secret methods list")),
        t(QT_TRANSLATE_NOOP("ShellLogic", "User access to secret methods"), env.table("secret_methods_user_access_list"), "secretUsersListSource",
          "userAccessToSecretsTableView", QT_TRANSLATE_NOOP("ShellLogic", "User access to secret methods"))]
    var tech = [t(QT_TRANSLATE_NOOP("ShellLogic", "Diagnostics"), env.perm(0x1c), "diagnosticsToolsSource", "diagnosticsPage", QT_TRANSLATE_NOOP("ShellLogic", "Diagnostics panel"))]
    return [
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Users"), mark: "users", visible: anyShown(users), tiles: users },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Objects"), mark: "objects", visible: true, tiles: objects },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Storages"), mark: "storages", visible: true, tiles: storages },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Queues"), mark: "queues", visible: true, tiles: queues },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Plans"), mark: "plans", visible: anyShown(plans), tiles: plans },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Reports and notifications"), mark: "reports", visible: true, tiles: reports },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Client requests"), mark: "clientRequests", visible: env.perm(0x3c), tiles: requests },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Domain controllers"), mark: "domainControllers", visible: env.msAd && env.perm(0x18), tiles: domain },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Export and import between instances"), mark: "exportImport", visible: anyShown(ei), tiles: ei },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Secret storages settings"), mark: "secretStorages", visible: anyShown(secrets), tiles: secrets },
        { title: QT_TRANSLATE_NOOP("ShellLogic", "Technical panel"), mark: "techPanel", visible: env.experimental && anyShown(tech), tiles: tech }
    ]
}

// The page that lists or opens each page without a menu entry or tile of its own, as registry
// keys: the menu marks a page by the entry of its owner, and the owner's owner, whichever way
// the page was reached (a recovery plan edited from the repository is still a plan). A section's
// first page is owned by its section.
var pageOwners = {
    administratorsProperties: "administrators", auditorProperties: "auditors", clientProperties: "clients",
    clientsGroupProperties: "clientsGroup", maintainersProperties: "maintainers", mediaServerProperties: "mediaServers",
    supervisorsProperties: "supervisors", unauthorisedClients: "clients", unauthorisedMediaServers: "mediaServers",
    userProperties: "users", usersGroupProperties: "usersGroups",
    disasterRecoveryPlanTableView: "disasterRecoveryPlanPage", disasterRecoveryPlanProperties: "disasterRecoveryPlanTableView",
    objectTables: "objectPage", objectProperties: "objectPage", dRPSettingsProperties: "objectProperties",
    clientBandwidthTableView: "objectProperties", clientBandwidthProperties: "clientBandwidthTableView",
    eiSystemProperties: "eiSystemTableView", exportRuleProperties: "exportRulesTableView",
    importRuleProperties: "importRulesTableView",
    groupRulesTableView: "groupRulesPage", groupRuleProperties: "groupRulesTableView",
    logsLocalSettingsProperties: "logsLocalSettingsTableView", reportServerProperties: "reportServersTableView",
    reportTargetProperties: "reportTargetsTableView",
    policyTableView: "strategiesPage", policyProperties: "policyTableView", policyAdministratorsView: "policyTableView",
    policyExtraScheduleTableView: "policyTableView", policyExtraScheduleProperties: "policyExtraScheduleTableView",
    strategyRulesTableView: "policyTableView", policyRuleProperties: "strategyRulesTableView",
    multiPolicyRuleProperties: "strategyRulesTableView", preparedResourcesTableView: "strategyRulesTableView",
    clientsForPreparedResources: "preparedResourcesTableView", modulesForPreparedResources: "clientsForPreparedResources",
    rulesTableView: "rulesPage", ruleProperties: "rulesTableView", ruleBandwidthTableView: "rulesTableView",
    ruleBandwidthProperties: "ruleBandwidthTableView", ruleExtraScheduleTableView: "rulesTableView",
    ruleExtraScheduleProperties: "ruleExtraScheduleTableView", poolsForReplicsTableView: "rulesTableView",
    poolsForReplicsProperties: "poolsForReplicsTableView",
    remoteReplicationTableView: "remoteReplicationPage", remoteReplicationProperties: "remoteReplicationTableView",
    msAdGroupAssociationProperties: "msAdGroupAssociation",
    reportObjectsTableView: "reportsTableView", reportProperties: "reportsTableView",
    repositoryTableView: "repositoryPage", createExportTask: "repositoryTableView",
    repositoryManagementPage: "repositoryTableView", repositoryPoolManagement: "repositoryTableView",
    granularRestoreTableCommon: "repositoryManagementPage", granularRestoreVMResources: "repositoryTableView",
    emailSelectionPage: "repositoryManagementPage", foldersSelectionPage: "emailSelectionPage",
    messageSelectionPage: "foldersSelectionPage", repositoryGranularRestorationTree: "repositoryManagementPage",
    granularRestoreVMFiles: "granularRestoreVMResources", repositoryRecordDetailsTableView: "repositoryTableView",
    repositoryRecordProperties: "repositoryTableView",
    routMaintPlanProperties: "routMaintPlanTableView", routMaintPlanClientsTableView: "routMaintPlanTableView",
    routMaintPlanClientGroupsTableView: "routMaintPlanTableView",
    routMaintPlanResourceTypesTableView: "routMaintPlanTableView",
    routMaintPlanAllClientsTableView: "routMaintPlanClientsTableView",
    routMaintPlanAllClientGroupsTableView: "routMaintPlanClientGroupsTableView",
    routMaintPlanAllResourceTypesTableView: "routMaintPlanResourceTypesTableView",
    secretStorageProperties: "secretStoragesTableView", secretMethodProperties: "secretMethodsTableView",
    userAccessToSecretsProperties: "userAccessToSecretsTableView",
    poolInfo: "serversPage", serverInfo: "serversPage", storageInfo: "serversPage",
    poolProperties: "poolTableView", poolGroupsProperties: "poolGroupsTableView",
    poolGroupsRecordsTableView: "poolGroupsTableView", poolGroupsRecordsProperties: "poolGroupsRecordsTableView",
    poolsSubstitutionProperties: "poolsSubstitutionTableView", localFSProperties: "localFSTableView",
    blockDevicesProperties: "blockDevicesTableView", cloudsProperties: "cloudsTableView",
    tapeCartridgesProperties: "tapeCartridgesTableView", tapeLibrariesProperties: "tapeLibrariesTableView",
    tapeDrivesProperties: "tapeLibrariesTableView", slotsProperties: "tapeLibrariesTableView",
    clientDefinedStoragesProperties: "clientDefinedStoragesTableView",
    taskLogsView: "tasksTableView",
    checkExtensionsExists: "diagnosticsPage", compareExtensionsTables: "diagnosticsPage"
}
// Pages of the header: no entry of the rail stands for them, however they were opened.
var raillessPages = ["globalSettings", "aboutKestrova", "urgentBackup"]
// Pages that several sections open as one of their own, by the other sections' pages that open
// them: pushed onto such a section's stack, they leave the mark to it.
var sharedPages = { tasksPrioritiesSetting: ["repositoryPage"] }
// Section pages that no entry opens as they stand, by document, and the rail section they
// belong to: the whole hub is Administration's, the storages' tiles are the Storages entries.
var sectionPages = { "AdminingPage/AdminingPage.qml": "Administration", "Storages/StoragesPage.qml": "Storages" }

// The registry keys a role meets: every page that a menu or hub entry shows it, plus the pages
// that only other pages open; entries hidden from the role drop their page unless another shows it.
function reachablePageKeys(env, allKeys) {
    var shown = {}, named = {}
    function note(key, visible) {
        named[key] = true
        if (visible)
            shown[key] = true
    }
    menuList(env).forEach(function (entry) {
        if (typeof entry[3] === "string")
            note(entry[3], entry[2])
        else
            entry[3].forEach(function (sub) { note(sub[2], entry[2] && sub[1]) })
    })
    hubGroups(env).forEach(function (group) {
        group.tiles.forEach(function (tile) { note(tile.page, group.visible && tile.visibility) })
    })
    return allKeys.filter(function (key) { return shown[key] || !named[key] })
}

// What under `item` is still on its way, by name: shown tables whose first rows have not
// arrived, shown trees without rows, items whose figures (`figuresLoaded`) have not arrived,
// and busy indicators that run or still fade out. The page tour shoots a page once this is
// empty. A table without a model never loads, nor one whose rows wait for the user's request
// (`rowsOnRequest`) before they come: not waited for.
function pendingViews(item) {
    var out = []
    function label(view, kind) {
        var n = view.name || view.objectName || ""
        return n !== "" ? n : kind + " " + String(view).replace(/\(0x.*$/, "")
    }
    function walk(it, depth) {
        if (!it || !it.visible || depth > 80)
            return
        if (it.modelIsLoaded !== undefined && it.modelApi !== undefined) {
            if (it.modelApi && !it.modelIsLoaded && !it.rowsOnRequest)
                out.push(label(it, "table"))
        } else if (it.contextMenuZeroLevelList !== undefined && it.selectedIndex !== undefined) {
            if (!it.model || typeof it.model.rowCount !== "function" || it.model.rowCount() === 0)
                out.push(label(it, "tree"))
        } else if (it.percentOn !== undefined && it.running !== undefined) {
            if (it.running || (it.contentItem && it.contentItem.opacity > 0))
                out.push("busy indicator")
            return
        }
        if (it.figuresLoaded === false)
            out.push("figures: " + label(it, "item"))
        var children = it.children || []
        for (var i = 0; i < children.length; ++i)
            walk(children[i], depth + 1)
    }
    walk(item, 0)
    return out
}

// Whether a page under `item` (the pages of a stack, hidden ones too, and any stack inside them)
// holds values the user typed and has not saved.
function holdsTypedValues(item) {
    if (!item)
        return false
    if (item.typedValues === true)
        return true
    for (var i = 0; i < item.children.length; ++i)
        if (holdsTypedValues(item.children[i]))
            return true
    return false
}
