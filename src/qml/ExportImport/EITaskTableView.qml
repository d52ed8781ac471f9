import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import dialogs 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames
import "../StatusColours.js" as StatusColours

// The export and import tasks the server runs, with their progress; ended tasks are deleted by
// status or by choice.
AdminTablePage {
    id: page
    pageName: "Export/import tasks"
    title: qsTranslate("ShellLogic", "Export/Import task queue")
    emptyText: qsTr("No export or import tasks yet")
    readonly property int statusColumn: 7
    readonly property bool deleteShown: KSDb.checkUsersPermissions(KSDb.Count, "export_import_task_queue")
    readonly property var statuses: commands.lookUp("SELECT status FROM export_import_task_statuses", "status")

    function time(column) { return table.convertSQLTimeField(column) }
    function deleteByStatus(status, question) {
        table.multiAction(question, -1, KSDb.DeleteEITasksByStatus, ["%1"], "Common", "", [],
                          [Logic.ENDED_KEYS[status]])
    }
    // Only ended tasks among the selected ones are sent; nothing when none has ended.
    function deleteSelected() {
        var keys = Logic.endedKeys(table.getSelected(0), table.getSelected(statusColumn))
        if (keys.length === 0)
            return false
        var r = commands.run(KSDb.DeleteSelectedEITasks, keys)
        table.selection.clear()
        table.updateModel()
        return r.ok
    }
    function colours(kind, role, value) {
        return StatusColours.colour(GuiConfig.style, StatusColours.kindOf(Logic.TASK_STATUS_KINDS, value), kind)
    }
    function cell(role, value) {
        if (role === 9 && (value === null || value === undefined || value === ""))
            return qsTr("DELETED")
        if (typeof value === "number" && value === 0)
            return ""
        if (role === 14)
            return Logic.progressCell(value)
        if (role === 13 && value && GuiConfig.lang() !== "En")
            return Utils.translateInterval(String(value)).split("\n")[0]
        return CatalogueNames.cellText(role === 6 || role === statusColumn ? "name" : "", value)
    }

    table.name: "EITaskQueueTableView"
    table.filterPresence: true
    table.statusColumnNumber: statusColumn
    table.statusMap: { var m = {}; m[statusColumn] = statuses; return m }
    table.columns: [qsTr("ID"), qsTr("Repository ID"), qsTr("Resource"), qsTr("Client ID"), qsTr("Client name"),
        qsTr("HWID"), qsTr("Type"), qsTr("Status"), qsTr("Rule ID"), qsTr("Rule name"), qsTr("Pool ID"),
        qsTr("Pool name"), qsTr("Created"), qsTr("Delay"), qsTr("Progress, %"), qsTr("Status changed")]
    query: "SELECT DISTINCT export_import_task_queue.id, export_import_task_queue.repository_id, repository.resource, export_import_task_queue.client_id, clients.hostname, clients.hwid, export_import_task_types.type, export_import_task_statuses.status, export_import_task_queue.export_import_rule, (CASE export_import_task_queue.task_type WHEN 1 THEN export_rules.name WHEN 2 THEN import_rules.name END), export_import_task_queue.pool, pool_list.pool_name, "
           + time("export_import_task_queue.created") + ", export_import_task_queue.delay, export_import_task_queue.task_progress, "
           + time("export_import_task_queue.when_status_changed")
           + " FROM export_import_task_queue LEFT JOIN import_rules ON import_rules.id = export_import_task_queue.export_import_rule LEFT JOIN export_rules ON export_rules.id = export_import_task_queue.export_import_rule, repository, clients, export_import_task_types, export_import_task_statuses, pool_list WHERE repository.record_id = export_import_task_queue.repository_id AND clients.client_id = export_import_task_queue.client_id AND export_import_task_types.id = export_import_task_queue.task_type AND export_import_task_statuses.id = export_import_task_queue.status AND pool_list.id = export_import_task_queue.pool %1"
    table.itemDelegate: ModelItemDelegate {
        readonly property bool isStatus: role === page.statusColumn
        convertedText: page.cell(role, styleData.value)
        figureRoles: [0, 1, 3, 8, 10, 14]
        conditionFunction: isStatus && StatusColours.kindOf(Logic.TASK_STATUS_KINDS, styleData.value) !== "" ? page.colours : null
        textAlias.color: conditionFunction ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
    }

    CustomIconedGroupButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        visible: page.deleteShown
        enabled: page.table.rowCount > 0
        contextMenuList: [
            [qsTr("Done"), "", function () { page.deleteByStatus("Done", qsTr("Delete all tasks with done status?")) }],
            [qsTr("Error"), "", function () { page.deleteByStatus("Error", qsTr("Delete all tasks with error status?")) }],
            [qsTr("Killed"), "", function () { page.deleteByStatus("Killed", qsTr("Delete all tasks with killed status?")) }],
            [qsTr("Selected"), "", function () { selectedDialog.showDialog(qsTr("Delete all selected tasks?")) },
             page.table.selectionCount > 0]
        ]
    }
    CustomDialog {
        id: selectedDialog
        onAccepted: page.deleteSelected()
    }
}
