import QtQuick 2.15
import modelsView 1.0
import "../AdminingPage"
import "ExportImportLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames

// A list of rules that run or wait: "run" and "wait" painted in the status colours, the Run
// switch written to every selected row, keys of 0 shown as empty cells, the schedule in words
// and intervals in the session's language.
RowEditorTablePage {
    id: page
    // The table whose `status` column the switch writes.
    property string statusTable: ""
    property int runColumn: 2
    property var keyColumns: []
    property var intervalColumns: []
    property var cronColumns: []
    property int domainUserColumn: -1
    readonly property Item runSwitch: runSwitchItem
    hasRunSwitch: true
    runEnabled: allowed(updateCommand) && selected > 0
    runRefusal: refusal(updateCommand)
    onRunClicked: switchStatus(checked)
    // The switch has flipped already; `switched(on, ids)` lets a page do more after the write.
    signal switched(bool on, var ids)

    function writeStatus(ids, on) {
        commands.update(statusTable, "status", String(Logic.statusOfSwitch(on)), "id", ids)
    }
    function switchStatus(on) {
        var ids = table.getSelected(0)
        writeStatus(ids, on)
        switched(on, ids)
        table.updateModel()
    }
    function setStatus(on) {
        runSwitch.checked = on
        switchStatus(on)
    }
    function cell(role, value) {
        if (keyColumns.indexOf(role) !== -1)
            return Logic.keyCell(value)
        if (intervalColumns.indexOf(role) !== -1 && value && GuiConfig.lang() !== "En")
            return Utils.translateInterval(String(value)).split("\n")[0]
        if (role === domainUserColumn && typeof value === "string" && Authorizer.checkDomainUsers(value))
            return Authorizer.makeDomainUserName(value)
        var cron = cronColumns.indexOf(role)
        return CatalogueNames.cellText(role === runColumn ? "name" : cron !== -1 ? CatalogueNames.SCHEDULE_FIELDS[cron % 5] : "",
                                       value)
    }

    table.statusColumnNumber: runColumn
    table.statusMap: { var m = {}; m[runColumn] = CatalogueNames.statusChoices(["run", "wait"]); return m }
    table.filterPresence: true
    table.itemDelegate: ModelItemDelegate {
        convertedText: page.cell(role, styleData.value)
        figureRoles: page.keyColumns.concat([0])
        paintedValues: {
            var m = {}
            m[page.runColumn + ":run"] = { background: GuiConfig.style.colorOfSuccessStatus,
                                           border: GuiConfig.style.borderColorOfSuccessStatus }
            m[page.runColumn + ":wait"] = { background: GuiConfig.style.colorOfOFFStatus,
                                            border: GuiConfig.style.borderColorOfOFFStatus }
            return m
        }
    }
    Connections {
        target: page.table
        function onLeftClicked(row) {
            if (page.runSwitch)
                page.runSwitch.checked = String(page.table.modelApi.get(row, page.runColumn)) === "run"
        }
    }
}
