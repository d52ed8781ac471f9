import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import KSServ 1.0
import ".."
import "../RulesPage/RuleLogic.js" as RuleLogic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import "../CatalogueNames.js" as CatalogueNames

// A list of schedules that run or wait (rules, group rules, policies, remote replications): the
// toolbar with add, clone, edit, the "Run" switch, execute and delete, the table with its status
// pills and the same context menu. A page names its table, commands and texts, and adds its own
// buttons to `tools` and its own `transitions`.
TablePage {
    id: root

    readonly property alias runSwitch: runSwitch
    // The commands that add and change a row, and the one whose permission allows deleting.
    property int addCommand: -1
    property int updateCommand: -1
    property int removePermission: removeCommand
    // The session's permissions of those, as the list logic names them.
    readonly property var allowed: ({ AddRule: KSDb.checkUsersPermissions(addCommand),
                                      UpdateRule: KSDb.checkUsersPermissions(updateCommand),
                                      RemoveRule: KSDb.checkUsersPermissions(removePermission) })
    // Administrator, supervisor or super user: may switch and execute.
    readonly property bool mayRun: Authorizer.checkUserPermission(RuleLogic.SWITCH_MASK)
    readonly property string runRefusal: LayoutLogic.roleRefusal(RuleLogic.SWITCH_MASK, mayRun)
    // What the user may do now.
    property var actions: RuleLogic.listActions(allowed, mayRun, table.selectionCount, runSwitch.checked)
    property bool cloneShown: true
    property bool executeShown: true
    // The switch stands after delete and execute instead of before them.
    property bool switchLast: false
    // Whether the catalogue keeps the rows' replication pools and extra schedules.
    property bool copyToPoolShown: false
    property bool extraScheduleShown: false
    // The rows the switch writes: their table, the key field and the list column holding the key.
    property string statusTable: ""
    property string statusKey: "id"
    property int statusKeyColumn: 0
    // What the catalogue's archive check is told the rows are; -1: the rows keep no archives.
    property int archivesKind: -1
    property int removeCommand: -1
    property string removeQuestion: ""
    property string removeWithArchivesQuestion: ""
    // A catalogue command or a server message sent once per selected row, with what is said after it.
    property int executeCommand: -1
    property string executeQuestion: ""
    property string executeDoneText: ""
    // The entries under "Transition to...", as the row menu's: [text, action, shown].
    property var transitions: []
    // The filter that names the selected row to the pages it leads to, e.g. ["rule", id].
    property string ownerFilter: ""
    // Titles of those pages, with %1 for the row as `titleName` gives it.
    property string repositoryTitle: ""
    property string tasksTitle: ""
    property string copyToPoolTitle: ""
    property string extraScheduleTitle: ""
    // The row's extra-schedule list and the filter that names the row there.
    property string extraSchedulePage: ""
    property string extraScheduleFilter: ""
    // The pill of each status in the status column.
    readonly property var statusPills: ({
        "2:run": { background: GuiConfig.style.colorOfSuccessStatus, border: GuiConfig.style.borderColorOfSuccessStatus },
        "2:wait": { background: GuiConfig.style.colorOfOFFStatus, border: GuiConfig.style.borderColorOfOFFStatus }
    })

    doubleAction: function () { if (root.actions.edit) root.edit() }

    // The global switch of the list's capacities, "" for a list without them. While it is off no
    // capacity applies, whatever figure a row keeps (0 as the editors send it): the cell says so
    // as the editors do.
    property string capacitySwitch: ""
    readonly property bool capacityLimited: capacitySwitch === ""
                                            || CatalogueNames.capacityLimited(commands, capacitySwitch)
    // A capacity cell: `sizeText` words a limited one's bytes, by default as the gigabytes the
    // rule lists' titles name.
    function capacityText(value, sizeText) {
        return CatalogueNames.capacityText(capacityLimited, value,
                                           sizeText || function (bytes) { return String(bytes / CatalogueNames.GiB) })
    }

    function selectedId() { return table.getCurrent(0) }
    function selectedName() { return String(table.getCurrent(1)) }
    function titleName() { return selectedName() }
    function ownerFilters() { return [[ownerFilter, selectedId()]] }
    function toRepository() { root.seted(sources.repositoryTableView, repositoryTitle.arg(titleName()), ownerFilters()) }
    function toTasks() { root.seted(sources.tasksTableView, tasksTitle.arg(titleName()), ownerFilters()) }
    function copyToPool() {
        root.seted(sources.poolsForReplicsTableView, copyToPoolTitle.arg(titleName()),
                   ownerFilters().concat([["data_name", selectedName()]]))
    }
    function extraSchedule() {
        root.seted(extraSchedulePage, extraScheduleTitle.arg(titleName()),
                   [[[extraScheduleFilter, selectedId()]], selectedName()])
    }
    function add() {}
    function clone() {}
    function edit() {}
    // The switch has flipped already: every selected row takes its state through one writer.
    function switchStatus(on) {
        commands.update(statusTable, "status", String(RuleLogic.statusOfSwitch(on)), statusKey, table.getSelected(statusKeyColumn))
        table.updateModel()
    }
    function setStatus(on) {
        runSwitch.checked = on
        switchStatus(on)
    }
    // The server's answers name the tasks it queued: said under the page's own line.
    function execute() {
        table.multiActionSaying(function (runs) {
            var told = runs.map(function (run) { return run.value })
                           .filter(function (value) { return typeof value === "string" && value !== "" })
            return [executeDoneText].concat(executeCommand > KSDb.Count ? told : []).join("\n")
        }, executeQuestion, 0, executeCommand, ["%1"])
    }
    function remove() {
        if (archivesKind < 0)
            table.multiAction(removeQuestion, 0, removeCommand, ["%1", false])
        else
            RuleLogic.removeSelected(commands, KSDb.CheckArchivesBeforeRemoving, table, archivesKind, removeCommand,
                                     [removeQuestion, removeWithArchivesQuestion], true)
    }

    PageSources { id: sources }

    tools: [
        CustomIconedButtonWithLabel {
            state: "AddButton"; enabled: root.actions.add; refusal: KSDb.refusal(root.addCommand); onClicked: root.add()
        },
        CustomIconedButtonWithLabel {
            state: "CloneButton"
            visible: root.cloneShown
            enabled: root.actions.clone
            refusal: KSDb.refusal(root.addCommand)
            onClicked: root.clone()
        },
        CustomIconedButtonWithLabel {
            state: "EditButton"; enabled: root.actions.edit; refusal: KSDb.refusal(root.updateCommand)
            onClicked: root.edit()
        },
        CustomSeparatorOfTableButtons {},
        CustomSwitchWithLabel {
            id: runSwitch
            label: qsTranslate("RulesTableView", "Run")
            inTableHeader: true
            enabled: root.actions.runSwitch
            refusal: root.runRefusal
            reason: LayoutLogic.chooseRowsFirst(true)
            onClicked: root.switchStatus(checked)
        },
        CustomIconedButtonWithLabel {
            id: executeButton
            state: "ExecuteButton"
            visible: root.executeShown
            enabled: root.actions.execute
            refusal: root.runRefusal
            onClicked: root.execute()
        },
        CustomIconedButtonWithLabel {
            state: "DeleteButton"
            enabled: root.actions.remove
            refusal: KSDb.refusal(root.removePermission)
            onClicked: root.remove()
        },
        CustomIconedButtonWithLabel {
            id: copyToPoolButton
            state: "CopyToPoolButton"
            visible: root.copyToPoolShown
            enabled: root.actions.single
            onClicked: root.copyToPool()
        },
        CustomIconedButtonWithLabel {
            id: extraScheduleButton
            state: "ExtraScheduleButton"
            visible: root.extraScheduleShown
            enabled: root.actions.single
            onClicked: root.extraSchedule()
        }
    ]
    // A row lays its items out in their order. The replication pools and extra schedules close the
    // toolbar, after a page's own buttons; a switch that stands last goes behind execute; the
    // row's own controls (made when the row was completed) stay at its end.
    Component.onCompleted: {
        var last = (root.switchLast ? [executeButton, runSwitch] : [])
            .concat([copyToPoolButton, extraScheduleButton, root.buttonRow.defaultSet])
        last.forEach(function (item) {
            if (item) {
                item.parent = null
                item.parent = root.buttonRow
            }
        })
    }

    table {
        statusColumnNumber: 2
        statusMap: ({ 2: ["run", "wait"] })
        contextMenuList: [
            [qsTranslate("RulesTableView", "Add"), root.add, root.actions.add]
        ].concat(root.cloneShown ? [[qsTranslate("RulesTableView", "Clone"), root.clone, root.actions.clone]] : [])
         .concat([
            [qsTranslate("RulesTableView", "Edit"), root.edit, root.actions.edit],
            [qsTranslate("RulesTableView", "Run"), function () { root.setStatus(true) }, root.actions.run],
            [qsTranslate("RulesTableView", "Wait"), function () { root.setStatus(false) }, root.actions.wait]
        ]).concat(root.executeShown ? [[qsTranslate("RulesTableView", "Execute"), root.execute, root.actions.execute]] : [])
         .concat([
            [qsTranslate("RulesTableView", "Delete"), root.remove, root.actions.remove],
            [qsTranslate("RulesTableView", "Transition to..."), root.table.openSubMenuAction, root.actions.single,
             root.transitions]
        ])
    }
    Connections {
        target: root.table
        function onLeftClicked(row) { runSwitch.checked = String(root.table.modelApi.get(row, 2)) === "run" }
    }
}
