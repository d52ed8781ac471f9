import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0

// Makes a user an administrator of a client group; the pair is checked first, as a user may hold several.
AdminPropertyPage {
    id: page
    pageName: "Administrator properties"
    title: qsTr("Client group administrator properties")
    property var storedNames: []
    applyEnabled: allowed(KSDb.AddToAdministrators)

    function set(args) {
        if (storedNames.length === 0) {
            Notifier.showWarning(qsTr("No available users. View is closed."), "", [])
            closed()
        } else if (secondField.model.length === 0) {
            Notifier.showWarning(qsTr("No available client groups. View is closed."), "", [])
            closed()
        }
    }
    function apply() {
        var i = userField.getCurrentIndex()
        var second = secondField.currentText
        if (i < 0 || second === "") {
            Notifier.showWarning(qsTr("User name or client group's name fields can't be empty!"), "", [])
            return
        }
        var check = commands.run(KSDb.CheckAdministrator, [storedNames[i], second])
        if (!check.ok)
            return
        if (check.value === true) {
            Notifier.showWarning(qsTr("This user for such client group is in administrators list already!"), "", [])
            return
        }
        if (commands.run(KSDb.AddToAdministrators, [storedNames[i], second]).ok)
            closed()
    }
    onApplyClicked: apply()

    Component.onCompleted: {
        storedNames = commands.lookUp("SELECT username FROM users WHERE users.id>1", "username")
        userField.setModel(Authorizer.makeDomainUserNames(storedNames))
        secondField.setModel(commands.lookUp("SELECT name FROM client_groups WHERE client_groups.id>1", "name"))
    }

    CustomComboBoxWithLabel {
        id: secondField
        Layout.fillWidth: true
        label: qsTr("Client group: ")
    }
    CustomComboBoxWithLabel {
        id: userField
        Layout.fillWidth: true
        label: qsTr("User name: ")
    }
}
