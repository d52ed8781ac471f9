import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."
import "../CatalogueNames.js" as Names

// The extra launch times of one policy, each with its backup type.
CustomPageInStackView {
    id: root
    pageName: "Extra schedules of the policy"
    title: qsTr("Extra schedules of the policy")

    property var policyId: 0
    property string policyName: ""
    readonly property alias table: view
    readonly property bool mayAdd: KSDb.checkUsersPermissions(KSDb.AddPolicyExtraSchedule)
    readonly property bool mayEdit: KSDb.checkUsersPermissions(KSDb.UpdatePolicyExtraSchedule) && view.selectionCount === 1
    readonly property bool mayDelete: KSDb.checkUsersPermissions(KSDb.DeletePolicyExtraSchedule) && view.selectionCount > 0

    function set(args) {
        var f = args && args.length > 0 && args[0] && args[0].length > 0 ? args[0][0] : null
        if (!f || f[0] !== "strategy_id") {
            console.warn("[Warn] Policy extra schedule table: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        policyId = f[1]
        policyName = args.length > 1 ? String(args[1]) : ""
        view.setSQLFilter(args[0])
    }
    function add() {
        root.seted(pageSources.policyExtraScheduleProperties, qsTr("Add extra schedule for strategy %1").arg(policyName),
                   ["add", policyId])
    }
    function edit() {
        root.seted(pageSources.policyExtraScheduleProperties, qsTr("Edit extra schedule for strategy %1").arg(policyName),
                   ["edit", view.getCurrent(0)])
    }
    function remove() {
        view.multiAction(qsTr("Delete selected schedules?"), 0, KSDb.DeletePolicyExtraSchedule, ["%1", false])
    }

    PageSources { id: pageSources }

    CustomContextMenuRowLayout {
        id: buttons
        table: view
        CustomIconedButtonWithLabel { state: "AddButton"; enabled: root.mayAdd; onClicked: root.add() }
        CustomIconedButtonWithLabel { state: "EditButton"; enabled: root.mayEdit; onClicked: root.edit() }
        CustomIconedButtonWithLabel { state: "DeleteButton"; enabled: root.mayDelete; onClicked: root.remove() }
    }
    CustomTableView {
        id: view
        property string query: "SELECT id, (SELECT backup_types.backup_type FROM backup_types WHERE backup_types.id=backup_strategies_multiple_schedule.backup_type), min, hour, dom, mon, dow FROM backup_strategies_multiple_schedule %1"
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemSpacing
        modelApi: Model
        name: "PolicyMultipleScheduleTableView"
        emptyText: qsTr("No extra schedules for this policy yet")
        columns: [qsTr("ID"), qsTr("Backup type"), qsTr("min"), qsTr("hour"), qsTr("dom"), qsTr("mon"), qsTr("dow")]
        itemDelegate: ModelItemDelegate {
            // The schedule in words; the stored numbers stay for sorting.
            convertedText: Names.cellText(role === 1 ? "name" : Names.scheduleField(role, [2]), styleData.value)
        }
        contextMenuList: [
            [qsTr("Add"), root.add, root.mayAdd],
            [qsTr("Edit"), root.edit, root.mayEdit],
            [qsTr("Delete"), root.remove, root.mayDelete]
        ]
        onDoubleSelected: if (root.mayEdit) root.edit()
    }
}
