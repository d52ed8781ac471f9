import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import "../AdminingPage"
import "LogsLogic.js" as Logic

// One journal, page by page, newest first; the audit journal's records can be deleted.
AdminTablePage {
    id: page
    pageName: "Log view"
    title: qsTranslate("ShellLogic", "Logs")
    emptyText: qsTr("No records yet")
    property string tableName: ""
    property string kind: ""

    function set(args) {
        if (!args || args.length === 0 || !args[0])
            return
        tableName = String(args[0])
        var setup = Logic.viewSetup(tableName, table.convertSQLTimeField)
        kind = setup.kind
        table.name = setup.name
        table.columns = setup.columns.map(function (c) { return qsTranslate("LogsLogic", c) })
        table.fields = setup.fields
        table.alwaysLoaded = setup.alwaysLoaded
        table.sqlTables = [tableName]
        table.commonClauses = ["%1"]
        table.orderBy = setup.orderBy
        // The time and the message of a record first, the host after them.
        table.firstColumns = setup.kind === "common" ? [0, 2, 3] : []
        table.initColumns()
        table.updateQuery()
        table.setSQLFilter(args.length > 1 && args[1] ? args[1] : [])
    }
    function details(row) {
        if (kind === "common") {
            Notifier.showInfo(qsTr("Client's name:   ") + table.modelApi.get(row, 1) + "\n" + qsTr("Log's date:   ")
                              + Logic.dialogDate(table.modelApi.get(row, 2)) + "\n\n" + qsTr("Message: ") + "\n"
                              + table.modelApi.get(row, 3), "", [])
        } else if (kind === "audit") {
            var m = table.modelApi
            // The action and the time read as their cells do.
            Notifier.showInfo(Logic.auditActionText(m.get(row, 7)) + qsTr(" action ") + qsTr("on ") + "'" + m.get(row, 1) + "." + m.get(row, 2) + "'"
                              + qsTr(" table\n") + qsTr("at ") + TableViewLogic.cellText(m.get(row, 6)) + " " + qsTr("by user ") + "'" + m.get(row, 3)
                              + "'\n\n" + qsTr("With query: ") + "\"" + m.get(row, 8) + "\"\n", "", [])
        }
    }
    function remove() {
        if (kind !== "audit" || !any)
            return
        var dialog = table.madeConfirmDialog()
        dialog.isMultiAction = false
        dialog.showDialog(qsTr("Delete selected records?"), KSDb.DeleteAuditLogRecordsById, [table.getSelected(0)])
    }

    cellTexts: kind === "audit" ? { 7: Logic.auditActionText } : ({})
    table.updateTable: false
    table.tableFilterColumns: Logic.filterColumns
    table.filterPresence: false
    table.contextMenuList: kind === "audit" ? [[qsTr("Delete"), remove, deleteButton.enabled]] : []
    Connections {
        target: page.table
        function onDoubleSelected(row) { page.details(row) }
    }
    Connections {
        target: page.table.customTableDialog
        function onActionDone(action) { page.table.updateModel() }
    }

    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        visible: page.kind === "audit"
        enabled: page.any && KSDb.checkUsersPermissions(KSDb.DeleteAuditLogRecordsById)
        refusal: KSDb.refusal(KSDb.DeleteAuditLogRecordsById)
        onClicked: page.remove()
    }
}
