import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import modelsView 1.0
import KSDb 1.0
import ".."
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// The administrators of one policy: assign an administrator not yet assigned, remove assigned ones.
TablePage {
    id: root
    pageName: "Policy administrators"
    title: qsTr("Strategy administrators")

    property var policyId: 0
    // The names as the command lists them, before the directory-user display form.
    property var available: []
    property bool closing: false
    readonly property alias adminBox: adminBox
    readonly property bool mayAdd: KSDb.checkUsersPermissions(KSDb.AddPolicyAdministrator) && available.length > 0
    readonly property bool mayDelete: KSDb.checkUsersPermissions(KSDb.DeletePolicyAdministrator) && table.selectionCount > 0

    function set(args) {
        var list = args || []
        for (var i = 0; i < list.length; ++i)
            if (list[i] && list[i][0] === "strategy")
                policyId = list[i][1]
        table.setSQLFilter(list)
        reload()
    }
    // Without a policy there is nobody to offer.
    function reload() {
        if (Number(policyId) === 0)
            return
        available = commands.listOf(KSDb.GetAvailableAdministratorsList, [policyId])
        adminBox.setModel(Authorizer.makeDomainUserNames(available))
    }
    function add() {
        var at = adminBox.getCurrentIndex()
        if (at < 0)
            return false
        if (!commands.run(KSDb.AddPolicyAdministrator, [available[at], policyId]).ok)
            return false
        reload()
        table.updateModel()
        return true
    }
    function remove() {
        table.multiAction(qsTr("Delete selected administrators?"), 0, KSDb.DeletePolicyAdministrator, ["%1"])
    }
    // Nothing to show and nobody to add: the page has no use.
    function checkEmpty() {
        if (closing || !table.modelIsLoaded || table.rowCount > 0 || available.length > 0)
            return
        closing = true
        Notifier.showWarning(qsTr("No admin users available. View is closed."))
        root.closed()
    }

    Connections {
        target: table.customTableDialog
        function onActionDone() { root.reload() }
    }

    // Once the rows of this turn are in; a timer of the page's own, which goes with the page,
    // where a call left for later would run on a page already gone.
    Timer {
        id: emptyCheck
        interval: 0
        onTriggered: root.checkEmpty()
    }
    Connections {
        target: root.table
        function onModelIsLoadedChanged() { emptyCheck.restart() }
    }

    tools: [
        CustomIconedButtonWithLabel {
            state: "DeleteButton"
            label: qsTr("Delete administrator")
            enabled: root.mayDelete
            refusal: KSDb.refusal(KSDb.DeletePolicyAdministrator)
            onClicked: root.remove()
        },
        CustomSeparatorOfTableButtons {},
        CustomComboBoxWithLabel {
            id: adminBox
            label: qsTr("List of administrators: ")
            enabled: root.mayAdd
            // A toolbar control, not a form row: no box of its own, and the label whole on one line
            // (the field gets at least the label's width, so the label is never cut to half).
            color: "transparent"
            labelWidth: LayoutLogic.columnLabelWidth([adminBox], GuiConfig.style.itemHeight, GuiConfig.style.itemTextSize)
            Layout.preferredWidth: labelWidth + Math.max(labelWidth, 10 * GuiConfig.style.itemHeight)
        },
        CustomIconedButtonWithLabel {
            state: "AddButton"
            label: qsTr("Add administrator")
            enabled: root.mayAdd
            refusal: KSDb.refusal(KSDb.AddPolicyAdministrator)
            onClicked: root.add()
        }
    ]
    query: "SELECT id, (SELECT name FROM backup_strategies WHERE strategy_id=strategy_administrators.strategy), (SELECT username FROM users WHERE id=strategy_administrators.administrator) FROM strategy_administrators %1"
    table {
        emptyText: qsTr("No administrators of this strategy yet")
        name: "PolicyAdministratorsTableView"
        columns: [qsTr("ID"), qsTr("Selected strategy's name"), qsTr("Administrator names")]
        itemDelegate: ModelItemDelegate {
            figureRoles: [0]
            convertedText: role === 2 && typeof styleData.value === "string" && Authorizer.checkDomainUsers(styleData.value)
                           ? Authorizer.makeDomainUserName(styleData.value) : defaultText()
        }
        contextMenuList: [[qsTr("Delete administrator"), root.remove, root.mayDelete]]
    }
}
