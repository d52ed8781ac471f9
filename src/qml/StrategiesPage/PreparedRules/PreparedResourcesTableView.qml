import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic
import dialogs 1.0
import modelsView 1.0
import KSDb 1.0
import "../.."
import "../PolicyLogic.js" as PolicyLogic
import "../../RulesPage/RuleLogic.js" as RuleLogic

// The resources found on clients that may become rules of one policy, with whether they are
// protected already and whether their last backup is within the RPO.
CustomPageInStackView {
    id: root
    pageName: "Prepared resources"
    title: qsTr("Prepared resources")

    property var policyId: 0
    readonly property alias table: view
    readonly property alias rpoField: rpoField
    readonly property alias busy: busy
    readonly property alias deleteButton: deleteButton
    readonly property alias confirm: confirm
    readonly property var actions: PolicyLogic.preparedActions(Authorizer.checkUserPermission(RuleLogic.SWITCH_MASK),
                                                               view.selectionCount, view.rowCount)
    // Why the role may not manage the prepared resources, or run the automatic scan; "" where it may.
    readonly property string denied: LayoutLogic.roleRefusal(RuleLogic.SWITCH_MASK,
                                                             Authorizer.checkUserPermission(RuleLogic.SWITCH_MASK))
    readonly property string scanDenied: denied !== "" ? denied : KSDb.refusal(KSDb.AutoFillPreparedResourcesTable)
    readonly property string notProtectedText: qsTr("Not protected")
    readonly property string noText: qsTr("No")
    readonly property string yesText: qsTr("Yes")

    function set(args) {
        policyId = args && args.length === 1 ? args[0] : 0
        view.sqlTables = [PolicyLogic.preparedSource(preparedTableExists())]
        view.updateQuery()
        view.rmAllSQLFilters()
        view.setSQLFilter([])
    }
    // Only a Supervisor's or SuperUser's session makes the table, before it opens this page; until
    // then the list shows no rows rather than a statement the catalogue refuses.
    function preparedTableExists() {
        return commands.lookUpValue(PolicyLogic.PREPARED_TABLE_EXISTS, "present") === true
    }
    function rpoOf(lastBackup) {
        var t = PolicyLogic.rpoCell(lastBackup, new Date(), rpoField.getCount(), rpoField.curIndex)
        return t === "" ? "" : (t === "No" ? noText : yesText)
    }
    function addDefault() {
        if (!commands.run(KSDb.AddPreparedResourcesToStrategy, [[policyId, view.getSelected(1), view.getSelected(3),
                                                         view.getSelected(4)]]).ok)
            return false
        root.closed()
        return true
    }
    function addCustom() {
        var modules = view.getSelected(3)
        if (!PolicyLogic.sameModule(modules)) {
            Notifier.showError(qsTr("Chosen resources should have the same resource type. Please correct your choice."))
            return false
        }
        root.seted(pageSources.multiPolicyRuleProperties, qsTr("Add several prepared resources to strategy ID: %1").arg(policyId),
                   ["add", policyId, view.getSelected(1), modules, view.getSelected(4)])
        return true
    }
    function manual() {
        root.seted(pageSources.clientsForPreparedResources, qsTr("List of available clients"), [])
    }
    function automatic() {
        confirm.ask(qsTr("Do you want to start a creation of a new prepared resources? It may take a long time!"),
                    function () {
                        busy.start()
                        commands.run(KSDb.AutoFillPreparedResourcesTable, [])
                        busy.stop()
                        view.updateModel()
                    })
    }
    function removeChosen() {
        if (commands.run(KSDb.DeletePreparedResources, [false, view.getSelected(0)]).ok)
            done()
    }
    // Every row goes, whatever is selected: asked first, since nothing brings the rows back but a new scan.
    function removeAll() {
        confirm.ask(qsTr("Delete all prepared resources?"), function () {
            if (commands.run(KSDb.DeletePreparedResources, [true, []]).ok)
                done()
        })
    }
    function done() {
        view.selection.clear()
        view.updateModel()
    }

    PageSources { id: pageSources }
    CustomDialog {
        id: confirm
        property var yesAction: null
        function ask(text, then) {
            yesAction = then
            showDialog(text)
        }
        onAccepted: if (yesAction) yesAction()
    }

    CustomContextMenuRowLayout {
        id: buttons
        table: view
        CustomIconedGroupButtonWithLabel {
            state: "AddButton"
            button.label: qsTr("Add rules to strategy with...")
            enabled: root.actions.addRules
            refusal: root.denied
            reason: view.rowCount > 0 ? LayoutLogic.chooseRowsFirst(true) : qsTr("Create prepared resources first.")
            contextMenuList: [
                [qsTr("Default settings"), "", root.addDefault, root.actions.addRules, undefined, root.denied],
                [qsTr("Custom settings"), "", root.addCustom, root.actions.addRules, undefined, root.denied]
            ]
        }
        CustomIconedGroupButtonWithLabel {
            state: "CreatePreparedResources"
            enabled: root.actions.create
            refusal: root.denied
            contextMenuList: [
                [qsTr("Manual selection"), "", root.manual, root.actions.create, undefined, root.denied],
                [qsTr("Automatic scanning"), "", root.automatic, root.actions.create && root.scanDenied === "", undefined,
                 root.scanDenied]
            ]
        }
        CustomIconedGroupButtonWithLabel {
            id: deleteButton
            state: "DeleteButton"
            enabled: root.actions.remove
            refusal: root.denied
            reason: qsTr("There are no prepared resources to delete.")
            contextMenuList: [
                [qsTr("Delete chosen"), "", root.removeChosen, root.actions.removeChosen, undefined, root.denied],
                [qsTr("Delete all"), "", root.removeAll, root.actions.remove, undefined, root.denied]
            ]
        }
    }
    // In a row of its own: beside the buttons it would leave a narrow window.
    CustomPeriodWithLabel {
        id: rpoField
        anchors.top: buttons.bottom
        anchors.left: parent.left
        anchors.leftMargin: 2 * GuiConfig.style.itemSpacing
        width: Math.min(labelWidth + 7.5 * GuiConfig.style.itemHeight, parent.width - 4 * GuiConfig.style.itemSpacing)
        height: GuiConfig.style.itemHeight
        label: qsTr("RPO")
        min: 1
        defaultIndex: 1
        labelWidth: LayoutLogic.columnLabelWidth([rpoField], GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize)
        widthKoeff: 0.5
        function getCount() { return Number(spin.getValue()) }
        Component.onCompleted: {
            setPeriodList(commands.listOf(KSDb.GetPeriodList, [true]), commands.listOf(KSDb.GetPeriodList, []))
            setDefaultIndex()
            spin.setValue(1)
        }
    }
    CustomTableView {
        id: view
        property string query: ""
        emptyText: qsTr("No prepared resources yet")
        anchors.top: rpoField.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The page's frame is the stack's: the table meets its edges.
        // The RPO row is a form's row, not the table's: kept off its header as blocks are.
        anchors.topMargin: GuiConfig.style.spacingOfPageBlock
        modelApi: Model
        name: "PreparedResourcesTableView"
        sqlTables: [PolicyLogic.PREPARED_TABLE]
        fields: ["id", "client_id", "client_hostname", "resource_type", "resource", "protected", "has_backup"]
        commonClauses: ["%1"]
        orderBy: "id"
        order: CustomTableView.Order.Asc
        alwaysLoaded: [0, 1, 3, 4]
        statusColumnNumber: 5
        statusMap: ({ 5: ["Not protected"], 6: ["No"] })
        columns: [qsTr("ID"), qsTr("Client ID"), qsTr("Client hostname"), qsTr("Resource type"), qsTr("Resource"),
            qsTr("Protected"), qsTr("Last backup"), qsTr("RPO")]
        itemDelegate: ModelItemDelegate {
            readonly property var raw: role === 7 ? rowValue(view.modelApi, 6) : undefined
            readonly property bool bad: (role === 5 && styleData.value === "Not protected")
                                        || (role === 6 && styleData.value === "No")
            figureRoles: [0, 1]
            convertedText: role === 7 ? root.rpoOf(raw)
                         : role === 5 && styleData.value === "Not protected" ? root.notProtectedText
                         : role === 6 && styleData.value === "No" ? root.noText
                         : defaultText()
            paintedValues: ({
                "5:Not protected": { background: GuiConfig.style.colorOfErrorStatus, border: GuiConfig.style.borderColorOfErrorStatus },
                "6:No": { background: GuiConfig.style.colorOfErrorStatus, border: GuiConfig.style.borderColorOfErrorStatus }
            })
        }
    }
    CustomBusyIndicator {
        id: busy
        anchors.centerIn: parent
        percentOn: true
    }
}
