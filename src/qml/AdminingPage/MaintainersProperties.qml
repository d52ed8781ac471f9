import QtQuick 2.15
import KSDb 1.0

// Makes a user a maintainer of a media server; the pair is checked first, as a user may hold several.
RoleGrantPage {
    pageName: "Maintainers properties"
    title: qsTr("Maintainer properties")
    context: "MaintainersProperties"
    addCommand: KSDb.AddToMaintainers
    checkCommand: KSDb.CheckMaintainer
    usersQuery: "SELECT username FROM users WHERE users.id>1"
    placesQuery: "SELECT hostname FROM media_servers"
    placesColumn: "hostname"
    placeLabel: qsTr("Media server: ")
    noPlacesText: qsTr("No available media servers. View is closed.")
    emptyFieldsText: qsTr("User name or media server's name fields can't be empty!")
    alreadyHeldText: qsTr("This user for such media_server is in maintainers list already!")
}
