import QtQuick 2.15
import customItems 1.0
import KSDb 1.0
import "StorageLogic.js" as Logic

// The pools the backups of one rule or strategy are copied or moved to.
StorageTablePage {
    id: page
    title: qsTr("Pools for replication")
    tableName: "PoolsForReplicsTableView"
    property int kind: 0               // 0 rule, 1 strategy
    property string ownerId: "0"
    property string ownerName: ""
    property string ownerPool: "0"
    query: "SELECT id, (SELECT pool_name FROM pool_list WHERE pool_list.id=pool), (SELECT type FROM task_types WHERE task_types.tt_id=action), execution_criteria_enabled, capacity_enabled, capacity, period_enabled, period, work_window_start, work_window_end FROM "
           + (kind === 1 ? "backup_strategies_replication" : "global_schedule_replication") + " %1"
    columns: [qsTr("ID"), qsTr("Pool name"), qsTr("Action on backup"), qsTr("Execution criteria enabled"), qsTr("Capacity criteria"),
              qsTr("Capacity percentage, %"), qsTr("Period criteria"), qsTr("Period"), qsTr("Work window start"), qsTr("Work window end")]
    rightAligned: [0, 5]
    emptyText: qsTr("No replication pools yet")
    cellText: function (role, value) {
        if (role === 7 && value !== undefined && value !== null && GuiConfig.lang() !== "En")
            return Utils.translateInterval(String(value))
        if ((role === 8 || role === 9) && value !== undefined && value !== null)
            return Logic.timeText(value)
        return null
    }
    addCommand: KSDb.AddPoolOperation
    updateCommand: KSDb.UpdatePoolOperation
    deleteCommand: KSDb.DeletePoolOperation
    readonly property string kindName: kind === 1 ? qsTr("strategy") : qsTr("rule")

    function set(args) {
        args = args || []
        if (args.length === 0)
            return
        kind = String(args[0][0]) === "strategy" ? 1 : 0
        ownerId = String(args[0][1])
        var filter = args
        if (args.length > 1 && String(args[1][0]) === "data_name") {
            ownerName = String(args[1][1])
            filter = [args[0]]
        }
        table.setSQLFilter(filter)
        var pool = commands.lookUpValue("SELECT pool_id FROM " + (kind === 1 ? "backup_strategies" : "global_schedule")
                                        + " WHERE " + (kind === 1 ? "strategy_id" : "id") + " = " + Number(ownerId), "pool_id")
        ownerPool = pool === undefined ? "0" : String(pool)
        if (Number(ownerId) === 0) {
            Notifier.showWarning(qsTr("Incorrect data id."))
            Qt.callLater(page.closed)
        }
    }
    function add() {
        if (canAdd)
            seted(pageSources.poolsForReplicsProperties, qsTr("Select destination pool for replications of %1: %2").arg(kindName).arg(ownerName),
                  ["add", ownerId, ownerPool, kind])
    }
    function edit() {
        if (canEdit)
            seted(pageSources.poolsForReplicsProperties, qsTr("Edit replication properties of %1: %2").arg(kindName).arg(ownerName),
                  ["edit", ownerId, ownerPool, kind, String(table.getCurrent(0))])
    }
    function remove() {
        if (canDelete)
            deleteChosen(qsTr("Delete selected pools?"), function (list) { commands.run(KSDb.DeletePoolOperation, [kind, list]) })
    }
    menu: [[qsTr("Add"), page.add, page.canAdd], [qsTr("Edit"), page.edit, page.canEdit], [qsTr("Delete"), page.remove, page.canDelete]]
    onDoubleClicked: edit()

    CustomIconedButtonWithLabel { state: "AddButton"; enabled: page.canAdd; refusal: page.refusal(page.addCommand); onClicked: page.add() }
    CustomIconedButtonWithLabel { state: "EditButton"; enabled: page.canEdit; refusal: page.refusal(page.updateCommand); onClicked: page.edit() }
    CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: page.canDelete; refusal: page.refusal(page.deleteCommand); onClicked: page.remove() }
}
