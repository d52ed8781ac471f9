import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "../RulesPage/RuleLogic.js" as RuleLogic
import "../CatalogueNames.js" as CatalogueNames

// The list of remote replication rules: add, clone, edit, switch, run and delete them, and move
// on to a rule's backups and tasks.
CustomPageInStackView {
    id: root
    pageName: "Remote replications"
    title: qsTr("Remote replication")

    readonly property alias table: view
    readonly property alias runSwitch: runSwitch
    readonly property var actions: RuleLogic.listActions(
        { AddRule: KSDb.checkUsersPermissions(KSDb.AddRemoteReplics),
          UpdateRule: KSDb.checkUsersPermissions(KSDb.UpdateRemoteReplics),
          RemoveRule: KSDb.checkUsersPermissions(KSDb.RemoveRemoteReplics) },
        Authorizer.checkUserPermission(RuleLogic.SWITCH_MASK), view.selectionCount, runSwitch.checked)

    function set(args) {
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function selectedId() { return view.getCurrent(0) }

    function add() {
        root.seted(pageSources.remoteReplicationProperties, qsTr("Add remote replication"), ["add", view.appliedFilters])
    }
    function clone() {
        root.seted(pageSources.remoteReplicationProperties, qsTr("Clone remote replication"), ["clone", selectedId()])
    }
    function edit() {
        root.seted(pageSources.remoteReplicationProperties, qsTr("Edit remote replication"),
                   ["edit", selectedId(), view.getCurrent(27)])
    }
    function remove() {
        view.multiAction(qsTr("Delete selected remote replicas?"), 0, KSDb.RemoveRemoteReplics, ["%1", false])
    }
    function execute() {
        view.multiActionSaying(qsTr("The selected remote replicas are sent for execution"),
                               qsTr("Execute selected remote replicas?"), 0, KSServ.MSG_EXEC_REMOTE_REPLICATION, ["%1"])
    }
    // The switch has flipped already: every selected rule takes its state through one writer.
    function switchStatus(on) {
        var writer = ResourceContainer.createSqlQueryResource("")
        var ids = view.getSelected(0)
        for (var i = 0; i < ids.length; ++i)
            writer.post(["remote_replication", "status", String(RuleLogic.statusOfSwitch(on)), "id", String(ids[i])])
        ResourceContainer.remove(writer.id())
        view.updateModel()
    }
    function setStatus(on) {
        runSwitch.checked = on
        switchStatus(on)
    }
    function transitionFilters() {
        return [["client name", view.getCurrent(1)], ["resource_type", view.getCurrent(3)],
                ["resource", view.getCurrent(4)], ["task type", ""]]
    }
    function toRepository() {
        root.seted(pageSources.repositoryTableView, qsTr("Repository list for remote replication id: %1").arg(selectedId()),
                   transitionFilters())
    }
    function toTasks() {
        root.seted(pageSources.tasksTableView, qsTr("Tasks list for remote replication id: %1").arg(selectedId()),
                   transitionFilters())
    }

    PageSources { id: pageSources }

    CustomContextMenuRowLayout {
        id: buttons
        table: view
        CustomIconedButtonWithLabel { state: "AddButton"; enabled: root.actions.add; onClicked: root.add() }
        CustomIconedButtonWithLabel { state: "CloneButton"; enabled: root.actions.clone; onClicked: root.clone() }
        CustomIconedButtonWithLabel { state: "EditButton"; enabled: root.actions.edit; onClicked: root.edit() }
        CustomSeparatorOfTableButtons {}
        CustomSwitchWithLabel {
            id: runSwitch
            label: qsTr("Run")
            inTableHeader: true
            enabled: root.actions.runSwitch
            onClicked: root.switchStatus(checked)
        }
        CustomIconedButtonWithLabel { state: "ExecuteButton"; enabled: root.actions.execute; onClicked: root.execute() }
        CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: root.actions.remove; onClicked: root.remove() }
    }
    CustomTableView {
        id: view
        emptyText: qsTr("No remote replication rules yet")
        function host(column) { return "(SELECT hostname FROM clients WHERE client_id=remote_replication." + column + ")" }
        function group(column) { return "(SELECT groupname FROM user_groups WHERE id=remote_replication." + column + ")" }
        property string query: "SELECT id, " + host("client")
            + ", (SELECT status_of_rule FROM status_of_rule WHERE id=remote_replication.status)"
            + ", (SELECT resource_type FROM resource_types WHERE id=remote_replication.resource_type), resource, "
            + host("remote_client") + ", destination_resource, (SELECT pool_name FROM pool_list WHERE id=remote_replication.pool), "
            + "period, lastrun, validity_start_period, validity_end_period, work_window_start, work_window_end, keep_replicas, "
            + "created, " + group("notify_normal") + ", notify_normal_cc, " + group("notify_exception") + ", notify_exception_cc, "
            + group("notify_rule_validity") + ", notify_rule_validity_cc, " + group("notify_end_storage_capacity")
            + ", notify_end_storage_capacity_cc, last_end_validity_notification, last_rule_storage_capacity_notification, "
            + "argument, client FROM remote_replication %1 "
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemSpacing
        modelApi: Model
        name: "RemoteReplicationTableView"
        statusColumnNumber: 2
        statusMap: ({ 2: ["run", "wait"] })
        columns: [qsTr("ID"), qsTr("Client name"), qsTr("Status"), qsTr("Resource type"), qsTr("Resource"),
            qsTr("Remote client"), qsTr("Destination resource"), qsTr("Pool name"), qsTr("Period"), qsTr("Last run"),
            qsTr("Validity start period"), qsTr("Validity end period"), qsTr("Work window start"),
            qsTr("Work window end"), qsTr("Keep replicas"), qsTr("Created"), qsTr("Notify normal"),
            qsTr("Notify normal CC"), qsTr("Notify exception"), qsTr("Notify exception CC"), qsTr("Notify rule validity"),
            qsTr("Notify rule validity CC"), qsTr("Notify end storage capacity"), qsTr("Notify end storage capacity CC"),
            qsTr("Last end validity notification"), qsTr("Last storage capacity notification"), qsTr("Argument")]
        tableFilterColumns: ({
            "id": [0, ["id"]],
            "client": [0, ["client"]],
            "pool": [0, ["pool"]],
            "resource_type": [1, ["resource_type", "id", "resource_types", "resource_type"]],
            "group": [1, ["client", "client_id", "clients", "group_id"]]
        })
        itemDelegate: ModelItemDelegate {
            figureRoles: [0, 14]
            convertedText: role === 8 && GuiConfig.lang() !== "En" && styleData.value
                           ? Utils.translateInterval(String(styleData.value)).split("\n")[0]
                           : (role === 12 || role === 13) && styleData.value instanceof Date
                             ? Qt.formatTime(styleData.value, "hh:mm")
                             : (role === 12 || role === 13) && typeof styleData.value === "string"
                               ? styleData.value.substring(0, 5)
                               : CatalogueNames.cellText(role === 2 || role === 3 ? "name"
                                                         : role === 4 || role === 6 ? "resource" : "", styleData.value)
            paintedValues: ({
                "2:run": { background: GuiConfig.style.colorOfSuccessStatus, border: GuiConfig.style.borderColorOfSuccessStatus },
                "2:wait": { background: GuiConfig.style.colorOfOFFStatus, border: GuiConfig.style.borderColorOfOFFStatus }
            })
        }
        contextMenuList: [
            [qsTr("Add"), root.add, root.actions.add],
            [qsTr("Clone"), root.clone, root.actions.clone],
            [qsTr("Edit"), root.edit, root.actions.edit],
            [qsTr("Run"), function () { root.setStatus(true) }, root.actions.run],
            [qsTr("Wait"), function () { root.setStatus(false) }, root.actions.wait],
            [qsTr("Execute"), root.execute, root.actions.execute],
            [qsTr("Delete"), root.remove, root.actions.remove],
            [qsTr("Transition to..."), openSubMenuAction, root.actions.single, [
                [qsTr("Repository"), "", root.toRepository, root.actions.single],
                [qsTr("Task queue"), "", root.toTasks, root.actions.single]]]
        ]
        onLeftClicked: runSwitch.checked = String(view.modelApi.get(row, 2)) === "run"
        onDoubleSelected: if (root.actions.edit) root.edit()
    }
}
