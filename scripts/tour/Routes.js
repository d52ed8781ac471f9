.import KSServ 1.0 as Server
// How a user reaches each page of the registry, for the page tour (Tour.qml) and the action sweep
// of the tests: the page opened first, with the arguments its opener passes, and the user's steps
// from there. The catalogue readers fill a page's arguments from the catalogue as its opener reads
// them from its rows; they use the importer's ResourceContainer and Authorizer.

// Editors that their list page's Add button opens: editor key -> the list page's key, the
// arguments its opener passes, and the arguments Add passes to the editor. An editor that
// no demo role may add with is shown as Add would open it, so that its shot is not lost.
var addedFrom = {
    administratorsProperties: ["administrators", [], []],
    auditorProperties: ["auditors", [], []],
    blockDevicesProperties: ["blockDevicesTableView", [], ["add"]],
    clientDefinedStoragesProperties: ["clientDefinedStoragesTableView", [], ["add"]],
    clientProperties: ["clients", [], ["add"]],
    clientsGroupProperties: ["clientsGroup", [], ["add"]],
    cloudsProperties: ["cloudsTableView", [], ["add"]],
    eiSystemProperties: ["eiSystemTableView", [], ["add"]],
    exportRuleProperties: ["exportRulesTableView", [], ["add"]],
    groupRuleProperties: ["groupRulesTableView", [], ["add"]],
    importRuleProperties: ["importRulesTableView", [], ["add"]],
    localFSProperties: ["localFSTableView", [], ["add"]],
    logsLocalSettingsProperties: ["logsLocalSettingsTableView", [0], ["add", 0]],
    maintainersProperties: ["maintainers", [], []],
    mediaServerProperties: ["mediaServers", [], ["add"]],
    msAdGroupAssociationProperties: ["msAdGroupAssociation", [], ["add"]],
    policyProperties: ["policyTableView", [], ["add"]],
    poolGroupsProperties: ["poolGroupsTableView", [], ["add"]],
    poolProperties: ["poolTableView", [], ["add"]],
    poolsSubstitutionProperties: ["poolsSubstitutionTableView", [], ["add"]],
    remoteReplicationProperties: ["remoteReplicationTableView", [], ["add", []]],
    reportProperties: ["reportsTableView", [], ["add"]],
    reportServerProperties: ["reportServersTableView", [], []],
    reportTargetProperties: ["reportTargetsTableView", [], []],
    ruleProperties: ["rulesTableView", [], ["add", []]],
    secretStorageProperties: ["secretStoragesTableView", [], ["add"]],
    supervisorsProperties: ["supervisors", [], []],
    tapeCartridgesProperties: ["tapeCartridgesTableView", [], ["add"]],
    userAccessToSecretsProperties: ["userAccessToSecretsTableView", [], []],
    userProperties: ["users", [], ["add"]],
    usersGroupProperties: ["usersGroups", [], ["add"]]
}

// Pages the program registers that no page opens (the servers tree's pool and storage
// placeholders): nothing a user reaches, so nothing to shoot.
var unopened = ["poolInfo", "storageInfo"]

