import QtQuick 2.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"

// Which directory group gives which role; changed only in service mode.
AdminTablePage {
    id: page
    pageName: "Domain controller group association"
    title: qsTranslate("ShellLogic", "Groups and roles associations")
    emptyText: qsTr("No group associations yet")
    property bool serviceMode: DataWatcher.isServiceMode()
    readonly property bool any: table.selectionCount > 0 && table.rowCount > 0

    function set(args) { checkServiceMode() }
    function checkServiceMode() {
        if (serviceMode)
            return true
        Notifier.showWarning(qsTr("Please switch on the service mode to change domain controller group associations"), "", [])
        closed()
        return false
    }
    function add() { seted(pageSources.msAdGroupAssociationProperties, qsTr("Add group associations"), ["add"]) }
    function remove() {
        table.multiAction(table.selectionCount > 1 ? qsTr("Delete selected groups?") : qsTr("Delete selected group?"),
                          0, KSDb.DeleteMsAdGroupAssociation)
    }
    onServiceModeChanged: checkServiceMode()

    table.name: "MsAdGroupAssociationTableView"
    table.columns: [qsTr("Domain controller group"), qsTr("Kestrova role")]
    // A mapping has no key column of its own: the group and the role together are one.
    table.keyColumns: [0, 1]
    query: "SELECT (SELECT name FROM ldap_groups WHERE id_ldap = ldap_groups.id) AS ldap_group, (SELECT name FROM roles WHERE id_role = roles.id) AS role FROM ldap_groups_mapping %1"
    table.itemDelegate: ModelItemDelegateForRoles {}
    table.contextMenuList: [
        [qsTr("Add"), add, addButton.enabled],
        [qsTr("Delete"), remove, deleteButton.enabled]
    ]
    Component.onCompleted: {
        Model.setModelType(2)
        table.setSQLFilter([])
    }
    Connections {
        target: DataWatcher
        ignoreUnknownSignals: true
        function onServiceModeChanged(value) { page.serviceMode = value }
    }

    CustomIconedButtonWithLabel {
        id: addButton
        state: "AddButton"
        enabled: page.serviceMode && page.allowed(KSDb.AddMsAdGroupAssociation)
        refusal: page.refusal(KSDb.AddMsAdGroupAssociation)
        onClicked: page.add()
    }
    CustomSeparatorOfTableButtons {}
    CustomIconedButtonWithLabel {
        id: deleteButton
        state: "DeleteButton"
        enabled: page.serviceMode && page.allowed(KSDb.DeleteMsAdGroupAssociation) && page.any
        refusal: page.refusal(KSDb.DeleteMsAdGroupAssociation)
        onClicked: page.remove()
    }
}
