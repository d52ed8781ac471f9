import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import dialogs 1.0
import modelsView 1.0
import ".."
import "../CatalogueNames.js" as Names
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The routine maintenance plans: add, clone, edit, switch on and off, delete, and the plan's
// clients, client groups and resource types.
CustomPageInStackView {
    id: root
    pageName: "Maintenance plans"
    title: qsTr("Maintenance plans")

    readonly property alias table: view
    readonly property alias runSwitch: runSwitch
    readonly property alias confirm: confirm
    readonly property bool canAdd: KSDb.checkUsersPermissions(KSDb.AddRoutMaintPlan)
    readonly property bool canEdit: KSDb.checkUsersPermissions(KSDb.UpdateRoutMaintPlan)
    readonly property bool canRemove: KSDb.checkUsersPermissions(KSDb.DeleteRoutMaintPlan)
    // Run and Wait update the plan's row: the roles that may update a plan.
    readonly property bool canSwitch: Authorizer.checkUserPermission(0x1c) && canEdit && any
    readonly property bool one: view.selectionCount === 1 && view.rowCount > 0
    readonly property bool any: view.selectionCount > 0 && view.rowCount > 0

    function set(args) {
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    // The status and the schedule in words; the stored values stay for sorting and filters.
    function cell(role, value) {
        if (role === 2)
            return Names.shownName(value)
        if (role >= 3 && role <= 7)
            return Names.scheduleText(Names.SCHEDULE_FIELDS[role - 3], value)
        if (role === 8 && GuiConfig.lang() !== "En" && value)
            return Utils.translateInterval(String(value)).split("\n")[0]
        return TableViewLogic.cellText(value)
    }
    function selectedId() { return view.getCurrent(0) }
    function selectedName() { return String(view.getCurrent(1)) }
    function add() { root.seted(pageSources.routMaintPlanProperties, qsTr("Add maintenance plan"), ["add"]) }
    function clone() {
        root.seted(pageSources.routMaintPlanProperties, qsTr("Clone maintenance plan: %1").arg(selectedName()), ["clone", selectedId()])
    }
    function edit() {
        root.seted(pageSources.routMaintPlanProperties, qsTr("Edit maintenance plan: %1").arg(selectedName()), ["edit", selectedId()])
    }
    function switchStatus(on) {
        commands.update("routine_maintenance_plan", "status", on ? "2" : "1", "id", view.getSelected(0))
        view.updateModel()
    }
    function setStatus(on) {
        runSwitch.checked = on
        switchStatus(on)
    }
    function remove() { confirm.showDialog(qsTr("Delete selected maintenance plans?")) }
    function doRemove() {
        // The first refused deletion stops the rest.
        view.getSelected(0).every(function (id) { return commands.run(KSDb.DeleteRoutMaintPlan, [String(id), false]).ok })
        view.selection.clear()
        view.updateModel()
    }
    function clients() {
        root.seted(pageSources.routMaintPlanClientsTableView, qsTr("Clients of maintenance plan: %1").arg(selectedName()),
                   [selectedId(), selectedName()])
    }
    function groups() {
        root.seted(pageSources.routMaintPlanClientGroupsTableView,
                   qsTr("Client groups of maintenance plan: %1").arg(selectedName()), [selectedId(), selectedName()])
    }
    function resourceTypes() {
        root.seted(pageSources.routMaintPlanResourceTypesTableView,
                   qsTr("Resource types of maintenance plan: %1").arg(selectedName()), [selectedId(), selectedName()])
    }
    readonly property var transitions: [
        [qsTr("Clients"), root.clients, root.one],
        [qsTr("Client groups"), root.groups, root.one],
        [qsTr("Resource types"), root.resourceTypes, root.one]
    ]

    PageSources { id: pageSources }
    CustomDialog {
        id: confirm
        onAccepted: root.doRemove()
    }
    CustomContextMenuRowLayout {
        id: buttons
        table: view
        CustomIconedButtonWithLabel { state: "RPMClientsButton"; enabled: root.one; onClicked: root.clients() }
        CustomIconedButtonWithLabel { state: "RPMClientsGroupButton"; enabled: root.one; onClicked: root.groups() }
        CustomIconedButtonWithLabel { state: "RPMResourceTypeButton"; enabled: root.one; onClicked: root.resourceTypes() }
        CustomSeparatorOfTableButtons {}
        CustomIconedButtonWithLabel {
            state: "AddButton"; enabled: root.canAdd; refusal: KSDb.refusal(KSDb.AddRoutMaintPlan); onClicked: root.add()
        }
        CustomIconedButtonWithLabel {
            state: "CloneButton"; enabled: root.canAdd && root.one; refusal: KSDb.refusal(KSDb.AddRoutMaintPlan)
            onClicked: root.clone()
        }
        CustomIconedButtonWithLabel {
            state: "EditButton"; enabled: root.canEdit && root.one; refusal: KSDb.refusal(KSDb.UpdateRoutMaintPlan)
            onClicked: root.edit()
        }
        CustomSeparatorOfTableButtons {}
        CustomIconedButtonWithLabel {
            state: "DeleteButton"; enabled: root.canRemove && root.any; refusal: KSDb.refusal(KSDb.DeleteRoutMaintPlan)
            onClicked: root.remove()
        }
        CustomSwitchWithLabel {
            id: runSwitch
            label: qsTr("Run")
            inTableHeader: true
            enabled: root.canSwitch
            refusal: LayoutLogic.roleRefusal(0x1c, Authorizer.checkUserPermission(0x1c))
                     || KSDb.refusal(KSDb.UpdateRoutMaintPlan)
            reason: LayoutLogic.chooseRowsFirst(true)
            onClicked: root.switchStatus(checked)
        }
    }
    RefusalNotice {
        id: refusalNotice
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // Not shown, it takes no room.
        anchors.topMargin: shown ? GuiConfig.style.itemSpacing : 0
        height: shown ? implicitHeight : 0
        table: view
    }
    TableUnderButtons {
        id: view
        topRow: refusalNotice
        emptyText: qsTr("No maintenance plans yet")
        name: "RoutineMaintenancePlan"
        orderBy: "id"
        statusColumnNumber: 2
        statusMap: ({ 2: Names.statusChoices(["run", "wait"]) })
        alwaysLoaded: [0, 1, 2]
        filterPresence: false
        columns: [qsTr("ID"), qsTr("Name"), qsTr("Status"), qsTr("Min"), qsTr("Hour"), qsTr("Dom"), qsTr("Mon"),
            qsTr("Dow"), qsTr("Duration"), qsTr("Perpetually"), qsTr("Start period"), qsTr("End period"),
            qsTr("Description")]
        fields: ["id", "name", "(SELECT status_of_rule FROM status_of_rule WHERE id=routine_maintenance_plan.status)",
            "min", "hour", "dom", "mon", "dow", "duration", "perpetually", convertSQLTimeField("start_period"),
            convertSQLTimeField("end_period"), "description"]
        sqlTables: ["routine_maintenance_plan"]
        commonClauses: ["%1"]
        itemDelegate: ModelItemDelegate {
            convertedText: root.cell(role, styleData.value)
            paintedValues: ({
                "2:run": { background: GuiConfig.style.colorOfSuccessStatus, border: GuiConfig.style.borderColorOfSuccessStatus },
                "2:wait": { background: GuiConfig.style.colorOfOFFStatus, border: GuiConfig.style.borderColorOfOFFStatus }
            })
        }
        contextMenuList: [
            [qsTr("Add"), root.add, root.canAdd],
            [qsTr("Clone"), root.clone, root.canAdd && root.one],
            [qsTr("Edit"), root.edit, root.canEdit && root.one],
            [qsTr("Run"), function () { root.setStatus(true) }, root.canSwitch && !runSwitch.checked],
            [qsTr("Wait"), function () { root.setStatus(false) }, root.canSwitch && runSwitch.checked],
            [qsTr("Delete"), root.remove, root.canRemove && root.any],
            [qsTr("Transition to..."), openSubMenuAction, root.one, root.transitions]
        ]
        onLeftClicked: runSwitch.checked = String(view.modelApi.get(row, 2)) === "run"
        onDoubleSelected: if (root.canEdit && root.one) root.edit()
    }
}
