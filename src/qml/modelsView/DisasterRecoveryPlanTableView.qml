import QtQuick 2.15
import KSDb 1.0
import KSServ 1.0
import customItems 1.0
import dialogs 1.0
import modelsView 1.0
import ".."
import "../DisasterRecoveryPlan/PlanLogic.js" as PlanLogic
import "../CatalogueNames.js" as CatalogueNames
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import "../StatusColours.js" as StatusColours

// Disaster-recovery plans with their check status: add, clone, edit, delete and check one now.
TablePage {
    id: root
    readonly property ServerRequests requests: ServerRequests {}
    pageName: "Disaster recovery plans"
    title: qsTr("Disaster recovery plans")

    readonly property alias confirm: confirm
    readonly property bool canAdd: KSDb.checkUsersPermissions(KSDb.AddDisaterRecoveryPlan)
    readonly property bool canEdit: KSDb.checkUsersPermissions(KSDb.UpdateDisaterRecoveryPlan)
    readonly property bool canRemove: KSDb.checkUsersPermissions(KSDb.RemoveDisaterRecoveryPlan)
    readonly property bool one: table.selectionCount === 1 && table.rowCount > 0
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0
    property var statusNames: []

    function set(args) {
        table.rmAllSQLFilters()
        table.setSQLFilter(args === undefined || args === null ? [] : args)
    }
    function selectedId() { return table.getCurrent(0) }
    function add() { root.seted(pageSources.disasterRecoveryPlanProperties, qsTr("Add disaster recovery plan"), ["add", table.appliedFilters]) }
    function clone() { root.seted(pageSources.disasterRecoveryPlanProperties, qsTr("Clone disaster recovery plan"), ["clone", selectedId()]) }
    function edit() { root.seted(pageSources.disasterRecoveryPlanProperties, qsTr("Edit disaster recovery plan"), ["edit", selectedId()]) }
    function remove() { confirm.showDialog(qsTr("Delete selected disaster recovery plans?")) }
    function doRemove() {
        var ids = table.getSelected(0)
        for (var i = 0; i < ids.length; ++i)
            commands.run(KSDb.RemoveDisaterRecoveryPlan, [ids[i], false])
        table.selection.clear()
        table.updateModel()
    }
    function check() {
        requests.ran(KSServ.CHECK_DRP_RECORD_STATUS, [String(selectedId())])
        table.updateModel()
    }
    readonly property bool canCheck: Authorizer.checkUserPermission(0x1c) && one

    PageSources { id: pageSources }
    CustomDialog {
        id: confirm
        onAccepted: root.doRemove()
    }
    doubleAction: function () { if (root.canEdit && root.one) root.edit() }
    tools: [
        CustomIconedButtonWithLabel {
            state: "AddButton"; enabled: root.canAdd; refusal: KSDb.refusal(KSDb.AddDisaterRecoveryPlan); onClicked: root.add()
        },
        CustomIconedButtonWithLabel {
            state: "CloneButton"; enabled: root.canAdd && root.one; refusal: KSDb.refusal(KSDb.AddDisaterRecoveryPlan)
            onClicked: root.clone()
        },
        CustomIconedButtonWithLabel {
            state: "EditButton"; enabled: root.canEdit && root.one; refusal: KSDb.refusal(KSDb.UpdateDisaterRecoveryPlan)
            onClicked: root.edit()
        },
        CustomIconedButtonWithLabel {
            state: "DeleteButton"; enabled: root.canRemove && root.any; refusal: KSDb.refusal(KSDb.RemoveDisaterRecoveryPlan)
            onClicked: root.remove()
        },
        CustomSeparatorOfTableButtons {},
        CustomIconedButtonWithLabel {
            state: "CheckPlanButton"; enabled: root.canCheck
            refusal: LayoutLogic.roleRefusal(0x1c, Authorizer.checkUserPermission(0x1c)); onClicked: root.check()
        }
    ]
    table {
        emptyText: qsTr("No disaster recovery plans yet")
        name: "DisasterRecoveryPlanTableView"
        firstColumns: [0, 7]
        orderBy: ""
        filterPresence: false
        statusColumnNumber: 7
        statusMap: ({ 7: root.statusNames })
        alwaysLoaded: [0, 1, 7]
        columns: [qsTr("ID"), qsTr("Client ID"), qsTr("Client name"), qsTr("HWID"), qsTr("Resource type"),
            qsTr("Resource"), qsTr("Restore destination"), qsTr("Check status"), qsTr("Autorun"), qsTr("Priority"),
            qsTr("Description")]
        fields: ["disaster_recovery_plan.id", "disaster_recovery_plan.client",
            "(SELECT hostname FROM clients WHERE clients.client_id=disaster_recovery_plan.client)",
            "(SELECT hwid FROM clients WHERE clients.client_id=disaster_recovery_plan.client)",
            "(SELECT resource_type FROM resource_types WHERE resource_types.id=disaster_recovery_plan.resource_type)",
            "disaster_recovery_plan.resource", "disaster_recovery_plan.restore_destination",
            "(SELECT check_status FROM disaster_recovery_record_status WHERE disaster_recovery_record_status.id=disaster_recovery_plan.check_status)",
            "disaster_recovery_plan.autorun", "disaster_recovery_plan.priority", "disaster_recovery_plan.description"]
        sqlTables: ["disaster_recovery_plan"]
        commonClauses: ["%1"]
        tableFilterColumns: ({
            "client": [0, ["disaster_recovery_plan.client"]],
            "resource_type": [1, ["disaster_recovery_plan.resource_type", "id", "resource_types", "resource_type"]],
            "group": [1, ["disaster_recovery_plan.client", "client_id", "clients", "group_id"]]
        })
        itemDelegate: ModelItemDelegate {
            readonly property string kind: role === 7 ? StatusColours.kindOf(PlanLogic.CHECK_STATUS_KINDS, styleData.value) : ""
            convertedText: CatalogueNames.cellText(role === 4 || role === 7 ? "name" : role === 5 ? "resource" : "", styleData.value, defaultText())
            conditionFunction: kind !== "" ? root.colours : null
            textAlias.color: kind !== "" ? GuiConfig.style.textColorStatus : GuiConfig.style.textColorOfEnabledItem2
        }
        contextMenuList: [
            [qsTr("Add"), root.add, root.canAdd],
            [qsTr("Clone"), root.clone, root.canAdd && root.one],
            [qsTr("Edit"), root.edit, root.canEdit && root.one],
            [qsTr("Delete"), root.remove, root.canRemove && root.any],
            [qsTr("Check plan"), root.check, root.canCheck]
        ]
    }
    function colours(kind, role, value) {
        return StatusColours.colour(GuiConfig.style, StatusColours.kindOf(PlanLogic.CHECK_STATUS_KINDS, value), kind)
    }
    Component.onCompleted: {
        if (typeof ResourceContainer === "undefined")
            return
        statusNames = commands.lookUp("SELECT check_status FROM disaster_recovery_record_status", "check_status")
    }
}
