import QtQuick 2.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."
import "../StrategiesPage/PolicyLogic.js" as PolicyLogic
import "../RulesPage/RuleLogic.js" as RuleLogic
import "../CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The rules of a policy (or of a client, a client group or a backup): add, clone, edit and delete
// them, edit several at once, and build them from prepared resources.
TablePage {
    id: root
    pageName: "Policy rules"
    title: qsTr("Strategy rules")

    property string pageState: "Common"
    property var policyId: 0
    property string policyName: ""
    readonly property var shows: PolicyLogic.ruleListShows(pageState)
    readonly property bool experimental: GuiConfig.experimentalLogic()
    readonly property bool mayAdd: shows.add && KSDb.checkUsersPermissions(KSDb.AddPolicyRule)
    readonly property bool mayClone: shows.cloneEdit && KSDb.checkUsersPermissions(KSDb.AddPolicyRule) && table.selectionCount === 1
    readonly property bool mayEdit: shows.cloneEdit && KSDb.checkUsersPermissions(KSDb.UpdatePolicyRule) && table.selectionCount === 1
    readonly property bool mayMultiEdit: KSDb.checkUsersPermissions(KSDb.MultiUpdatePolicyRule) && table.selectionCount > 0
    readonly property bool mayDelete: KSDb.checkUsersPermissions(KSDb.RemovePolicyRule) && table.selectionCount > 0
    readonly property bool mayPrepare: Authorizer.checkUserPermission(PolicyLogic.PREPARE_MASK)

    function set(args) {
        var a = PolicyLogic.ruleListArgs(args)
        pageState = a.state
        policyId = a.policy
        if (policyId !== 0) {
            var name = commands.lookUpValue("SELECT name FROM backup_strategies WHERE strategy_id = "
                                            + Authorizer.sqlQuoted(String(policyId)), "name")
            policyName = name === "Error" || name === undefined || name === null ? "" : String(name)
        }
        table.setSQLFilter(a.filters)
    }
    function add() { root.seted(pageSources.policyRuleProperties, qsTr("Add strategy rule"), ["add", policyId]) }
    function clone() { root.seted(pageSources.policyRuleProperties, qsTr("Clone strategy rule"), ["clone", table.getCurrent(0)]) }
    function edit() {
        root.seted(pageSources.policyRuleProperties, qsTr("Strategy rule properties"),
                   ["edit", table.getCurrent(0), table.getCurrent(3)])
    }
    // Refused, with nothing sent, when the rules are of different modules.
    function multiEdit() {
        var modules = table.getSelected(6)
        if (!PolicyLogic.sameModule(modules)) {
            Notifier.showError(qsTr("Chosen resources should have the same resource type. Please correct your choice."))
            return false
        }
        root.seted(pageSources.multiPolicyRuleProperties, qsTr("Edit several rules of strategy ID: %1").arg(policyId),
                   ["edit", policyId, table.getSelected(0), modules])
        return true
    }
    function remove() {
        RuleLogic.removeSelected(commands, KSDb.CheckArchivesBeforeRemoving, table, 2, KSDb.RemovePolicyRule,
                                 [qsTr("Delete selected strategy rules?"),
                                  qsTr("Delete selected strategy rules with related archives?")], false)
    }
    function preparedResources() {
        busy.running = true
        var ok = commands.run(KSDb.MakePreparedResourcesTable, []).ok && commands.run(KSDb.UpdatePreparedTableColumn, []).ok
        busy.running = false
        // A translation may name the strategy by its name alone, without the key.
        var title = qsTr("List of early prepared resources. Strategy ID: %1, Name: %2")
        if (ok)
            root.seted(pageSources.preparedResourcesTableView,
                       (title.indexOf("%1") >= 0 ? title.arg(policyId) : title).arg(policyName), [policyId])
        return ok
    }

    PageSources { id: pageSources }

    doubleAction: function () { if (root.mayEdit) root.edit() }
    tools: [
        CustomIconedButtonWithLabel {
            state: "AddButton"; visible: root.shows.add; enabled: root.mayAdd; refusal: KSDb.refusal(KSDb.AddPolicyRule)
            onClicked: root.add()
        },
        CustomIconedButtonWithLabel {
            state: "CloneButton"; visible: root.shows.cloneEdit; enabled: root.mayClone; refusal: KSDb.refusal(KSDb.AddPolicyRule)
            onClicked: root.clone()
        },
        CustomIconedButtonWithLabel {
            state: "EditButton"; visible: root.shows.cloneEdit; enabled: root.mayEdit; refusal: KSDb.refusal(KSDb.UpdatePolicyRule)
            onClicked: root.edit()
        },
        CustomSeparatorOfTableButtons { wanted: root.shows.cloneEdit },
        CustomIconedButtonWithLabel {
            state: "MultiEditButton"
            visible: root.experimental
            enabled: root.mayMultiEdit
            refusal: KSDb.refusal(KSDb.MultiUpdatePolicyRule)
            onClicked: root.multiEdit()
        },
        CustomIconedButtonWithLabel {
            state: "DeleteButton"; enabled: root.mayDelete; refusal: KSDb.refusal(KSDb.RemovePolicyRule); onClicked: root.remove()
        },
        CustomIconedButtonWithLabel {
            state: "PreparedResourecesButton"
            visible: root.experimental
            enabled: root.mayPrepare && !busy.running
            refusal: LayoutLogic.roleRefusal(PolicyLogic.PREPARE_MASK, root.mayPrepare)
            onClicked: root.preparedResources()
        }
    ]
    Connections {
        target: root.table
        function onModelIsLoadedChanged() { if (root.table.modelIsLoaded) root.table.resizeColumnsLater() }
    }
    query: "select id, strategy_id, (select name from backup_strategies where strategy_id = strategy_rules.strategy_id), client_id, (select hostname from clients where client_id = strategy_rules.client_id), (select hwid from clients where client_id = strategy_rules.client_id), (select resource_type from resource_types where id = strategy_rules.resource_type), resource, normal_execution_script, exception_execution_script, restore_script, priority from strategy_rules %1"
    table {
        emptyText: qsTr("No strategy rules yet")
        name: "StrategyRulesTableView"
        columns: [qsTr("ID"), qsTr("Strategy ID"), qsTr("Strategy"), qsTr("Client ID"), qsTr("Client name"), qsTr("HWID"),
            qsTr("Resource type"), qsTr("Resource"), qsTr("Normal execution script"), qsTr("Exception execution script"),
            qsTr("Restore script"), qsTr("Priority")]
        tableFilterColumns: ({
            "client": [0, ["client_id"]],
            "resource_type": [1, ["resource_type", "id", "resource_types", "resource_type"]],
            "hwid": [1, ["client_id", "client_id", "clients", "hwid"]],
            "group": [1, ["client_id", "client_id", "clients", "group_id"]]
        })
        itemDelegate: ModelItemDelegate {
            figureRoles: [0, 1, 3, 11]
            convertedText: CatalogueNames.cellText(role === 6 ? "name" : "", styleData.value, defaultText())
        }
        contextMenuList: [].concat(root.shows.add ? [[qsTr("Add"), root.add, root.mayAdd]] : [])
            .concat(root.shows.cloneEdit ? [[qsTr("Clone"), root.clone, root.mayClone], [qsTr("Edit"), root.edit, root.mayEdit]] : [])
            .concat([[qsTr("Delete"), root.remove, root.mayDelete]])
    }
    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        running: false
        percentOn: true
    }
}
