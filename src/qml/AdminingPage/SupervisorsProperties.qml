import QtQuick 2.15
import KSDb 1.0

// Gives a user the supervisor role; only users without it are offered.
RoleGrantPage {
    pageName: "Supervisor properties"
    title: qsTranslate("Supervisors", "Add supervisor")
    context: "SupervisorsProperties"
    addCommand: KSDb.AddToSupervisors
    usersQuery: "SELECT username FROM users WHERE NOT EXISTS ( SELECT FROM supervisors WHERE supervisor = users.id) AND users.id>1"
    emptyFieldsText: qsTr("User name field can't be empty!")
}