// Pages that only other pages open, with arguments and a title (the logs page's tiles, the
// rows a list page passes on): opened the same way, so that their tables have something to
// load. Arguments given as a function are read from the demo catalogue when the page opens,
// as the opening page reads them from its rows; it returns [arguments, title arguments].
var openStates = {
    logsLocalSettingsTableView: [[0], "ShellLogic", "Local logs settings for media servers"],
    logsView: [["clients_log"], "ShellLogic", "Client logs"],
    modulesForPreparedResources: [onlineClients, "ClientsForPreparedResources", "List of clients modules"],
    reportServersTableView: [[], "ShellLogic", "Report servers"],
    reportTargetsTableView: [[], "ShellLogic", "Report targets"],
    // The servers page passes the media server chosen in its tree.
    serverInfo: [firstMediaServer, "ServerInfo", "Server information: %1"],
    slotsProperties: [firstLibrary, "TapeLibrariesTableView", "Slots and loaded cartridges"],
    // The clients page passes the client chosen in its tree, and names it in the title.
    objectProperties: [onlineClient, "ObjectPage", "Properties: "],
    // The repository and task pages pass the record, module or task chosen in their rows.
    repositoryRecordProperties: [firstRecord, "RepositoryTableView", "Detailed properties of record: %1"],
    repositoryRecordDetailsTableView: [firstExtraInfo, "RepositoryTableView", "Extra info of %1 backups"],
    taskLogsView: [firstTaskLog, "TasksTableView", "Server logs by task: %1"]
}
// How a user reaches the pages that need a chosen row: the list page opened first (its key
// and, where its opener passes some, arguments), then what the user does there, in order:
//   ["row", column, value, table]  clicks the row whose column shows value (the first row
//                                  without them) in the page's table (named, or the first)
//   ["rows", n]                    clicks the first row, then n - 1 more with Ctrl held
//   ["press", control]             clicks the button named by its preset, label or text
//   ["press", control, false]      the same, for a button that fills the page it is on
//   ["menu", control, entry]       opens a drop-down button's menu and clicks the entry
//   ["tile", page]                 clicks the tile of a section page that opens page
// A button or label text is given as [translation context, source text]. Every step but a
// row's and a filling button's opens the next page; the last one opened is shot.
var routes = (function () {
    // A file-system backup of a client that is on line, so that the restore can pick it.
    var fileRecord = ["row", 8, "/home"]
    var records = [["repositoryTableView"], fileRecord]
    var oVirt = [["repositoryTableView"], ["menu", "RestoreVirtSystemButton", "oVirt"]]
    var plans = [["routMaintPlanTableView"], ["row"]]
    var rules = [["rulesTableView"], ["row"]]
    var policies = [["policyTableView"], ["row"]]
    var policyRules = policies.concat([["press", "RulesButton"], ["row"]])
    var client = [["objectProperties", onlineClient, ["ObjectPage", "Properties: "]]]
    function mailboxes(type) {
        return [["repositoryTableView"], ["row", 7, type], ["press", "RestoreButton"],
                ["press", ["GranularChosenDataBlock", "Add items"]]]
    }
    function folders(type) {
        return mailboxes(type).concat([["row"], ["press", ["GranularMailRestoreTable", "Select folders"]]])
    }
    var r = {
        repositoryManagementPage: records.concat([["press", "RestoreButton"]]),
        repositoryPoolManagement: records.concat([["menu", "RepositoryOperationButton", ["RepositoryTableView", "Copy"]]]),
        createExportTask: records.concat([["menu", "RepositoryManagementButton", ["RepositoryTableView", "Export backup"]]]),
        granularRestoreTableCommon: records.concat([["press", "RestoreButton"], ["press", ["GranularChosenDataBlock", "Add items"]]]),
        // The mailbox lists of a mail backup's restore: only VK WorkMail lists a folder's messages.
        emailSelectionPage: mailboxes("RuPost"),
        foldersSelectionPage: folders("RuPost"),
        messageSelectionPage: folders("VK WorkMail").concat([["row"], ["press", ["GranularMailRestoreTable", "Select messages"]]]),
        repositoryGranularRestorationTree: mailboxes("Mailion"),
        granularRestoreVMResources: oVirt,
        granularRestoreVMFiles: oVirt.concat([["row"], ["press", ["GranularRestoreVMResources", "Next"]],
                                              ["press", ["GranularRestoreVMFiles", "Search"], false]]),
        strategyRulesTableView: policies.concat([["press", "RulesButton"]]),
        policyRuleProperties: policyRules.concat([["press", "EditButton"]]),
        multiPolicyRuleProperties: policyRules.concat([["press", "MultiEditButton"]]),
        // Its button makes the catalogue's table of prepared resources first.
        preparedResourcesTableView: policies.concat([["press", "RulesButton"], ["press", "PreparedResourecesButton"]]),
        policyAdministratorsView: policies.concat([["press", "AdminButton"]]),
        policyExtraScheduleTableView: policies.concat([["press", "ExtraScheduleButton"]]),
        policyExtraScheduleProperties: policies.concat([["press", "ExtraScheduleButton"], ["press", "AddButton"]]),
        ruleExtraScheduleTableView: rules.concat([["press", "ExtraScheduleButton"]]),
        ruleExtraScheduleProperties: rules.concat([["press", "ExtraScheduleButton"], ["press", "AddButton"]]),
        ruleBandwidthTableView: rules.concat([["press", "BandwidthButton"]]),
        ruleBandwidthProperties: rules.concat([["press", "BandwidthButton"], ["press", "AddButton"]]),
        // The demo's replication belongs to the rule with key 3.
        poolsForReplicsTableView: [["rulesTableView"], ["row", 0, 3], ["press", "CopyToPoolButton"]],
        poolsForReplicsProperties: [["rulesTableView"], ["row", 0, 3], ["press", "CopyToPoolButton"], ["row"],
                                    ["press", "EditButton"]],
        disasterRecoveryPlanProperties: [["disasterRecoveryPlanTableView"], ["row"], ["press", "EditButton"]],
        dRPSettingsProperties: client.concat([["press", ["ObjectProperties", "DRP settings"]]]),
        clientBandwidthTableView: client.concat([["press", "BandwidthButton"]]),
        clientBandwidthProperties: client.concat([["press", "BandwidthButton"], ["press", "AddButton"]]),
        routMaintPlanTableView: [plans[0]],
        routMaintPlanProperties: plans.concat([["press", "EditButton"]]),
        routMaintPlanClientsTableView: plans.concat([["press", "RPMClientsButton"]]),
        routMaintPlanClientGroupsTableView: plans.concat([["press", "RPMClientsGroupButton"]]),
        routMaintPlanResourceTypesTableView: plans.concat([["press", "RPMResourceTypeButton"]]),
        routMaintPlanAllClientsTableView: plans.concat([["press", "RPMClientsButton"], ["press", "AddButton"]]),
        routMaintPlanAllClientGroupsTableView: plans.concat([["press", "RPMClientsGroupButton"], ["press", "AddButton"]]),
        routMaintPlanAllResourceTypesTableView: plans.concat([["press", "RPMResourceTypeButton"], ["press", "AddButton"]]),
        poolGroupsRecordsTableView: [["poolGroupsTableView"], ["row"], ["press", "ViewPoolsButton"]],
        poolGroupsRecordsProperties: [["poolGroupsTableView"], ["row"], ["press", "ViewPoolsButton"], ["row"], ["press", "EditButton"]],
        secretMethodProperties: [["secretStoragesTableView"], ["row"], ["press", "ViewMethodsButton"], ["press", "AddButton"]],
        tapeDrivesProperties: [["tapeLibrariesTableView"], ["row", undefined, undefined, "TapeLibrariesTableView"],
                               ["row", undefined, undefined, "RobotsTableView"], ["press", "AddTapeDrive"]],
        logsPurgeProperties: [["logsPage"], ["tile", "logsPurgeProperties"]]
    }
    for (var editor in addedFrom)
        r[editor] = [addedFrom[editor].slice(0, 2), ["press", "AddButton"]]
    return r
})()
function column(statement, name) {
    var r = ResourceContainer.createSqlQueryResource(statement)
    if (!r)
        return []
    var values = r.get([name])
    ResourceContainer.remove(r.id())
    return values && !(values.length === 1 && values[0] === "Error") ? values : []
}
// The clients page passes the chosen online clients' keys, names and hardware ids.
function onlineClients() {
    var online = " FROM clients WHERE client_id>1 AND (now()-last_online)<'" + Authorizer.clientTimeout()
            + " sec' ORDER BY client_id"
    return [[column("SELECT client_id" + online, "client_id").map(Number),
             column("SELECT hostname" + online, "hostname"), column("SELECT hwid" + online, "hwid")], []]
}
// The client page passes the chosen client's kind, key and name.
function onlineClient() {
    var first = " FROM clients WHERE client_id>1 AND (now()-last_online)<'" + Authorizer.clientTimeout()
            + " sec' ORDER BY client_id LIMIT 1"
    var name = column("SELECT hostname" + first, "hostname")[0] || ""
    return [[2, Number(column("SELECT client_id" + first, "client_id")[0] || 0), name], [name]]
}
// The record with module properties of its own, as the repository table passes it.
function firstRecord() {
    var first = " FROM repository r JOIN resource_types t ON t.id = r.resource_type"
            + " WHERE r.record_id IN (SELECT record FROM postgresql_repository_extentions) ORDER BY r.record_id LIMIT 1"
    var id = column("SELECT r.record_id" + first, "record_id")[0] || ""
    return [[String(id), column("SELECT t.name" + first, "name")[0] || ""], [id]]
}
function firstExtraInfo() {
    var where = " FROM resource_types WHERE alias = 'postgresql'"
    return [[column("SELECT alias" + where, "alias")[0] || ""], [column("SELECT name" + where, "name")[0] || ""]]
}
// The task table passes the server's log of its chosen task.
function firstTaskLog() {
    var id = column("SELECT task_id FROM task_queue ORDER BY task_id LIMIT 1", "task_id")[0] || ""
    var reply = Server.KSServ.exec(Server.KSServ.MSG_GET_SERVER_LOG, [String(id)])
    var text = Array.isArray(reply) || (reply && typeof reply === "object") ? reply[0] : reply
    return [[text === undefined || text === null ? "" : String(text)], [id]]
}
function firstMediaServer() {
    var first = " FROM media_servers ORDER BY id LIMIT 1"
    return [[Number(column("SELECT id" + first, "id")[0] || 0)], [column("SELECT hostname" + first, "hostname")[0] || ""]]
}
// The library page passes the chosen library with its changers' and drives' devices.
function firstLibrary() {
    var id = Number(column("SELECT lib_id FROM tape_libraries ORDER BY lib_id LIMIT 1", "lib_id")[0] || 0)
    return [[String(id), column("SELECT device FROM medium_changers WHERE library=" + id + " ORDER BY changer_id", "device"),
             column("SELECT device FROM library_tape_drives WHERE library=" + id + " ORDER BY lt_id", "device")], []]
}


