import QtQuick 2.15
import KSDb 1.0

// Gives a user the auditor role; only users without it are offered.
RoleGrantPage {
    pageName: "Auditor properties"
    title: qsTranslate("AuditorsTableView", "Add auditor")
    context: "AuditorProperties"
    addCommand: KSDb.AddToAuditors
    usersQuery: "SELECT username FROM users WHERE NOT EXISTS ( SELECT FROM auditors WHERE auditor = users.id) AND users.id>1 "
    emptyFieldsText: qsTr("User name field can't be empty!")
}
