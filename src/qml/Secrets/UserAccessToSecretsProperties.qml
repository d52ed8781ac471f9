import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0
import modelsView 1.0
import "../AdminingPage"
import "SecretLogic.js" as Logic
import "qrc:/common_gui/qml/customItems/LayoutLogic.js" as LayoutLogic

// Lets administrators and supervisors use a secret method.
AdminPropertyPage {
    id: page
    pageName: "Access to secrets properties"
    title: qsTr("Access to secret methods")
    headerText: qsTr("Secret method")
    property bool fixedChoice: false
    readonly property alias storageBox: storageBox
    readonly property alias methodBox: methodBox
    readonly property alias users: usersTable
    applyEnabled: allowed(KSDb.AddUserMethodLink)
    readonly property string roleCondition: "users.id IN (SELECT administrator FROM administrators) OR users.id IN (SELECT supervisor FROM supervisors)"

    function set(args) {
        var storages = commands.lookUp("SELECT name FROM secret_storages", "name")
        if (storages.length === 0)
            return closeWith(qsTr("No available secret storages. View is closed."))
        if (commands.lookUp("SELECT name FROM secret_methods", "name").length === 0)
            return closeWith(qsTr("No available secret methods. View is closed."))
        if (commands.lookUp("SELECT users.id FROM users WHERE " + roleCondition, "id").length === 0)
            return closeWith(qsTr("No available users. View is closed."))
        fixedChoice = !!(args && args.length === 2)
        if (fixedChoice) {
            storageBox.setModel([String(args[0])])
            methodBox.setModel([String(args[1])])
        } else {
            storageBox.setModel(storages)
            loadMethods()
        }
        usersTable.setSQLFilter([])
    }
    function closeWith(text) {
        Notifier.showWarning(text, "", [])
        closed()
    }
    function loadMethods() {
        methodBox.setModel(commands.lookUp("SELECT name FROM secret_methods WHERE storage = (SELECT id FROM secret_storages WHERE name = "
                                  + Authorizer.sqlQuoted(storageBox.currentText) + ")", "name"))
    }
    function save() {
        var ids = usersTable.getSelected(0)
        var refusal = Logic.linkRefusal(methodBox.currentText, ids)
        if (refusal !== "") {
            Notifier.showWarning(qsTranslate("SecretLogic", refusal), "", [])
            return false
        }
        var r = commands.run(KSDb.AddUserMethodLink, [storageBox.currentText, methodBox.currentText, ids])
        if (r.ok)
            closed()
        return r.ok
    }

    CustomComboBoxWithLabel {
        id: storageBox
        Layout.fillWidth: true
        label: qsTr("Secret storage name")
        enabled: !page.fixedChoice
        onSelected: page.loadMethods()
    }
    CustomComboBoxWithLabel {
        id: methodBox
        Layout.fillWidth: true
        label: qsTr("Secret method name")
        enabled: !page.fixedChoice && model.length > 0
    }
    CustomGroupLabel {
        Layout.fillWidth: true
        text: qsTr("Users list for chosen secret method")
    }
    CustomTableView {
        id: usersTable
        // The two role conditions are bracketed so that a filter narrows both.
        property string query: "SELECT users.id, username, user_groups.groupname FROM users LEFT JOIN user_groups ON user_groups.id = users.group_id WHERE (" + page.roleCondition + ") %1"
        Layout.fillWidth: true
        // As high as its rows, so the card ends under them rather than after an empty band.
        Layout.preferredHeight: LayoutLogic.fittedRows(rowCount) * GuiConfig.style.tableViewRowHeight
        modelApi: typeof Model !== "undefined" ? Model : null
        name: "UsersListForMethodTableView"
        filterPresence: true
        columns: [qsTr("User ID"), qsTr("User name"), qsTr("User group name")]
        itemDelegate: ModelItemDelegate {
            convertedText: role === 1 && typeof styleData.value === "string" && Authorizer.checkDomainUsers(styleData.value)
                           ? Authorizer.makeDomainUserName(styleData.value) : defaultText()
        }
    }
}