// The route to page `key` (see routes).
function routeOf(key) {
    var how = openStates[key]
    return routes[key] || [how ? [key, how[0], [how[1], how[2]]] : [key]]
}
// The keys of the registry's pages that a user opens, sections and unopened pages left out;
// `sectionUrls` are the main window's sections.
function pageKeys(registry, sectionUrls) {
    var keys = []
    for (var key in registry) {
        var value = registry[key]
        if (typeof value === "string" && value.indexOf("qrc:/qml/") === 0 && sectionUrls.indexOf(value) < 0
                && key !== "menuStackView" && unopened.indexOf(key) < 0)
            keys.push(key)
    }
    return keys.sort()
}
// A button's or a label's text: as given, or [translation context, source text] translated.
function shownText(key) { return typeof key === "string" ? key : qsTranslate(key[0], key[1]) }
// The first shown item under item that passes test, in the order of the page's items.
function findIn(item, test, depth) {
    if (!item || !item.visible || (depth || 0) > 80)
        return null
    if (test(item))
        return item
    var kids = item.children || []
    for (var i = 0; i < kids.length; ++i) {
        var found = findIn(kids[i], test, (depth || 0) + 1)
        if (found)
            return found
    }
    return null
}
// A button of `page` by its preset, label or text.
function control(page, key) {
    var t = shownText(key)
    return findIn(page, function (it) {
        return it !== page && (it.objectName === t || ["state", "label", "buttonText"].some(function (p) {
            var v = it[p]
            return v !== undefined && v !== null && typeof v !== "object" && String(v) === t
        }))
    })
}
// A table of `page`: the one named `name`, or the first.
function tableOf(page, name) {
    return findIn(page, function (it) {
        return it.modelIsLoaded !== undefined && it.modelApi !== undefined && typeof it.getCurrent === "function"
                && (!name || it.name === name)
    })
}
// The first row of `table` whose `column` shows `value`; the first row when no column is given.
function rowOf(table, column, value) {
    for (var r = 0; r < table.rowCount; ++r)
        if (column === undefined || String(table.modelApi.get(r, column)) === String(value))
            return r
    return -1
}
// Opens a route's first page in the main window `win`: a section as the main menu opens it, any
// other page on top of the first section, with its opener's arguments and title. The page, or
// null when it did not load; `log` is told the arguments read from the catalogue.
function openFirst(win, registry, first, log) {
    var stack = win.loaderItem
    var url = registry[first[0]]
    var section = win.urlArray.map(registry.url).indexOf(url)
    win.openSection(section >= 0 ? section : 0)
    stack = win.loaderItem
    if (section >= 0)
        return stack.topPage
    stack.showInitialItem()
    var given = typeof first[1] === "function" ? first[1]() : [first[1] || [], []]
    if (log)
        log("OPEN STATE " + first[0] + " " + JSON.stringify(given[0]))
    // StackView answers a document that does not load with the page it keeps on top.
    var below = stack.topPage
    var page = stack.push(url, "", given[0])
    if (page === below)
        return null
    var title = first[2] ? shownText(first[2]) : page && page.title !== undefined ? page.title : ""
    // Each value fills its own place holder (a translation may leave one out, as the name
    // alone names a strategy); a title that ends in the name ("Properties: ") has it
    // appended, as its opener does.
    var holders = /%[0-9]/.test(title)
    given[1].forEach(function (a, i) {
        if (holders || !first[2])
            title = title.replace("%" + (i + 1), String(a))
        else
            title = title + a
    })
    stack.setTitle(title)
    return page
}
