import QtQuick 2.15
import QtQuick.Layouts 1.15
import KSDb 1.0
import customItems 1.0

// Gives a user the supervisor role; only users without it are offered.
AdminPropertyPage {
    id: page
    pageName: "Supervisor properties"
    title: qsTranslate("Supervisors", "Add supervisor")
    property var storedNames: []
    applyEnabled: allowed(KSDb.AddToSupervisors)

    function set(args) {
        if (storedNames.length === 0) {
            Notifier.showWarning(qsTr("No available users. View is closed."), "", [])
            closed()
        }
    }
    function apply() {
        var i = userField.getCurrentIndex()
        if (i < 0) {
            Notifier.showWarning(qsTr("User name field can't be empty!"), "", [])
            return
        }
        if (commands.run(KSDb.AddToSupervisors, [storedNames[i]]).ok)
            closed()
    }
    onApplyClicked: apply()

    Component.onCompleted: {
        storedNames = commands.lookUp("SELECT username FROM users WHERE NOT EXISTS ( SELECT FROM supervisors WHERE supervisor = users.id) AND users.id>1", "username")
        userField.setModel(Authorizer.makeDomainUserNames(storedNames))
    }

    CustomComboBoxWithLabel {
        id: userField
        Layout.fillWidth: true
        label: qsTr("User name: ")
    }
}
