import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."

// The bandwidth windows of one rule.
CustomPageInStackView {
    id: root
    pageName: "Rule bandwidth"
    title: qsTr("Rule bandwidth")

    property var ruleId: 0
    readonly property alias table: view
    readonly property bool mayAdd: KSDb.checkUsersPermissions(KSDb.AddRuleBandwidth)
    readonly property bool mayEdit: KSDb.checkUsersPermissions(KSDb.UpdateRuleBandwidth) && view.selectionCount === 1
    readonly property bool mayDelete: KSDb.checkUsersPermissions(KSDb.DeleteRuleBandwidth) && view.selectionCount > 0

    function set(args) {
        if (args && args.length > 0 && args[0] && args[0][0] === "rule")
            ruleId = args[0][1]
        view.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function add() { root.seted(pageSources.ruleBandwidthProperties, qsTr("Add rule bandwidth"), ["add", ruleId]) }
    function edit() {
        root.seted(pageSources.ruleBandwidthProperties, qsTr("Edit rule bandwidth"), ["edit", view.getCurrent(0)])
    }
    function remove() {
        view.multiAction(qsTr("Delete selected rule's bandwidths?"), 0, KSDb.DeleteRuleBandwidth, ["%1", false])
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
        property string query: "SELECT id, rule, (SELECT name FROM global_schedule WHERE id = rule_bandwidth.rule), "
                               + "backup_bandwidth, restore_bandwidth, window_start, window_end FROM rule_bandwidth %1"
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GuiConfig.itemSpacing()
        modelApi: Model
        name: "RuleBandwidthTableView"
        columns: [qsTr("ID"), qsTr("Rule ID"), qsTr("Rule name"), qsTr("Backup bandwidth"), qsTr("Restore bandwidth"),
            qsTr("Work window start"), qsTr("Work window end")]
        itemDelegate: ModelItemDelegate {
            convertedText: styleData.value instanceof Date ? Qt.formatTime(styleData.value, "hh:mm")
                         : (role === 5 || role === 6) && typeof styleData.value === "string" ? String(styleData.value).substring(0, 5)
                         : styleData.value === undefined || styleData.value === null ? ""
                         : typeof styleData.value === "boolean" ? (styleData.value ? "true" : "false")
                         : String(styleData.value).split("\n")[0]
        }
        contextMenuList: [
            [qsTr("Add"), root.add, root.mayAdd],
            [qsTr("Edit"), root.edit, root.mayEdit],
            [qsTr("Delete"), root.remove, root.mayDelete]
        ]
        onDoubleSelected: if (root.mayEdit) root.edit()
    }
}
