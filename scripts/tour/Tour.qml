import QtQuick 2.15
import QtQuick.Window 2.15
import KSDb 1.0
import KSServ 1.0
import "qrc:/qml/"
import "qrc:/qml/ShellLogic.js" as ShellLogic

// Page tour driver, loaded by main.qml when the tour's program (ksm-tour) runs with
//   -tour <this file> <folder> <En|Ru> <theme> <width> <height> <host> <user>
// and the password on its standard input.
// It logs in, opens the login page, the sections, the hub, the settings pages and every registry
// page the role reaches, saves a screenshot of each into <folder>, and quits. Lines starting with
// "TOUR " on the console report what it did; "TOUR FAILED" names a page that did not load,
// "TOUR NOT LOADED" a shot taken before its tables filled, "TOUR CLOSED" an editor that refused
// to open, "TOUR DIALOG" a notification closed before a shot.
Item {
    id: tour
    readonly property var args: {
        var a = Qt.application.arguments
        return a.slice(a.indexOf("-tour") + 2)
    }
    readonly property string folder: args[0]
    property var steps: []
    property int shot: 0
    property var failed: []
    property var unloaded: []
    property var selfClosed: []
    property var win: null
    property string lastShot: ""
    // How long a page's tables and trees may take to fill before the page is shot anyway.
    readonly property int loadTimeout: 6000

    // Editors opened the way their list page's Add button opens them: page key -> arguments and
    // the title (translation context and source text of the list page). Other editors open with
    // no arguments; those that refuse them close and are listed at the end.
    readonly property var addStates: ({
        administratorsProperties: [[], "Administrators", "Add client group administrators"],
        auditorProperties: [[], "AuditorsTableView", "Add auditor"],
        blockDevicesProperties: [["add"], "BlockDevicesTableView", "Add"],
        clientDefinedStoragesProperties: [["add"], "ClientDefinedStoragesTableView", "Add client defined storage"],
        clientProperties: [["add"], "Clients", "Add client"],
        clientsGroupProperties: [["add"], "ClientsGroup", "Add client group"],
        cloudsProperties: [["add"], "CloudsTableView", "Add cloud storage"],
        eiSystemProperties: [["add"], "EISystemTableView", "Add system"],
        exportRuleProperties: [["add"], "ExportRulesTableView", "Add export rule"],
        groupRuleProperties: [["add"], "GroupRulesTableView", "Add group rule"],
        importRuleProperties: [["add"], "ImportRulesTableView", "Add import rule"],
        localFSProperties: [["add"], "LocalFSTableView", "Add local file storage"],
        logsLocalSettingsProperties: [["add", 0], "LogsLocalSettingsTableView", "Add local log setting for a media server"],
        maintainersProperties: [[], "Maintainers", "Add maintainer"],
        mediaServerProperties: [["add"], "MediaServers", "Add media server"],
        msAdGroupAssociationProperties: [["add"], "MsAdGroupAssociationTableView", "Add group associations"],
        policyProperties: [["add"], "PolicyTableView", "Add strategy"],
        poolGroupsProperties: [["add"], "PoolGroupsTableView", "Add pool group"],
        poolProperties: [["add"], "PoolTableView", "Add pool"],
        poolsSubstitutionProperties: [["add"], "PoolsSubstitutionTableView", "Add pools substitution"],
        remoteReplicationProperties: [["add", []], "RemoteReplicationTableView", "Add remote replication"],
        reportProperties: [["add"], "ReportsTableView", "Add report"],
        reportServerProperties: [[], "ReportServersTableView", "Add report server"],
        reportTargetProperties: [[], "ReportTargetsTableView", "Add report target"],
        ruleProperties: [["add", []], "RulesTableView", "Add global schedule"],
        secretStorageProperties: [["add"], "SecretStoragesTableView", "Add secret strorage"],
        supervisorsProperties: [[], "Supervisors", "Add supervisor"],
        tapeCartridgesProperties: [["add"], "TapeCartridgesTableView", "Add tape cartridges"],
        userAccessToSecretsProperties: [[], "UserAccessToSecretsTableView", "Associate method with a user"],
        userProperties: [["add"], "Users", "Add user"],
        usersGroupProperties: [["add"], "UsersGroups", "Add notification group"]
    })

    // Pages that only other pages open, with arguments and a title (the logs page's tiles, the
    // rows a list page passes on): opened the same way, so that their tables have something to
    // load. Arguments given as a function are read from the demo catalogue when the page opens,
    // as the opening page reads them from its rows; it returns [arguments, title arguments].
    readonly property var openStates: ({
        logsLocalSettingsTableView: [[0], "ShellLogic", "Local logs settings for media servers"],
        logsView: [["clients_log"], "ShellLogic", "Client logs"],
        modulesForPreparedResources: [onlineClients, "ClientsForPreparedResources", "List of clients modules"],
        preparedResourcesTableView: [firstPolicy, "StrategyRulesTableView",
                                     "List of early prepared resources. Strategy ID: %1, Name: %2"],
        reportServersTableView: [[], "ShellLogic", "Report servers"],
        reportTargetsTableView: [[], "ShellLogic", "Report targets"],
        slotsProperties: [firstLibrary, "TapeLibrariesTableView", "Slots and loaded cartridges"],
        // The repository and task pages pass the record, module or task chosen in their rows.
        repositoryRecordProperties: [firstRecord, "RepositoryTableView", "Detailed properties of record: %1"],
        repositoryRecordDetailsTableView: [firstExtraInfo, "RepositoryTableView", "Extra info of %1 backups"],
        taskLogsView: [firstTaskLog, "TasksTableView", "Server logs by task: %1"],
        // The granular lists get rows as the server would hand them over.
        granularRestoreTableCommon: [[3, ["/home/anna/reports/2024-q1.ods", "anna", "48213", "2024-04-02", "10:14", "-rw-r--r--",
                                          "/home/anna/.bashrc", "anna", "3771", "2023-11-20", "18:40", "-rw-r--r--",
                                          "/home/boris/contracts/supply.pdf", "boris", "1048576", "2024-05-15", "13:27", "-rw-r-----"]],
                                     "GranularChosenDataBlock", "Granular restoration files list"],
        granularRestoreVMResources: [function () { return [["web-frontend-01", "billing-db"], ["oVirt"]] },
                                     "RepositoryTableView", "Granular restoration for resources with type: %1"]
    })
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
    // The policy rule list passes its policy's key, and names it in the title.
    function firstPolicy() {
        var first = " FROM backup_strategies ORDER BY strategy_id LIMIT 1"
        var id = Number(column("SELECT strategy_id" + first, "strategy_id")[0] || 0)
        return [[id], [id, column("SELECT name" + first, "name")[0] || ""]]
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
        var reply = KSServ.exec(KSServ.MSG_GET_SERVER_LOG, [String(id)])
        var text = Array.isArray(reply) || (reply && typeof reply === "object") ? reply[0] : reply
        return [[text === undefined || text === null ? "" : String(text)], [id]]
    }
    // The library page passes the chosen library with its changers' and drives' devices.
    function firstLibrary() {
        var id = Number(column("SELECT lib_id FROM tape_libraries ORDER BY lib_id LIMIT 1", "lib_id")[0] || 0)
        return [[String(id), column("SELECT device FROM medium_changers WHERE library=" + id + " ORDER BY changer_id", "device"),
                 column("SELECT device FROM library_tape_drives WHERE library=" + id + " ORDER BY lt_id", "device")], []]
    }

    PageSources { id: registry }

    function log(text) { console.warn("TOUR " + text) }

    function name(n) {
        var s = String(++shot)
        while (s.length < 3)
            s = "0" + s
        return folder + "/" + s + "-" + n + ".png"
    }
    // Shoots the window once every shown table has its rows and every shown tree its nodes (or
    // after loadTimeout, naming what did not load). A notification the page raised is logged and
    // closed first, unless keepDialog: the shot shows the page. check() runs just before.
    function capture(n, keepDialog, check) {
        waiter.shotName = n
        waiter.keepDialog = keepDialog === true
        waiter.check = check || null
        waiter.started = Date.now()
        waiter.restart()
    }
    function closeDialog(n) {
        if (!notifierDialog.visible)
            return
        log("DIALOG " + n + ": " + notifierDialog.headerText + ": " + notifierDialog.mainMessage.replace(/\s+/g, " "))
        notifierDialog.close()
    }
    // Saves the whole window, popups included, then runs the next step. A first render lays the
    // new page out; what that starts (scroll bars that follow the content's size) runs before
    // the second render, which is the one saved.
    function grab(n) {
        lastShot = n
        var path = name(n)
        var item = tour.Window.window.contentItem
        var ok = item.grabToImage(function () {
            Qt.callLater(function () {
                if (!item.grabToImage(function (result) {
                    if (!result.saveToFile(path))
                        fail(n, "could not save " + path)
                    next()
                })) {
                    fail(n, "could not grab the window")
                    next()
                }
            })
        })
        if (!ok) {
            fail(n, "could not grab the window")
            next()
        }
    }
    Timer {
        id: waiter
        interval: 100
        repeat: true
        triggeredOnStart: true
        property string shotName: ""
        property bool keepDialog: false
        property var check: null
        property double started: 0
        onTriggered: {
            var pending = ShellLogic.pendingViews(tour.Window.window.contentItem)
            if (pending.length > 0 && Date.now() - started < tour.loadTimeout)
                return
            stop()
            if (pending.length > 0) {
                tour.unloaded.push(shotName)
                tour.log("NOT LOADED " + shotName + ": " + pending.join(", "))
            }
            if (check)
                check()
            if (!keepDialog)
                tour.closeDialog(shotName)
            tour.grab(shotName)
        }
    }
    function fail(n, why) {
        failed.push(n)
        log("FAILED " + n + ": " + why)
    }
    function next() { settle.restart() }

    function stack() { return win.loaderItem }
    function isStack(item) { return item && typeof item.push === "function" }

    function windowSteps() {
        var s = []
        // Sections of the main menu, the hub among them (the last entry is the developer page).
        for (var i = 0; i < win.urlArray.length - 1; ++i) {
            (function (index, url) {
                var base = url.replace(/.*\//, "").replace(".qml", "")
                s.push(function () {
                    win.openSection(index)
                    if (!isStack(stack())) {
                        fail(base, "the section is not a page stack")
                        next()
                        return
                    }
                    capture(index === 6 ? "hub" : "section-" + base)
                })
            })(i, win.urlArray[i])
        }
        s.push(function () { win.openSection(0); win.header.settings(); capture("settings-menu") })
        s.push(function () { win.headerMenu.close(); win.header.userData(); capture("user-menu") })
        var settings = [[1, "local-configuration"], [3, "about"], [0, "global-configuration"]]
        settings.forEach(function (entry) {
            s.push(function () {
                win.userMenu.close()
                win.openSettingsPage(entry[0])
                if (stack().depth < 2)
                    fail(entry[1], "opened without a title bar")
                capture(entry[1])
            })
            s.push(function () { stack().pop(); next() })
        })
        var env = {
            perm: function (mask) { return Authorizer.checkUserPermission(mask) },
            table: function (t) { return KSDb.checkUsersPermissions(KSDb.Count, t) },
            experimental: GuiConfig.experimentalLogic(),
            msAd: GuiConfig.isUsedMsAd()
        }
        var keys = []
        for (var key in registry) {
            var value = registry[key]
            if (typeof value === "string" && value.indexOf("qrc:/qml/") === 0)
                keys.push(key)
        }
        keys.sort()
        for (var k in addStates)
            if (keys.indexOf(k) < 0)
                fail(k, "the tour's Add table names a page the registry does not have")
        for (var o in openStates)
            if (keys.indexOf(o) < 0)
                fail(o, "the tour's open table names a page the registry does not have")
        var sections = win.urlArray.map(function (u) { return "qrc:/qml/" + u })
        ShellLogic.reachablePageKeys(env, keys).forEach(function (key) {
            var url = registry[key]
            if (sections.indexOf(url) >= 0 || key === "menuStackView")
                return
            s.push(function () {
                win.openSection(0)
                stack().showInitialItem()
                closeDialog("after " + lastShot)
                var how = addStates[key] || openStates[key]
                var title = how ? qsTranslate(how[1], how[2]) : key
                if (how && typeof how[0] === "function") {
                    var given = how[0]()
                    how = [given[0], how[1], how[2]]
                    given[1].forEach(function (a) { title = title.arg(a) })
                }
                if (addStates[key])
                    log("ADD STATE " + key + " " + JSON.stringify(how[0]))
                else if (openStates[key])
                    log("OPEN STATE " + key + " " + JSON.stringify(how[0]))
                // StackView answers a document that does not load with the page it keeps on top.
                var below = stack().topPage
                var page
                try {
                    page = stack().push(url, title, how ? how[0] : [])
                } catch (e) {
                    // A page that finds it cannot work asserts; the stack pops it a moment later.
                    selfClosed.push(key)
                    log("CLOSED " + key + ": " + e.message)
                    capture("page-" + key)
                    return
                }
                if (!page || page === below) {
                    if (below)
                        below.visible = true
                    fail(key, "did not load")
                    next()
                    return
                }
                if (!how && page.title !== undefined && page.title !== "")
                    stack().setTitle(page.title)
                capture("page-" + key, false, function () {
                    // Editors that need the arguments of a chosen row close at once.
                    if (stack().topPage !== page) {
                        selfClosed.push(key)
                        log("CLOSED " + key + ": the page closed itself when opened with "
                            + JSON.stringify(how ? how[0] : []))
                    }
                })
            })
        })
        return s
    }

    Timer {
        id: settle
        interval: 120
        onTriggered: {
            if (tour.steps.length === 0)
                return
            var step = tour.steps.shift()
            try {
                step()
            } catch (e) {
                tour.fail("step", e.message)
                tour.next()
            }
        }
    }
    Timer {
        id: loggedIn
        interval: 200
        repeat: true
        property int waited: 0
        onTriggered: {
            var item = loader.item
            if (!item || item.urlArray === undefined) {
                if (++waited > 100) {
                    stop()
                    tour.fail("login", "the main window did not open")
                    tour.finish()
                }
                return
            }
            // Let the previous-login dialog come, show it, then close it.
            if (waited++ < 5)
                return
            stop()
            tour.win = item
            tour.steps = [function () { tour.capture("main-window", true) },
                          function () { notifierDialog.close(); tour.next() }]
                         .concat(tour.windowSteps())
                         .concat([function () { tour.finish() }])
            tour.next()
        }
    }

    function finish() {
        log("DONE " + shot + " screenshots in " + folder)
        if (unloaded.length > 0)
            log("UNLOADED SHOTS " + unloaded.join(" "))
        if (selfClosed.length > 0)
            log("NOT OPENED " + selfClosed.join(" "))
        if (failed.length > 0)
            log("FAILED PAGES " + failed.join(" "))
        Authorizer.logOut()
        Qt.quit()
    }

    Connections {
        target: Authorizer
        function onLoggedIn() { loggedIn.start() }
        function onFailed(code) {
            tour.fail("login", "login refused with code " + code)
            tour.finish()
        }
    }

    // The driver is complete before its Loader places it in the window: wait for the window.
    Timer {
        id: start
        interval: 50
        repeat: true
        running: true
        onTriggered: {
            if (!tour.Window.window)
                return
            stop()
            tour.Window.window.width = Number(tour.args[3])
            tour.Window.window.height = Number(tour.args[4])
            GuiConfig.setLogsLevel(3)
            GuiConfig.setTheme(tour.args[2])
            GuiConfig.setLang(tour.args[1])
            tour.steps = [function () { tour.capture("login-page") },
                          function () { Authorizer.auth([tour.args[5], tour.args[6], Authorizer.getDevPassword()]) }]
            tour.next()
        }
    }
}
