import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import "RepositoryLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import ".."
import "../Storages"
import dialogs 1.0

// Every backup record of the catalogue and the operations on the chosen ones.
CustomPageInStackView {
    id: page
    pageName: "Backups"
    title: qsTr("Backups")

    readonly property alias table: table
    readonly property alias dialog: dialog
    readonly property alias calendar: calendar
    readonly property int selected: table.selectionCount
    readonly property bool oneSelected: selected === 1
    readonly property bool canRestore: KSDb.checkUsersPermissions(KSDb.RestoreBackup) && oneSelected
    readonly property bool canVerify: KSDb.checkUsersPermissions(KSDb.VerifyBackup) && selected > 0
    readonly property bool canOperate: selected > 0 && Authorizer.checkUserPermission(0x1c)
    // Why the role may not run the operations on backups, the priorities' setting, a restore or a
    // verification; "" where it may.
    readonly property string operateRefusal: LayoutLogic.roleRefusal(0x1c, Authorizer.checkUserPermission(0x1c))
    readonly property string prioritiesRefusal: LayoutLogic.roleRefusal(0x38, Authorizer.checkUserPermission(0x38))
    property var extraInfoModules: []
    property var statusNames: []
    property int ovirtId: -1
    // Menu states of the highlighted rows, refreshed whenever they or the rows under them change
    // (menus must not read rows while they are being built).
    property bool moveMetaOk: false
    property bool hasRule: false
    property bool hasStrategy: false
    property int nativeTapeCount: 0
    function refreshFlags() {
        moveMetaOk = oneSelected && String(table.getCurrent(34)) === "true"
        hasRule = oneSelected && Number(table.getCurrent(9)) > 0
        hasStrategy = oneSelected && Number(table.getCurrent(11)) > 0
        nativeTapeCount = nativeTapeRecords().length
    }

    // The arguments are the filter list itself, as every page that opens the list passes it.
    function set(args) {
        table.setSQLFilter(args && args.length > 0 ? args : [])
    }
    function current(column) { return table.getCurrent(column) }
    function open(url, title, args) { seted(url, title, args) }
    function server(command, args) {
        return requests.reply(command, args)
    }
    function restore() {
        if (canRestore)
            open(pageSources.repositoryManagementPage, qsTr("Centralized restore"), ["restore", String(current(0))])
    }
    // Says which task it queued for each backup, as the restore does.
    function verify() {
        if (!canVerify)
            return
        table.multiActionSaying(function (runs) {
            return runs.map(function (run) {
                return qsTr("The verification of backup %1 is queued as task %2").arg(run.args[0]).arg(run.value)
            }).join("\n")
        }, qsTr("Verify selected archives?"), 0, KSDb.VerifyBackup)
    }
    function poolPage(kind, title) {
        if (oneSelected)
            open(pageSources.repositoryPoolManagement, title, [kind, String(current(0))])
    }
    // Deletion goes on only once the live-task check has answered without live tasks.
    function deleteSelected() {
        var ids = table.getSelected(0).map(String)
        if (ids.length === 0)
            return
        var live = server(KSServ.MSG_GET_BACKUP_TASKS_IN_PROGRESS, ids)
        if (live === undefined)
            return
        if (Logic.isListReply(live) && live.length > 0 && live[0] !== "ok") {
            Notifier.showWarning(qsTr("There is(are) %1 groups of repository(ies) which can't be removed because of live tasks in task queue.").arg(live.length),
                                 qsTr("Detailed list of repositories IDs and their tasks:\n\n")
                                 + Logic.liveTaskText(live, qsTr("Repository ID: %1 Tasks ID: %2\n")), [])
            return
        }
        var chain = commands.run(KSDb.BuildArchiveDependencyChain, [ids]).value
        if (!Logic.isListReply(chain))
            return
        chain = chain.map(String)
        if (chain.length === ids.length) {
            table.multiAction(qsTr("Delete selected archives?"), 0, KSDb.RemoveArchiveByRecordId)
            return
        }
        var suffix = qsTr(" ids")
        var text = qsTr("Selected archives have external dependencies") + "\n" + qsTr("Selected ids: ") + Logic.idsText(ids, suffix)
                + "\n" + qsTr("Selected ids and their dependencies: ") + Logic.idsText(chain, suffix) + "\n"
                + qsTr("Delete selected archives with dependencies?")
        var details = qsTr("Selected ids: ") + ids.join(", ") + "\n\n" + qsTr("Selected ids and their dependencies: ") + chain.join(", ")
        table.multiAction(text, -1, KSDb.RemoveArchiveByRecordId, [], "Common", details, [], chain)
    }
    function storeUntil() {
        if (!canOperate)
            return
        var d = new Date(String(current(32)).replace(/\./g, "-").replace(" ", "T"))
        calendar.setDateTime(isNaN(d.getTime()) || d < new Date() ? new Date() : d)
        calendar.open()
    }
    function writeStoreUntil(value) {
        commands.update("repository", "store_until", value, "record_id", table.getSelected(0))
        table.updateModel()
    }
    function exportBackup() {
        if (canOperate)
            open(pageSources.createExportTask, qsTr("Backup export"), [String(current(0)), String(current(13))])
    }
    function toTask() {
        open(pageSources.tasksTableView, qsTr("Task for repository id: %1").arg(current(0)), [["task_queue.task_id", current(2)]])
    }
    function toRule() {
        open(pageSources.rulesTableView, qsTr("Rule for repository id: %1").arg(current(0)), [["global_schedule.id", current(9)]])
    }
    function toStrategyRule() {
        open(pageSources.strategyRulesTableView, qsTr("Strategy rule for repository id: %1").arg(current(0)),
             [["strategy_id", current(11)], ["hwid", current(6)], ["resource_type", current(7)], ["resource", current(8)]])
    }
    function nativeTapeRecords() {
        var ids = table.getSelected(0), types = table.getSelected(35), out = []
        for (var i = 0; i < ids.length; ++i)
            if (Number(types[i]) === 6)
                out.push(Number(ids[i]))
        return out
    }
    function toCartridges() {
        var ids = nativeTapeRecords()
        if (ids.length === 0)
            return
        var carts = commands.lookUp("SELECT DISTINCT tc_id FROM tape_cartriges_repository WHERE repository_id IN(" + ids.join(", ") + ")", "tc_id")
        open(pageSources.tapeCartridgesTableView, qsTr("Tape cartridges for backups with records IDs: %1").arg(ids.join(", ")),
             [["tc_id", carts]])
    }
    function recordProperties() {
        open(pageSources.repositoryRecordProperties, qsTr("Detailed properties of record: %1").arg(current(0)),
             [String(current(0)), String(current(7))])
    }
    function vmRestore() {
        var reply = server(KSServ.MSG_GET_BACKUP_RESOURCES_BY_TYPE, [String(ovirtId)])
        if (reply !== undefined && Logic.isListReply(reply))
            open(pageSources.granularRestoreVMResources, qsTr("Granular restoration for resources with type: %1").arg("oVirt"), reply)
    }
    function loadLookUps() {
        statusNames = commands.lookUp("SELECT status FROM verification_status", "status")
        var ids = commands.lookUp("SELECT id FROM resource_types WHERE name = 'oVirt'", "id")
        ovirtId = ids.length > 0 ? Number(ids[0]) : -1
        if (Authorizer.checkUserPermission(0x3c)) {
            // A map from module name to its alias; a failed command gives none.
            var types = commands.run(KSDb.GetBackedUpResourceTypes, []).value
            extraInfoAliases = Logic.isMapReply(types) ? types : ({})
            var list = Object.keys(extraInfoAliases).sort()
            extraInfoModules = GuiConfig.experimentalLogic() ? list
                    : list.filter(function (t) { return t === "PostgreSQL universal" })
        }
    }
    property var extraInfoAliases: ({})
    function extraInfo(module) {
        table.selection.clear()
        open(pageSources.repositoryRecordDetailsTableView, qsTr("Extra info of %1 backups").arg(module),
             [String(extraInfoAliases[module])])
    }
    function shownText(role, value) {
        if (value === undefined || value === null)
            return ""
        if ((role === 9 || role === 11 || role === 33) && Number(value) === 0)
            return "-"
        if (role === 17 || role === 19 || role === 21)
            return Utils.convertForHumanFromBytes(Number(value))
        if (role >= 24 && role <= 27 && GuiConfig.lang() !== "En")
            return Utils.translateInterval(String(value))
        // Task type, verification status, resource type, backup type, cipher and compression:
        // look-up names.
        var kind = [3, 4, 7, 14, 15, 31].indexOf(role) !== -1 ? "name" : role === 8 ? "resource" : ""
        return CatalogueNames.cellText(kind, value)
    }
    // Ids, sizes, moments and durations.
    readonly property var figureRoles: [0, 1, 2, 9, 11, 17, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 33]
    function statusColour(which, role, value) {
        if (role !== 4)
            return "transparent"
        var v = String(value)
        if (v === "Verified" || v === "Trusted")
            return which ? GuiConfig.style.colorOfSuccessStatus : GuiConfig.style.borderColorOfSuccessStatus
        if (v === "Mistrusted" || v === "Verification failed")
            return which ? GuiConfig.style.colorOfErrorStatus : GuiConfig.style.borderColorOfErrorStatus
        if (v === "Unreliable" || v === "Broken chain")
            return which ? GuiConfig.style.colorOfWarningStatus : GuiConfig.style.borderColorOfWarningStatus
        return "transparent"
    }

    PageSources { id: pageSources }
    TapeDialog { id: dialog }
    readonly property ServerRequests requests: ServerRequests {}
    // The moment goes with its offset, so the catalogue stores it whatever its session's zone.
    CustomCalendarDialog {
        id: calendar
        minimumDate: { var d = new Date(); d.setHours(0, 0, 0, 0); return d }
        needReset: true
        resetButtonText: qsTr("Reset")
        onAccepted: page.writeStoreUntil(getDateTime().toISOString())
        onReset: {
            close()
            page.writeStoreUntil(null)
        }
    }
    Component {
        id: cell
        ModelItemDelegate {
            convertedText: page.shownText(role, styleData.value)
            figureRoles: page.figureRoles
            conditionFunction: page.statusColour
        }
    }

    readonly property var operations: [
        [qsTr("Copy"), function () { page.poolPage("copy", qsTr("Copy archives")) }, canOperate && oneSelected, operateRefusal],
        [qsTr("Move"), function () { page.poolPage("move", qsTr("Move archives")) }, canOperate && oneSelected, operateRefusal],
        [qsTr("Move metadata"), function () { page.poolPage("moveMeta", qsTr("Move meta data")) },
         canOperate && moveMetaOk, operateRefusal],
        [qsTr("Delete"), page.deleteSelected, canOperate, operateRefusal]
    ]
    readonly property var management: [
        [qsTr("Store until"), page.storeUntil, canOperate, operateRefusal],
        [qsTr("Export backup"), page.exportBackup, canOperate, operateRefusal],
        [qsTr("Tasks priorities"), function () { page.open(pageSources.tasksPrioritiesSetting, qsTr("Service tasks priorities setting"), []) },
         Authorizer.checkUserPermission(0x38), prioritiesRefusal]
    ]
    // [label, action, enabled, refusal] as the drop-downs list them.
    function menuOf(list) {
        return list.map(function (e) { return [e[0], "", e[1], e[2], undefined, e[3]] })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: GuiConfig.style.itemSpacing

        TapeTableHeader {
            table: table
            CustomIconedButtonWithLabel {
                state: "RestoreButton"; enabled: page.canRestore; refusal: KSDb.refusal(KSDb.RestoreBackup); onClicked: page.restore()
            }
            CustomIconedButtonWithLabel {
                state: "VerifyButton"; enabled: page.canVerify; refusal: KSDb.refusal(KSDb.VerifyBackup); onClicked: page.verify()
            }
            CustomIconedGroupButtonWithLabel {
                state: "RepositoryOperationButton"
                enabled: page.canOperate
                refusal: page.operateRefusal
                contextMenuList: page.menuOf(page.operations)
            }
            CustomIconedGroupButtonWithLabel {
                state: "RepositoryManagementButton"
                contextMenuList: page.menuOf(page.management)
            }
            CustomIconedGroupButtonWithLabel {
                state: "RestoreVirtSystemButton"
                enabled: page.ovirtId > 0
                contextMenuList: [["oVirt", "", page.vmRestore, Authorizer.checkUserPermission(0x1c) && page.ovirtId > 0,
                                   undefined, page.operateRefusal]]
            }
            CustomIconedGroupButtonWithLabel {
                state: "ExtraInfoButton"
                visible: page.extraInfoModules.length > 0
                contextMenuList: page.extraInfoModules.map(function (m) { return [m, "", function () { page.extraInfo(m) }, true] })
            }
        }
        CustomTableView {
            id: table
            property string query: ""
            onHighlightedRowsChanged: page.refreshFlags()
            Layout.fillWidth: true
            Layout.fillHeight: true
            modelApi: Model
            name: "RepositoryTableView"
            orderBy: "repository.record_id"
            statusColumnNumber: 4
            itemDelegate: cell
            commonClauses: ["%1"]
            sqlTables: ["repository LEFT JOIN global_schedule ON global_schedule.id = repository.rule LEFT JOIN backup_strategies ON backup_strategies.strategy_id = repository.strategy LEFT JOIN pool_list ON pool_list.id = repository.pool"]
            alwaysLoaded: [0, 2, 4, 5, 6, 7, 8, 9, 11, 13, 14, 22, 32]
            tableFilterColumns: ({
                "id": [0, ["repository.record_id"]],
                "client": [1, ["repository.client_hwid", "hwid", "clients", "client_id"]],
                // Qualified: the joined rule has a resource type and a resource of its own.
                "resource_type": [1, ["repository.resource_type", "id", "resource_types", "resource_type"]],
                "resource": [0, ["repository.resource"]],
                "group": [1, ["repository.client_hwid", "hwid", "clients", "group_id"]],
                "client name": [1, ["repository.client_hwid", "hwid", "clients", "hostname"]],
                "group rule": [1, ["rule", "id", "global_schedule", "name"]],
                "task type": [2, [" task_type > 9"]]
            })
            columns: [qsTr("ID"), qsTr("Reference record"), qsTr("Task ID"), qsTr("Task type"), qsTr("Verification status"),
                      qsTr("Host name"), qsTr("HWID"), qsTr("Resource type"), qsTr("Resource"), qsTr("Rule ID"), qsTr("Rule name"),
                      qsTr("Strategy ID"), qsTr("Strategy name"), qsTr("Pool name"), qsTr("Backup type"), qsTr("Crypto"),
                      qsTr("Info file"), qsTr("Info file size"), qsTr("Archive file"), qsTr("Archive size"), qsTr("Snapshot file"),
                      qsTr("Snapshot size"), qsTr("Created"), qsTr("Changed"), qsTr("Creation duration"),
                      qsTr("Transmission duration"), qsTr("Server compress duration"), qsTr("Crypt duration"),
                      qsTr("Last obsoleted notification"), qsTr("Last verification"), qsTr("Digitally signed"),
                      qsTr("Compression type"), qsTr("Store until"), qsTr("Split into parts, Gb")]
            fields: ["repository.record_id", "repository.reference_record", "repository.task_id",
                     "(SELECT type FROM task_types WHERE task_types.tt_id=repository.task_type)",
                     "(SELECT status FROM verification_status WHERE verification_status.id=repository.verification_status)",
                     "repository.client_hostname", "repository.client_hwid",
                     "(SELECT resource_type FROM resource_types WHERE resource_types.id=repository.resource_type)",
                     "repository.resource", "repository.rule", "case when repository.rule = 0 then '' else global_schedule.name end", "repository.strategy",
                     "case when repository.strategy = 0 then '' else backup_strategies.name end", "pool_name",
                     "(SELECT backup_type FROM backup_types WHERE backup_types.id=repository.backup_type)",
                     "(SELECT algorithm FROM crypto WHERE crypto.id=repository.crypto)", "repository.info_file", "repository.info_file_size",
                     "repository.archive_name", "repository.archive_size", "repository.snap_name", "repository.snapshot_size", convertSQLTimeField("repository.created"),
                     convertSQLTimeField("repository.changed"), "repository.archive_creation_duration", "repository.archive_transmission_duration",
                     "repository.server_compress_duration", "repository.crypt_duration", convertSQLTimeField("repository.last_obsoleted_notification"),
                     convertSQLTimeField("repository.last_verification"), "repository.digital_signed",
                     "(SELECT compression FROM compression_type WHERE compression_type.ct_id=repository.compress_flag)",
                     convertSQLTimeField("CASE WHEN repository.store_until IS NOT NULL THEN repository.store_until "
                                         + "WHEN repository.rule IS NOT NULL AND repository.rule > 0 THEN repository.created + global_schedule.storage_duration "
                                         + "WHEN repository.strategy IS NOT NULL AND repository.strategy > 0 AND repository.backup_type = 1 THEN repository.created + backup_strategies.full_storage_duration "
                                         + "WHEN repository.strategy IS NOT NULL AND repository.strategy > 0 AND repository.backup_type = 2 THEN repository.created + backup_strategies.inc_storage_duration "
                                         + "WHEN repository.strategy IS NOT NULL AND repository.strategy > 0 AND repository.backup_type = 3 THEN repository.created + backup_strategies.diff_storage_duration "
                                         + "WHEN pool_list.retention_period IS NOT NULL THEN repository.created + pool_list.retention_period END"),
                     "repository.archive_part_size",
                     "(SELECT (pool_type=4) FROM pool_list WHERE pool_list.id=repository.pool)",
                     "(SELECT pool_list.pool_type FROM pool_list WHERE pool_list.id=repository.pool)"]
            contextMenuList: [
                [qsTr("Restore"), page.restore, page.canRestore],
                [qsTr("Verify"), page.verify, page.canVerify],
                [qsTr("Operations"), openSubMenuAction, page.selected > 0, page.operations],
                [qsTr("Management"), openSubMenuAction, true, page.management],
                [qsTr("Transition to..."), openSubMenuAction, page.oneSelected || page.nativeTapeCount > 0, [
                     [qsTr("Task queue"), page.toTask, page.oneSelected],
                     [qsTr("Global schedule"), page.toRule, page.hasRule],
                     [qsTr("Strategy rule"), page.toStrategyRule, page.hasStrategy],
                     [qsTr("Tape cartridges"), page.toCartridges, page.nativeTapeCount > 0]]],
                [qsTr("Record properties"), page.recordProperties, GuiConfig.experimentalLogic() && page.oneSelected]
            ]
            onDoubleSelected: {
                if (GuiConfig.experimentalLogic())
                    page.recordProperties()
                else if (page.canRestore)
                    page.restore()
            }
            emptyText: qsTr("No backups yet")
        }
    }

    Component.onCompleted: loadLookUps()
}
