import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import "../AdminingPage"
import "../RulesPage"
import "../AdminingPage/AdminPagesLogic.js" as Logic
import "../CatalogueNames.js" as CatalogueNames

// Associates directory groups with roles: pairs are gathered in a list, then added together.
AdminPropertyPage {
    id: page
    pageName: "Group association properties"
    title: qsTr("Group association properties")
    property var pending: []
    property var roles: []
    readonly property alias groupField: groupField
    readonly property alias roleField: roleField

    states: [State { name: "Add" }]
    applyEnabled: allowed(KSDb.AddMsAdGroupAssociation)

    function set(args) {
        if (!(args && args.length === 1 && args[0] === "add")) {
            console.log("[Warn] ClientProperties: unknown args:", JSON.stringify(args))
            closed()
            return
        }
        state = "Add"
        var r = commands.run(KSDb.GetRolesList, [])
        roles = r.ok && r.value ? r.value : []
        if (roles.length === 0) {
            Notifier.showError(qsTr("Can`t get Kestrova roles"), "", [])
            closed()
            return
        }
        roleField.setModel(CatalogueNames.settingNames("role", roles), roles)
    }
    function addPending() {
        var r = Logic.addAssociation(pending, groupField.text, roleField.currentText)
        if (refused(r.warning))
            return false
        pending = r.list
        groupField.setText("")
        return true
    }
    function removePending(index) {
        var l = pending.slice()
        l.splice(index, 1)
        pending = l
    }
    function save() {
        if (pending.length === 0 && !addPending())
            return
        var unique = commands.run(KSDb.CheckMsAdGroupsUnique, pending.map(function (p) { return p.group }))
        if (!unique.ok)
            return
        if (unique.value !== true) {
            Notifier.showWarning(qsTr("LDAP group name must be unique in group associations"), "", [])
            if (pending.length === 1)
                pending = []
            return
        }
        for (var i = 0; i < pending.length; ++i)
            if (!commands.run(KSDb.AddMsAdGroupAssociation, [pending[i].group, pending[i].role]).ok)
                return
        closed()
    }

    CustomTextFieldWithLabel {
        id: groupField
        Layout.fillWidth: true
        label: qsTr("Group")
        isRequiredField: true
    }
    CustomComboBoxWithLabel {
        id: roleField
        Layout.fillWidth: true
        label: qsTr("Kestrova role")
    }
    // The wide button puts the pair on the list below, as the rule editors' add button does;
    // Apply saves the list.
    AddResourceRow {
        text: qsTr("Add group association")
        wide: true
        onClicked: page.addPending()
    }
    ThemedText {
        Layout.fillWidth: true
        visible: page.pending.length > 0
        text: qsTr("List of associations")
        horizontalAlignment: Text.AlignHCenter
        color: GuiConfig.style.textColorOfBlockHeader
    }
    ListView {
        id: pendingList
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count, 5) * GuiConfig.style.itemHeightWithSpacings
        visible: count > 0
        clip: true
        model: page.pending
        delegate: RowLayout {
            width: pendingList.width
            height: GuiConfig.style.itemHeightWithSpacings
            spacing: GuiConfig.style.itemSpacing
            ThemedText {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Group name") + ": " + modelData.group
                elide: Text.ElideRight
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            ThemedText {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Kestrova role") + ": " + CatalogueNames.settingName("role", modelData.role)
                elide: Text.ElideRight
                color: GuiConfig.style.textColorOfEnabledItem2
            }
            CustomIconedButton {
                state: "DeleteButton"
                onClicked: page.removePending(index)
            }
        }
    }
}
