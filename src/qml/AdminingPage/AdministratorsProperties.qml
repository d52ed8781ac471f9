import QtQuick 2.15
import KSDb 1.0

// Makes a user an administrator of a client group; the pair is checked first, as a user may hold several.
RoleGrantPage {
    pageName: "Administrator properties"
    title: qsTr("Client group administrator properties")
    context: "AdministratorsProperties"
    addCommand: KSDb.AddToAdministrators
    checkCommand: KSDb.CheckAdministrator
    usersQuery: "SELECT username FROM users WHERE users.id>1"
    placesQuery: "SELECT name FROM client_groups WHERE client_groups.id>1"
    placesColumn: "name"
    placeLabel: qsTr("Client group: ")
    noPlacesText: qsTr("No available client groups. View is closed.")
    emptyFieldsText: qsTr("User name or client group's name fields can't be empty!")
    alreadyHeldText: qsTr("This user for such client group is in administrators list already!")
}
