import QtQuick 2.15
import QtQuick.Layouts 1.15
import customItems 1.0

// Gives a user a role. A role held for a client group or a media server asks for it as well and
// checks the pair first, as a user may hold the role for several; the page closes when there is
// nothing to offer.
AdminPropertyPage {
    id: page
    // The translation context of the holding page, for the texts every such page shares.
    property string context: ""
    // The pair's check; -1 where the role is held without a place.
    property int checkCommand: -1
    // The users offered, and the places (client groups, media servers) with their column.
    property string usersQuery: ""
    property string placesQuery: ""
    property string placesColumn: ""
    property alias placeLabel: placeField.label
    property string noPlacesText: ""
    property string emptyFieldsText: ""
    property string alreadyHeldText: ""
    property var storedNames: []
    readonly property bool withPlace: placesQuery !== ""
    applyEnabled: allowed(addCommand)

    function set(args) {
        if (storedNames.length === 0) {
            Notifier.showWarning(qsTranslate(context, "No available users. View is closed."), "", [])
            closed()
        } else if (withPlace && placeField.model.length === 0) {
            Notifier.showWarning(noPlacesText, "", [])
            closed()
        }
    }
    function save() {
        var i = userField.getCurrentIndex()
        var args = withPlace ? [storedNames[i], placeField.currentText] : [storedNames[i]]
        if (i < 0 || (withPlace && args[1] === "")) {
            Notifier.showWarning(emptyFieldsText, "", [])
            return
        }
        if (withPlace) {
            var check = commands.run(checkCommand, args)
            if (!check.ok)
                return
            if (check.value === true) {
                Notifier.showWarning(alreadyHeldText, "", [])
                return
            }
        }
        if (commands.run(addCommand, args).ok)
            closed()
    }

    Component.onCompleted: {
        storedNames = commands.lookUp(usersQuery, "username")
        userField.setModel(Authorizer.makeDomainUserNames(storedNames))
        if (withPlace)
            placeField.setModel(commands.lookUp(placesQuery, placesColumn))
    }

    CustomComboBoxWithLabel {
        id: placeField
        Layout.fillWidth: true
        visible: page.withPlace
    }
    CustomComboBoxWithLabel {
        id: userField
        Layout.fillWidth: true
        label: qsTranslate(page.context, "User name: ")
    }
}
