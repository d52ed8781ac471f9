import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import KSServ 1.0
import customItems 1.0
import dialogs 1.0
import modelsView 1.0
import ".."
import "TasksLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames
import "../StatusColours.js" as StatusColours

// The backup server's task queue: kill, pause, continue, restart and delete tasks, read their
// logs and move on to the rule, policy, replication rule or backup a task belongs to.
CustomPageInStackView {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Tasks"
    title: qsTr("Tasks")

    readonly property alias table: view
    readonly property alias confirm: confirm
    readonly property bool tableAllowed: KSDb.checkUsersPermissions(KSDb.Count, "task_queue")
    // The highlighted rows, as the columns the actions read; re-read whenever the highlight or the
    // rows under it change.
    property var selectedRows: []
    readonly property var actions: Logic.actions(selectedRows)
    property var pendingAction: null
    property var serverExec: function (command, args) { return requests.ask(command, args) }

    function set(args) {
        view.rmAllSQLFilters()
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function rowOf(r) {
        var m = view.modelApi
        return { id: m.get(r, Logic.COL.id), client: m.get(r, Logic.COL.client), clientName: m.get(r, Logic.COL.clientName),
                 hwid: m.get(r, Logic.COL.hwid), status: m.get(r, Logic.COL.status), rule: m.get(r, Logic.COL.rule),
                 strategy: m.get(r, Logic.COL.strategy), replication: m.get(r, Logic.COL.replication),
                 repository: m.get(r, Logic.COL.repository) }
    }
    function refreshSelection() {
        var rows = []
        if (view.modelApi)
            view.selection.forEach(function (r) { rows.push(root.rowOf(r)) })
        selectedRows = rows
    }
    function ask(text, action) {
        pendingAction = action
        confirm.showDialog(text)
    }
    function afterChange(clear) {
        if (clear)
            view.selection.clear()
        view.updateModel()
        refreshSelection()
    }

    // A confirmed action acts on the rows highlighted when it was asked for: a refresh while the
    // question is open may move other tasks under the highlight.
    function kill() {
        var rows = selectedRows
        ask(qsTr("Kill selected tasks?"), function () {
            rows.forEach(function (r) { root.serverExec(KSServ.KILL_TASK, [String(r.id)]) })
            root.afterChange(true)
        })
    }
    function togglePause() {
        selectedRows.forEach(function (r) {
            var c = Logic.toggleCommand(r.status)
            if (c === "continue")
                root.serverExec(KSServ.CONTINUE_TASK_WORKING, [String(r.id)])
            else if (c === "pause")
                root.serverExec(KSServ.PUT_TASK_ON_PAUSE, [String(r.id)])
        })
        afterChange(false)
    }
    function restart() {
        var rows = selectedRows
        ask(qsTr("Restart selected tasks?"), function () {
            var ids = Logic.restartIds(rows)
            if (ids.length === 0)
                return
            if (commands.run(KSDb.RestartTask, [ids]).ok)
                root.afterChange(true)
        })
    }
    function deleteByStatus(status, listName, question) {
        ask(question, function () {
            var r = commands.run(KSDb.DeleteTaskByStatus, [status])
            if (!r.ok)
                return
            Notifier.showInfo(qsTr("All tasks with status \"%1\" were deleted from the queue. Number of deleted tasks: %2")
                              .arg(listName).arg(r.value), "", [])
            root.afterChange(true)
        })
    }
    function deleteChosen() {
        if (selectedRows.length === 0) {
            Notifier.showWarning(qsTr("There are no select tasks."), "", [])
            return
        }
        var rows = selectedRows
        ask(qsTr("Delete selected tasks?"), function () {
            var chosen = Logic.chosenForDelete(rows)
            if (chosen.kept.length > 0)
                Notifier.showWarning(qsTr("Only finished tasks can be deleted from the queue"),
                                     qsTr("Kept in the queue: %1").arg(chosen.kept.join(", ")), [])
            if (chosen.entries.length === 0)
                return
            if (commands.run(KSDb.DeleteChosenTasks, [chosen.entries]).ok)
                root.afterChange(true)
        })
    }
    function openLog(client) {
        var id = selectedRows.length === 1 ? selectedRows[0].id : ""
        if (String(id) === "")
            return
        var reply = serverExec(client ? KSServ.MSG_GET_CLIENT_LOG : KSServ.MSG_GET_SERVER_LOG, [String(id)])
        if (reply === undefined || reply === null || reply === "" || String(reply) === "undefined"
                || (Array.isArray(reply) && reply.length === 0))
            return
        var text = Array.isArray(reply) || typeof reply === "object" ? reply[0] : reply
        root.seted(pageSources.taskLogsView, (client ? qsTr("Client logs by task: %1") : qsTr("Server logs by task: %1"))
                   .arg(id), [text])
    }
    function toRule() {
        var r = selectedRows[0]
        root.seted(pageSources.rulesTableView, qsTr("Rule for task id: %1").arg(r.id), [["id", r.rule]])
    }
    function toStrategy() {
        var r = selectedRows[0]
        root.seted(pageSources.policyTableView, qsTr("Strategy for task id: %1").arg(r.id), [["id", r.strategy]])
    }
    function toReplication() {
        var r = selectedRows[0]
        root.seted(pageSources.remoteReplicationTableView, qsTr("Replication rule for task id: %1").arg(r.id),
                   [["id", r.replication]])
    }
    function toRepository() {
        var r = selectedRows[0]
        root.seted(pageSources.repositoryTableView, qsTr("Repository record for task id: %1").arg(r.id),
                   [["id", r.repository]])
    }

    readonly property var transitions: [
        [qsTr("Client log"), function () { root.openLog(true) }, actions.clientLog],
        [qsTr("Server log"), function () { root.openLog(false) }, actions.serverLog],
        [qsTr("Global schedule"), root.toRule, actions.rule],
        [qsTr("Strategy"), root.toStrategy, actions.strategy],
        [qsTr("Remote replication rule"), root.toReplication, actions.replication],
        [qsTr("Repository record"), root.toRepository, actions.repository]
    ].filter(function (e) { return e[2] })
    readonly property var deleteMenu: [
        [qsTr("Obsoleted"), "", function () {
            root.deleteByStatus(5, qsTr("Done"), qsTr("Delete all obsoleted tasks?")) }, view.rowCount > 0],
        [qsTr("Error"), "", function () {
            root.deleteByStatus(8, qsTr("Error"), qsTr("Delete all tasks with error status?")) }, view.rowCount > 0],
        [qsTr("Killed"), "", function () {
            root.deleteByStatus(14, qsTr("Killed"), qsTr("Delete all tasks with killed status?")) }, view.rowCount > 0],
        [qsTr("Selected"), "", root.deleteChosen, actions.remove]
    ]

    PageSources { id: pageSources }
    CustomDialog {
        id: confirm
        onAccepted: {
            var a = root.pendingAction
            root.pendingAction = null
            if (a)
                a()
        }
    }

    CustomContextMenuRowLayout {
        id: buttons
        table: view
        CustomIconedButtonWithLabel {
            state: "KillButton"
            visible: root.tableAllowed
            enabled: root.actions.kill
            onClicked: root.kill()
        }
        CustomIconedButtonWithLabel {
            state: "RestartButton"
            visible: root.tableAllowed
            enabled: root.actions.restart
            onClicked: root.restart()
        }
        CustomIconedGroupButtonWithLabel {
            state: "DeleteButton"
            visible: root.tableAllowed
            contextMenuList: root.deleteMenu
        }
        CustomSeparatorOfTableButtons {}
        CustomIconedGroupButtonWithLabel {
            state: "LogsButton"
            contextMenuList: [
                [qsTr("Client logs"), "", function () { root.openLog(true) }, root.actions.clientLog],
                [qsTr("Server logs"), "", function () { root.openLog(false) }, root.actions.serverLog]
            ]
        }
    }

    TableUnderButtons {
        id: view
        topRow: buttons
        emptyText: qsTr("No tasks in the queue")
        name: "TasksTableView"
        // The status first after the ID: the column people come to this page for.
        firstColumns: [0, Logic.COL.status]
        statusColumnNumber: Logic.COL.status
        statusMap: { var m = {}; m[Logic.COL.status] = root.statusNames; return m }
        // Client name and HWID go with a deletion, so they are read even when hidden.
        alwaysLoaded: [0, 2, 3, 4, 5, 8, 9, 10, 24]
        orderBy: "task_queue.task_id"
        order: CustomTableView.Order.Desc
        columns: [qsTr("ID"), qsTr("Type"), qsTr("Client ID"), qsTr("Client name"), qsTr("HWID"), qsTr("Status"),
            qsTr("Resource type"), qsTr("Resource"), qsTr("Rule ID"), qsTr("Strategy ID"), qsTr("Replication ID"),
            qsTr("Pool name"), qsTr("Backup type"), qsTr("Crypto"), qsTr("Created"), qsTr("Status changed"),
            qsTr("Status approved"), qsTr("Priority"), qsTr("Notify normal"), qsTr("Notify normal CC"),
            qsTr("Normal execution script"), qsTr("Notify exception"), qsTr("Notify exception CC"),
            qsTr("Exception execution script"), qsTr("Repository ID"), qsTr("Arguments"), qsTr("Traffic")]
        fields: ["task_queue.task_id",
            "(SELECT type FROM task_types WHERE task_types.tt_id=task_queue.task_type)",
            "client",
            "(SELECT hostname FROM clients WHERE clients.client_id=task_queue.client)",
            "(SELECT hwid FROM clients WHERE clients.client_id = task_queue.client)",
            "(SELECT status FROM task_status WHERE task_status.st_id=task_queue.status)",
            "(SELECT resource_type FROM resource_types WHERE resource_types.id=task_queue.resource_type)",
            "resource", "rule", "strategy", "replication_rule",
            "(SELECT pool_name FROM pool_list WHERE pool_list.id=task_queue.pool)",
            "(SELECT backup_type FROM backup_types WHERE backup_types.id=task_queue.backup_type)",
            "(SELECT algorithm FROM crypto WHERE crypto.id=task_queue.crypto)",
            convertSQLTimeField("created"), convertSQLTimeField("when_status_changed"),
            convertSQLTimeField("when_status_approved"), "priority",
            "(SELECT groupname FROM user_groups WHERE user_groups.id=task_queue.notify_normal)",
            "notify_normal_cc", "normal_execution_script",
            "(SELECT groupname FROM user_groups WHERE user_groups.id=task_queue.notify_exception)",
            "notify_exception_cc", "exception_execution_script", "repository_id", "arguments",
            "progress_table.traffic", "progress_table.max_task_progress"]
        sqlTables: ["task_queue LEFT JOIN (SELECT task_id, traffic, max(task_progress) AS max_task_progress "
                    + "FROM tmp_task_queue_storage_location GROUP BY task_id, traffic) AS progress_table "
                    + "ON progress_table.task_id = task_queue.task_id"]
        commonClauses: ["%1"]
        tableFilterColumns: ({
            "client": [0, ["task_queue.client"]],
            "pool": [0, ["task_queue.pool"]],
            "strategy": [0, ["task_queue.strategy"]],
            "rule": [0, ["task_queue.rule"]],
            "resource": [0, ["task_queue.resource"]],
            "task_queue.task_id": [0, ["task_queue.task_id"]],
            "group": [1, ["task_queue.client", "client_id", "clients", "group_id"]],
            "client name": [1, ["task_queue.client", "client_id", "clients", "hostname"]],
            "resource_type": [1, ["task_queue.resource_type", "id", "resource_types", "resource_type"]],
            "group rule": [1, ["task_queue.rule", "id", "global_schedule", "name"]],
            "task type": [2, [" task_type > 9"]]
        })
        itemDelegate: ModelItemDelegate {
            readonly property string kind: role === Logic.COL.status ? Logic.statusKind(styleData.value) : ""
            // Keys of other rows are figures even in a column where none is set (all dashes).
            figureRoles: [Logic.COL.traffic, 0, 2, 17, Logic.COL.rule, Logic.COL.strategy, Logic.COL.replication, Logic.COL.repository]
            convertedText: role === Logic.COL.traffic
                           ? Logic.trafficText(styleData.value, rowValue(view.modelApi, Logic.COL.status),
                                               rowValue(view.modelApi, Logic.COL.progress))
                           : CatalogueNames.cellText(Logic.columnKind(role), styleData.value, defaultText())
            conditionFunction: kind !== "" ? root.statusColours : null
            textAlias.color: kind !== "" ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
        contextMenuList: [
            [qsTr("Kill"), root.kill, root.tableAllowed && root.actions.kill],
            [qsTr("Pause task"), root.togglePause, root.actions.pause],
            [qsTr("Continue task"), root.togglePause, root.actions.resume],
            [qsTr("Restart"), root.restart, root.tableAllowed && root.actions.restart],
            [qsTr("Delete"), root.deleteChosen, root.tableAllowed && root.actions.remove],
            [qsTr("Transition to..."), openSubMenuAction, root.transitions.length > 0, root.transitions]
        ].filter(function (e) { return e[2] })
        onDoubleSelected: if (root.actions.serverLog) root.openLog(false)
        onHighlightedRowsChanged: root.refreshSelection()
    }

    // The status names of the pick filter.
    property var statusNames: []
    function statusColours(kind, role, value) {
        var status = Logic.statusKind(value)
        return StatusColours.colour(GuiConfig.style, status === "defect" ? "warning" : status, kind)
    }
    Component.onCompleted: {
        if (typeof ResourceContainer !== "undefined")
            statusNames = commands.lookUp("SELECT status FROM task_status", "status")
    }
}
