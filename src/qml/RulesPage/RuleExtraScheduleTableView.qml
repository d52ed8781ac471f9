import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."
import "../CatalogueNames.js" as Names

// The extra launch times of one rule.
CustomPageInStackView {
    id: root
    pageName: "Extra schedules of the rule"
    title: qsTr("Extra schedules of the rule")

    property var ruleId: 0
    property string ruleName: ""
    readonly property alias table: view
    readonly property bool mayAdd: KSDb.checkUsersPermissions(KSDb.AddRuleExtraSchedule)
    readonly property bool mayEdit: KSDb.checkUsersPermissions(KSDb.UpdateRuleExtraSchedule) && view.selectionCount === 1
    readonly property bool mayDelete: KSDb.checkUsersPermissions(KSDb.DeleteRuleExtraSchedule) && view.selectionCount > 0

    function set(args) {
        var f = args && args.length > 0 && args[0] && args[0].length > 0 ? args[0][0] : null
        if (!f || f[0] !== "rule_id") {
            console.warn("[Warn] Rule extra schedule table: unknown args:", JSON.stringify(args))
            root.closed()
            return
        }
        ruleId = f[1]
        ruleName = args.length > 1 ? String(args[1]) : ""
        view.setSQLFilter(args[0])
    }
    function add() {
        root.seted(pageSources.ruleExtraScheduleProperties, qsTr("Add extra schedule for rule %1").arg(ruleName),
                   ["add", ruleId])
    }
    function edit() {
        root.seted(pageSources.ruleExtraScheduleProperties, qsTr("Edit extra schedule for rule %1").arg(ruleName),
                   ["edit", view.getCurrent(0)])
    }
    function remove() {
        view.multiAction(qsTr("Delete selected schedules?"), 0, KSDb.DeleteRuleExtraSchedule, ["%1", false])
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
        property string query: "SELECT id, min, hour, dom, mon, dow FROM global_schedule_multiple_extensions %1"
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.style.itemSpacing
        modelApi: Model
        name: "RuleMultipleScheduleTableView"
        emptyText: qsTr("No extra schedules for this rule yet")
        columns: [qsTr("ID"), qsTr("min"), qsTr("hour"), qsTr("dom"), qsTr("mon"), qsTr("dow")]
        itemDelegate: ModelItemDelegate {
            // The schedule in words; the stored numbers stay for sorting.
            convertedText: Names.cellText(Names.scheduleField(role, [1]), styleData.value)
        }
        contextMenuList: [
            [qsTr("Add"), root.add, root.mayAdd],
            [qsTr("Edit"), root.edit, root.mayEdit],
            [qsTr("Delete"), root.remove, root.mayDelete]
        ]
        onDoubleSelected: if (root.mayEdit) root.edit()
    }
}
